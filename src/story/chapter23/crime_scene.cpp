#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/portraits.hpp"
#include "frame/globals.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The flat where the storm opened a wall. The examiner has news for Sarrow; the others have seen bodies before.

namespace palmora {

/// Someone from the coroner's office. The one who stands on the first frame, with `talks` set, is the examiner, who
/// has something to tell Sarrow; the others are kneeling or writing and never look up.
struct objCSIOfficers : Kind<objCSIOfficers> {
    static constexpr Traits traits{.sprite = sprCSIOfficers, .mask = sprMask};
    enum On : int { Waiting, Talking, Done };
    static constexpr double turnRate = 10;

    int talk = 0;  ///< The next message.
    int talks = 0; ///< How many messages he has, from the room.
    int on = Waiting;
    double dir = 0;
    double placedAngle = 0;
    FIELDS(talk, talks, on, dir, placedAngle)

    void create() override {
        image_speed = 0;
        placedAngle = image_angle;
    }

    bool isExaminer() const { return image_index == 0; }

    void step() override {
        if (!isExaminer())
            return;
        if (on != Talking && isPlayerAround(*this))
            on = Talking;
        if (on == Talking)
            talkToSarrow();
        if (on == Done)
            turnTo(*this, placedAngle, turnRate);
    }

    void talkToSarrow() {
        if (talk < talks) {
            turnToPlayer(*this, turnRate);
            lockPlayerFacing(position());
            talkThrough(*this, talk, talks);
            if (isTalking())
                panBetweenPlayerAnd(*this);
            return;
        }
        if (isTalking())
            return;
        on = Done;
        releasePlayer();
        global.done = true;
    }

    void draw() override {
        drawFigure(*this);
        if (isExaminer() && on == Waiting)
            drawMarker(Way::Down, position() - Point{0, 24}, dir);
    }
};

/// A police photographer. Now and then he raises the camera and takes one.
struct objCSIPhotographer : Kind<objCSIPhotographer> {
    static constexpr Traits traits{.sprite = sprCSIPhotographer, .mask = sprMask};
    static constexpr double rate = 0.15;

    void create() override {
        image_speed = 0;
        alarm[0] = 100 + randomIndex(200);
    }
    void timer(int) override { image_speed = rate; }
    void animationEnd() override {
        image_speed = 0;
        image_index = 0;
        alarm[0] = 100 + randomIndex(100);
    }
    void draw() override { drawFigure(*this); }
};

REGISTER_KINDS(objCSIOfficers, objCSIPhotographer);

} // namespace palmora
