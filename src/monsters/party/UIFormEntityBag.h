// The party, one row to a slot. Its order decides who goes out first; from here a monster is also looked at,
// evolved or released.
#pragma once

#include "data/Fwd.h"
#include "ui/forms/UIFormFloatCall.h"

class UIFormEntityBagItem;

class UIFormEntityBag : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    void OnClose() override;

    void OnSelect(UIFormEntityBagItem& option);

    static SaveEntityList Entitys();

private:
    void InitList();
    // Selects the leader.
    void InitSelect();
    // Selects the same monster again, wherever it now stands.
    void RefreshSelect();
    void Reload();
    Ref<UIFormEntityBagItem> RowOf(const SaveEntityPtr& monster) const;

    void OnEntityMoveUp();
    void OnEntityMoveDown();
    void OnEntityLook();
    void OnEntityEvolve();
    void OnEntityExit();
    void OnEntityExitCall();
    void OrderEntityExit();

    std::vector<Ref<UIFormEntityBagItem>> Items;
    std::vector<Ref<engine::Button>> Buttons;  // up, down, look, evolve, release
    Ref<UIPartEntity> PartEntity;
    Ref<UIPartImageColor> PartEntityImageColor;
    SaveEntityPtr save;
};
