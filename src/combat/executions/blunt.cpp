/*
 * Runs moves in which a key press starts a swing, the swing's impact frame calls strike, and the
 * victim's own frame runs on to the next of three stages. The count dead, raised by strike, picks
 * the stage, so it is read before the blow lands. The third stage ends the move with a corpse and
 * the player's return.
 */
#include "combat/executions/blows.hpp"
#include "combat/executions/chasing_move.hpp"
#include "player/controls.hpp"

// Three blows with something heavy, one for each press.

namespace palmora {

struct BluntMove : Extends<BluntMove, ChasingMove> {
    static constexpr double swingSpeed = 0.35;
    static constexpr std::array<double, 3> stages{4, 8, 11};

    void step() override {
        // One swing gives one blow, because the window of 0.3 is narrower than the step of 0.35:
        // counted from 0, the frames go 4.55, 4.9, 5.25, and just 4.9 falls inside. The test on
        // dead keeps a further swing from reading past stages while the victim still runs to 11.
        if (image_index > 4.85 && image_index < 5.15 && dead < std::ssize(stages)) {
            targetindex = stages[dead];
            strike(blows::bludgeon);
        }
        chase();
        if (atLeast(index, stages.back()))
            finishWithCorpse(targetindex);
    }
    void animationEnd() override { rest(); }
};

/// A bat, pipe, club or stick, raised again before each blow.
struct objPKillBlunt : Kind<objPKillBlunt, BluntMove> {
    static constexpr double raised = 2;

    void keyPressed(Key key) override {
        if (isOneOf(key, Key::Z, Key::MouseLeft) && image_index >= raised)
            image_speed = swingSpeed;
    }
    void step() override {
        if (image_index < raised)
            image_index += swingSpeed;
        Base::step();
    }
};

/// The butcher's hammer, bat or stick.
struct objPigKillBlunt : Kind<objPigKillBlunt, BluntMove> {
    void keyPressed(Key key) override {
        if (isFireControl(key) && image_index == 0)
            image_speed = swingSpeed;
    }
};

/// The son's stick.
struct objPKillStick : Kind<objPKillStick, ChasingMove> {
    static constexpr double rate = 0.2;
    static constexpr double impact = 5, swingEnd = 8;
    static constexpr std::array<double, 3> stages{9, 18, 25};
    static constexpr std::array<Blow, 3> strokes{blows::firstStick, blows::secondStick, blows::lastStick};

    void keyPressed(Key key) override {
        if (!isFireControl(key) || image_index > 0)
            return;
        image_index += rate;
        index += rate;
        // dead is 0, 1 or 2 here, since the swing that raises it to 3 ends the move without
        // returning to frame 0.
        targetindex = stages[dead];
    }

    void step() override {
        // Runs before the return below, so the victim goes on toward his stage between swings too.
        chase(rate);
        if (image_index == 0)
            return;
        if (below(image_index, swingEnd)) {
            image_index += rate;
            if (nearly(image_index, impact))
                strike(strokes[dead]);
        } else if (targetindex < stages.back()) {
            image_index = 0;
        } else {
            spawn(kindOf<objBloodPool>, ahead(20));
            finishWithCorpse(targetindex);
        }
    }
};

REGISTER_KINDS(objPKillBlunt, objPigKillBlunt, objPKillStick);

} // namespace palmora
