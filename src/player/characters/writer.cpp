/*
 * Runs a character with two phases, gentle and lethal, and the jacket that marks the change. Each
 * step runs the base step, then disarming, then the test for dropping the jacket. Once he has
 * become lethal, a standing pose turns into the drop animation; partway through it the jacket
 * flies off, and at its end he takes the lethal sprite and the background is exchanged.
 */
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "frame/effector.hpp"
#include "player/character.hpp"
#include "player/disarm.hpp"
#include "player/hands.hpp"

namespace palmora {

/// The writer's jacket, which slides to a stop and crumples.
struct objWriterJacket : Kind<objWriterJacket> {
    static constexpr Traits traits{.sprite = sprWriterJacket, .depth = 5};

    void create() override {
        friction = 0.15;
        image_speed = 0;
    }

    void step() override {
        // Once the jacket lies still, its frame climbs to 2 by 0.2 a step, ten steps from frame 0,
        // and stays there.
        if (speed == 0)
            image_index = approach(image_index, 2, 0.2);
    }
};

/// The writer, who only hurts people and unloads their guns, until his second kill takes his jacket off.
struct objWriter : Kind<objWriter, Character> {
    static constexpr Traits traits = showing(sprWriterWalkUnarmed);

    Nature nature() const override {
        return {.legs = sprWriterLegs,
                .spared = {kindOf<objEGangFat>, kindOf<objEMafiaFat>},
                .picksUp = !hasHandsFull(),
                .attacksInDialogue = true,
                .aimsWhileActive = true};
    }

    bool hasHandsFull() const {
        // Disarming, dropping the jacket and attacking each bar him from picking things up and
        // from executing.
        return scrIsDisarming(*this) || sprite_index == sprWriterDropJacket || scrIsAttacking(sprite_index);
    }

    void create() override {
        Base::create();
        scrPlayerSpecialCase();
    }

    void onExecute() override {
        if (active && !hasHandsFull())
            Base::onExecute();
    }

    void step() override {
        Base::step();
        if (isWalkingOut())
            return;
        scrDiscardWeapons(*this);
        scrWriterDropJacket();
    }

    void scrWriterDropJacket() {
        constexpr double jacketIsOff = 7;
        // The change waits for one of these standing poses, so an attack is played out first. The
        // drop sprite is not among them, which keeps the animation from starting again at each
        // step.
        if (isLethal() && isOneOf(sprite_index.get(), sprWriterWalkUnarmed, sprWriterWalkBat, sprWriterWalkPipe,
                                  sprWriterWalkChain, sprWriterWalkClub)) {
            // The weapon goes first, while the sprite still shows it.
            scrDropWeapon(*this);
            sprite_index = sprWriterDropJacket;
            image_index = 1;
            image_speed = 0.2;
        }
        // True in the one step that passes frame 7, so a single jacket is thrown. From frame 1 at
        // 0.2 a step, that is about 30 steps in.
        if (sprite_index == sprWriterDropJacket && passesFrame(jacketIsOff)) {
            // The side follows the mirroring: with an aim of 90, the jacket goes towards 0 if
            // `left` is 1, and towards 180 if it is -1.
            const double aside = dir - 90 * left;
            launch(kindOf<objWriterJacket>, position() + polar(23, aside), aside, 1.5).image_angle = dir;
        }
    }

    void animationEnd() override {
        // These two animations must end in a pose chosen here; the base class handles the rest.
        if (scrIsDisarming(*this))
            pose(sprWriterWalkUnarmed);
        else if (sprite_index == sprWriterDropJacket)
            seeRed();
        else
            Base::animationEnd();
    }

    void seeRed() {
        pose(sprWriter2WalkUnarmed);
        flashWhite();
        destroyAll<objBG>();
        spawn(kindOf<objNewBGSon>, {});
    }
};

REGISTER_KINDS(objWriter, objWriterJacket);

} // namespace palmora
