/*
 * Builds one row for each element when the page is created, and sorts the other side of each
 * pairing into a strong or a weak list by its damage factor.
 */
#include "world/menu/UIFormHelpElementChart.h"

#include "data/config/GlobalSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/UISystem.h"

namespace {

// Works as a count only while the enum's values run from 0 without gaps, as the loops below cast
// each number back to an element.
constexpr int ElementCount = ToInt(DataEntityClassType::End);

const Sprite* IconOf(DataEntityClassType element) {
    return UISystem::GetUISprite("Element/" + EnumName(element));
}

}  // namespace

void UIFormHelpElementRow::Bind(engine::Binder& bind) {
    bind("ImageIcon", ImageIcon);
    bind("TextName", TextName);
    bind("PrefStrong", PrefStrong);
    bind("PrefWeak", PrefWeak);
}

void UIFormHelpElementRow::Init(DataEntityClassType attacker) {
    ImageIcon->SetSprite(IconOf(attacker));
    TextName->SetText(GlobalSystem::Data().Dict_EntityClassType[attacker]);

    EntityPoolControl strong(PrefStrong), weak(PrefWeak);
    for (int i = 0; i < ElementCount; ++i) {
        const auto defender = static_cast<DataEntityClassType>(i);
        const float factor = GlobalSystem::Data().GetRestrain(attacker, defender);
        // A factor of exactly 1 is neutral and left out. A factor of 2 would put the defender in
        // the strong list, while 0.5 or 0 would put it in the weak one.
        if (factor != 1) (factor > 1 ? strong : weak).Get<engine::Image>()->SetSprite(IconOf(defender));
    }
}

void UIFormHelpElementChart::OnCreated() {
    EntityPoolControl rows(PrefRow);
    for (int i = 0; i < ElementCount; ++i) rows.Get<UIFormHelpElementRow>()->Init(static_cast<DataEntityClassType>(i));
}
