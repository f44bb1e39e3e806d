/*
 * Registers the forms of the world layer with Templates, so that templates can use them: the start
 * menu, levels, map, bag, store, events, realm and phone. As in the monster list, a form stands
 * with the item types of its folder. RegisterComponents calls this list last.
 */
#include "app/components/Components.h"
#include "engine/resources/Templates.h"
#include "world/FormMusic.h"
#include "world/arena/UIFormPvp.h"
#include "world/bag/UIFormBag.h"
#include "world/bag/UIFormBagEquipItem.h"
#include "world/bag/UIFormBagItem.h"
#include "world/events/UIFormActive.h"
#include "world/events/UIFormActiveButtonItem.h"
#include "world/events/UIFormActiveDay.h"
#include "world/events/UIFormActiveEntity.h"
#include "world/events/UIFormActiveEntityItem.h"
#include "world/events/UIFormActiveEntityStore.h"
#include "world/events/UIFormActiveGame.h"
#include "world/events/UIFormActivePlay.h"
#include "world/events/UIFormActiveView.h"
#include "world/level/UIFormLevel.h"
#include "world/level/UIFormLevelEntityItem.h"
#include "world/map/UIFormMap.h"
#include "world/menu/UIFormDevTeam.h"
#include "world/menu/UIFormEntitySelect.h"
#include "world/menu/UIFormHelp.h"
#include "world/menu/UIFormHelpElementChart.h"
#include "world/menu/UIStartGameControl.h"
#include "world/menu/UIStartOpeningControl.h"
#include "world/phone/UIFormPhone.h"
#include "world/phone/UIFormPhoneBase.h"
#include "world/phone/UIFormPhoneEgg.h"
#include "world/phone/UIFormPhoneEggInfo.h"
#include "world/phone/UIFormPhoneEggInfoItem.h"
#include "world/phone/UIFormPhoneEggItem.h"
#include "world/phone/UIFormPhoneItem.h"
#include "world/phone/UIFormPhoneTip.h"
#include "world/phone/UIFormPhoneVip.h"
#include "world/phone/UIFormPhoneVipItem.h"
#include "world/realm/UIFormSecret.h"
#include "world/realm/UIFormSecretItem.h"
#include "world/realm/UITipSceret.h"
#include "world/settings/UIFormSet.h"
#include "world/store/UIFormStore.h"
#include "world/store/UIFormStoreItem.h"
#include "world/store/UIStoreKey.h"

using engine::Templates;

void RegisterWorldComponents() {
    // One call to a folder.
    Templates::Register<UIStartOpeningControl, UIStartGameControl, UIFormEntitySelect, UIFormDevTeam>();
    // The second half of the menu folder. UIFormHelpButtonItem and UIFormHelpElementRow have no
    // include named after them and come in with the other headers.
    Templates::Register<UIFormHelp, UIFormHelpButtonItem, UIFormHelpElementChart, UIFormHelpElementRow>();
    Templates::Register<UIFormLevel, UIFormLevelItem, UIFormLevelNextItem, UIFormLevelEntityItem>();
    // The three item types of the map all lack an include of their own name, so
    // world/map/UIFormMap.h must stay even if a search for those names does not lead to it.
    Templates::Register<UIFormMap, UIFormMapItem, UIFormMapLineItem, UIFormMapInfoItem>();
    // Three places with a single type each share this call: FormMusic from world itself, UIFormSet
    // from settings and UIFormPvp from arena.
    Templates::Register<FormMusic, UIFormSet, UIFormPvp>();
    Templates::Register<UIFormBag, UIFormBagItem, UIFormBagEquipItem>();
    Templates::Register<UIFormStore, UIFormStoreItem, UIStoreKey>();
    Templates::Register<UIFormActive, UIFormActiveButtonItem, UIFormActiveDay, UIFormActivePlay, UIFormActiveGame,
                        UIFormActiveView, UIFormActiveEntity, UIFormActiveEntityStore, UIFormActiveEntityItem>();
    // UITipSceret is spelled this way in its header's name too, so a search for the usual spelling
    // misses it.
    Templates::Register<UITipSceret, UIFormSecret, UIFormSecretItem>();
    Templates::Register<UIFormPhone, UIFormPhoneItem, UIFormPhoneTip, UIFormPhoneEgg, UIFormPhoneEggItem,
                        UIFormPhoneEggInfo, UIFormPhoneEggInfoItem, UIFormPhoneVip, UIFormPhoneVipItem>();
}
