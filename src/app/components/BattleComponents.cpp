/*
 * Registers the battle's component types with Templates, so that templates can use them. The types
 * are passed as template arguments, several to a call, and the calls are grouped roughly by what
 * the types serve: scene, fighters, bullets and spawns, previews, effects. A new battle component
 * needs its header here and a place in one of the calls.
 */
#include "app/components/Components.h"
#include "battle/ai/EntityComponentAI.h"
#include "battle/bullets/EntityBulletKinds.h"
#include "battle/camera/CameraControl.h"
#include "battle/effects/CombatFxBullet.h"
#include "battle/effects/EntityAttackLine.h"
#include "battle/effects/EntityFx.h"
#include "battle/fighter/EntityCollider.h"
#include "battle/fighter/EntityEnemy.h"
#include "battle/items/EntityItemHulu.h"
#include "battle/previews/EntityPointSkillWarning.h"
#include "battle/previews/EntitySkillPreview.h"
#include "battle/previews/SkillPreviewMesh.h"
#include "battle/previews/SkillPreviewSystem.h"
#include "battle/scene/CombatKillBox.h"
#include "battle/scene/PlayerControl.h"
#include "battle/scene/SceneCombatControl.h"
#include "battle/scene/SceneControl.h"
#include "battle/scene/SceneRendererControl.h"
#include "battle/scene/SceneUIControl.h"
#include "battle/scene/TrainerFigure.h"
#include "battle/spawns/EntitySpawn.h"
#include "battle/spawns/EntitySpawnCollider.h"
#include "engine/resources/Templates.h"

using engine::Templates;

void RegisterBattleComponents() {
    Templates::Register<SceneControl, SceneCombatControl, SceneEnemyRefreshControl, SceneUIControl>();
    Templates::Register<TrainerFigure>();
    Templates::Register<SceneRendererControl, SceneRendererData, CombatKillBox, PlayerControl, CameraControl>();
    // EntityComponentTip and EntityHPBase have no include of their own name above; they arrive
    // through other headers, so an include that looks idle may still be needed.
    Templates::Register<EntityEnemy, EntityCollider, EntityComponentTip, EntityHPBase>();
    Templates::Register<EntityComponentAI, AICombatPlayer, EntityItem, EntityItemHulu>();
    // The three bullet types likewise have no header named after them.
    Templates::Register<EntityBulletLine, EntityBulletParabola, EntityBulletUpDowon, EntitySpawn,
                        EntitySpawnCollider>();
    Templates::Register<SkillPreviewSystem, EntitySkillPreview, SkillPreviewMesh, EntityPointSkillWarning>();
    Templates::Register<CombatFxBullet, EntityFxBD, EntityFxSRS, EntityAttackLine>();
}
