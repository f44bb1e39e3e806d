/*
 * Moves a monster in two layers: the game step takes PointNext towards PointMove at a fixed pace,
 * and the frame update eases the drawn node towards PointNext. Pushes shift PointNext, so they are
 * smoothed the same way. The HP bar follows each hurt or cure, while the think bar is checked
 * every frame and redrawn only on a visible change. Contacts are sorted by the other collider's
 * layer into rivals, bullets and items.
 */
#include "battle/fighter/EntityEnemy.h"

#include "battle/ai/EntityComponentAI.h"
#include "battle/bullets/EntityBulletBase.h"
#include "battle/fighter/EntityCollider.h"
#include "battle/fighter/EntityColliderRef.h"
#include "battle/items/EntityItem.h"
#include "engine/core/Time.h"
#include "frame/GameSystem.h"

namespace {
constexpr float MoveVisualSqrEpsilon = 0.0001f;
constexpr float ThinkProgRefreshEpsilon = 0.01f;
}  // namespace

void EntityEnemy::InitFigure() {
    EntityBase::InitFigure();
    // Hidden bars must be found too, as the think bar is switched off at times. The first is the
    // HP bar and the second the think bar.
    EntityHPs = GetNode().GetAllInChildren<EntityHPBase>(engine::Hidden::Include);
}

void EntityEnemy::InitComponent() {
    EntityBase::InitComponent();
    EC->Init(*this);
    HPBar().Refresh(ProgHP());
    HPBar().SetColor(TeamType);
    RefreshThinkState(true);
}

void EntityEnemy::VSMove() {
    Save->VSMove(*this);
    if (GameSystem::GetTimeReady(StateTimer, 1)) VSMoveState();
    VSMoveComponent();
    if (PointNext != PointMove) {
        PointNext = engine::MoveTowards(PointNext, PointMove, SpeedMove() * engine::Time::FixedDelta);
    }
}

void EntityEnemy::VSMoveUpdate() {
    EC->VSMoveUpdate();
    VSUpdateFx();
    const Vec2 drawn = Position();
    // Below this squared distance, about 0.01 units, the node is left where it is.
    if (SqrDistance(drawn, PointNext) > MoveVisualSqrEpsilon) {
        GetNode().SetPosition(glm::mix(drawn, PointNext, engine::Clamp01(engine::Time::Delta() * SpeedVisual())));
    }
    RefreshThinkState(false);
}

// Force redraws everything, which a reused body needs because the last values are those of its
// previous stay.
void EntityEnemy::RefreshThinkState(bool force) {
    const bool isVisible = IsThinkProgressVisible();
    if (force || isVisible != lastThinkVisible) {
        ThinkBar().GetNode().SetActive(isVisible);
        lastThinkVisible = isVisible;
        // No real progress is near -1, so the next comparison is sure to redraw the bar.
        lastThinkProg = -1;
    }
    if (!isVisible) return;

    if (const float prog = ProgThink(); std::abs(prog - lastThinkProg) >= ThinkProgRefreshEpsilon) {
        ThinkBar().Refresh(prog);
        lastThinkProg = prog;
    }
    if (const int type = ToInt(ThinkType()); force || type != lastThinkType) {
        ThinkBar().SetColor(type);
        lastThinkType = type;
    }
}

bool EntityEnemy::OrderHurt2(int& hurt, DataAttackType type, const std::string& info, DataSkillAddType typeAdd) {
    const bool died = EntityBase::OrderHurt2(hurt, type, info, typeAdd);
    // After a death the body has already been through OrderDie, so the bar is emptied without
    // asking for the progress.
    HPBar().Refresh(died ? 0 : ProgHP());
    return died;
}

void EntityEnemy::OnTriggerEnter(engine::Collider& other) {
    switch (static_cast<Layers>(other.Layer())) {
        case Layers::Player:
        case Layers::Enemy: return RepelItemEntity(EntityColliderRef::GetEntity(other));
        case Layers::Bullet: return TouchBullet(other);
        case Layers::Item: return other.GetNode().GetInParents<EntityItem>()->OrderUse(*this);
        default: return;
    }
}

void EntityEnemy::TouchBullet(engine::Collider& collider) {
    const Ref<EntityBulletBase> bullet = EntityColliderRef::GetBullet(collider);
    // A bullet that has already hit this body, or that takes a spawn first, does nothing more
    // here.
    if (!bullet || bullet->GetHurt(this) || bullet->TryTouchSpawnBeforeEntity(this)) return;
    bullet->OrderHurt(*this, 1);
    // An area hit has done its own pushing.
    if (!IsDie() && bullet->Aoe() <= 0) OrderRepel(bullet->Position(), bullet->AttRepel());
}

void EntityEnemy::RepelItemEntity(Ref<EntityBase> other) {
    if (!other || other == this || IsDie() || other->IsDie()) return;
    if (!AIIsItem() || !other->AIIsItem() || !AIItemTarget() || AIItemTarget() != other->AIItemTarget()) return;
    // Both hear of the contact, and one handles it.
    if (other->EntitySystemIndex < EntitySystemIndex) return;

    const bool isSameSpot = SqrDistance(Position(), other->Position()) <= MoveVisualSqrEpsilon;
    // Two bodies on the same spot have no direction between them, so a fixed one is used: this one
    // goes left and the other right.
    const Vec2 apart = isSameSpot ? Vec2(-1, 0) : Position() - other->Position();
    // Each is pushed with the other's volume, so the bulkier one pushes harder.
    OrderRepel(Position() - apart, static_cast<float>(other->Save->Volume()));
    other->OrderRepel(other->Position() + apart, static_cast<float>(Save->Volume()));
}
