#include "assets/figures.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// Back at the squad's tent after the ambush. Biscuit has something on his mind, and once he has said it the war
// gives way to 1991; Deacon, reading by the lamp, says his piece if he is asked.

namespace palmora {
namespace {

constexpr double biscuitsReach = 32;
constexpr Point biscuitsEar{-24, 0}; ///< He sits facing east; he is spoken to from his left.
constexpr double deaconsReach = 46;

} // namespace

/// Biscuit on an ammunition box by the fire, brooding. A click from beside him starts his story.
struct objSquadFat2Idle : Kind<objSquadFat2Idle> {
    static constexpr Traits traits{.sprite = sprSquadFat2Idle};
    static constexpr double rate = 0.15;

    bool talked = false;
    double dir = 0;
    FIELDS(talked, dir)

    void create() override { image_speed = rate; }
    void timer(int) override { image_speed = rate; }
    void animationEnd() override {
        image_speed = 0;
        alarm[0] = random(100, 300);
    }

    // The click does not wait for another conversation to end; his line is then lost, and he leaves at its end.
    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || talked || !isPlayerWithin(biscuitsReach, position() + biscuitsEar))
            return;
        talked = true;
        scrGetMessage(*this, 0);
    }

    void step() override {
        if (talked && !isTalking())
            windOnToTheShed();
    }

    /// Straight to the tape, with no fade and no score: the next scene is six years on.
    void windOnToTheShed() {
        bgm_stop(global.currentsong);
        global.title = "INTO THE PIT";
        global.subtitle = "11TH SCENE";
        global.level = rmFansHeadQuarters3;
        global.rewind = false;
        custom_room_goto(rmVHS);
    }

    void draw() override {
        drawFigure(*this);
        if (!talked)
            drawMarker(Way::Left, position(), dir);
    }
};

/// Deacon with his Bible open on his knee, writing in its back pages. Asked, he says what he is counting.
struct objSquadBlackField1 : Kind<objSquadBlackField1> {
    static constexpr Traits traits{.sprite = sprSquadBlackField1};

    bool talked = false;
    FIELDS(talked)

    void create() override { image_speed = 0.1; }

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || talked || !isPlayerWithin(deaconsReach, position()))
            return;
        talked = true;
        scrGetMessage(*this, 1);
    }
};

/// A man of the squad asleep on his cot.
struct objSoldierTent : Kind<objSoldierTent> {
    static constexpr Traits traits{.sprite = sprSoldierTent};
};

REGISTER_KINDS(objSquadFat2Idle, objSquadBlackField1, objSoldierTent);

} // namespace palmora
