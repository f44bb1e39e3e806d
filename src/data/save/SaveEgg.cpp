/*
 * Tracks an egg's incubation by comparing stored start and finish hours with the current game
 * hour, so nothing has to tick. Touching an egg moves the finish hour forward, and the claimed and
 * cancelled flags end both readiness and touching. The house's expiry hours are reached by
 * membership type through one shared mapping.
 */
#include "data/save/SaveEgg.h"

#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"

namespace {

// Points to the field itself, so reading and writing share one mapping; null stands for a type
// without an expiry.
int SaveEggHouse::*ExpiryOf(UIFormEggMemberType type) {
    switch (type) {
        case UIFormEggMemberType::Vip: return &SaveEggHouse::EggVipExpireHour;
        case UIFormEggMemberType::Svip: return &SaveEggHouse::EggSvipExpireHour;
        case UIFormEggMemberType::AdSvip: return &SaveEggHouse::EggAdSvipExpireHour;
        default: return nullptr;
    }
}

}  // namespace

int SaveEggHouse::GetExpireHour(UIFormEggMemberType type) const {
    const auto expiry = ExpiryOf(type);
    return expiry ? this->*expiry : 0;
}

void SaveEggHouse::SetExpireHour(UIFormEggMemberType type, int hour) {
    if (const auto expiry = ExpiryOf(type)) this->*expiry = hour;
}

SaveEggPtr SaveEgg::New(int slotIndex, SaveEntityPtr child, int hatchHour, std::string fatherID, std::string motherID,
                        SaveItemEntityType typeEntity, const std::string& eggHouseID) {
    auto egg = std::make_shared<SaveEgg>();
    egg->EnsureSID();
    egg->EggHouseID = SaveEggHouse::GetID(eggHouseID);
    egg->SlotIndex = slotIndex;
    egg->StartHour = NowHour();
    egg->FinishHour = NowHour() + std::max(0, hatchHour);
    egg->TypeEntity = typeEntity;
    egg->FatherID = std::move(fatherID);
    egg->MotherID = std::move(motherID);
    // Must come before the move below, which leaves `child` empty.
    egg->Gender = GetGender(child);
    egg->Child = std::move(child);
    return egg;
}

DataEntityGenderType SaveEgg::GetGender(const SaveEntityPtr& child) {
    return child && child->DPInd.Any(DataEntityType::TypeGender) ? child->TypeGender() : DataEntityGenderType::None;
}

int SaveEgg::NowHour() {
    return GlobalCache::NowHour();
}

int SaveEgg::LeftHour() const {
    return std::max(0, FinishHour - NowHour());
}

float SaveEgg::Prog() const {
    // Also keeps the division below from dividing by zero.
    if (FinishHour <= StartHour) return 1;
    // Start 100, finish 110 and now 104 give 0.4; a touch of 2 hours makes the finish 108 and the
    // result 0.5.
    return std::clamp(static_cast<float>(NowHour() - StartHour) / (FinishHour - StartHour), 0.0f, 1.0f);
}

bool SaveEgg::IsReady() const {
    return !IsClaimed && !IsCanceled && Child && NowHour() >= FinishHour;
}

bool SaveEgg::CanTouch() const {
    return !IsClaimed && !IsCanceled && !IsReady() && TouchDay != GlobalCache::Day();
}

bool SaveEgg::Touch(int hour) {
    if (!CanTouch()) return false;
    TouchDay = GlobalCache::Day();
    // The finish is not moved into the past: at hour 104, an egg due at 106 and touched for 5
    // becomes due at 104. A negative `hour` counts as 0 but still uses up the day's touch.
    FinishHour = std::max(NowHour(), FinishHour - std::max(0, hour));
    return true;
}
