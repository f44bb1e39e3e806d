// The strip of a house's eggs: one icon for each live egg, in slot order. Each icon stands in the nest of its egg's
// slot, so that it is always above the matching card.
#pragma once

#include "data/Enums.h"
#include "frame/Prelude.h"
#include "monsters/eggs/Eggs.h"

class UIFormEntityEgg;
class UIFormEntityEggEntityItem;

class UIFormEntityEggEntity : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    // Without a form the icons ignore taps.
    void Init(Ref<UIFormEntityEgg> control, const SaveEggList& all);
    const Sprite* GetSprite(const SaveEggPtr& egg) const;

private:
    std::vector<const Sprite*> Sprites;  // by SaveItemEntityType
    SaveItemEntityType DefaultType = SaveItemEntityType::Default;
    std::vector<Ref<UIFormEntityEggEntityItem>> Items;
    std::vector<Ref<Node>> Nests;  // by slot
};
