// The notices page, which is all in its template.
#pragma once

#include "world/events/UIFormActiveAD.h"

class UIFormActiveView : public UIFormActiveAD {};
