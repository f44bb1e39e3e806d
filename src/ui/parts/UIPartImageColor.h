// Tints an image with one colour of a list.
#pragma once

#include "ui/parts/UIPart.h"

class UIPartImageColor : public UIPart {
public:
    void Bind(engine::Binder& bind) override;
    // Fades to the colour over `isAnim` seconds, or takes it at once.
    void Init(int index, float isAnim = 0);
    void InitRandom();

    Ref<engine::Image> Image;
    std::vector<Color> Colors;
};
