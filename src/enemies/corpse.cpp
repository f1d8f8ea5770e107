/*
 * A corpse slides until it slows down or meets a wall, leaves one pool of blood once it lies
 * still, and bursts when its alarm goes off. What it spills is decided by its sprite and frame
 * together, so whoever creates it also settles that. A body thrown by a heavy blast differs: while
 * fast it can pass through glass, and as it slows it plays its fall.
 */
#include "enemies/corpse.hpp"

#include "assets/figures.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "enemies/death_sprites.hpp"
#include "frame/globals.hpp"
#include "frame/walls.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter4/revenge.hpp"
#include "world/glass.hpp"

namespace palmora {

namespace {

/// Like the writhing ones, these show no wound.
constexpr Sprite bloodless[] = {
    sprPoliceDeadTaser,    sprPigDeadTaser,    sprPoliceDeadNeck, sprEMafiaDieLeanWriter,
    sprEGangDieLeanWriter, sprEMafiaHurtBlunt, sprEGangHurtBlunt,
};

// The frames are compared exactly, which works because these corpses are given whole frames and do
// not animate. The gang's sprite is in both lists, but frame 4 is not among 1, 5 and 8, so no
// corpse spills both guts and brains.
constexpr Sprite gutted[] = {sprEMafiaDeadShotgun, sprSoldierDeadShotgun, sprEGangDeadShotgun, sprPoliceDeadShotgun};
constexpr double guttedFrames[] = {1, 5, 8};
constexpr Sprite headless[] = {sprEGangDeadShotgun, sprEMafiaDeadShotgun, sprPoliceDeadShotgun};
constexpr double headlessFrame = 4;

} // namespace

bool scrBodyIsFlying(Sprite corpse) {
    return corpse == sprEGangFlyShotgun;
}

bool objDeadBody::scrCanBleed() const {
    const Sprite sprite = sprite_index;
    // This one picture bleeds or not by the `dead` flag, so it may start to bleed after it has
    // come to rest.
    if (sprite == sprEMafiaDieWriter)
        return dead;
    return !contains(bloodless, sprite) && !isWrithing(sprite);
}

void objDeadBody::create() {
    image_speed = 0;
    global.blink = 1;
    // A corpse that is being restored must not drop a second set of keys.
    if (inRoom(rmPoliceStationFloor2Part2) && !isRestoring())
        dropCellKeys();
}

/// The last officer to fall has the keys to the cell. He still stands while his corpse is made.
void objDeadBody::dropCellKeys() {
    const objGirlRevenge* scene = first<objGirlRevenge>();
    if (count<objEnemy>() > 1 || !scene || scene->hasBegun())
        return;
    const Point spot = around(position(), 8);
    launch(kindOf<objKeys>, spot, directionTo(position(), spot), 1).friction = 0.1;
}

void objDeadBody::step() {
    if (speed == 0 && !bled && scrCanBleed()) {
        bled = true;
        spawn(kindOf<objBloodPool>, position());
    }
    const bool flying = scrBodyIsFlying(sprite_index);
    // The fall starts only below speed 2, and goes on after the body has stopped, because this
    // stands before the return for resting corpses. From frame 0 to 3 it takes 15 steps.
    if (flying && speed < 2)
        image_index = approach(image_index, 3, 0.2);
    if (speed == 0)
        return;

    scrMoveSolidOn();
    if (flying && speed >= 2) {
        // With the panes still solid, the test for a free place below would stop the body at the
        // glass.
        setSolid<objGlassPanel>(false);
        scrFlyThroughWindow(*this);
    }
    if (!placeFree(position()))
        speed = 0;
    stopShortOfSolids(*this);
    scrMoveSolidOff();
}

void objDeadBody::timer(int) {
    bloodBurst(position(), image_angle);
    if (contains(gutted, sprite_index.get()) && contains(guttedFrames, image_index))
        spillGuts();
    if (contains(headless, sprite_index.get()) && image_index == headlessFrame)
        spillBrains();
}

void objDeadBody::spillGuts() {
    for (int i = 0; i < 5; ++i) {
        const Point spot = around(position(), 3);
        launch(kindOf<objIntestine>, spot, directionTo(position(), spot), random(1.5, 3));
    }
}

void objDeadBody::spillBrains() {
    // The head lies 20 pixels from the corpse's origin, along the way the body points.
    const Point head = position() + polar(20, image_angle);
    for (int i = 0; i < 7; ++i) {
        const double heading = around(image_angle, 20);
        launch(kindOf<objBrains>, head, heading, random(2, 4));
    }
    for (int frame = 0; frame < 3; ++frame) {
        const double heading = around(image_angle, 10);
        launch(kindOf<objHeadPiece>, head, heading, random(1.5, 3)).image_index = frame;
    }
}

REGISTER_KINDS(objDeadBody);

} // namespace palmora
