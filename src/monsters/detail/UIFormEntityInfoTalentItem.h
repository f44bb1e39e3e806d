// One talent as a chip in the colour of its rarity. A tap tells what it does.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormEntityInfoTalentItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(const std::string& id);
    const DataTalent* Data() const { return data; }

private:
    void OnClick();

    Ref<engine::Button> Button;
    Ref<engine::Text> TextName;
    Ref<engine::Image> ImageBack;
    std::vector<Color> Colors;  // by the talent's level
    const DataTalent* data = nullptr;
};
