// The events form: seven tabs with one page each. Opening a tab initialises its page anew, so pages keep nothing but
// what they write into the save record.
#pragma once

#include "ui/forms/UIFormFloatCall.h"

class UIFormActiveAD;
class UIFormActiveButtonItem;
class UIFormStore;

enum class UIActiveType { Day, Play, Game, Store, Entity, View, EntityStore, End };

class UIFormActive : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void OnClose() override;

    void OnClick(UIActiveType type);

private:
    Ref<engine::Button> ButtonClose2;
    std::vector<Ref<UIFormActiveButtonItem>> PageItems;  // by UIActiveType
    std::vector<Ref<Node>> PageTFs;                      // likewise
    Ref<UIFormActiveAD> Day, Play, Game, Entity, View, EntityStore;
    Ref<UIFormStore> Store;
};
