/*
 * Runs a player character whose abilities follow from `style`, which is settled at creation and
 * can later change to the hood. The style decides whether he fires, rolls, picks things up or
 * kills with his fists, and whether a hood is drawn. Each step first finishes scripted animations,
 * then sees to the pair of guns, then lets the roll move on; the base step runs only if the roll
 * has not taken the step over.
 */
#include "assets/sounds.hpp"
#include "combat/execution.hpp"
#include "combat/launch.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/roll.hpp"
#include "player/two_guns.hpp"
#include "player/worn_mask.hpp"

namespace palmora {

/// The mob's heir. His style gives him the zebra's roll, the tiger's fists, the bear's two guns or a robber's hood.
struct objSon : Kind<objSon, TwoGunCharacter> {
    static constexpr Traits traits = showing(sprSonWalkUnarmed);
    static constexpr Pair guns{.walk = sprSonWalkSpecial,
                               .turned = sprSonTurnSpecial,
                               .reloading = sprSonReloadSpecial,
                               .arm = sprSonArm,
                               .shoulder = 8,
                               .left = {5, 7},
                               .right = {7, 5}};

    Roll roll;
    FIELDS(roll)

    Nature nature() const override {
        // The roll has no separate legs. Pick-up is refused to two styles, and to anyone holding
        // or reloading the pair.
        return {.legs = isRolling() ? Sprite{} : sprEMafiaLegs,
                .spared = {kindOf<objEGangFat>, kindOf<objEMafiaFat>},
                .dogsShrugOffPunches = true,
                .picksUp = !isOneOf(style, SonStyle::Fists, SonStyle::Peaceful) && !holdsPair() && !isReloading()};
    }

    const Pair& pair() const override { return guns; }
    bool isRolling() const { return sprite_index == sprSonRoll; }
    void endRoll() override { roll.end(*this, sprSonRoll); }

    void create() override {
        Base::create();
        // These scenes give him the sword whatever `global.style` holds, and leave that choice
        // untouched for later rooms.
        const bool hasNoChoice = exists<objSonStyleMenu>() || inRoom(rmSonHideout3, rmBearBoss, rmLSDGate, rmLSDIntro);
        style = hasNoChoice ? SonStyle::Sword : global.style;
    }

    void onFire() override {
        if (style != SonStyle::Peaceful)
            Base::onFire();
    }

    void onExecute() override {
        // The kill is tried first, in every style. Only if it comes to nothing does the sword
        // style turn the same press into a roll.
        if (!scrKill(*this) && style == SonStyle::Sword)
            roll.start(*this, sprSonRoll);
    }

    void step() override {
        if (sprite_index == sprSonPutOnMask)
            putOnHood();
        if (sprite_index == sprSonTurnOnWater)
            turnOnWater();
        keepPairLoaded();
        if (!roll.step(*this, sprSonRoll))
            Base::step();
    }

    void putOnHood() {
        if (playTo(9, 0.2))
            return;
        pose(sprSonWalkUnarmed);
        // Set in both places: `style` works at once, and `global.style` hands the hood on to the
        // next room's `create`.
        style = global.style = SonStyle::Hood;
    }

    void turnOnWater() {
        constexpr double tapOpens = 7;
        if (!playTo(11, 0.2)) {
            pose(sprSonWalkUnarmed);
            legindex = 0;
        }
        // Tested again at each step past frame 7. Only a sink still at frame 0 is changed, so one
        // that has moved on is not set back.
        if (above(image_index, tapOpens))
            for (Instance& sink : all(kindOf<objLSDSink>))
                if (sink.image_index == 0)
                    sink.image_index = 1;
    }

    /// He throws the empty guns away.
    void runDry() override {
        pose(sprSonWalkUnarmed);
        // One gun flies off to each side: with an aim of 90, they go at 45 and 135.
        for (const double side : {-45, 45})
            launch(kindOf<objMP5>, position(), dir + side, 2);
        sound_play(sndPickUpWeapon);
    }

    void strike(objEnemy& enemy) override {
        if (style == SonStyle::Fists)
            strikeWithKillingFists(enemy);
        else
            Base::strike(enemy);
    }

    void shotBy(Instance& bullet) override {
        // A bullet that meets him during the roll is left as it is and has no effect on him.
        if (!isRolling())
            Base::shotBy(bullet);
    }

    void drawFigure() override {
        Base::drawFigure();
        if (style == SonStyle::Hood)
            scrDrawHood(*this, dir, left);
    }
};

REGISTER_KINDS(objSon);

} // namespace palmora
