/*
 * Keeps the options and the index of the chosen one, which it shows in two parts that may be
 * absent. A tap opens a popup from a template and clones an entry for each option; clicking one
 * closes the list and sets the value. SetValueSilently clamps and shows, and SetValue adds the
 * notification.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Popup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

constexpr std::string_view ListTemplate = "UI/Widget/DropdownList";

void ShowOption(const Dropdown::Option& option, Ref<Text> caption, Ref<Image> picture) {
    if (caption) caption->SetText(option.text);
    if (!picture) return;
    picture->SetSprite(option.sprite);
    picture->GetNode().SetActive(option.sprite != nullptr);
}

}  // namespace

void Dropdown::Bind(Binder& bind) {
    Control::Bind(bind);
    bind("value", value);
    bind.Each("option", [this](Binder& entry) {
        Option& option = options.emplace_back();
        entry("text", option.text);
        entry("sprite", option.sprite);
    });
    BindPart(bind, GetNode(), "Caption", caption);
    BindPart(bind, GetNode(), "Picture", picture);
}

const Sprite* Dropdown::PictureSprite() const {
    return picture ? picture->GetSprite() : nullptr;
}

void Dropdown::SetOptions(std::vector<Option> newOptions) {
    // Open entries hold indexes into the old options, so the list closes before these are
    // replaced.
    Close();
    options = std::move(newOptions);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int old = value;
    SetValueSilently(index);
    if (value != old) OnValueChanged.Invoke(value);
}

void Dropdown::SetValueSilently(int index) {
    // Of 3 options, index 7 becomes 2. With no options the upper limit is -1, and taking the
    // maximum last turns that into 0.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    ShowOption(options.empty() ? Option{} : options[value], caption, picture);
}

void Dropdown::OnTap(Vec2) {
    if (options.empty()) return;
    Close();
    openList = popup::Open(ListTemplate);
    openList->Get<Button>()->OnClick.Add({this, &Dropdown::Close});

    const Ref<ScrollView> view = openList->GetInChildren<ScrollView>();
    const Ref<Node> pattern = openList->FindChild("Entry");
    Ref<Node> chosen;
    for (int i = 0; i < std::ssize(options); ++i) {
        const Ref<Node> entry = AddEntry(*pattern, i);
        if (i == value) chosen = entry;
    }

    // The template gives the list's least width and its greatest height.
    Node& list = view->GetNode();
    // The layout has to come first, so that the sizes read below include the new entries.
    Layout::Rebuild(list);
    // WorldRect is in screen pixels while sizes are in reference pixels: 300 pixels at a scale of
    // 0.5 need a width of 600.
    list.SetSize(
        {std::max(list.Size().x, GetNode().WorldRect().width / Canvas::Scale()), list.Size().y - view->SpareRoom().y});
    popup::PlaceBeside(list, GetNode(), popup::Side::Below);
    // `chosen` is set by now, as there are options and SetValueSilently keeps the value within
    // them.
    view->CenterOn(*chosen);
}

Ref<Node> Dropdown::AddEntry(const Node& pattern, int index) {
    const Ref<Node> entry = pattern.Clone(pattern.Parent());
    entry->SetActive(true);
    entry->FindChild("Chosen")->SetActive(index == value);
    ShowOption(options[index], entry->FindChild("Caption")->Get<Text>(), entry->FindChild("Picture")->Get<Image>());
    entry->Get<Button>()->OnClick.Add({this, [this, index] {
                                           // Closed first, so that listeners to OnValueChanged run
                                           // with the list already closed.
                                           Close();
                                           SetValue(index);
                                       }});
    return entry;
}

void Dropdown::Close() {
    popup::Close(openList);
}

}  // namespace engine
