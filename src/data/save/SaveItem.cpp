/*
 * Builds stacks, money and eggs as one record type and answers questions about them from the item
 * and species tables. A record holds IDs and numbers, so descriptions and icons are looked up at
 * each call. Egg data passes from IDEntity, which settles the species, through DataEntity to
 * GetSaveEntity, which makes the monster. For a random egg that choice is made afresh on each
 * pass, so a caller that needs one species must keep the result.
 */
#include "data/save/SaveItem.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/save/SavedFields.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Maths.h"

namespace {

constexpr int HatchedTalentWeights = 1;

const std::string* MarkingTalent(SaveItemEntityType kind) {
    switch (kind) {
        case SaveItemEntityType::Star: return &GlobalSystem::Data().Entity_Data_Star_ID;
        case SaveItemEntityType::Boss: return &GlobalSystem::Data().Entity_Data_Boss_ID;
        case SaveItemEntityType::Boss2: return &GlobalSystem::Data().Entity_Data_Boss2_ID;
        default: return nullptr;
    }
}

}  // namespace

SaveItemPtr SaveItem::New(int number) {
    SaveItemPtr money = New(GlobalSystem::Data().UI_Money, number);
    money->Type = SaveItemType::Money;
    return money;
}

SaveItemPtr SaveItem::New2(int number) {
    return New(GlobalSystem::Data().UI_Money2, number);
}

SaveItemPtr SaveItem::New(std::string id, int number) {
    auto stack = std::make_shared<SaveItem>();
    stack->ID = std::move(id);
    stack->Number = number;
    return stack;
}

// A kind without an entry of its own takes the Default egg item. A gold of 0 leaves the price to
// that item's record.
SaveItemPtr SaveItem::New(std::string species, SaveItemEntityType kind, int vCount, int gold) {
    const auto& eggItems = GlobalSystem::Data().Dict_Item_Entity_ID;
    SaveItemPtr egg = New(eggItems.ValueOr(kind, eggItems[SaveItemEntityType::Default]), 1);
    egg->IsEntity = true;
    egg->Entitys = std::move(species);
    egg->ValType = ToInt(kind);
    egg->VCount = vCount;
    egg->Value = gold;
    return egg;
}

SaveItemPtr SaveItem::Copy() const {
    SaveItemPtr copy = CloneSaved(*this);
    // CloneSaved copies inherited fields too, so the SID is cleared here or both records would
    // carry the same one.
    copy->SID.clear();
    return copy;
}

// Needs a record that a shared_ptr already owns, as New makes them; shared_from_this throws
// otherwise.
SaveItemPtr SaveItem::SetOdds(int odds) {
    Odds = odds;
    return shared_from_this();
}

SaveItemPtr SaveItem::SetMoney(std::string moneyID, int moneyNumber) {
    IsMoney = true;
    MoneyID = std::move(moneyID);
    MoneyNumber = moneyNumber;
    return shared_from_this();
}

const DataItem& SaveItem::Data() const {
    return *DataSystem::GetItem(ID);
}

const DataItem& SaveItem::GetMoney() const {
    return *DataSystem::GetItem(IsMoney ? MoneyID : GlobalSystem::Data().UI_Money);
}

// An egg with Value 500 answers 500; an egg with Value 0, like any plain stack, answers the item
// record's price.
int SaveItem::Gold() const {
    return IsEntity && Value != 0 ? Value : Data().Gold();
}

std::string SaveItem::Info() const {
    if (!IsEntity) return Data().Info;
    const bool isMystery = TypeEntity() == SaveItemEntityType::Random && Entitys.empty();
    return Data().Info + (isMystery ? " (有什么妖怪会在里面呢。)" : " (" + Entitys + ")");
}

DataItemUseType SaveItem::TypeItemPage() const {
    const DataItemUseType type = Data().Type();
    return type == DataItemUseType::Fly || type == DataItemUseType::Talent ? DataItemUseType::OtherUse : type;
}

std::string SaveItem::IDEntity() const {
    if (TypeEntity() != SaveItemEntityType::Random) return Entitys;
    std::vector<std::string> candidates = Maths::SplitReNull(Entitys, ' ', 1);
    // A split that gives fewer than two candidates opens the draw to the whole species list.
    if (candidates.size() < 2) candidates = DataSystem::GetEntityIDArray();
    return Mathc::Random(candidates);
}

const DataEntity& SaveItem::DataEntity() const {
    return *DataSystem::GetEntity(GlobalSystem::Data().GetEntityNewID(IDEntity()));
}

const Sprite* SaveItem::IconEntity() const {
    if (TypeEntity() == SaveItemEntityType::Random) return nullptr;
    return DataEntity().GetIcon(TypeEntity() == SaveItemEntityType::Star);
}

// DataEntity is called just once, so a random egg is drawn once. InitData comes last, after the
// talents and VCount are set.
SaveEntityPtr SaveItem::GetSaveEntity() const {
    SaveEntityPtr monster = SaveEntity::New(DataEntity().ID, SaveEntity::FirstLevel);
    // A random egg keeps the ordinary talents that creation rolls; the others get the better odds.
    if (TypeEntity() != SaveItemEntityType::Random) monster->InitTalent(HatchedTalentWeights);
    if (const std::string* talent = MarkingTalent(TypeEntity())) monster->AddTalent(*talent, true);
    monster->AddTalentVal(VCount);
    monster->InitData();
    return monster;
}

// Number, Odds and the money fields don't count; plain stacks need only the same ID.
bool SaveItem::Equal(const SaveItem& item) const {
    if (ID != item.ID) return false;
    return !IsEntity ||
           (Entitys == item.Entitys && ValType == item.ValType && VCount == item.VCount && Value == item.Value);
}

bool SaveItem::EqualActive(const SaveItem& item) const {
    if (ID != item.ID) return false;
    const std::string species = IDEntity();
    return species == item.IDEntity() && ValType == item.ValType && Number == item.Number && VCount == item.VCount &&
           Odds == item.Odds;
}
