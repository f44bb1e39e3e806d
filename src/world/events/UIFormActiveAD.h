// The base of the events form's pages, which may each have a claim button, a claim-by-advertisement button and music.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class FormMusic;

class UIFormActiveAD : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    virtual void Init();
    virtual void Refresh() {}
    virtual void OnAward() {}
    virtual void OnAwardAD();
    // The advertisement has been watched.
    virtual void OrderAwardAD() {}
    // Grants reward number `Type`, `odd` times over.
    virtual void OrderAward(int Type, int odd);

protected:
    // As many goods as there are cells.
    static void ShowGoods(const std::vector<Ref<UIPartEntityItem>>& cells, const SaveItemList& goods);

private:
    Ref<engine::Button> ButtonAward, ButtonAwardAD;
    Ref<FormMusic> Audio;
};
