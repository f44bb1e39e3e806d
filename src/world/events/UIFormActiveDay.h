// The daily gift: one claim a calendar day, going round five gifts. A day without a claim skips none of them, and an
// advertisement triples the day's gift.
#pragma once

#include "world/events/UIFormActiveAD.h"

class UIFormActiveDay : public UIFormActiveAD {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    void Refresh() override;
    void OnAward() override { Claim(1); }
    void OrderAwardAD() override { Claim(CopiesForAd); }
    void OrderAward(int Type, int odd) override;

private:
    static constexpr int CopiesForAd = 3;

    void Claim(int copies);

    std::vector<Ref<Node>> TFAwards;  // shown before today's claim, and after it
    std::vector<Ref<UIPartEntityItem>> Goods;
    std::vector<Color> ColorAwards;  // normal, highlighted
    std::vector<Ref<engine::Image>> ImageAwards;
};
