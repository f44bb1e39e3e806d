// Keeps floating panels by an identifier and places them anew every frame, so that they follow the pointer or their
// target.
#pragma once

#include "ui/UICSLayer.h"
#include "ui/floating/UIFloatingBase.h"
#include "ui/forms/UISystemBase.h"

class UIFloatingSystem : public UISystemBase {
public:
    void Init() override;
    void VSUpdate() override;
    void Recycle() override;
    void RecyclePlayer() override { Recycle(); }

    // The panel kept under `id`; if there is none, a new one from the template "UI/<type>".
    Ref<UIFloatingBase> GetFloating(const std::string& id, const std::string& type, UICSLayer layer);
    // Forgets the panel, which stays where it is.
    void PushFloating(const std::string& id);

private:
    std::vector<Ref<UIFloatingBase>> Floatings;  // in the order of their making; each knows its own ID
};
