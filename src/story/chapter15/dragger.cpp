#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/songs.hpp"
#include "enemies/walking.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/death.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The end of the repo man: shot on the lab's top floor, he is hauled off by the nearest iceman while the view drifts
// away up the room and the score screen's song swells in the dark.

namespace palmora {
namespace {

/// Where the body is hauled to. The room keeps this spot free.
constexpr Point dragGoal{576, 208};
constexpr double bodyLength = 30;
constexpr double grabbed = 11;
constexpr double reachRate = 0.2;
constexpr double turnRate = 10;
constexpr double maxScroll = 4;
constexpr double scrollGain = 0.025;
constexpr double fadeStretch = 14.5; ///< Of the 15 a fade-out takes in a step.

} // namespace

/// The iceman who drags the wounded repo man away. The body of a cobra shot on the lab's top floor makes him.
struct objCobraEnemy : Kind<objCobraEnemy, Actor> {
    static constexpr Traits traits{.sprite = sprEMafiaWalkUnarmed, .mask = sprMask, .depth = -1};

    enum class State { Reaching = 0, SetOff = 1, Dragging = 2 };

    State state = State::Reaching;
    int wait = 150; ///< Steps of dragging before the fade; -1 once it has begun.
    double camspeed = 0;
    double vol = 0;
    FIELDS(state, wait, camspeed, vol)

    void create() override { image_speed = 0; }

    void step() override {
        const double pace = onPath() ? path_speed : 0;
        legindex += pace * 0.2;
        if (sprite_index == sprEMafiaWalkUnarmed)
            image_index += pace * 0.2;
        moveCamera();
        switch (state) {
        case State::Reaching: reach(); break;
        case State::SetOff: setOff(); break;
        case State::Dragging: drag(); break;
        }
    }

    void moveCamera() {
        if (wait > 0) {
            scrCameraPan(*this, position());
            return;
        }
        camspeed = min(camspeed + scrollGain, maxScroll);
        view.y -= camspeed;
        if (const objEffector* controller = effector())
            scrSongVolume(clamp(1 - controller->amount / objEffector::fullPicture, 0.0, 1.0));
    }

    void reach() {
        if (onPath() && path_position >= 1)
            endPath();
        if (onPath()) {
            sprite_index = sprEMafiaWalkUnarmed;
            dir = direction;
            return;
        }
        sprite_index = sprEMafiaDrag;
        if (const objPlayerDead* body = first<objPlayerDead>())
            dir = scrRotate(dir, directionTo(position(), body->position()), turnRate);
        if (playTo(*this, grabbed, reachRate))
            state = State::SetOff;
    }

    void setOff() {
        scrDragToExact(*this, dragGoal);
        state = State::Dragging;
    }

    void drag() {
        if (wait > 0) {
            if (--wait == 0)
                fadeToTheScore();
        } else {
            slowFadeOut(fadeStretch);
        }
        objPlayerDead* body = first<objPlayerDead>();
        if (!body)
            return;
        dir = directionTo(position(), body->position());
        body->image_angle = directionTo(body->position(), position()) - 180;
        body->moveTo(position() + polar(bodyLength, dir));
    }

    void fadeToTheScore() {
        requestRoom(rmScore);
        scrPlaySong(musScoreScreen); // What the score screen plays after most levels.
        scrSongVolume(0);
        global.level = rmCamp3Night;
        wait = -1;
    }

    void hitWall(Instance&) { bounce(); }
    static void collisions(Collisions<objCobraEnemy>& on) { on.touching<objWall>(&objCobraEnemy::hitWall); }

    void draw() override {
        Look body = look();
        body.angle = dir;
        Look legs = body;
        drawSprite(sprEMafiaLegs, legindex, position() + Point{1, 1}, legs.shadow());
        drawSprite(sprite_index, image_index, position() + Point{1, 1}, body.shadow());
        drawSprite(sprEMafiaLegs, legindex, position(), legs);
        drawSprite(sprite_index, image_index, position(), body);
    }
};

REGISTER_KINDS(objCobraEnemy);

} // namespace palmora
