#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The Lodge's shelter under the yacht club, where Mr. Voss meets the repo man off his car and gives him the lab.

namespace palmora {
namespace {

constexpr double noticeDistance = 80;
constexpr double talkingDistance = 48;
constexpr double turnRate = 10;
constexpr double pace = 1;
constexpr int firstTalk = 2; ///< The state that asks for message 0.
constexpr int messages = 14;

} // namespace

/// Mr. Voss in his shelter. He comes to meet the repo man and talks him into the job.
struct obj50ManagerBunker : Kind<obj50ManagerBunker> {
    static constexpr Traits traits{.sprite = spr50ManagerWalkUnarmed, .mask = sprMask, .depth = 0};

    static constexpr int waiting = 0, walkingUp = 1, lastMessage = firstTalk + messages, finished = lastMessage + 1;

    int state = waiting;
    double legindex = 0;
    double dir = 0;
    FIELDS(state, legindex, dir)

    void create() override { image_speed = 0; }

    void step() override {
        if (state == waiting)
            wait();
        else if (state == walkingUp)
            walkUp();
        else if (state < lastMessage)
            talk();
        else if (state == lastMessage && !isTalking())
            letGo();
    }

    void wait() {
        if (!isPlayerWithin(noticeDistance, position()))
            return;
        lockPlayerFacing(position());
        state = walkingUp;
    }

    void walkUp() {
        scrCameraPan(*this, position());
        const objPlayer* player = first<objPlayer>();
        if (!player)
            return; // He waits for the repo man to be back on his feet.
        if (distance(position(), player->position()) > talkingDistance) {
            dir = directionTo(position(), player->position());
            image_angle = scrRotate(image_angle, dir, turnRate);
            moveBy(polar(pace, dir));
            image_index += 0.1;
            legindex += 0.2;
            return;
        }
        image_index = legindex = 0;
        state = firstTalk;
    }

    void talk() {
        int message = state - firstTalk;
        talkThrough(*this, message, messages);
        state = message + firstTalk;
    }

    void letGo() {
        releasePlayer();
        global.done = true;
        state = finished;
    }

    void draw() override { drawFigureOnLegs(*this, sprCopLegs, legindex, image_angle); }
};

/// The Lodge's man on the radio set, who taps out a message, listens, and taps again.
struct objLodgeNerd : Kind<objLodgeNerd> {
    static constexpr Traits traits{.sprite = sprLodgeNerd, .depth = 1};
    static constexpr double rate = 0.15;

    void create() override { image_speed = rate; }
    void animationEnd() override {
        if (randomIndex(2) == 0) {
            image_speed = 0;
            alarm[0] = 30 + random(100);
        }
    }
    void timer(int) override { image_speed = rate; }
    void draw() override { drawFigure(*this); }
};

/// A repo man who did one job too many for the Lodge. Now and then he rocks and holds his head.
struct objCobraBroken : Kind<objCobraBroken> {
    static constexpr Traits traits{.sprite = sprCobraBroken, .depth = 1};
    static constexpr double rate = 0.15;

    void create() override {
        image_speed = 0;
        alarm[0] = 1 + random(300);
    }
    void animationEnd() override {
        image_speed = 0;
        alarm[0] = 300 + random(300);
    }
    void timer(int) override { image_speed = rate; }
    void draw() override { drawFigure(*this); }
};

REGISTER_KINDS(obj50ManagerBunker, objLodgeNerd, objCobraBroken);

} // namespace palmora
