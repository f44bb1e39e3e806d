/*
 * Fills one cell from an item or from a monster, with an overload of Init for each. Both bind
 * Button to a tip with the description; the item overload also handles eggs and the level colour,
 * and the monster overload keeps its monster for OnLook.
 */
#include "ui/parts/UIPartEntityItem.h"

#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/records/DataEntity.h"
#include "data/records/DataItem.h"
#include "data/save/SaveItem.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "ui/MonsterScreens.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"

void UIPartEntityItem::Bind(engine::Binder& bind) {
    bind.Optional("TextName", TextName);
    bind.Optional("TextInfo", TextInfo);
    bind.Optional("TextInfo2", TextInfo2);
    bind.Optional("TextNumber", TextNumber);
    bind.Optional("TextLevel", TextLevel);
    bind.Optional("TextAdd", TextAdd);
    bind.Optional("TextOdds", TextOdds);
    bind.Optional("ImageIcon", ImageIcon);
    bind.Optional("ImageIcon2", ImageIcon2);
    bind.Optional("ImageColor", ImageColor);
    bind.Optional("Button", Button);
    bind.Optional("ButtonLookEntity", ButtonLookEntity);
    bind("IsColor", IsColor);
    bind("ColorLevels", ColorLevels);
}

void UIPartEntityItem::Init(const SaveItemPtr& item) {
    const DataItem& record = item->Data();
    const GlobalConfigString& texts = GlobalSystem::String();
    slots::SetText(TextName, record.Name);
    slots::SetText(TextInfo, item->Info());
    slots::SetText(TextInfo2, texts._Text_Item_Type + "：" + texts.Dict_DataItemType.ValueOr(record.Type(), ""));
    slots::SetText(TextNumber, fmt::format("x{}", item->Number));
    // A single item shows no count.
    Mathu::SetActive(TextNumber, item->Number > 1);
    slots::SetText(TextLevel, fmt::format("Lv{}", record.Level()));
    slots::SetSprite(ImageIcon, record.Icon);
    // A screen that shows other odds must call SetOdds after Init, or this line replaces them.
    SetOdds(std::to_string(item->Odds));
    InitEgg(*item);
    // The description is read at the press, so the tip tells the item's state at that moment.
    Mathu::AddButton(Button, {this, [item] { UISystem::GetTip(item->Info()); }});

    if (!IsColor || !ImageColor || ColorLevels.empty()) return;
    // Levels outside the list take the nearest end: with four colours, level 6 uses index 3. The
    // clamp needs a list that is not empty, which the check above ensures.
    ImageColor->SetTint(ColorLevels[std::clamp(record.Level(), 0, static_cast<int>(ColorLevels.size()) - 1)]);
}

// What an egg tells of the monster inside; a random egg keeps the species to itself.
void UIPartEntityItem::InitEgg(const SaveItem& item) {
    // Writing an empty text clears what an egg shown earlier in this cell has left.
    slots::SetText(TextAdd, item.IsEntity && item.VCount > 0 ? fmt::format("{}s", item.VCount) : "");
    Mathu::SetActive(ImageIcon2, item.IsEntity);
    if (!ImageIcon2 || !item.IsEntity) return;
    // For a random egg only the picture is turned off; its node stays active.
    ImageIcon2->SetEnabled(item.TypeEntity() != SaveItemEntityType::Random);
    ImageIcon2->SetSprite(item.IconEntity());
}

void UIPartEntityItem::Init(const SaveEntityPtr& item) {
    saveEntity = item;
    slots::SetText(TextName, item->Name());
    slots::SetText(TextInfo, item->Text());
    slots::SetText(TextLevel, fmt::format("Lv{}", item->Level));
    slots::SetSprite(ImageIcon, item->Data().Icon);
    Mathu::AddButton(Button, {this, [item] { UISystem::GetTip(item->Text()); }});
    Mathu::AddButton(ButtonLookEntity, {this, &UIPartEntityItem::OnLook});
}

void UIPartEntityItem::SetOdds(const std::string& value) {
    slots::SetText(TextOdds, value);
}

void UIPartEntityItem::OnLook() {
    // Empty as long as the cell has shown no monster, and then nothing opens.
    if (saveEntity) MonsterScreens::Get().OpenInfo(saveEntity, {});
}
