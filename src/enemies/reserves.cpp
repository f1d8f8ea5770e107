// A floor's enemies can be held back until the player's next visit.

#include "enemies/enemy.hpp"
#include "enemies/walking.hpp"
#include "frame/globals.hpp"

namespace palmora {

/// Marks where an enemy will return when timer 0 fires. It is not hostile itself.
struct objEnemySpawn : Kind<objEnemySpawn> {
    KindId object;
    double dir = 0;
    Sprite sprite;
    std::optional<int> ammo; ///< Nothing: he comes back with what his kind is given.
    FIELDS(object, dir, sprite, ammo)

    void standInFor(objEnemy& enemy) {
        object = enemy.kind();
        dir = enemy.direction;
        sprite = enemy.sprite_index;
        if (isOneOf(object, kindOf<objEGangRandom>, kindOf<objEGangStatic>, kindOf<objEGangPatrol>))
            ammo = enemy.ammo;
        enemy.destroy();
    }

    void timer(int) override {
        if (isKindOf(object, kindOf<objEnemy>)) {
            objEnemy& enemy = *spawn(object, position()).as<objEnemy>();
            enemy.direction = dir;
            enemy.sprite_index = sprite;
            enemy.ammo = ammo.value_or(enemy.ammo);
        }
        destroy();
    }
};

/// Takes every enemy off the floor, and brings them back at the first start of the room that finds `global.on` set.
struct objEnemyHide : Kind<objEnemyHide> {
    void create() override {
        if (global.on)
            return;
        for (objEnemy& enemy : all<objEnemy>())
            enemy.visible = false;
        alarm[0] = 1;
    }

    void timer(int) override {
        for (objEnemy& enemy : all<objEnemy>())
            spawn<objEnemySpawn>(enemy.position()).standInFor(enemy);
    }

    void roomStart() override {
        if (!global.on)
            return;
        for (objEnemySpawn& spawner : all<objEnemySpawn>())
            spawner.alarm[0] = 1;
        scrInitPathFinding();
        destroy();
    }
};

REGISTER_KINDS(objEnemySpawn, objEnemyHide);

} // namespace palmora
