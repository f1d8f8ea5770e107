/*
 * Plays two scenes in the player's flat by moving the frames of the player's own sprite from the
 * step handlers of the furniture. The armchair runs the shave, and the telephone runs a call whose
 * length depends on the room. Both find him by his pose through playerShowing and give him back
 * through endPose. In the telephone, talked marks the stage: 0 before he answers, then the next
 * message, then hanging up once the room's count is reached.
 */
#include "assets/cobra.hpp"
#include "assets/figures.hpp"
#include "frame/walls.hpp"
#include "player/controls.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double gestureRate = 0.15;

struct Call {
    Room room;
    int messages;
};

// A room with the telephone needs a row here. keyPressed starts a call without looking at this
// table, but step returns early when there is no row, so he would stay in the pose with active
// false.
constexpr Call calls[] = {
    {rmCobraApartment1, 6},
    {rmCobraApartment2, 4},
};

/// The player, if he is in that pose.
objPlayer* playerShowing(Sprite pose) {
    objPlayer* player = first<objPlayer>();
    return player && player->sprite_index == pose ? player : nullptr;
}

// Changing the sprite also ends the scene, since playerShowing no longer finds the pose in the
// next step.
void endPose(objPlayer& cobra) {
    cobra.sprite_index = sprCobraWalkUnarmed;
    cobra.active = true;
}

} // namespace

/// The basin that the repo man shaves at.
struct objDirtySink : Kind<objDirtySink, objFurniture> {
    static constexpr Traits traits{.sprite = sprDirtySink, .depth = 2, .solid = true};
};

/// His razor, left on the basin's rim.
struct objShaver : Kind<objShaver> {
    static constexpr Traits traits{.sprite = sprShaver, .depth = 1};
};

/// An armchair with a driver's bead cover. It also plays out the shave that opens the first apartment.
struct objArmchairBeads : Kind<objArmchairBeads, objFurniture> {
    static constexpr Traits traits{.sprite = sprArmchairBeads, .depth = 2, .solid = true};

    void create() override {
        image_index = randomIndex(5);
        image_speed = 0;
    }

    void step() override {
        constexpr double razorDown = 26.85;
        constexpr double shaved = 30;

        objPlayer* cobra = playerShowing(sprCobraShave);
        if (!cobra || !inRoom(rmCobraApartment1))
            return;
        const bool finished = playTo(*cobra, shaved, gestureRate);
        const objDirtySink* sink = first<objDirtySink>();
        // The frame stays past razorDown until the shave ends, about 21 steps at 0.15 from 26.85
        // to 30, so the exists test keeps it to one razor.
        if (sink && above(cobra->image_index, razorDown) && !exists<objShaver>())
            spawn<objShaver>(sink->position());
        if (finished)
            endPose(*cobra);
    }

    void draw() override { drawFigure(*this); }
};

/// The telephone on which the Lodge gives him his work.
struct objCobraPhone : Kind<objCobraPhone> {
    static constexpr Traits traits{.sprite = sprCobraTelephone, .depth = 1};
    static constexpr double onHook = 0, offHook = 1;

    int talked = 0; ///< The next message; 0 until he answers.
    double dir = 0;
    FIELDS(talked, dir)

    void create() override { image_speed = 0; }

    void keyPressed(Key key) override {
        objPlayer* cobra = livingPlayer();
        if (!isFireControl(key) || talked > 0 || !cobra || !isPlayerAt(*this, {0, 8}))
            return;
        // Sends message 0 and leaves talked at 1, which blocks a second answer and lets step take
        // over.
        scrGetMessage(*this, talked++);
        image_index = offHook;
        cobra->active = false;
        cobra->dir = directionTo(cobra->position(), position() - Point{5, 0});
        takePose(*cobra, sprCobraPhone);
        global.done = true;
    }

    void step() override {
        constexpr double atHisEar = 3;

        const Call* call = findRow(calls, &Call::room, currentRoom());
        objPlayer* cobra = playerShowing(sprCobraPhone);
        if (!call || !cobra || talked == 0)
            return;
        // Stops at the last message, or the arm would be raised again while hangUp lowers it.
        if (talked < call->messages)
            playTo(*cobra, atHisEar, gestureRate);
        if (talkThrough(*this, talked, call->messages))
            hangUp(*cobra);
    }

    // Called step after step once the talk is over. From frame 3 the receiver takes about twenty
    // steps to go down, and control comes back at the end.
    void hangUp(objPlayer& cobra) {
        if (above(cobra.image_index, gestureRate)) {
            cobra.image_index -= gestureRate;
        } else {
            image_index = onHook;
            endPose(cobra);
        }
    }

    void draw() override {
        drawFigure(*this);
        if (talked > 0)
            return;
        drawMarker(Way::Up, position() + Point{0, 16}, dir);
    }
};

REGISTER_KINDS(objDirtySink, objShaver, objArmchairBeads, objCobraPhone);

} // namespace palmora
