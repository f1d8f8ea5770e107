#include "assets/figures.hpp"
#include "combat/executions/blows.hpp"
#include "combat/executions/chasing_move.hpp"
#include "enemies/hearing.hpp"
#include "frame/sound.hpp"

// Moves that play by themselves, and whose victim lies still until one blow, or each shot, lands.

namespace palmora {

namespace {

struct Timing {
    KindId kind;
    double frameSpeed;
    double impact;
    bool playsOut = false; ///< It ends with the killer's animation rather than with the victim's.
};
// clang-format off
constexpr Timing timings[] = {
    {kindOf<objPKillStomp>,     0.15, 5},
    {kindOf<objCopKillShotgun>, 0.15, 4},
    {kindOf<objPigKillStomp>,   0.25, 8.25},
    {kindOf<objPKill9mm>,       0.25, 10},
    {kindOf<objPKillUzi>,       0.25, 10},
    {kindOf<objSonKillStomp>,   0.15, 7, true},
    {kindOf<objSonKillSword>,   0.15, 5, true},
};
// clang-format on

} // namespace

struct SingleBlow : Extends<SingleBlow, ChasingMove> {
    void create() override { image_speed = timing().frameSpeed; }

    void step() override {
        if (dead == 0 && atLeast(image_index, timing().impact))
            land();
        chase();
        if (dead > 0 && caughtUp() && !timing().playsOut)
            finishWithCorpse(targetindex);
    }

    void animationEnd() override {
        rest();
        if (timing().playsOut)
            finishWithCorpse(targetindex);
    }

protected:
    const Timing& timing() const { return *findRow(timings, &Timing::kind, kind()); }

    virtual void land() { hit(blows::stomp); }

    /// Each hit plays three more frames of the victim.
    void hit(const Blow& blow) {
        strike(blow);
        index = targetindex + 1;
        targetindex += 3;
    }

    void fire(Sound gun) {
        sound_play(gun);
        if (dead == 0)
            scrHearPlayer(*this);
        --ammo;
        hit(blows::shot);
    }
};

/// A boot to the head.
struct objPKillStomp : Kind<objPKillStomp, SingleBlow> {};
/// The butcher's boot.
struct objPigKillStomp : Kind<objPigKillStomp, SingleBlow> {};
/// The son's boot.
struct objSonKillStomp : Kind<objSonKillStomp, SingleBlow> {};
/// The son's sword, driven down.
struct objSonKillSword : Kind<objSonKillSword, SingleBlow> {};
/// The butt of the detective's long gun.
struct objCopKillShotgun : Kind<objCopKillShotgun, SingleBlow> {};

/// One shot from the detective's pistol.
struct objPKill9mm : Kind<objPKill9mm, SingleBlow> {
    void land() override { fire(sprite_index.get() == sprCopKillSilencer ? sndSilencer : snd9mm); }
};

/// Up to three shots from the detective's machine pistol.
struct objPKillUzi : Kind<objPKillUzi, SingleBlow> {
    static constexpr int burst = 3;
    static constexpr double recoilEnd = 11.5;

    bool fired = false; ///< In this pass of the recoil.
    FIELDS(fired)

    void step() override {
        if (!fired && atLeast(image_index, timing().impact)) {
            fire(sndUzi);
            fired = true;
        }
        const bool firesAgain = ammo > 0 && dead < burst;
        if (firesAgain && atLeast(image_index, recoilEnd)) {
            image_index = timing().impact;
            fired = false;
        }
        chase();
        if (fired && !firesAgain && caughtUp())
            finishWithCorpse(targetindex);
    }
};

REGISTER_KINDS(objPKillStomp, objPigKillStomp, objSonKillStomp, objSonKillSword, objCopKillShotgun, objPKill9mm,
               objPKillUzi);

} // namespace palmora
