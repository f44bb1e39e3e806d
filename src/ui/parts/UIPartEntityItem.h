// The cell that shows an item or a monster in reward lists, the bag, the store and the events. Every slot is optional:
// it fills those that its template has.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIPartEntityItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(const SaveItemPtr& item);
    void Init(const SaveEntityPtr& item);
    void SetOdds(const std::string& value);
    // Opens the monster's detail form.
    void OnLook();

    // Shows the description, until a screen binds it to something else.
    Ref<engine::Button> Button;

private:
    void InitEgg(const SaveItem& item);

    Ref<engine::Text> TextName, TextInfo, TextInfo2, TextNumber, TextLevel, TextAdd, TextOdds;
    Ref<engine::Image> ImageIcon, ImageIcon2, ImageColor;
    Ref<engine::Button> ButtonLookEntity;
    bool IsColor = true;
    std::vector<Color> ColorLevels;  // by the item's level
    SaveEntityPtr saveEntity;
};
