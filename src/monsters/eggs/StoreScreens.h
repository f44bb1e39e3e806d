// The store form, which the egg house opens although it lives in the layer above. Unconnected, nothing opens.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "frame/Seam.h"
#include "ui/Fwd.h"

class StoreScreens : public Seam<StoreScreens> {
public:
    // Sells exactly the store's rows, beside the player's bag.
    virtual Ref<UIFormFloatCall> OpenStore(const DataStore&) { return nullptr; }
};
