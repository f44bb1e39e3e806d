/*
 * Edits text through a Text part, and keeps the caret, the other end of the selection and the
 * input method's unfinished composition beside it. Typing, pasting and erasing meet in
 * ReplaceSelection, which changes the text and notifies; caret moves go through MoveCaret, which
 * refreshes the view and scrolls. At most one field has the focus, from Focus until Unfocus or
 * ReleaseKeyboard. Positions count characters, not bytes, so the text is decoded before it is cut.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Popup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextLayout.h"

namespace engine {
namespace {

constexpr std::string_view MenuTemplate = "UI/Widget/FieldMenu";
constexpr Color SelectionColor{0.25f, 0.58f, 0.85f, 0.35f};
constexpr float CaretWidth = 3, BlinkSeconds = 1;

Ref<InputField> focused;

Rect Moved(const Rect& rect, Vec2 step) {
    return Rect::FromCorners(rect.Min() + step, rect.Max() + step);
}

}  // namespace

void InputField::Bind(Binder& bind) {
    Control::Bind(bind);
    bind("text", text);
    bind("multiline", isMultiline);
    bind("readOnly", isReadOnly);
    bind("integer", isInteger);
    bind("maxLength", maxLength);
    BindPart(bind, GetNode(), "Value", view);
    BindPart(bind, GetNode(), "Placeholder", placeholder);
    // The rest of the class uses `view` without a test, whereas `placeholder` may be missing.
    if (!view) bind.Fail("Value", "a text field needs a Text of this name below it");
}

void InputField::OnCreated() {
    view->MakeLiteral(isMultiline);
    Show();
}

void InputField::SetText(std::string value) {
    if (value == text) return;
    SetTextSilently(std::move(value));
    // Listeners get a copy, so one that sets the text again does not change the value being handed
    // out.
    OnValueChanged.Invoke(std::string(text));
}

void InputField::SetTextSilently(std::string value) {
    std::erase(value, '\r');
    text = std::move(value);
    composition.clear();
    // Has to come before Show, which inserts at the caret: a caret left from a longer text would
    // lie past the end.
    caret = anchor = Length();
    view->SetScroll({0, 0});
    Show();
}

int InputField::Length() const {
    return CharacterCount(text);
}

Ref<InputField> InputField::Focused() {
    return focused;
}

void InputField::Focus() {
    if (focused == this) return;
    // Must precede the assignment, because Unfocus does nothing for a field that is no longer the
    // focused one.
    if (focused) focused->Unfocus();
    focused = this;
    caretMovedAt = Time::Now();
    if (!isReadOnly) Platform::StartTextInput(GetNode().WorldRect());
}

void InputField::Unfocus() {
    if (focused != this) return;
    // The focus and the composition are gone before Show and the event, so the view holds just the
    // text and a listener may focus another field.
    ReleaseKeyboard();
    Show();
    OnEndEdit.Invoke(std::string(text));
}

// Gives up the focus without refreshing the view or invoking OnEndEdit; Unfocus adds both.
void InputField::ReleaseKeyboard() {
    CloseMenu();
    if (focused != this) return;
    focused = nullptr;
    composition.clear();
    anchor = caret;
    Platform::StopTextInput();
}

void InputField::OnPressAnywhere(const Node* pressed) {
    // A press in the field or its menu keeps the focus. One elsewhere, or on nothing at all, ends
    // the edit.
    if (!pressed || !(pressed->IsWithin(GetNode()) || (menu && pressed->IsWithin(*menu)))) Unfocus();
}

void InputField::OnPointerDown(Vec2 point) {
    // Noted before Focus, which changes the answer.
    const bool isEntering = focused != this;
    CloseMenu();
    Focus();
    // A number is nearly always replaced whole.
    if (isEntering && isInteger) return SelectAll();
    MoveCaret(IndexAt(point), Input::IsShiftHeld());
}

bool InputField::OnWheel(Vec2 notches) {
    const Vec2 before = view->Scroll();
    ScrollBy({0, -notches.y * view->FontSize()});
    // False once the text is at its edge, which leaves the wheel to another control.
    return view->Scroll() != before;
}

std::u32string InputField::Accepted(std::string_view typed) const {
    std::u32string characters = DecodeUtf8(typed);
    std::erase_if(characters, [this](char32_t character) {
        if (isInteger) return (character < '0' || character > '9') && character != '-';
        return character < ' ' && !(character == '\n' && isMultiline);
    });
    const auto [from, to] = Selection();
    // Selected characters make room, as they will be replaced: with a limit of 10, a length of 9
    // and 3 selected, 4 may come in. A limit of 0 means none, and a text already too long accepts
    // nothing.
    if (maxLength > 0) characters = characters.substr(0, std::max(0, maxLength - Length() + to - from));
    return characters;
}

void InputField::Type(std::string_view typed) {
    const std::u32string accepted = Accepted(typed);
    if (!accepted.empty()) ReplaceSelection(accepted);
}

void InputField::ReplaceSelection(std::u32string_view characters) {
    if (isReadOnly) return;
    CloseMenu();
    const auto [from, to] = Selection();
    const std::string old = std::exchange(text, EncodeUtf8(DecodeUtf8(text).replace(from, to - from, characters)));
    // Cleared before MoveCaret, whose Show would otherwise insert the composition into the new
    // text.
    composition.clear();
    MoveCaret(from + static_cast<int>(characters.size()), false);
    // Replacing characters with the same ones, or nothing with nothing, moves the caret but does
    // not notify.
    if (text != old) OnValueChanged.Invoke(std::string(text));
}

void InputField::Compose(std::string_view composed) {
    if (isReadOnly) return;
    composition = composed;
    // The caret stays where it is; the call refreshes the view and scrolls to the end of the
    // composition, and `true` keeps the selection.
    MoveCaret(caret, true);
}

void InputField::Erase(int step) {
    if (isReadOnly) return;
    // With nothing selected, the neighbouring character is selected first. At either end of the
    // text the clamp leaves the selection empty, and nothing is erased.
    if (caret == anchor) anchor = std::clamp(caret + step, 0, Length());
    ReplaceSelection({});
}

void InputField::SelectAll() {
    anchor = 0;
    MoveCaret(Length(), true);
}

// Without a selection all of the text is copied.
void InputField::Copy() {
    CloseMenu();
    const auto [from, to] = Selection();
    if (!text.empty()) Platform::SetClipboard(from == to ? text : EncodeUtf8(DecodeUtf8(text).substr(from, to - from)));
}

void InputField::Paste() {
    CloseMenu();
    Type(Platform::Clipboard());
}

void InputField::OnShortcut(Key key) {
    if (key == Key::A) SelectAll();
    if (key == Key::C || key == Key::X) Copy();
    // Without a selection this removes nothing, though Copy has taken the whole text.
    if (key == Key::X) ReplaceSelection({});
    if (key == Key::V) Paste();
}

void InputField::OnKey(Key key, bool withShift, bool withControl) {
    if (!composition.empty()) return;  // the input method is using the keys
    if (withControl) return OnShortcut(key);
    const auto [from, to] = Selection();
    // A plain arrow key only drops the selection and goes to its edge: with 2 to 5 selected, Left
    // goes to 2 and Right to 5.
    const bool collapses = from != to && !withShift;
    switch (key) {
        case Key::Left: return MoveCaret(collapses ? from : caret - 1, withShift);
        case Key::Right: return MoveCaret(collapses ? to : caret + 1, withShift);
        case Key::Up: return MoveCaret(IndexLinesAway(-1), withShift);
        case Key::Down: return MoveCaret(IndexLinesAway(1), withShift);
        case Key::Home: return MoveCaret(0, withShift);
        case Key::End: return MoveCaret(Length(), withShift);
        case Key::Backspace: return Erase(-1);
        case Key::Delete: return Erase(1);
        case Key::Return: return isMultiline ? Type("\n") : Unfocus();
        case Key::Escape: return Unfocus();
        default: return;
    }
}

int InputField::IndexAt(Vec2 point) const {
    // From screen pixels to the node's space, and then to the layout's, which starts at the text's
    // origin.
    return view->Lines().IndexAt(view->GetNode().WorldTransform().Inverse().Point(point) - view->Origin());
}

int InputField::IndexLinesAway(int lines) const {
    const Rect box = view->Lines().Caret(caret);
    // Starts from the middle of the caret's box, so that a step of one height lands well inside
    // the next line. As y grows upwards, lines further down are subtracted.
    return view->Lines().IndexAt(box.Center() - Vec2(0, box.height * static_cast<float>(lines)));
}

Rect InputField::CaretBox() const {
    // The view shows the composition inserted at the caret, so the visible caret stands behind it.
    return Moved(view->Lines().Caret(caret + CharacterCount(composition)), view->Origin());
}

void InputField::MoveCaret(int index, bool extendsSelection) {
    caret = std::clamp(index, 0, Length());
    if (!extendsSelection) anchor = caret;
    caretMovedAt = Time::Now();
    // Must come before CaretBox, which measures the lines of the text now in the view.
    Show();
    const Rect window = view->GetNode().LocalRect(), box = CaretBox();
    // Scrolls just far enough: a box 5 to the left of the window gives 5, one 8 beyond its right
    // edge gives -8, and one inside gives 0.
    ScrollBy(glm::max(window.Min() - box.Min(), 0.0f) + glm::min(window.Max() - box.Max(), 0.0f));
}

// No further than until an edge of the text meets that of the window.
void InputField::ScrollBy(Vec2 step) {
    const Vec2 wanted = view->Scroll() + step, size = view->Lines().Size();
    const Rect window = view->GetNode().LocalRect();
    // Set to zero so that Origin tells where the text lies unscrolled, from which the limits are
    // reckoned.
    view->SetScroll({0, 0});
    const Vec2 low = view->Origin() - Vec2(0, size.y);
    // For a window from 0 to 100 and a text from 0 to 150, x may go from -50 to 0. If the text is
    // 60 wide, both limits are 0 and it stays put.
    view->SetScroll(glm::clamp(wanted, glm::min(window.Max() - low - size, 0.0f), glm::max(window.Min() - low, 0.0f)));
}

void InputField::Show() {
    view->SetText(EncodeUtf8(DecodeUtf8(text).insert(caret, DecodeUtf8(composition))));
    if (placeholder) placeholder->SetActive(view->GetText().empty());
}

void InputField::OpenMenu() {
    if (isInteger || focused != this) return;
    CloseMenu();
    menu = popup::Open(MenuTemplate);
    menu->FindChild("SelectAll")->Get<Button>()->OnClick.Add({this, &InputField::SelectAll});
    menu->FindChild("Copy")->Get<Button>()->OnClick.Add({this, &InputField::Copy});
    menu->FindChild("Paste")->Get<Button>()->OnClick.Add({this, &InputField::Paste});
    menu->FindChild("Paste")->SetActive(!isReadOnly);
    popup::PlaceBeside(*menu->FindChild("Menu"), GetNode(), popup::Side::Above);
}

void InputField::CloseMenu() {
    popup::Close(menu);
}

void InputField::DrawOverChildren(DrawList& list, const Placement& placement) {
    if (focused != this) return;
    const Affine toScreen = view->GetNode().WorldTransform();
    // Wider by the caret's width on both sides, so that a caret at the very edge is not cut off.
    list.PushClip(toScreen.Bounds(Inside(view->GetNode().LocalRect(), {-CaretWidth, 0, -CaretWidth, 0})));

    // What the input method is composing is marked like a selection.
    const auto [from, to] = composition.empty() ? Selection() : std::pair(caret, caret + CharacterCount(composition));
    const TextLayout& layout = view->Lines();
    for (const TextLayout::Line& line : layout.Lines()) {
        // `last` is inclusive: a selection from 3 to 8 marks glyphs 5 to 7 of a line from 5 to 12.
        // A line outside the selection gets first > last and is skipped.
        const int first = std::max(from, line.first), last = std::min(to, line.end) - 1;
        if (first > last) continue;
        const float left = layout.Glyphs()[first].pen.x;
        const float right = layout.Glyphs()[last].pen.x + layout.Glyphs()[last].advance;
        const Rect mark{left, line.box.y, right - left, line.box.height};
        list.Picture(nullptr, toScreen, Moved(mark, view->Origin()), SelectionColor * placement.tint);
    }
    // Counted from the last caret move, so the caret shows at once after each move and stays lit
    // during steady typing.
    if (!isReadOnly && std::fmod(Time::Now() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2) {
        const Rect bar = Inside(CaretBox(), {-CaretWidth / 2, 0, -CaretWidth / 2, 0});
        list.Picture(nullptr, toScreen, bar, view->Tint() * placement.tint);
    }
    list.PopClip();
}

}  // namespace engine
