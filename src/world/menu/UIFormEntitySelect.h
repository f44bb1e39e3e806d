// Lets a new player pick one of the three starters. The choice becomes permanent only when the farewell message
// is closed.
#pragma once

#include "ui/forms/UIFormFloatCall.h"

class UIFormEntitySelect : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void OnClose() override;

    void OnSelect(int index);
    void OnClick();

private:
    std::vector<Ref<engine::Button>> ButtonSelect;
    std::vector<Ref<Node>> TFSelect;
    Ref<engine::Image> ImageSelect;
    Ref<engine::Text> TextName, TextInfo;
    Ref<engine::Button> ButtonStart;
    int Index = 0;
};
