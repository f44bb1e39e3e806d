// A text that the player edits, shown in the part "Value"; the part "Placeholder" shows while it is empty.
// A tap also opens a small menu with select-all, copy and paste, so the clipboard needs no keyboard.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/Control.h"

namespace engine {

class Text;

class InputField : public Control {
public:
    Event<const std::string&> OnValueChanged;
    // When the field loses the focus.
    Event<const std::string&> OnEndEdit;

    InputField() : Control(PressLook::None) {}
    void Bind(Binder& bind) override;
    void OnCreated() override;
    void OnDisabled() override { ReleaseKeyboard(); }

    const std::string& GetText() const { return text; }
    // Notifies if that is a change.
    void SetText(std::string value);
    void SetTextSilently(std::string value);
    void SetReadOnly(bool value) { isReadOnly = value; }

    // The field that has the keyboard, if any.
    static Ref<InputField> Focused();
    void Focus();
    void Unfocus();
    // Ends the editing unless the press was on the field or on its menu.
    void OnPressAnywhere(const Node* pressed);

    // Replaces the selection.
    void Type(std::string_view typed);
    void Compose(std::string_view composed);
    void OnKey(Key key, bool withShift, bool withControl);

    void DrawOverChildren(DrawList& list, const Placement& placement) override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp() override { OpenMenu(); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point, Vec2) override { MoveCaret(IndexAt(point), true); }
    bool OnWheel(Vec2 notches) override;

private:
    int Length() const;
    std::pair<int, int> Selection() const { return std::minmax(caret, anchor); }
    int IndexAt(Vec2 point) const;
    int IndexLinesAway(int lines) const;
    // In the space of the shown text's node.
    Rect CaretBox() const;
    void MoveCaret(int index, bool extendsSelection);
    std::u32string Accepted(std::string_view typed) const;
    void ReplaceSelection(std::u32string_view characters);
    void Erase(int step);
    void Copy();
    void Paste();
    void OnShortcut(Key key);
    void SelectAll();
    void OpenMenu();
    void CloseMenu();
    void ReleaseKeyboard();
    void Show();
    void ScrollBy(Vec2 step);

    std::string text, composition;
    int caret = 0, anchor = 0;  // in characters; the selection lies between them
    float caretMovedAt = 0;
    int maxLength = 0;
    bool isMultiline = false;
    bool isReadOnly = false;
    bool isInteger = false;
    Ref<Text> view;
    Ref<Node> placeholder, menu;
};

}  // namespace engine
