#include "assets/combat.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "combat/weapon.hpp"
#include "frame/sound.hpp"
#include "player/hands.hpp"
#include "runtime/snapshot.hpp"

// Things that hand out weapons without being weapon items.

namespace palmora {

/// A double-barrelled shotgun on a wall rack, taken with the throw key.
struct objShotgunWall : Kind<objShotgunWall> {
    static constexpr Traits traits{.sprite = sprShotgunWall, .depth = -5};
    static constexpr double reach = 48;

    int ammo = 2;
    FIELDS(ammo)

    void create() override { image_speed = 0; }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }
};

bool takeWallShotgun() {
    objPlayer* player = livingPlayer();
    if (!player)
        return false;
    objShotgunWall* rack = nearest<objShotgunWall>(player->position());
    if (!rack || distance(rack->position(), player->position()) >= objShotgunWall::reach ||
        !scrPlayerGetWeapon(*player, rack->kind(), rack->ammo))
        return false;
    rack->destroy();
    return true;
}

/// A thrown holdall that spills three guns where it lands.
struct objWeaponBag : Kind<objWeaponBag> {
    static constexpr Traits traits{.sprite = sprWeaponBag, .depth = 1.5};

    double height = 3;
    bool drop = false; ///< It has spilled.
    FIELDS(height, drop)

    void create() override {
        if (!isRestoring())
            sound_play(sndThrow);
    }

    void step() override {
        if (height > 0)
            height -= 0.25;
        else if (!drop)
            spill();
        image_angle += 3 * speed;
    }

    void draw() override {
        drawShadow({height + 1, height + 1});
        drawSelf();
    }

private:
    void spill() {
        drop = true;
        sound_play(sndBoxingBag);
        for (const KindId gun : {kindOf<objUzi>, kindOf<objShotgun>, kindOf<objMendoza>})
            scatter(gun, position(), 0, 2);
    }
};

REGISTER_KINDS(objShotgunWall, objWeaponBag);

} // namespace palmora
