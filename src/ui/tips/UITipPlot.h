// Plays a story page by page; only its options lead on. Wherever a story gives no way forward, it ends.
#pragma once

#include "frame/helpers/EntityPoolControl.h"
#include "ui/tips/UITip.h"

class DataPlot;
struct DataPlotOption;

// The button of one option.
class UITipPlotItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(UITipPlot& plot, const DataPlotOption& option);

private:
    Ref<engine::Button> Button;
    Ref<engine::Text> TextName;
};

class UITipPlot : public UITip {
public:
    using UITip::Init;
    using UITip::Push;

    void Bind(engine::Binder& bind) override;
    // A story without pages ends at once, so set the callback first.
    void Init(const DataPlot& story);
    void Show(int pageIndex);
    void Select(const DataPlotOption& option);
    void End() { OnClose(); }
    void Push() override;

private:
    Ref<engine::Image> ImagePortrait;
    Ref<engine::Text> TextName, TextInfo;
    Ref<UITipPlotItem> PrefItem;
    EntityPoolControl epc;
    const DataPlot* plot = nullptr;
    int index = 0;
};
