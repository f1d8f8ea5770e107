// The casino's front door: a doorman behind a velvet rope, a punch that goes too far, and first aid.

#include "assets/chapter5.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/execution.hpp"
#include "combat/melee.hpp"
#include "frame/checkpoint.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

namespace palmora {
namespace {

constexpr double markerHeight = 24;

/// The door's arrows keep no phase of their own: they bob with the frame count.
void pointAt(Way way, Point at) {
    double phase = 4 * global.dir;
    drawMarkerInSight(way, at, phase, 0);
}

} // namespace

/// The velvet rope on its brass posts. Rooke is stopped as soon as he steps up to it.
struct objCasinoEntranceRibbons : Kind<objCasinoEntranceRibbons> {
    static constexpr Traits traits{.sprite = sprCasinoEntranceRibbons, .depth = 3};
};

/// The doorman. He turns Rooke away, and after that only watches him, until Rooke hits him.
struct objCasinoGuard : Kind<objCasinoGuard> {
    static constexpr Traits traits{.sprite = sprCasinoGuard, .solid = true};
    enum class State { Waiting, Reply = 1, Warning = 2, LastMessage = 3, Free = 4, Falling = 5 };
    static constexpr double gesture = 0.15;
    static constexpr double ropeWidth = 96;
    static constexpr double reachBelow = 48;
    static constexpr double turning = 10;

    State state = State::Waiting;
    FIELDS(state)

    void create() override {
        image_speed = 0;
        alarm[0] = 100 + random(60);
    }

    void timer(int) override {
        if (sprite_index == sprEMafiaGetUp)
            return;
        alarm[0] = 100 + random(60);
        if (!isTalking())
            image_speed = gesture;
    }

    void animationEnd() override { image_speed = 0; }

    void step() override {
        objPlayer* writer = livingPlayer();
        if (!writer)
            return;
        switch (state) {
        case State::Waiting: return stopAtRope(*writer);
        case State::Reply:
        case State::Warning: return talk(*writer);
        case State::LastMessage: return letGo(*writer);
        case State::Free: return watch(*writer);
        case State::Falling: return fall(*writer);
        }
    }

    /// Once he has turned Rooke away, an arrow over him: the way in is through him.
    void draw() override {
        drawFigure(*this);
        if (state == State::Free && isPlayerFreeToWalk())
            pointAt(Way::Down, position() - Point{0, markerHeight});
    }

private:
    void stopAtRope(objPlayer& writer) {
        const objCasinoEntranceRibbons* rope = first<objCasinoEntranceRibbons>();
        if (!rope || writer.x <= rope->x || writer.x >= rope->x + ropeWidth || writer.y >= y + reachBelow)
            return;
        lockPlayer();
        scrGetMessage(*this, 0);
        state = State::Reply;
    }

    void talk(objPlayer& writer) {
        image_angle = wrap(scrRotate(image_angle, directionTo(position(), writer.position()), turning), 360);
        writer.dir = wrap(scrRotate(writer.dir, directionTo(writer.position(), position()), turning), 360);
        if (isTalking())
            return;
        scrGetMessage(*this, static_cast<int>(state));
        state = State(static_cast<int>(state) + 1);
    }

    void letGo(objPlayer&) {
        if (isTalking())
            return;
        releasePlayer();
        state = State::Free;
    }

    void watch(objPlayer& writer) {
        const double toWriter = directionTo(position(), writer.position());
        image_angle = wrap(scrRotate(image_angle, toWriter, turning), 360);
        if (!scrIsAttacking(writer.sprite_index) || !overlaps(writer, position() - polar(12, writer.dir)))
            return;
        const double away = directionTo(writer.position(), position());
        takePose(*this, sprEMafiaGetUp);
        image_index = 1;
        setMotion(away, 1.5);
        friction = 0.1;
        image_angle = away - 180;
        depth = 1;
        solid = false;
        sound_play(sndPunch);
        state = State::Falling;
    }

    void fall(objPlayer& writer) {
        if (!placeFree(position() + velocity()))
            speed = 0;
        if (speed == 0 && overlaps(writer))
            executeCasinoGuard(writer, *this);
    }
};

/// Left by the first aid. Once Rooke is out on the floor, he shouts for an ambulance, and the doors give. Until he is,
/// an arrow at the edge of the floor points him in.
struct objAskForHelp : Kind<objAskForHelp> {
    enum class State { Waiting, Yelling, Done };
    static constexpr Box floor{.left = 240,
                               .top = -beyond,
                               .right = 576,
                               .bottom = 544}; ///< Where he has to be; his y only has to be above 544.
    static constexpr double holding = 5, lastYellFrame = 4, yellEnd = 9;
    static constexpr double pace = 0.1;

    State state = State::Waiting;
    FIELDS(state)

    void step() override {
        objPlayer* writer = livingPlayer();
        if (!writer)
            return;
        if (state == State::Waiting && isPlayerInside(floor)) {
            lockPlayer();
            takePose(*writer, sprWriterYell);
            scrGetMessage(*this, 3);
            state = State::Yelling;
        } else if (state == State::Yelling) {
            yell(*writer);
        }
    }

    void draw() override {
        if (state == State::Waiting && isPlayerFreeToWalk())
            pointAt(Way::Up, onToTheFloor);
    }

private:
    static constexpr Point onToTheFloor{(floor.left + floor.right) / 2, floor.bottom + 16};

    void yell(objPlayer& writer) {
        if (isTalking()) {
            writer.dir = wrap(scrRotate(writer.dir, 90, 10), 360);
            writer.image_index += pace;
            if (!below(writer.image_index, holding))
                writer.image_index = lastYellFrame;
        } else if (playTo(writer, yellEnd, pace)) {
            releasePlayer();
            takePose(writer, sprWriterWalkUnarmed);
            for (objEditorDoorV& door : all<objEditorDoorV>())
                door.solid = false;
            state = State::Done;
            destroy();
            scrSaveFloor();
        }
    }
};

REGISTER_KINDS(objCasinoEntranceRibbons, objCasinoGuard, objAskForHelp);

} // namespace palmora
