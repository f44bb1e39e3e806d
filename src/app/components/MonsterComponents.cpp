#include "app/components/Components.h"
#include "engine/resources/Templates.h"
#include "monsters/book/UIFormBook.h"
#include "monsters/book/UIFormBookEntityItem.h"
#include "monsters/box/UIFormPCBox.h"
#include "monsters/box/UIFormPCBoxItem.h"
#include "monsters/cure/UIFormCure.h"
#include "monsters/cure/UIFormCureItem.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "monsters/detail/UIFormEntityInfoSkillItem.h"
#include "monsters/detail/UIFormEntityInfoTalentItem.h"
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
    Templates::Register<UIFormPCBox, UIFormPCBoxItem, UIFormPCBoxEntityItem, UIFormPCBoxSelectItem>();
    Templates::Register<UIFormCure, UIFormCureItem>();
    Templates::Register<UIFormEntityInfo, UIFormEntityInfoSkillItem, UIFormEntityInfoSkillStudyItem>();
    Templates::Register<UIFormEntityInfoTalentItem>();
    Templates::Register<UIFormEntityEvolve, UIFormEntityEvolveItem>();
    Templates::Register<UIFormEntityBag, UIFormEntityBagItem>();
    Templates::Register<UITipEntitySelect, UITipEntitySelectItem>();
}
