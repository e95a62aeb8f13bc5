/*
 * Hands the component types of the weapons to the engine's component registry in one call, group
 * by group. It creates no objects and keeps no state; the types themselves come from the included
 * headers.
 */
#include "game/items/weapons/register_weapons.h"

#include "game/items/weapons/explosives.h"
#include "game/items/weapons/gun_shoot_ability.h"
#include "game/items/weapons/gun_table.h"
#include "game/items/weapons/poop.h"
#include "game/items/weapons/shock_visitor_on_trigger_ability.h"
#include "game/items/weapons/sprays.h"

void RegisterWeapons() {
    ComponentTypes::Register<GunShootAbility, GunTable>();
    ComponentTypes::Register<Projectile, NailGunProjectile, ProjectileEnemy, ImpactScript>();
    ComponentTypes::Register<ExplodeAfterThrowAbility, ExplosionDamageAbility, RocketBullet>();
    ComponentTypes::Register<CreamParticleCollision, FlameParticleCollision,
                             PeeParticleCollision>();
    ComponentTypes::Register<Poop, ShockVisitorOnTriggerAbility>();
}
