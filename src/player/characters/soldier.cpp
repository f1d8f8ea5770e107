/*
 * Runs a soldier whose state is mostly his sprite: firing, drawing the knife and reloading look up
 * the sprite he shows in one table of guns. Each step deals with reloading before the base step,
 * moving rounds from `global.magammo` into `ammo`. The throw control swaps gun and knife instead
 * of throwing. Calls, the camera and the carrying of a comrade hang on the same sprite, and a
 * second, much simpler character serves the store scene.
 */
#include "assets/sounds.hpp"
#include "combat/flame.hpp"
#include "enemies/hearing.hpp"
#include "enemies/weapons.hpp"
#include "frame/aim.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "menus/loadouts.hpp"
#include "player/character.hpp"
#include "player/gunfire.hpp"

namespace palmora {

namespace {

// One gun to a row. The sprites serve as keys: a method searches the column that fits its
// question, and a sprite found in no row means that the question does not apply.
struct Loadout {
    Sprite gunInHand;
    Sprite knifeDrawn;
    Sprite reloading; ///< None for a gun that stays empty.
    // The most that one change of clip puts in. For the shotgun, the count at which he stops
    // adding shells.
    int clip;
    Key developmentKey;
};

// clang-format off
constexpr Loadout loadouts[] = {
    {sprZazedWalkFlameThrower, sprZazedWalkKnifeFlameThrower, {},                       100, Key::Digit1},
    {sprZazedWalkMachinegun,   sprZazedWalkKnifeMachinegun,   sprZazedReloadMachinegun, 20,  Key::Digit2},
    {sprZazedWalkHeavy,        sprZazedWalkKnifeHeavy,        {},                       40,  Key::Digit3},
    {sprZazedWalkSniper,       sprZazedWalkKnifeSniper,       sprZazedReloadSniper,     10,  Key::Digit4},
    {sprZazedWalkShotgun,      sprZazedWalkKnifeShotgun,      sprZazedReloadShotgun,    6,   Key::Digit5},
};
// clang-format on

struct Call {
    Room room;
    int messages;
};

// In a room without a row, `startCall` leaves `talks` as it was.
constexpr Call calls[] = {{rmJunglePlace3, 2}, {rmHotelUpstairs, 3}, {rmPowerPlantOutro, 5}};

// Frames for each step, so a frame lasts four steps. Quarters add up exactly, which lets the
// sounds wait for a whole frame number.
constexpr double reloadSpeed = 0.25;

} // namespace

/// The soldier. He takes nothing from the floor: he has one gun, a few spare rounds for it, and a knife.
struct objZazed : Kind<objZazed, Character> {
    static constexpr Traits traits = showing(sprZazedWalkMachinegun);

    Ref<> lastflame;
    FIELDS(lastflame)

    Nature nature() const override {
        return {.legs = carriesComrade() ? sprZazedJacketLegs : sprZazedLegs,
                .walkie = sprZazedWalkie,
                .spared = {kindOf<objSoldierFatKnife>, kindOf<objSoldierFatGun>},
                .attacksInDialogue = true};
    }

    bool carriesComrade() const { return sprite_index == sprZazedWalkJacket; }
    double walkingCap() const override { return carriesComrade() ? 1.5 : Base::walkingCap(); }

    void create() override {
        Base::create();
        scrGetAmmo(*this);
    }

    // ---- Controls ----

    void keyPressed(Key key) override {
        obeyDevelopmentKey(key);
        Base::keyPressed(key);
    }

    void obeyDevelopmentKey(Key key) {
        // These tests do not exclude each other: Digit1 clears the enemies and then, through the
        // table below, also puts the flamethrower in his hands.
        if (key == Key::E || key == Key::Digit1)
            destroyAll<objEnemy>();
        if (key == Key::Digit6)
            pose(sprZazedWalkKnife);
        if (const Loadout* loadout = findRow(loadouts, &Loadout::developmentKey, key)) {
            pose(loadout->gunInHand);
            scrGetAmmo(*this);
        }
    }

    // While `objGeneral` exists he can neither fire nor, in `onThrow`, change to the knife.
    void onFire() override {
        if (!exists<objGeneral>())
            Base::onFire();
    }

    void onThrow() override {
        if (active && reload <= 0 && !exists<objGeneral>() && !isWeaponOnOffer())
            scrSwitch();
    }

    /// Draws the knife, or puts it away.
    void scrSwitch() {
        // In the middle of an attack or a reload the sprite is in neither column, so nothing
        // happens. `ammo` is left alone, and the gun comes back with the rounds it had.
        if (const Loadout* gun = findRow(loadouts, &Loadout::gunInHand, sprite_index)) {
            sprite_index = gun->knifeDrawn;
            sound_play(sndDrawKnife);
        } else if (const Loadout* knife = findRow(loadouts, &Loadout::knifeDrawn, sprite_index)) {
            sprite_index = knife->gunInHand;
            sound_play(sndPickUpWeapon);
        }
    }

    // With the flamethrower in hand and no ammo, neither branch runs and the press does nothing.
    void attack() override {
        if (sprite_index != sprZazedWalkFlameThrower)
            Base::attack();
        else if (ammo > 0)
            throwFlame();
    }

    void throwFlame() {
        sprite_index = sprZazedAttackFlameThrower;
        image_speed = 1;
        scrHearPlayer(*this);
        // The round is spent before the muzzle is tested, so a blocked shot costs ammo too and
        // gives smoke instead of a flame.
        --ammo;
        light = muzzleGlow;
        if (!smokeIfBlocked(*this, dir, 1))
            shootFlame(position() + polar(20, dir), dir, lastflame);
    }

    // ---- Reloading ----

    void step() override {
        // Reloading goes first, so that the base step already works with the pose it leaves.
        scrReload();
        Base::step();
    }

    void scrReload() {
        const Loadout* held = findRow(loadouts, &Loadout::gunInHand, sprite_index);
        // A reload starts by itself once the gun in hand is empty and spare rounds remain. Guns
        // without a reload sprite are passed over and stay empty.
        if (held && held->reloading && ammo == 0 && global.magammo > 0)
            pose(held->reloading);

        // Looked up again because `pose` may just have changed the sprite, so a reload begins to
        // play in the step that starts it.
        const Loadout* gun = findRow(loadouts, &Loadout::reloading, sprite_index);
        if (gun && gun->reloading == sprZazedReloadShotgun)
            loadShells(*gun);
        else if (gun)
            changeClip(*gun);
    }

    // Rounds only change places here: what `ammo` gains, `global.magammo` loses. Callers must not
    // ask for more than is left.
    void load(int rounds) {
        ammo += rounds;
        global.magammo -= rounds;
    }

    /// Plays the reload on, and answers false in the step in which the gun is back in hand.
    bool playReload(const Loadout& gun) {
        if (playTo(frameCount(gun.reloading) - 1, reloadSpeed))
            return true;
        pose(gun.gunInHand);
        return false;
    }

    void changeClip(const Loadout& gun) {
        constexpr double clipClicks = 7;
        if (!playReload(gun))
            load(std::min(gun.clip, global.magammo));
        else if (nearly(image_index, clipClicks))
            sound_play(sndReloadClip);
    }

    void loadShells(const Loadout& gun) {
        constexpr double shellInHand = 5;
        constexpr double shellInGun = 9;
        // With nothing left to load or the gun full, the rest of the animation plays from wherever
        // it stands, and the gun comes back to hand.
        if (global.magammo <= 0 || ammo >= gun.clip) {
            playReload(gun);
            return;
        }
        // Each shell is one pass from frame 5 to frame 9, then a jump back. At a quarter frame a
        // step that is about 16 steps, and `ammo` grows by one each time until the test above ends
        // the loop.
        if (!playTo(shellInGun, reloadSpeed)) {
            load(1);
            image_index = shellInHand;
        }
        if (nearly(image_index, shellInHand))
            sound_play(sndInsertShell);
    }

    // ---- The walkie-talkie. His calls go on from the last one, and he stays in the room afterwards. ----

    void startCall() override {
        active = false;
        pose(sprZazedWalkie);
        if (const Call* call = findRow(calls, &Call::room, currentRoom()))
            talks = call->messages;
    }

    void hangUp() override {
        // This sprite is in no row of the table, so after a call he neither reloads nor draws the
        // knife.
        pose(sprZazedWalkUnarmed);
        setControlled(true);
    }

    // ---- The view ----

    Point cameraTarget() override {
        // The view leads along his aim. Looking far moves it by a larger amount, and by the
        // largest with the sniper rifle, also while it fires.
        if (!isAimingFar())
            return leadAlong(dir, {1, 1});
        const bool scoped = isOneOf(sprite_index.get(), sprZazedWalkSniper, sprZazedAttackSniper);
        return leadAlong(dir, scoped ? Point{15, 9} : Point{10, 6});
    }

    void keepViewInRoom() override { keepViewInsideJungleMargin(); }

    void drawFigure() override {
        // Carrying someone, he is drawn unmirrored and his legs point along his aim, so the two
        // bodies stay in one piece.
        if (carriesComrade()) {
            left = 1;
            legdir = dir;
        }
        Base::drawFigure();
    }
};

/// The soldier years later, behind the counter of his store.
struct objZazedStore : Kind<objZazedStore, Stroller> {
    static constexpr Traits traits = showing(sprZazedWalkStore);

    Nature nature() const override { return {.legs = sprCopLegs}; }

    void animationEnd() override {
        // Only the end of the phone animation counts, and only while he is not under control. The
        // shift of 11 goes with the change back to the walking sprite.
        if (active || sprite_index != sprZazedStoreAnswerPhone)
            return;
        pose(sprZazedWalkStore);
        setControlled(true);
        y += 11;
    }
};

REGISTER_KINDS(objZazed, objZazedStore);

} // namespace palmora
