// A row of texts that is filled with one call.
#pragma once

#include "ui/parts/UIPart.h"

class UIPartText : public UIPart {
public:
    void Bind(engine::Binder& bind) override;
    // Texts beyond the last value keep what they show.
    void Init(const std::vector<std::string>& info);

    std::vector<Ref<engine::Text>> Texts;
};

// Also gives all its texts one colour of a list.
class UIPartTextColorArray : public UIPartText {
public:
    using UIPartText::Init;

    void Bind(engine::Binder& bind) override;
    void Init(const std::string& info, int index);
    void Init(int index);

private:
    std::vector<Color> Colors;
};
