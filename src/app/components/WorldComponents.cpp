#include "app/components/Components.h"
#include "engine/resources/Templates.h"
#include "world/level/UIFormLevel.h"
#include "world/level/UIFormLevelEntityItem.h"
#include "world/map/UIFormMap.h"
#include "world/menu/UIFormDevTeam.h"
#include "world/menu/UIFormEntitySelect.h"
#include "world/menu/UIFormHelp.h"
#include "world/menu/UIFormHelpElementChart.h"
#include "world/menu/UIStartGameControl.h"
#include "world/menu/UIStartOpeningControl.h"

using engine::Templates;

void RegisterWorldComponents() {
    // One line to a folder.
    Templates::Register<UIStartOpeningControl, UIStartGameControl, UIFormEntitySelect, UIFormDevTeam>();
    Templates::Register<UIFormHelp, UIFormHelpButtonItem, UIFormHelpElementChart, UIFormHelpElementRow>();
    Templates::Register<UIFormLevel, UIFormLevelItem, UIFormLevelNextItem, UIFormLevelEntityItem>();
    Templates::Register<UIFormMap, UIFormMapItem, UIFormMapLineItem, UIFormMapInfoItem>();
}
