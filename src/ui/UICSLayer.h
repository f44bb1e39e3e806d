// The layers of the interface, from back to front. Forms and tips open on LayerFloating; the three before it are the
// game layers, which appear once the player's side of a battle exists.
#pragma once

#include "engine/core/Enum.h"

BOOST_DEFINE_ENUM_CLASS(UICSLayer, LayerNone, LayerFloatingBefore, LayerPlayerBefore, LayerPlayer, LayerFloating,
                        LayerCursor)
