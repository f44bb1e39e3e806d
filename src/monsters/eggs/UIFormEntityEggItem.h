// The card of one incubator slot: locked, free, or holding an egg with its child and its time left. Its buttons put
// an egg in, claim a hatched one or give up one that still waits.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormEntityEgg;

class UIFormEntityEggItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormEntityEgg> form, int slot, SaveEggPtr egg, bool isLock);
    // A slot that holds an egg never shows as locked.
    void Init(SaveEggPtr egg, bool isLock);

private:
    enum class Page { Free, Egg, Locked };

    void InitButtons(Page page);
    void InitContent(Page page);
    int GetGetColorIndex(bool isEgg) const;
    Ref<engine::Image> GetImageGet() const;
    static std::string GetEggName(const SaveEntityPtr& child);

    void OnPut();
    void OnGet();
    void OnCancelSelect();
    void OnCancel();

    Ref<engine::Text> TextName, TextTime, TextGet;
    Ref<engine::Image> ImageIcon, ImageGet;
    Ref<engine::Button> ButtonGet, ButtonPut;
    std::vector<Color> ColorGet;  // no egg, ready, waiting
    std::vector<Ref<Node>> TFs;   // by Page

    Ref<UIFormEntityEgg> control;
    SaveEggPtr save;
    int slotIndex = -1;
};
