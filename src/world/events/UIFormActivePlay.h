// The lottery: three draws for shards, or ten for an advertisement. Draws without the jackpot are counted, and those
// that fill the count bring it for sure.
#pragma once

#include "world/events/UIFormActiveAD.h"

class UIFormActivePlay : public UIFormActiveAD {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    void Refresh() override;
    void OnAward() override;
    void OrderAwardAD() override;
    // Makes `odd` draws.
    void OrderAward(int Type, int odd) override;

    static void OnOdds();
    void OnShowInfo(int Type);

private:
    std::vector<Ref<UIPartEntityItem>> Goods;
    Ref<engine::Button> ButtonOdds;
    Ref<engine::Text> TextDD2, TextBD;
    std::vector<Ref<engine::Button>> ButtonInfos;
    std::vector<std::string> GoodInfos;  // what each of those tells
};
