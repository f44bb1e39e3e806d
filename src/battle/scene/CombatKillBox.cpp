/*
 * Sorts what enters the trigger by the layer of its collider and looks up the battle object behind
 * it; a collider without such an object, or on another layer, is left alone.
 */
#include "battle/scene/CombatKillBox.h"

#include "battle/bullets/EntityBulletBase.h"
#include "battle/fighter/EntityBase.h"
#include "battle/fighter/EntityColliderRef.h"
#include "battle/spawns/EntitySpawn.h"

void CombatKillBox::OnTriggerEnter(engine::Collider& other) {
    switch (static_cast<Layers>(other.Layer())) {
        case Layers::Spawn:
            if (const auto spawn = EntityColliderRef::GetSpawn(other)) spawn->Recycle();
            break;
        case Layers::Bullet:
            if (const auto bullet = EntityColliderRef::GetBullet(other)) bullet->Recycle();
            break;
        // A monster is told to leave the battle, not recycled from here.
        case Layers::Enemy:
            if (const auto entity = EntityColliderRef::GetEntity(other)) entity->OrderExit();
            break;
        default: break;
    }
}
