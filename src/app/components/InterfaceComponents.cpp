/*
 * Registers the shared interface components with Templates, so that templates can use them. The
 * calls follow the folders under ui, and a folder with many types is spread over several calls.
 * The forms of the monster and world layers are not here; they have lists of their own.
 */
#include "app/components/Components.h"
#include "engine/resources/Templates.h"
#include "ui/UIBase.h"
#include "ui/UIControlSystem.h"
#include "ui/UILoading.h"
#include "ui/battle/UIStateControl.h"
#include "ui/battle/cards/UICombatEntityBuffItem.h"
#include "ui/battle/cards/UICombatEntityItem.h"
#include "ui/battle/cards/UIMenuCombatControl.h"
#include "ui/battle/menus/UIMenuEntityControl.h"
#include "ui/battle/menus/UIMenuItemControl.h"
#include "ui/battle/menus/UIMenuOptionControl.h"
#include "ui/battle/menus/UIMenuOrderControl.h"
#include "ui/battle/menus/UIMenuSkillControl.h"
#include "ui/battle/result/UIExpEntity.h"
#include "ui/battle/result/UIMenuGameOverControl.h"
#include "ui/effects/UIEffectDebris.h"
#include "ui/effects/UIEffectLoopCanvas.h"
#include "ui/effects/UIEffectSleep.h"
#include "ui/effects/UIPopIn.h"
#include "ui/floating/UIFloatingDialogue.h"
#include "ui/floating/UIFloatingHint.h"
#include "ui/floating/UIFloatingOperation.h"
#include "ui/floating/UIFloatingText.h"
#include "ui/forms/ShortcutWebButton.h"
#include "ui/parts/UIPartAutoSize.h"
#include "ui/parts/UIPartEntity.h"
#include "ui/parts/UIPartEntityItem.h"
#include "ui/parts/UIPartGradual.h"
#include "ui/parts/UIPartImage.h"
#include "ui/parts/UIPartImageColor.h"
#include "ui/parts/UIPartNumber.h"
#include "ui/parts/UIPartSlider.h"
#include "ui/parts/UIPartText.h"
#include "ui/parts/UISliderRotation.h"
#include "ui/tips/UITipAttribute.h"
#include "ui/tips/UITipAward.h"
#include "ui/tips/UITipButtonOperation.h"
#include "ui/tips/UITipDev.h"
#include "ui/tips/UITipDialogue.h"
#include "ui/tips/UITipDialogueCombat.h"
#include "ui/tips/UITipForm.h"
#include "ui/tips/UITipHP.h"
#include "ui/tips/UITipHint.h"
#include "ui/tips/UITipMin.h"
#include "ui/tips/UITipNPC.h"
#include "ui/tips/UITipPlot.h"
#include "ui/tips/UITipSelect.h"
#include "ui/tips/UITipTalent.h"

using engine::Templates;

void RegisterInterfaceComponents() {
    // The types whose headers lie directly in ui, before those of its subfolders.
    Templates::Register<UIBase, UIControlSystem, UILoading>();
    Templates::Register<ShortcutWebButton>();
    Templates::Register<UIFloatingDialogue, UIFloatingHint, UIFloatingOperation, UIFloatingText>();
    // The tips take three calls. UITipAwardOdds, UITipInfo and UITipPlotItem have no include named
    // after them and rely on the other headers for their declarations.
    Templates::Register<UITipAttribute, UITipAward, UITipAwardOdds, UITipButtonOperation, UITipDev, UITipDialogue>();
    Templates::Register<UITipDialogueCombat, UITipForm, UITipHP, UITipHint, UITipInfo, UITipMin, UITipNPC>();
    Templates::Register<UITipPlotItem, UITipPlot, UITipSelect, UITipTalent>();
    // The parts take four calls. Look for a type by its name and not by its header:
    // UIPartAutoSizeButton, for one, is registered while the include is called UIPartAutoSize.h.
    Templates::Register<UIPartAutoSizeButton, UIPartEntity, UIPartEntityItem, UIPartGradual, UIPartGradualSlider>();
    Templates::Register<UIPartGradualSliderColorArray, UIPartImage, UIPartElementChip, UIPartSliderImage>();
    Templates::Register<UIPartImageColor, UIPartNumber, UIPartSlider, UIPartSliderGradualArray, UIPartText>();
    Templates::Register<UIPartTextColorArray, UISliderRotation>();
    Templates::Register<UIEffectDebris, UIEffectLoopCanvas, UIEffectSleep, UIPopIn>();
    // The battle interface follows in four calls, from the state control and the cards through the
    // menus to the result screen. The types named UIOption and ending in Item stand next to the
    // menu controls, and they too have no include of their own name.
    Templates::Register<UIStateControl, UIMenuCombatControl, UICombatEntityItem, UICombatEntityBuffItem>();
    Templates::Register<UIMenuOptionControl, UIMenuSkillControl, UIOptionSkillItem, UIMenuOrderControl>();
    Templates::Register<UIOptionOrderItem, UIMenuEntityControl, UIOptionEntityItem, UIMenuItemControl>();
    Templates::Register<UIOptionItemItem, UIMenuGameOverControl, UIExpEntity>();
}
