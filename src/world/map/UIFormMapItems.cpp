/*
 * Fills and colours the pooled pieces that UIFormMap places. Since a piece may have served another
 * node or link before, each Init sets again what an earlier use could have changed, including
 * colour, scale and rotation. A click on an icon goes to the form, which then calls SetSelect on
 * the old and the new icon.
 */
#include "world/map/UIFormMapItems.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Mathu.h"
#include "world/map/UIFormMap.h"

// Anchors at the parent's top left corner but pivots at the piece's own centre. Rotation and scale
// are reset too, so any special scale has to be set afterwards.
void PlaceOnMap(Node& node, Vec2 position, float degrees) {
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0.5f, 0.5f});
    node.SetAnchoredPosition(position);
    node.SetLocalRotation(degrees);
    node.SetLocalScale(1);
}

void UIFormMapItem::Bind(engine::Binder& bind) {
    bind("ImageIcon", ImageIcon);
    bind("TextName", TextName);
    bind("ImageBack", ImageBack);
    bind("Button", Button);
    bind.Optional("TFTip", TFTip);
    bind("ColorNormal", ColorNormal);
    bind("ColorNow", ColorNow);
    bind("ColorSelect", ColorSelect);
    bind("ObjHighlight", ObjHighlight);
    bind("ImageHighlight", ImageHighlight);
    bind("CurrentScale", CurrentScale);
}

void UIFormMapItem::Init(Ref<UIFormMap> owner, const DataMapItem* node, Vec2 position, bool isNow) {
    form = owner;
    data = node;
    IsNow = isNow;
    TextName->SetText(data->Name);
    Mathu::AddButton(Button, {this, &UIFormMapItem::OnClick});
    Button->SetInteractable(true);
    Button->SetEnabled(true);
    ImageIcon->SetSprite(data->Icon);
    // An image without a sprite would show as a plain block, so it is made transparent instead.
    ImageIcon->SetTint(data->Icon ? Color::White() : Color::Clear());
    // Reads IsNow to choose the back colour, so IsNow has to be set before this.
    SetSelect(false);
    ObjHighlight->SetActive(IsNow);
    ImageHighlight->SetEnabled(IsNow);
    SetTip(false);

    PlaceOnMap(GetNode(), position);
    if (!IsNow) return;
    // Has to come after PlaceOnMap, which sets the scale back to 1.
    GetNode().SetLocalScale(CurrentScale);
    GetNode().MoveToFront();
}

void UIFormMapItem::SetSelect(bool state) {
    // Selection wins over the player's node, which wins over the normal colour. Deselecting the
    // player's node therefore gives it ColorNow back.
    ImageBack->SetTint(state ? ColorSelect : IsNow ? ColorNow : ColorNormal);
    if (state) GetNode().MoveToFront();
}

void UIFormMapItem::SetTip(bool state) {
    Mathu::SetActive(TFTip, state);
}

void UIFormMapItem::OnClick() {
    form->OnSelect(this);
}

void UIFormMapLineItem::Bind(engine::Binder& bind) {
    bind("ImageLine", ImageLine);
    bind("Width", Width);
    bind("ColorNow", ColorNow);
}

void UIFormMapLineItem::Init(Vec2 from, Vec2 to, bool isNow) {
    // The line is a rectangle centred halfway between its ends and turned towards the second. From
    // (100, -100) to (400, -500) the centre is (250, -300) and the length 500.
    PlaceOnMap(GetNode(), (from + to) / 2.0f, Mathc::GetRotation2D(from, to));
    GetNode().SetSize({glm::distance(from, to), Width});
    // The template's tint is remembered once, before the first change. Read again on reuse, it
    // could be the highlight left by an earlier link.
    if (!colorNormal) colorNormal = ImageLine->Tint();
    ImageLine->SetTint(isNow ? ColorNow : *colorNormal);
}

void UIFormMapInfoItem::Bind(engine::Binder& bind) {
    bind("ImageHead", ImageHead);
    bind("TextInfo", TextInfo);
}

void UIFormMapInfoItem::Init(const std::string& id) {
    const DataEntity* species = DataSystem::GetEntity(id);
    ImageHead->SetSprite(species->Icon);
    ImageHead->SetTint(Color::White());
    TextInfo->SetText(species->Name);
    // Lock comes last because it replaces the name and tint set above. The sprite stays, so the
    // species' outline can still be seen.
    if (!PlayerSystem::GetEntityBook(species->UID())) Lock();
}

void UIFormMapInfoItem::Lock() {
    TextInfo->SetText(GlobalSystem::String()._Text_UI_Book_Lock);
    ImageHead->SetTint({0, 0, 0, 0.3f});
}
