/*
 * Moves the son through his trip, ends the fight with a white flash, and replaces him with an
 * exploded corpse when a swan's bullet touches him.
 */
#include "player/characters/trip_son.hpp"

#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/death.hpp"
#include "world/blood_whirl.hpp"

namespace palmora {

void objSonLSD::step() {
    // The phase feeds `walkingCap`, which swings between 2 and 3. At 2 degrees a step, one full
    // sway takes 180 steps.
    walkdir += 2;
    Base::step();

    const bool fightIsOver = inRoom(rmLSDFloor3) && !exists<objEnemy, objBoss>();
    // The change of sprite makes this test fail from the next step on, so the flash comes once.
    if (fightIsOver && sprite_index != sprSonWalkUnarmedLSD) {
        pose(sprSonWalkUnarmedLSD);
        flashWhite();
    }
}

void objSonLSD::burst(Instance& swanBullet) {
    swanBullet.destroy();
    scrCreateBloodWhirl(position());
    global.shake = 12;
    for (int i = 0; i < 3; ++i)
        scrMeleeBlood(position());
    for (int i = 0; i < 24; ++i)
        launch(kindOf<objBrains>, position(), random(360), random(4, 7));
    for (int i = 0; i < 16; ++i)
        launch(kindOf<objIntestine>, position(), random(360), random(3, 5.5));

    // The corpse is made here and not through the usual death, so it takes the exploded sprite at
    // once.
    objPlayerDead& remains = spawn<objPlayerDead>(position());
    remains.bled = true;
    remains.sprite_index = sprSonDeadExplode;
    destroy();
    for (const Sound sound : {sndPunch, sndHit, sndThunder})
        sound_play(sound);
}

REGISTER_KINDS(objSonLSD);

} // namespace palmora
