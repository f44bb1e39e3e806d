// The monster screens that the framework and the battle open, although they live in the layer above. Unconnected,
// nothing opens and the answer is empty, so a caller must be ready to go on without its form.
#pragma once

#include <functional>
#include <optional>

#include "data/Enums.h"
#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "frame/Seam.h"
#include "ui/Fwd.h"

using EntityCallback = Callback<const SaveEntityPtr&>;
using EntitySlotCallback = Callback<const SaveEntityBoxItemPtr&>;
// Why a monster cannot be picked.
using EntityFilterTip = std::function<std::string(const SaveEntityPtr&)>;

// What an opener may add to the detail form.
struct EntityInfoOptions {
    SaveEntityList List{};  // the monsters to page through; without any there are no arrows
    EntityCallback CallExit{};
    std::optional<UIEntityInfoType> Page{};
};

class MonsterScreens : public Seam<MonsterScreens> {
public:
    // The detail form, initialised and showing the monster.
    virtual Ref<UIFormFloatCall> OpenInfo(const SaveEntityPtr&, const EntityInfoOptions&) { return nullptr; }
    // The same form, offering the monster one skill to learn.
    virtual Ref<UIFormFloatCall> OpenSkill(const SaveEntityPtr&, const std::string& /*skill*/) { return nullptr; }
    // The evolution form, asking about the evolution that is due.
    virtual Ref<UIFormFloatCall> OpenEvolve(const SaveEntityPtr&) { return nullptr; }
    // The picker, answering with the monster or with its slot.
    virtual Ref<UITip> OpenEntitySelect(EntityCallback, const SaveEntityList& /*filters*/, EntityFilterTip) {
        return nullptr;
    }
    virtual Ref<UITip> OpenEntitySelectBox(EntitySlotCallback, const SaveEntityList& /*filters*/, EntityFilterTip) {
        return nullptr;
    }
};
