/*
 * Fills an entry with its label, icon and skin and reports a tap to the form. Init has to come
 * first, because SkinIndex reads the form and Label reads the node that it stores.
 */
#include "world/level/UIFormLevelItem.h"

#include "data/DataSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "world/level/UIFormLevel.h"

void UIFormLevelItem::Bind(engine::Binder& bind) {
    bind("TextTip", TextTip);
    bind("Button", Button);
    bind("ImageBack", ImageBack);
    bind("ImageOther", ImageOther);
    bind("Colors", Colors);
    bind.Optional("ImageSkin", ImageSkin);
    bind("SkinLevels", SkinLevels);
    bind("SkinLevels2", SkinLevels2);
}

int UIFormLevelItem::SkinIndex() const {
    // A map without a skin of its own uses the first one. The bound is taken from SkinLevels
    // alone, yet the index also goes into SkinLevels2, so both lists need the same length.
    return control->SkinIndex < std::ssize(SkinLevels) ? control->SkinIndex : 0;
}

void UIFormLevelItem::Init(Ref<UIFormLevel> form, LevelStageData stage) {
    control = form;
    data = stage;
    TextTip->SetText(Label());
    ImageOther->SetSprite(Now()->Icon);
    Button->SetInteractable(true);
    Button->GetNode().Get<engine::Image>()->SetSprite(SkinLevels.at(SkinIndex()));
    for (const auto& image : ImageSkin) image->SetSprite(SkinLevels2.at(SkinIndex()));
    Mathu::AddButton(Button, {this, &UIFormLevelItem::OnClick});
}

std::string UIFormLevelItem::Label() const {
    const DataMapItem& node = *Now();
    if (!node.IsTree()) return node.Name;
    const std::string& mapID = DataSystem::GetLevel()->Map()->ID;
    const int wait = PlayerSystem::GetUnLockTree(mapID, node.ID, node.ValueTree(), node.ValueTreeTime());
    // A tree that needs 3 more days shows its name followed by " (3天)"; at 0 the name stands
    // alone.
    return wait > 0 ? node.Name + fmt::format(" ({0}天)", wait) : node.Name;
}

// Init switches the button on, so this must be called after it.
void UIFormLevelItem::InitClose() {
    Cancel();
    Button->SetInteractable(false);
}

void UIFormLevelItem::Cancel() {
    ImageBack->SetTint(Colors.at(0));
}

void UIFormLevelItem::OnClick() {
    // The form clears the tint of its entries during this call, so the own tint has to be set
    // afterwards or it would be lost at once.
    control->OnSelectStage(data);
    ImageBack->SetTint(Colors.at(1));
}

void UIFormLevelNextItem::Bind(engine::Binder& bind) {
    bind("TextTip", TextTip);
}

void UIFormLevelNextItem::Init(const std::string& Text) {
    TextTip->SetText(Text);
}
