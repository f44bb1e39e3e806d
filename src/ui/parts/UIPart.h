// The base of the small widgets that screens place in their templates and drive with a call or two. They hold no game
// state, and everything about their look comes from the template.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIPart : public engine::Component {};
