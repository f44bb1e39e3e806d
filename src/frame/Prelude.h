// The engine's everyday vocabulary, which game code uses without a prefix. Widgets and renderers keep theirs
// (engine::Button), since fields often bear the same names.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/resources/Binder.h"
#include "engine/scene/Node.h"

using engine::Action;
using engine::Callback;
using engine::Color;
using engine::EnumName;
using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;

// The number of an enumeration value, for the tables that are indexed by one.
template <class E>
constexpr int ToInt(E value) requires std::is_enum_v<E> {
    return static_cast<int>(value);
}
