/*
 * Runs a player character whose sprite decides what a step does. Two scripted poses, the push and
 * the tape, play out on their own and shut out normal control; in other poses he aims, checks for
 * a sharp turn, then acts. The turn check compares the present aim with the one stored at the last
 * check, and works only while a shotgun sprite shows.
 */
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "player/character.hpp"

namespace palmora {

namespace {

/// Positive when `a` lies counter-clockwise of `b`.
constexpr double scrAngleDifference(double a, double b) {
    // Angles wrap at 360, so the raw difference may go the long way round: from 350 to 10 it is
    // -340, and adding 360 gives the true turn of 20. One correction is enough for two angles
    // between 0 and 360.
    const double difference = a - b;
    if (difference > 180)
        return difference - 360;
    return difference < -180 ? difference + 360 : difference;
}

constexpr bool scrIsTurning(Sprite sprite) {
    return sprite == sprCopTurnShotgun;
}

constexpr bool scrCanTurn(Sprite sprite) {
    return isOneOf(sprite, sprCopWalkShotgun, sprCopAttackShotgun, sprCopTurnShotgun);
}

} // namespace

/// The detective. When his aim whips round, he swings the shotgun after it at arm's length.
struct objCop : Kind<objCop, Character> {
    static constexpr Traits traits = showing(sprCopWalkUnarmed);

    // The aim at the last check. It stays as it was while he shows a sprite that cannot turn.
    double lastdir = 0;
    int turnwait = 0; ///< Steps for which he holds the outstretched pose.
    FIELDS(lastdir, turnwait)

    Nature nature() const override {
        return {.legs = sprCopLegs,
                .spared = {kindOf<objEGangFat>, kindOf<objEMafiaFat>, kindOf<objFatPolice>},
                .dogsShrugOffPunches = true,
                .attacksInDialogue = true,
                .aimsWhileActive = true};
    }

    void create() override {
        Base::create();
        scrPlayerSpecialCase();
    }

    void step() override {
        if (sprite_index == sprCopPush) {
            push();
        } else if (sprite_index == sprCopRipTape) {
            ripTape();
        } else {
            scrAim();
            scrTurnAround();
            act();
        }
    }

    void walkOn() {
        pose(sprCopWalkUnarmed);
        setControlled(true);
    }

    void push() {
        // Frame 0 is a rest. `playTo` is not reached there, so a push begins only once something
        // else moves the frame past 0, and it ends by going back to 0.
        if (image_index > 0 && playTo(4, 0.2))
            return;
        image_index = 0;
        if (inRoom(rmNightmareFloor2MovieSet))
            walkOn();
    }

    void ripTape() {
        constexpr double tapeTears = 8;
        // Compared with the frame after `playTo`, this picks out the one step that crosses frame
        // 8, so the tape sounds once.
        const bool wasWhole = below(image_index, tapeTears);
        if (playTo(15, 0.2)) {
            if (wasWhole && atLeast(image_index, tapeTears))
                sound_play(sndPoliceTape);
            return;
        }
        walkOn();
        x += 10;
        for (Instance& tape : all(kindOf<objPoliceTape>)) {
            tape.image_index = 1;
            tape.visible = true;
            tape.depth = 2;
        }
    }

    void scrTurnAround() {
        constexpr double whipAngle = 40;
        if (!scrCanTurn(sprite_index))
            return;
        // Recovery comes before the check below, so a new whip during the turn overrides it and
        // starts the pose again.
        if (scrIsTurning(sprite_index))
            recoverFromTurn();

        const double swept = scrAngleDifference(dir, lastdir);
        // With an old aim of 50 and a new one of 100, he has swept 50 counter-clockwise: more than
        // 40, so the pose starts and `left` becomes -1.
        if (abs(swept) > whipAngle) {
            pose(sprCopTurnShotgun);
            image_index = 11.75;
            turnwait = 30;
            left = -sign(swept);
        }
        lastdir = dir;
    }

    void recoverFromTurn() {
        // The frame is moved by hand here. After the 30 steps of waiting, it goes back by 0.25 a
        // step, which takes 39 steps from 11.75 to 2.
        image_speed = 0;
        if (turnwait > 0)
            --turnwait;
        else if (image_index > 2)
            image_index -= 0.25;
        else if (!playTo(1.9, 0.1))
            pose(sprCopWalkShotgun);
    }
};

REGISTER_KINDS(objCop);

} // namespace palmora
