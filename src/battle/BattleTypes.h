// The small vocabulary that every part of the battle shares: sides, order icons and physics layers.
#pragma once

#include "data/Enums.h"
#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "engine/physics/Collider.h"
#include "frame/Prelude.h"
#include "frame/helpers/Mathc.h"

class DataItem;
class DataSkill;
class EntityBase;

// Trainers, arena opponents and wild monsters fight as TeamB.
BOOST_DEFINE_ENUM_CLASS(EntityTeamType, TeamA, TeamB, TeamC)

// The icons with which a monster acknowledges or refuses an order.
enum class EntityTipType { Warning, Query, No, Yes, Retreat, Item };

inline float SqrDistance(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

template <class... Layer>
constexpr engine::LayerMask LayerMaskOf(Layer... layers) {
    return (engine::MaskOf(ToInt(layers)) | ...);
}
