/*
 * Carries a thrown item from its flight to its use. Init looks up the item and starts the flight,
 * whose end runs the virtual AnimEnd. InitConfig then registers the item with EnemySystem and
 * makes it touchable, unless it is a Catch item. OrderUse consumes it and hands the node back
 * through Recycle.
 */
#include "battle/items/EntityItem.h"

#include "battle/bullets/BulletSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/helpers/MathAim.h"

namespace {
constexpr float FadeInShare = 0.3f;  // of the flight
}

void EntityItem::Bind(engine::Binder& bind) {
    bind("renders", renders);
    bind.Optional("collider2d", collider2d);
}

void EntityItem::Init(const std::string& id, Vec2 landing, EntityTeamType type) {
    item = DataSystem::GetItem(id);
    target = landing;
    Type = type;
    InitData();
    PlayAnim();
}

void EntityItem::InitData() {
    renders.front()->SetSprite(item->Icon);
    IsComplete = false;
    SetTouchable(false);
}

void EntityItem::PlayAnim() {
    const GlobalConfigData& config = GlobalSystem::Data();
    // Short throws all take the same time; longer ones grow with the root of the distance.
    const float atFullSpeed = glm::distance(Position(), target) / config.Entity_Item_Dist;
    // With a time setting of 0.5, a throw needing 0.3 at full speed takes sqrt(0.5 * 0.5) = 0.5,
    // and one needing 2 takes sqrt(0.5 * 2) = 1.
    const float duration = std::sqrt(config.Entity_Item_Time * std::max(config.Entity_Item_Time, atFullSpeed));
    MathAim::AnimBezierCurve(GetNode(), renders, Position(), target, duration, config.Entity_Item_Height, FadeInShare)
        .OnComplete({this, &EntityItem::AnimEnd});
}

void EntityItem::AnimEnd() {
    IsComplete = true;
    InitConfig();
}

void EntityItem::InitConfig() {
    if (item->Type() == DataItemUseType::Catch) return;
    EnemySystem::Add(*this);
    SetTouchable(true);
}

void EntityItem::OrderUse(EntityBase& entity) {
    // Recycle clears IsComplete, so a second touch after the item was taken ends here.
    if (!IsComplete || !EnemySystem::GetItemTeam(entity, Type)) return;
    if (entity.AIIsItem()) entity.OrderStopMove();
    if (item->Type() == DataItemUseType::Cure) entity.OrderCure(item->Value(), DataAttackType::Real, "");
    Recycle();
}

void EntityItem::Recycle() {
    // Undoes what AnimEnd and InitConfig set up before the node goes back to the pool.
    IsComplete = false;
    SetTouchable(false);
    EnemySystem::Remove(*this);
    BulletSystem::PushItem(GetNode(), GlobalSystem::Data().Default_Item);
}

void EntityItem::SetTouchable(bool isTouchable) {
    if (collider2d) collider2d->SetEnabled(isTouchable);
}
