/*
 * Plays the writer's unloading of a gun as an animation whose sprite is the whole state of the
 * job. startDisarming looks up the gun's table row and sets the sprite; scrDiscardWeapons finds
 * the row again from that sprite as the frames advance, and flings the pieces out at fixed frames.
 * The pieces are instances of their own, which slide until they slow to rest or meet a wall.
 * wouldDisarm has to be asked first, since startDisarming dereferences the row without a test.
 */
#include "player/disarm.hpp"

#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/gunfire.hpp"

namespace palmora {

/// A piece of an unloaded gun: it skitters over the floor and stays there, of no use to anyone.
struct GunScrap : Extends<GunScrap> {
    void create() override {
        image_speed = 0;
        image_angle = random(360);
        friction = 0.15;
        mask_index = sprScrapMask;
        depth = 5;
    }

    // The return for a scrap at rest comes before scrMoveSolidOn, so the walls are switched solid
    // and back in pairs. A blocked scrap loses its speed on the spot.
    void step() override {
        if (speed == 0)
            return;
        tumble(*this, 5);
        scrMoveSolidOn();
        if (!placeFree(position() + velocity()))
            speed = 0;
        scrMoveSolidOff();
    }

    void draw() override {
        drawShadow();
        drawSelf();
    }
};

/// A magazine that the writer has pulled.
struct objGunClip : Kind<objGunClip, GunScrap> {
    static constexpr Traits traits{.sprite = sprGunClip};
};

/// The gun that it came from, dulled so that nobody takes it for a weapon.
struct objDiscardedGun : Kind<objDiscardedGun, GunScrap> {
    void create() override {
        Base::create();
        image_blend = colours::grey;
    }
};

REGISTER_KINDS(objGunClip, objDiscardedGun);

namespace {

struct Disarm {
    KindId item;
    Sprite animation;
    double firstFrame;
    double frameSpeed;
    Sprite gun;
    std::optional<int> clipFrame; ///< None for the guns that take shells.
    Sound clipSound;
};

// clang-format off
constexpr Disarm disarms[] = {
    {kindOf<objKalashnikov>,  sprWriterDisarmKalashnikov,  1, 0.2,  sprKalashnikov,  0,  sndReloadClip},
    {kindOf<objUzi>,          sprWriterDisarmUzi,          1, 0.2,  sprUzi,          1,  {}},
    {kindOf<objM16>,          sprWriterDisarmM16,          1, 0.2,  sprM16,          2,  sndReloadClip},
    {kindOf<objSilencer>,     sprWriterDisarmSilencer,     1, 0.2,  sprSilencer,     3,  sndReloadClip},
    {kindOf<obj9mm>,          sprWriterDisarm9mm,          1, 0.2,  spr9mm,          3,  sndReloadClip},
    {kindOf<objShotgun>,      sprWriterDisarmShotgun,      0, 0.5,  sprShotgun,      {}, {}},
    {kindOf<objDoubleBarrel>, sprWriterDisarmDoubleBarrel, 1, 0.15, sprDoubleBarrel, {}, {}},
};
// clang-format on

constexpr double breechOpens = 2;
constexpr double piecesFly = 6;
constexpr double clipSide = 90;
constexpr double gunSide = -90;

/// Flings a piece out of the hand on that side.
Instance& fling(const objPlayer& writer, KindId piece, double side) {
    // `left` mirrors the sides: facing 0 with `left` at 1, the clip leaves toward 90 and the gun
    // toward -90; with -1 they swap.
    const double outward = writer.dir + side * writer.left;
    return launch(piece, writer.position() + polar(8, outward) + polar(5, writer.dir), around(outward, 20), 3.5);
}

// Two cases fall whatever the gun held, because startDisarming does not pass on a double barrel's
// ammo.
void spillBothShells(const objPlayer& writer) {
    for (int i = 0; i < 2; ++i)
        launchFacing(kindOf<objShell>, writer.position() + polar(5, writer.dir), random(360), random(1, 4))
            .sprite_index = sprShotgunShell;
    sound_play(sndReloadClip);
}

void pumpOutShell(objPlayer& writer) {
    --writer.ammo;
    // Rewinding makes frame 6 come round again for the next shell. With 2 in the gun, the first
    // two passes eject one each, and the third finds ammo at 0 and throws the gun.
    writer.image_index = 0;
    ejectShell(writer, sprShotgunShell);
    sound_play(sndInsertShell);
}

} // namespace

bool wouldDisarm(const objPlayer& player, KindId item) {
    return player.is<objWriter>() && !player.isLethal() && findRow(disarms, &Disarm::item, plainItem(item));
}

void startDisarming(objPlayer& writer, KindId item, int ammo) {
    const Disarm& disarm = *findRow(disarms, &Disarm::item, plainItem(item));
    writer.sprite_index = disarm.animation;
    writer.image_index = disarm.firstFrame;
    writer.image_speed = disarm.frameSpeed;
    if (item == kindOf<objShotgun>)
        writer.ammo = ammo;
}

bool scrIsDisarming(const objPlayer& writer) {
    // The magnum's animation has no row, so it counts as disarming here while scrDiscardWeapons
    // throws nothing for it.
    return findRow(disarms, &Disarm::animation, writer.sprite_index) || writer.sprite_index == sprWriterDisarmMagnum;
}

void scrDiscardWeapons(objPlayer& writer) {
    const Disarm* disarm = findRow(disarms, &Disarm::animation, writer.sprite_index);
    if (!disarm)
        return;
    if (disarm->item == kindOf<objDoubleBarrel> && writer.passesFrame(breechOpens))
        spillBothShells(writer);
    if (!writer.passesFrame(piecesFly))
        return;

    const bool pumped = disarm->item == kindOf<objShotgun>;
    if (pumped && writer.ammo > 0) {
        pumpOutShell(writer);
        return;
    }
    // Tests whether a frame is given, not its value: the Kalashnikov's clip is frame 0.
    if (disarm->clipFrame)
        fling(writer, kindOf<objGunClip>, clipSide).image_index = *disarm->clipFrame;
    Instance& gun = fling(writer, kindOf<objDiscardedGun>, gunSide);
    gun.sprite_index = disarm->gun;
    // Replaces the fling's speed of 3.5, so an emptied shotgun drops away slowly in a random
    // direction.
    if (pumped)
        gun.setMotion(random(360), 1);
    sound_play(disarm->clipSound);
}

} // namespace palmora
