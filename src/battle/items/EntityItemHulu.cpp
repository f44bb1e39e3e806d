/*
 * Runs a gourd from landing to its end, stepped by animation messages that OnMessage turns into
 * calls. A send-out gourd runs its stored action and goes back to the pool. A catching gourd
 * removes the body, then alternates BeginShake and AnimCatch until a roll fails or the last shake
 * holds. From EntityGet on it works with enemySave rather than the body. Init must come before
 * InitEvent, because InitData clears the action.
 */
#include "battle/items/EntityItemHulu.h"

#include "battle/BattleScreens.h"
#include "battle/bullets/BulletSystem.h"
#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataEntity.h"
#include "data/records/DataItem.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "frame/audio/AudioSystem.h"

namespace {

constexpr int ShakeCount = 3;
constexpr int SoundSpacing = 3;  // fixed ticks
constexpr Vec2 TextOffset{0, 1};

// A gourd's Add column lists the quality of its catch, then the kind of monster that it makes of it.
int AddNumber(const DataItem& gourd, size_t index) {
    // A missing or unreadable entry counts as 0. With the entries "2" and "1", index 0 gives 2,
    // index 1 gives 1 and index 2 gives 0.
    const std::vector<std::string> adds = gourd.Adds();
    return index < adds.size() ? engine::ParseInt(adds[index]).value_or(0) : 0;
}

std::vector<std::string> GrantedTalents(const DataItem& gourd) {
    const GlobalConfigData& config = GlobalSystem::Data();
    switch (static_cast<SaveItemEntityType>(AddNumber(gourd, 1))) {
        case SaveItemEntityType::Star: return {config.Entity_Data_Star_ID};
        case SaveItemEntityType::Boss:
            // A single roll picks between the two boss talents: with Entity_Data_Boss_Value at
            // 0.3, a roll of 0.1 grants the first and 0.5 the second.
            if (Mathc::Random() < config.Entity_Data_Boss_Value) return {config.Entity_Data_Boss_ID};
            return {config.Entity_Data_Boss2_ID};
        case SaveItemEntityType::Boss2: return {config.Entity_Data_Boss2_ID};
        default: return {};
    }
}

// The battle waits while the player looks at the new monster.
void Introduce(const SaveEntityPtr& caught, AddEntityType place) {
    GameSystem::StopGame();
    // This runs when the info view is done, long after Introduce has returned, so it holds its own
    // copy of `place`.
    const auto resume = [place] {
        GameSystem::StartGame();
        BattleScreens::Get().RefreshGameState();
        if (place == AddEntityType::Box) BattleScreens::Get().GetTipMin(GlobalSystem::String()._Text_Combat_Catch_Max);
    };
    BattleScreens::Get().ShowEntityInfo(caught, Action::Unowned(resume));
}

}  // namespace

void EntityItemHulu::Bind(engine::Binder& bind) {
    EntityItem::Bind(bind);
    bind("Body", Body);
    bind("IDFxCatchEnd", IDFxCatchEnd);
    bind("Anim", Anim);
}

bool EntityItemHulu::OnMessage(std::string_view message) {
    // These names must match the messages that the animation sends. Any other message makes the
    // method return false.
    static constexpr std::pair<std::string_view, void (EntityItemHulu::*)()> events[] = {
        {"EntityPush", &EntityItemHulu::EntityPush},
        {"EntityGet", &EntityItemHulu::EntityGet},
        {"AnimOver", &EntityItemHulu::AnimOver},
        {"AnimCatch", &EntityItemHulu::AnimCatch},
    };
    for (const auto& [name, handler] : events) {
        if (name != message) continue;
        (this->*handler)();
        return true;
    }
    return false;
}

// A catch stops the game and starts it again, so none may come about behind a prompt or the result page.
void EntityItemHulu::OnFrame() {
    Anim->SetPaused(!GameSystem::IscGameStart);
}

void EntityItemHulu::Init(const std::string& id, Vec2 landing, EntityItemHuluType type) {
    // The base Init calls this class's InitData and starts the flight. Type can be set afterwards
    // because it is read only from the landing on. It is this class's own field and hides the
    // base's team Type.
    EntityItem::Init(id, landing, EntityTeamType::TeamA);
    Type = type;
    CatchIndex = -1;
}

void EntityItemHulu::InitData() {
    EntityItem::InitData();
    call = nullptr;
    AnimPlay(Pose::Idle);
}

void EntityItemHulu::InitHulu(EntityBase& prey) {
    enemy = prey;
    // The record and the place are kept apart from the body, since EntityGet sends the body away
    // while CatchValue, Keep and CatchNo still need them.
    enemySave = prey.Save;
    CatchPoint = prey.Position();
    prey.OrderCatch(false);
}

void EntityItemHulu::AnimEnd() {
    // The base version is not called, so a gourd is neither registered with EnemySystem nor made
    // touchable, and IsComplete stays false.
    AnimPlay(Type == EntityItemHuluType::Get ? Pose::Get : Pose::Push);
}

void EntityItemHulu::AnimPlay(Pose value) {
    Anim->SetState(ToInt(value));
}

void EntityItemHulu::EntityGet() {
    if (const auto body = enemy.Body()) body->OrderExit();
}

void EntityItemHulu::AnimOver() {
    CatchIndex = -1;
    AnimPlay(Pose::Idle);
    if (Type != EntityItemHuluType::Get) return Recycle();
    // The prey can be dead by the time the gourd closes. The catch then ends without a shake, but
    // it still has to give back its count in EnemySystem::Catch, as Keep and CatchNo do on the
    // other two ends.
    if (enemySave->IsDie()) {
        --EnemySystem::Catch;
        return Recycle();
    }
    // Zero means no shake has begun yet, so CatchOK goes to BeginShake.
    CatchIndex = 0;
    CatchOK();
}

void EntityItemHulu::AnimCatch() {
    // The roll was made when this shake began, while the chance is worked out afresh now. A chance
    // equal to the roll fails.
    if (CatchValue() > RandomValue) return CatchOK();
    CatchNo();
    Recycle();
}

float EntityItemHulu::Catch_Value_Base() {
    return GlobalSystem::Data().Entity_Item_Hulu_Value_Base;
}

float EntityItemHulu::CatchValue() const {
    const GlobalConfigData& config = GlobalSystem::Data();
    const float base = Catch_Value_Base();
    const float strength = base + static_cast<float>(item->Value());
    // The more health is left, the smaller this factor: at half health and a Value_HP setting of
    // 0.8 it is 1 - 0.4 = 0.6. The clamp keeps it from going below 0.
    const float weariness = engine::Clamp01(1 - enemySave->ProgHP() * config.Entity_Item_Hulu_Value_HP);
    // Strength counts squared against the level. With base 10, item value 10 and level 10 this is
    // 400 / 20 = 20, before the setting and the weariness scale it down.
    return strength * strength / (base + static_cast<float>(enemySave->Level)) * config.Entity_Item_Hulu_Value *
           weariness;
}

void EntityItemHulu::CatchOK() {
    // CatchIndex goes 0, 1, 2 into three shakes. The third leaves it at 3, so the next success
    // reaches Keep.
    if (CatchIndex < ShakeCount) return BeginShake();
    Keep();
}

void EntityItemHulu::BeginShake() {
    RandomValue = Mathc::Random();
    // Takes away the label of the previous shake before a new one replaces it.
    PushText();
    ++CatchIndex;
    // CatchIndex has just been raised, so it is the number of the present shake, 1 to 3. The
    // percentage is only for show; AnimCatch decides with CatchValue.
    const float chance = Mathc::CatchPercentage(CatchValue(), CatchIndex, ShakeCount);
    const float percent = std::clamp(Mathc::Round(chance * 100, 1), 0.0f, 100.0f);
    TextUI = BattleScreens::Get().GetFloatingText(Position() + TextOffset, fmt::format("{}%", percent));
    if (TextUI) engine::tween::PunchScale(TextUI, Vec2(0.1f), 0.3f).SetLoops(engine::Tween::Forever);
    AnimPlay(Pose::Shake);
    AudioSystem::PlayUI("葫芦摇晃", 1, SoundSpacing);
}

void EntityItemHulu::Keep() {
    AudioSystem::PlayUI("葫芦成功", 1, SoundSpacing);
    CombatSystem::OrderCheer(Position(), "成功了!", nullptr);
    CombatSystem::OrderDialogue("成功抓到 " + enemySave->Data().Name + " 了！", EntityTeamType::TeamA);
    // The gourd's ID goes into the record before PlayerSystem receives it.
    enemySave->HuluID = item->ID;
    --EnemySystem::Catch;
    const auto quality = static_cast<EntityCatchType>(AddNumber(*item, 0));
    const AddEntityType place = PlayerSystem::AddEntity(enemySave, quality, GrantedTalents(*item));
    BattleScreens::Get().InitPlayer();
    Recycle();
    PlayFxDie();
    // Comes last because it stops the game; by then the gourd has been recycled and the team
    // display set up again.
    Introduce(enemySave, place);
}

void EntityItemHulu::CatchNo() {
    AudioSystem::Play(AudioUIType::Defeated);
    // CatchIndex is 1 to 3 here, so the line spoken depends on which shake failed.
    CombatSystem::OrderDialogue(GlobalSystem::String().Dict_Catch_Info[CatchIndex], EntityTeamType::TeamA);
    --EnemySystem::Catch;
    // Its old body went back to the pool and may be someone else's by now.
    EnemySystem::CreateEnemy(enemySave, CatchPoint);
    PlayFxDie();
}

void EntityItemHulu::Recycle() {
    PushText();
    // Replaces the base version, which would take the gourd out of EnemySystem and push it under
    // the plain item's key.
    BulletSystem::PushItem(GetNode(), GlobalSystem::Data().Default_Hulu);
}

void EntityItemHulu::PushText() {
    // TextUI is emptied in the same step, so Recycle cannot hand back a label that an earlier call
    // has already returned.
    CombatSystem::PushText(std::exchange(TextUI, nullptr));
}

void EntityItemHulu::PlayFxDie() {
    CombatSystem::OrderFX(Body->Position(), IDFxCatchEnd, CombatFxType::Other);
}
