// One way in which a monster can evolve, as a row of the evolution form.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

struct DataEntityEvolve;
class UIFormEntityEvolve;

class UIFormEntityEvolveItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(UIFormEntityEvolve& form, const SaveEntity& save, const DataEntityEvolve& way);
    // Frames the row if that is its way.
    void ShowSelection(const DataEntityEvolve& selected);

private:
    void OnClick();

    Ref<engine::Text> TextName, TextLevel;
    Ref<Node> TFLock, TFSelect;
    Ref<engine::Button> ButtonLook;
    Ref<UIFormEntityEvolve> ui;
    const DataEntityEvolve* data = nullptr;
};
