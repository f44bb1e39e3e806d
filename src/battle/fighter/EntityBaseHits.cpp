/*
 * Takes a fighter through what others do to it: hits, cures, buffs, pushes, experience and its
 * exit from combat. Skill hits, buff damage and cures all end in OrderHurt2, where a negative
 * amount is a cure and which writes the amount really applied back to its caller. A skill hit
 * first lets the victim's talent answer, then applies the damage, then feeds the applied amount to
 * the attacker's life steal. A death leads on to OrderDie, whose isExitedCombat flag makes later
 * hits and pushes do nothing.
 */
#include "battle/BattleScreens.h"
#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/fighter/EntitySystem.h"
#include "battle/scene/PlayerControl.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataSkill.h"
#include "data/records/DataTalent.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "frame/audio/AudioSystem.h"

namespace {

constexpr Color CureFlash{0, 1, 0, 1};
constexpr Color HurtFlash{1, 0, 0, 1};
constexpr Vec2 HurtPunchScale{0.1f, 0.1f};
constexpr float HurtPunchSeconds = 0.1f;
constexpr float BuffTipSeconds = 1.5f;
constexpr float ExpTipSeconds = 1;
// Over this share of its rise a buff's tip stands for the same tip raised again.
constexpr float TipEchoShare = 0.25f;

// A talent answers projectiles, melee blows (which it calls None) or both.
bool ReactsTo(const DataTalent& talent, const DataSkill& skill) {
    if (SaveEntityControl::IsSelfEffectSkill(skill)) return false;
    // An Attack skill looks for a Bullet talent, and a skill of another kind for a None talent.
    const auto wanted =
        skill.TypeEff() == DataEffectType::Attack ? DataTalentEffectType::Bullet : DataTalentEffectType::None;
    return talent.TypeEff() == wanted || talent.TypeEff() == DataTalentEffectType::All;
}

void PlayFaint(Vec2 point) {
    constexpr int ticksApart = 5;
    constexpr float volume = 0.5f;
    CombatSystem::OrderFX(point, GlobalSystem::Data().Default, CombatFxType::Die);
    AudioSystem::PlayDie(point, "倒下", ticksApart, volume);
}

}  // namespace

// Gives the word shown beside the damage number; a value other than None and Good gets the second
// word.
const char* EntityBase::RestrainLabel(EntityRestrainType type) {
    if (type == EntityRestrainType::None) return "";
    return type == EntityRestrainType::Good ? "克制" : "削弱";
}

// Returns whether this hit killed. The attacker may have left the field already: its record still
// gives the damage, but only a body that is still there can steal life.
bool EntityBase::OrderHurtSkill(const Fighter& attacker, const DataSkill& data) {
    if (!attacker || isExitedCombat || IsHpDead()) return false;
    int hurt = attacker.Save()->GetSkillValue(data);
    const EntityRestrainType restrain = Save->GetSkillRestrain(data, hurt);
    // The talent answers before the damage lands, so it also answers a killing blow.
    if (IsControl) OrderHurtTalent(attacker, data);
    const bool died = OrderHurt2(hurt, data.TypeAtt(), RestrainLabel(restrain), data.AddType());
    // By now hurt holds what OrderHurt2 applied, which is 0 if the hit was refused, so nothing is
    // stolen from a blow that did no damage.
    if (const auto body = attacker.Body()) body->OrderHurtSkillGet(static_cast<float>(hurt), data.TypeAtt());
    return died;
}

void EntityBase::OrderHurtTalent(const Fighter& attacker, const DataSkill& data) {
    const DataTalent* talent = Save->TalentData();
    if (!talent || talent->TypeValue() != DataTalentValueType::Buff) return;
    // A buff text shorter than two characters counts as no buff.
    if (engine::CharacterCount(talent->Add()) < 2 || !ReactsTo(*talent, data)) return;

    // The buff goes to the talent's owner or back to the attacker, who may have no body any more.
    const Ref<EntityBase> receiver = talent->IsSelf() ? this : attacker.Body();
    if (!receiver) return;
    const auto buffs = receiver->OrderBuff(talent->Add());
    if (buffs.empty()) return;
    const CombatBuffData& first = buffs.front();
    // Only the first buff gets an effect. A negative value picks the key with a 2 behind it, so
    // key K with value -3 plays K2, while 0 plays K.
    receiver->PlayBuffFX(first.Value < 0 ? first.Key + "2" : first.Key);
}

// Heals the attacker by a share of the damage it dealt: a general rate plus one for the attack
// type. With 40 damage, a general rate of 0.05 and a magic rate of 0.02, a magic hit gives 2.8,
// rounded up to 3.
void EntityBase::OrderHurtSkillGet(float value, DataAttackType type) {
    if (value < 1) return;
    float stolen = Save->AttHPGetAll() * value;
    if (type == DataAttackType::Magic) stolen += Save->AttHPGet2() * value;
    if (type == DataAttackType::Physics) stolen += Save->AttHPGet1() * value;
    if (stolen != 0) OrderCure(Mathc::CeilToInt(stolen), DataAttackType::Real, "");
}

// The buff's value is a share of base HP. A value of 0.05 on 210 HP with a multiplier of 1 gives
// 10.5, rounded up to 11; a negative value comes out as a cure. The buff's Add field carries the
// attack type.
bool EntityBase::OrderHurtBuff(const CombatBuffData& buff) {
    const float hurt = buff.Value * static_cast<float>(Save->HPBase()) * GlobalSystem::Data().Entity_Mul_Att_Buff;
    return OrderHurt(Mathc::CeilToInt(hurt), static_cast<DataAttackType>(buff.Add), buff.Key, DataSkillAddType::None);
}

// Takes the amount by value, for callers that don't need the applied amount. The call is virtual,
// so a subclass's OrderHurt2 runs too.
bool EntityBase::OrderHurt(int hurt, DataAttackType type, const std::string& info, DataSkillAddType typeAdd) {
    return OrderHurt2(hurt, type, info, typeAdd);
}

bool EntityBase::OrderCure(int cure, DataAttackType type, const std::string& info) {
    return OrderHurt(-cure, type, info, DataSkillAddType::None);
}

bool EntityBase::OrderHurt2(int& hurt, DataAttackType type, const std::string& info, DataSkillAddType typeAdd) {
    if (isExitedCombat || IsHpDead()) {
        hurt = 0;
        return false;
    }
    // A body that isn't under control here loses no HP; it shows a 0 with the label and reports no
    // damage to the caller.
    if (!IsControl) {
        hurt = 0;
        PlayHPHurt(0, type, info);
        return false;
    }

    // Decided before mitigation, so a blow that defence brings down to 0 still flashes as a hurt.
    // An incoming 0 counts as a cure.
    const bool isCure = hurt <= 0;
    hurt = isCure ? SaveEntity::GetCure(static_cast<float>(hurt)) : Mitigate(hurt, type);
    PlayAnimHurt(isCure ? CureFlash : HurtFlash);
    const bool died = Save->OrderHurt(hurt, typeAdd);
    // The sign turns round for display: damage of 12 shows as -12, and a cure as a positive
    // number.
    PlayHPHurt(-hurt, type, info);
    if (died) OrderDie(true);
    return died;
}

// Each attack type has its own defence; a type outside the three passes the damage through
// unchanged.
int EntityBase::Mitigate(int hurt, DataAttackType type) const {
    switch (type) {
        case DataAttackType::Physics: return Save->GetDef(static_cast<float>(hurt));
        case DataAttackType::Magic: return Save->GetDef2(static_cast<float>(hurt));
        case DataAttackType::Real: return Save->GetDef3(static_cast<float>(hurt));
    }
    return hurt;
}

void EntityBase::PlayHPHurt(int value, DataAttackType type, const std::string& info) const {
    CombatSystem::OrderHPText(Position(), value, type, info);
}

void EntityBase::PlayAnimHurt(Color color) {
    SetColor(color);
    // One punch tween is kept alive and replayed for later hits. A hit during the punch starts it
    // over, so RestoreBody waits for the last one to finish.
    if (!hurtTween.IsAlive()) {
        hurtTween = engine::tween::PunchScale(BodyTF(), HurtPunchScale, HurtPunchSeconds, 1)
                        .KeepAlive()
                        .OnComplete({this, &EntityBase::RestoreBody});
    }
    if (hurtTween.IsPlaying()) hurtTween.Rewind();
    hurtTween.Restart();
}

// Shows a tip for each buff added and returns them, so that the caller can choose an effect.
std::vector<CombatBuffData> EntityBase::OrderBuff(const std::string& buffStr) {
    auto buffs = Save->AddBuff(buffStr);
    for (const CombatBuffData& buff : buffs) {
        ShowBuffTip(buff.Type == CombatBuffType::Cure ? buff.IDBuffValue(true) : buff.IDBuff(), BuffTipSeconds);
    }
    return buffs;
}

void EntityBase::PlayBuffFX(const std::string& key) {
    CombatSystem::OrderFX(Position(), key, CombatFxType::Buff);
}

// A buff given again and again within a moment shows one tip, not a column of the same words. A clock that went back
// belongs to a new world.
void EntityBase::ShowBuffTip(const std::string& key, float seconds) {
    const float now = engine::Time::Now();
    std::erase_if(risingTips, [now](const RisingTip& tip) { return now >= tip.until || now < tip.from; });
    // A repeated tip is dropped without extending the wait. A 1.5 second tip blocks its echo for
    // 0.375 seconds, so a buff given every 0.2 seconds shows at 0, is dropped at 0.2 and shows
    // again at 0.4.
    if (std::ranges::find(risingTips, key, &RisingTip::key) != risingTips.end()) return;
    risingTips.push_back({key, now, now + seconds * TipEchoShare});
    BattleScreens::Get().GetCombatTip(this, key, seconds);
}

// Here target is the point the push comes from: a body at (3, 0) pushed from the origin moves
// towards positive x. The pushes add up in AttRepelValue, and from the configured limit on they
// also interrupt the fighter.
void EntityBase::OrderRepel(Vec2 target, float val) {
    if (isExitedCombat) return;
    const GlobalConfigData& config = GlobalSystem::Data();
    AttRepelValue += val;
    if (AttRepelValue >= config.Combat_AttRepel_StopAttackValue) {
        OrderTip(EntityTipType::No);
        OrderStop(config.Entity_Think_AttRepel);
    }
    const float distance = config.Game_AttRepel * val * AttRepel();
    // The push moves the logical point, and the drawn body catches up later.
    PointNext = CombatSystem::GetMapPoint(PointNext + engine::Normalized(Position() - target) * distance);
    OrderStopMove();
}

void EntityBase::OrderExp(const SaveEntityPtr& target) {
    if (IsDie() || !IsPlayerTeam() || GlobalCache::LevelType() == LevelType::Pvp) return;
    BattleScreens::Get().GetCombatTip(this, fmt::format("exp+{}", Save->GetExpAdd(target->Level)), ExpTipSeconds);
    PlayerSystem::AddShareExp(target->Level, Save);
    // Read before Save->OrderExp, which can raise the level.
    const int oldLevel = Save->Level;
    const int up = Save->OrderExp(target->Level, false);
    if (up > 0 && GameSystem::IscGameStart) PlayLevelUp(oldLevel, up);
    Save->SetStriveData(target->Data());
}

void EntityBase::PlayLevelUp(int oldLevel, int up) {
    BattleScreens::Get().BeginEntityLevelFlow();
    GameSystem::StopGame();
    AudioSystem::Play(AudioUIType::Victory);
    CombatSystem::OrderFX(Position(), "FX_升级", CombatFxType::Other);
    // The callback runs later, so it holds the stay instead of the body, and copies of both
    // levels.
    const auto showGains = [fighter = stay, oldLevel, newLevel = Save->Level, up] {
        BattleScreens::Get().EntityLevel(fighter, oldLevel, newLevel, up);
    };
    CombatSystem::OrderCheer(Position(), "升级了!", {this, showGains});
}

// With isDie false the fighter leaves without the faint effect and without alerting the local AI.
void EntityBase::OrderDie(bool isDie) {
    if (isExitedCombat) return;
    // Set before anything else, so that a second call during the exit returns at once.
    isExitedCombat = true;
    if (isDie) PlayFaint(Position());
    // The computer's sides notice a loss by themselves.
    if (isDie && IsPlayerTeam()) PlayerSystem::LocalAI()->OrderEntity();
    EnemySystem::Remove(*this, TeamType);
    EntitySystem::PushEntity(*this);
    // Recycle comes last, after the steps above have used the position, the side and the record.
    Recycle(isDie);
}
