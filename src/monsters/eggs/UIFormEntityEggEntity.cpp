/*
 * Spreads the live eggs over a fixed row of icons and chooses each one's sprite, which the egg
 * form also borrows for the hatching show.
 */
#include "monsters/eggs/UIFormEntityEggEntity.h"

#include "data/save/SaveEgg.h"
#include "monsters/eggs/UIFormEntityEggEntityItem.h"
#include "ui/parts/Slots.h"

void UIFormEntityEggEntity::Bind(engine::Binder& bind) {
    bind("Sprites", Sprites);
    bind("DefaultType", DefaultType);
    bind("Items", Items);
    bind.Optional("Nests", Nests);
}

void UIFormEntityEggEntity::Init(Ref<UIFormEntityEgg> control, const SaveEggList& all) {
    const SaveEggList list = eggs::GetEggs(all);
    for (size_t i = 0; i < Items.size(); ++i) {
        // Icons beyond the last egg are emptied, and eggs beyond the last icon are not shown.
        if (i >= list.size()) {
            Items[i]->Recycle();
            continue;
        }
        Items[i]->Init(control, list[i], GetSprite(list[i]));
        // Placed by slot, not by list position: with eggs in slots 0 and 3, the second icon moves
        // to nest 3.
        if (const Ref<Node> nest = slots::At(Nests, list[i]->SlotIndex))
            Items[i]->GetNode().SetPosition(nest->Position());
    }
}

const Sprite* UIFormEntityEggEntity::GetSprite(const SaveEggPtr& egg) const {
    if (Sprites.empty()) return nullptr;
    // A null egg or the End type falls back to DefaultType; an index out of range or an empty
    // entry then falls back to the first sprite.
    const size_t kind = ToInt(egg && egg->TypeEntity != SaveItemEntityType::End ? egg->TypeEntity : DefaultType);
    return kind < Sprites.size() && Sprites[kind] ? Sprites[kind] : Sprites.front();
}
