// The events form: seven tabs with one page each. Opening a tab initialises its page anew, so pages keep nothing but
// what they write into the save record.
#pragma once

#include "ui/forms/UIFormFloatCall.h"

class UIFormActive;
class UIFormActiveAD;
class UIFormStore;

enum class UIActiveType { Day, Play, Game, Store, Entity, View, EntityStore, End };

// A tab.
class UIFormActiveButtonItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormActive> form, int index);
    void SetSelected(bool isSelected);

private:
    Ref<engine::Text> TextName;
    Ref<engine::Image> ImageBack;
    Ref<engine::Button> ButtonClick;
    Ref<Node> Rect;
    std::vector<Color> Colors;  // the ground and the text of a normal tab; a selected one swaps them
    std::vector<Vec2> Sizes;    // normal, selected
    Ref<UIFormActive> control;
};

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
