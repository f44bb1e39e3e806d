/*
 * Registers the forms of the monsters layer with Templates, so that templates can use them. A form
 * is listed together with the item types that belong to its folder, because a template that holds
 * rows or cells needs those types as well as the form. A new item type therefore belongs beside
 * its form.
 */
#include "app/components/Components.h"
#include "engine/resources/Templates.h"
#include "monsters/book/UIFormBook.h"
#include "monsters/book/UIFormBookEntityItem.h"
#include "monsters/box/UIFormPCBox.h"
#include "monsters/box/UIFormPCBoxItem.h"
#include "monsters/breeding/UIFormEntityEggSelect.h"
#include "monsters/breeding/UIFormEntityEggSelectItem.h"
#include "monsters/breeding/UIFormEntityEggSelectRows.h"
#include "monsters/cure/UIFormCure.h"
#include "monsters/cure/UIFormCureItem.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "monsters/detail/UIFormEntityInfoSkillItem.h"
#include "monsters/detail/UIFormEntityInfoTalentItem.h"
#include "monsters/eggs/EggHatchScene.h"
#include "monsters/eggs/UIFormEntityEgg.h"
#include "monsters/eggs/UIFormEntityEggEntity.h"
#include "monsters/eggs/UIFormEntityEggEntityItem.h"
#include "monsters/eggs/UIFormEntityEggItem.h"
#include "monsters/eggs/UIFormEntityEggUp.h"
#include "monsters/eggs/UIFormEntityEggUpItem.h"
#include "monsters/evolve/UIFormEntityEvolve.h"
#include "monsters/evolve/UIFormEntityEvolveItem.h"
#include "monsters/party/UIFormEntityBag.h"
#include "monsters/party/UIFormEntityBagItem.h"
#include "monsters/picker/UITipEntitySelect.h"
#include "monsters/picker/UITipEntitySelectItem.h"

using engine::Templates;

void RegisterMonsterComponents() {
    // One line to a folder.
    Templates::Register<UIFormBook, UIFormBookEntityItem>();
    // UIFormPCBoxEntityItem and UIFormPCBoxSelectItem have no include named after them; they come
    // in with the other headers.
    Templates::Register<UIFormPCBox, UIFormPCBoxItem, UIFormPCBoxEntityItem, UIFormPCBoxSelectItem>();
    // The breeding folder is split over two calls, this one and the next, as are detail and eggs
    // further down.
    Templates::Register<UIFormEntityEggSelect, UIFormEntityEggSelectItem, UIFormEntityEggSelectIndItem>();
    Templates::Register<UIFormEntityEggSelectSkillItem, UIFormEntityEggSelectTalentItem>();
    Templates::Register<UIFormCure, UIFormCureItem>();
    Templates::Register<UIFormEntityInfo, UIFormEntityInfoSkillItem, UIFormEntityInfoSkillStudyItem>();
    Templates::Register<UIFormEntityInfoTalentItem>();
    Templates::Register<UIFormEntityEgg, UIFormEntityEggItem, UIFormEntityEggEntity, UIFormEntityEggEntityItem>();
    // EggHatchScene is the one type here that is not named as a form or a tip; it is registered
    // with the eggs because its header lies there.
    Templates::Register<UIFormEntityEggUp, UIFormEntityEggUpItem, EggHatchScene>();
    Templates::Register<UIFormEntityEvolve, UIFormEntityEvolveItem>();
    Templates::Register<UIFormEntityBag, UIFormEntityBagItem>();
    Templates::Register<UITipEntitySelect, UITipEntitySelectItem>();
}
