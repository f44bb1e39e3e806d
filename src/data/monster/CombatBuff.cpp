/*
 * Keeps one fighter's buffs in ListBuff, from the roll to the last count. Add rolls each template
 * of a text, Combine may swap the result and an active buff for their product, and Stack appends
 * or merges it. VSMove and OrderThink divide the countdown by buff type, and both drop finished
 * buffs at the end. isAlter goes up when a buff joins or leaves, for SaveEntity::Refresh to take
 * down.
 */
#include "data/monster/CombatBuff.h"

#include "data/config/GlobalSystem.h"
#include "frame/helpers/Mathc.h"

namespace {

constexpr float TipSeconds = 1.5f;

bool TakesEffect(const CombatBuffData& buff) {
    // Timer is the threshold of the roll here, not a duration: the higher, the likelier.
    return Mathc::Random() <= buff.Timer;
}

auto FindSame(auto& buffs, const CombatBuffData& buff) {
    return std::ranges::find_if(buffs, [&](const CombatBuffData& active) { return active.IsSame(buff); });
}

}  // namespace

std::vector<CombatBuffData> CombatBuff::Add(const std::string& buffStr) {
    std::vector<CombatBuffData> applied;
    for (const CombatBuffData& buff : GetTemplates(buffStr)) {
        // Each buff is stored before the next is tried, so two buffs of one text can react with
        // each other. The list answered holds a product in place of the buff that caused it.
        if (TakesEffect(buff)) Stack(applied.emplace_back(Combine(buff.Copy())));
    }
    return applied;
}

// The new buff may react with an active one, and then both give way to the product.
CombatBuffData CombatBuff::Combine(CombatBuffData buff) {
    for (auto active = ListBuff.begin(); active != ListBuff.end(); ++active) {
        if (active->Type == CombatBuffType::Add) continue;
        const std::string* productText = GlobalSystem::Data().Dict_Buff_Combit.Find(buff.Key + active->Key);
        if (!productText) continue;
        const std::vector<CombatBuffData>& products = GetTemplates(*productText);
        if (products.empty() || !TakesEffect(products.front())) continue;
        // Erasing invalidates the iterator, so the search must return here and not go on.
        ListBuff.erase(active);
        isAlter = true;
        return products.front().Copy();
    }
    return buff;
}

void CombatBuff::Stack(const CombatBuffData& buff) {
    const auto active = FindSame(ListBuff, buff);
    if (active == ListBuff.end()) {
        ListBuff.push_back(buff);
        isAlter = true;
    } else if (buff.Type == CombatBuffType::Add && !CombatBuffData::IsAddBuff(buff.Key)) {
        *active = active->Copy();
    } else {
        // At 7 counts, 3 more with a maximum of 8 give 8. isAlter stays as it is, since Get sums
        // values and ignores counts.
        active->CountNow = std::min(active->CountNow + active->Count, CombatBuffData::Max(buff.Key));
    }
}

void CombatBuff::Clear() {
    ListBuff.clear();
    isAlter = true;
}

void CombatBuff::VSMove(BuffHolder& entity) {
    if (entity.IsDie()) return;
    for (CombatBuffData& buff : ListBuff) {
        if (buff.Type == CombatBuffType::Cure) continue;
        // The call to buff.VSMove comes first because && would otherwise skip the countdown of the
        // stat buffs.
        if (buff.VSMove() && buff.Type == CombatBuffType::Class) entity.PlayBuffFX(buff.Key);
    }
    RemoveOver();
}

CombatBuffStateType CombatBuff::OrderThink(BuffHolder& entity) {
    auto state = CombatBuffStateType::None;
    // By position and by value, since hurting the fighter may change the list.
    for (size_t index = 0; index < ListBuff.size() && !entity.IsDie(); ++index) {
        if (ListBuff[index].Type != CombatBuffType::Cure) continue;
        // Counted before it acts and removed only after the loop, so the last count still takes
        // effect.
        --ListBuff[index].CountNow;
        const CombatBuffData buff = ListBuff[index];
        const bool isLock = buff.TypeAtb == DataEntityType::Lock;
        if (isLock || buff.TypeAtb == DataEntityType::Fear) {
            entity.ShowBuffTip(buff.Key, TipSeconds);
            // Lock outranks Fear whatever their order in the list.
            if (state != CombatBuffStateType::Lock)
                state = isLock ? CombatBuffStateType::Lock : CombatBuffStateType::Fear;
        }
        if (buff.TypeAtb == DataEntityType::HP) entity.OrderHurtBuff(buff);
        entity.PlayBuffFX(buff.Key);
    }
    RemoveOver();
    return state;
}

void CombatBuff::RemoveOver() {
    if (std::erase_if(ListBuff, std::mem_fn(&CombatBuffData::IsOver)) > 0) isAlter = true;
}

float CombatBuff::Get(DataEntityType type) const {
    float sum = 0;
    for (const CombatBuffData& buff : ListBuff) {
        if (buff.Type == CombatBuffType::Add && buff.TypeAtb == type) sum += buff.Value;
    }
    return sum;
}

void CombatBuff::FillClassType(std::vector<DataEntityClassType>& classTypes) const {
    for (const CombatBuffData& buff : ListBuff) {
        if (buff.Type == CombatBuffType::Class) classTypes.push_back(static_cast<DataEntityClassType>(buff.Add));
    }
}

std::vector<DataEntityClassType> CombatBuff::ClassType() const {
    std::vector<DataEntityClassType> classTypes;
    FillClassType(classTypes);
    return classTypes;
}

float CombatBuff::GetTime(const CombatBuffData& bufD) const {
    const auto active = FindSame(ListBuff, bufD);
    return active == ListBuff.end() ? 0 : active->ProgTotalTime();
}
