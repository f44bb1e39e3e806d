/*
 * Fills one row with the kind, level and lock of a way and passes a click to the form, whose
 * OnSelect then calls ShowSelection on the rows. The row keeps a pointer to the way, so that
 * record must outlive it.
 */
#include "monsters/evolve/UIFormEntityEvolveItem.h"

#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/records/DataEntity.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/evolve/UIFormEntityEvolve.h"

void UIFormEntityEvolveItem::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("TextLevel", TextLevel);
    bind("TFLock", TFLock);
    bind("TFSelect", TFSelect);
    bind("ButtonLook", ButtonLook);
}

void UIFormEntityEvolveItem::Init(UIFormEntityEvolve& form, const SaveEntity& save, const DataEntityEvolve& way) {
    ui = form;
    data = &way;
    const std::string& kind = GlobalSystem::String().Dict_DataEntityEvolveType[way.Type];
    TextLevel->SetText(screens::LevelText(way.Level));
    TextName->SetText(way.Type == DataEntityEvolveType::Level ? kind : kind + "：" + way.Value);
    const bool lacksTalent = way.Type == DataEntityEvolveType::Talent && !way.GetTalent(save);
    // A missing item does not show as a lock; the form checks it on selection. A way that needs
    // level 16 is locked for a monster at 15.
    TFLock->SetActive(save.Level < way.Level || lacksTalent);
    Mathu::AddButton(ButtonLook, {this, &UIFormEntityEvolveItem::OnClick});
}

void UIFormEntityEvolveItem::ShowSelection(const DataEntityEvolve& selected) {
    // Compared by address: an equal copy of the record would not match.
    TFSelect->SetActive(&selected == data);
}

void UIFormEntityEvolveItem::OnClick() {
    ui->OnSelect(*data);
}
