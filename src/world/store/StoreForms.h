// Opens the store on behalf of the egg house, which lives in the layer below and cannot name it.
#pragma once

#include "monsters/eggs/StoreScreens.h"
#include "world/store/UIFormStore.h"

class StoreForms : public StoreScreens {
public:
    Ref<UIFormFloatCall> OpenStore(const DataStore& store) override { return UIFormStore::Open(&store, true, true); }
};
