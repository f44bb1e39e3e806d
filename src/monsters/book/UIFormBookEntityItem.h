// One cell of the monster book: a species' number, picture and name, or its silhouette. Every part is optional.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormBook;

class UIFormBookEntityItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(UIFormBook& book, const DataEntity& species);
    void Recycle();
    void OnSelect() { Paint(1); }
    void OnCancel();

    const DataEntity* data = nullptr;  // null for an empty cell

private:
    void SetState(bool state);
    void Paint(int look);
    void Lock();
    void OnClick();

    Ref<engine::Text> TextID, TextName;
    Ref<engine::Image> ImageHead, ImageBack;
    Ref<engine::Button> Button;
    std::vector<Color> Colors;  // normal, chosen
    Ref<UIFormBook> control;
};
