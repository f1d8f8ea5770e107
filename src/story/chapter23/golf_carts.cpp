// The studio's golf carts. One picks the detective up off the broken set; the other brings him to the chief's office.

#include "story/chapter23/golf_carts.hpp"
#include "assets/chapter23.hpp"
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "player/death.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double walkIn = 1;

/// One step of walking, a pixel along his facing, as far as nothing solid is in the way.
void walkOn(objPlayer& cop) {
    const Point next = cop.position() + polar(walkIn, cop.dir);
    if (!cop.placeFree(next))
        return;
    cop.moveTo(next);
    cop.image_index += 0.1;
    cop.legindex += 0.15;
}

} // namespace

/// The cart that waits on the set. Its driver calls the detective over, and it drives off with him on board.
struct objGolfCart : Kind<objGolfCart> {
    static constexpr Traits traits{.sprite = sprGolfCart, .mask = sprGolfCartMask, .depth = 2, .solid = true};
    static constexpr double hailing = 96;
    static constexpr double seated = 4; ///< How near its middle he walks before he is on board.
    static constexpr double topSpeed = 4;
    static constexpr double slowedFade = 12;

    enum class State { Waiting, Talking, Free, Boarding };

    State state = State::Waiting;
    FIELDS(state)

    void create() override { image_speed = 0; }

    void step() override {
        switch (state) {
        case State::Waiting: return hail();
        case State::Talking: return waitForTalk();
        case State::Free: return waitForPassenger();
        case State::Boarding: return board();
        }
    }

    void draw() override { drawFigure(*this); }

private:
    void hail() {
        if (!isPlayerWithin(hailing, position()))
            return;
        lockPlayerFacing(position());
        scrGetMessage(*this, 0);
        state = State::Talking;
    }

    void waitForTalk() {
        scrCameraPan(*this, position());
        if (isTalking())
            return;
        releasePlayer();
        state = State::Free;
    }

    void waitForPassenger() {
        mask_index = sprite_index;
        const bool touched = isPlayerAt(*this);
        mask_index = sprGolfCartMask;
        if (!touched)
            return;
        lockPlayerFacing(position());
        solid = false; // He has to be able to climb on.
        state = State::Boarding;
    }

    void board() {
        objPlayer* cop = livingPlayer();
        if (cop && cop->visible && distance(cop->position(), position()) > seated) {
            lockPlayerFacing(position());
            walkOn(*cop);
            scrCameraPan(*this, cop->position());
            return;
        }
        if (cop)
            cop->visible = false;
        hspeed = min(hspeed + 0.1, topSpeed);
        image_index += 0.075 * hspeed;
        if (!isLeavingRoom())
            requestRoom(roomAfter(currentRoom()), musNightmare);
        slowFadeOut(slowedFade);
    }
};

/// The cart that drives onto the stage with the detective and lets him off.
struct objGolfCartDrive : Kind<objGolfCartDrive> {
    static constexpr Traits traits{.sprite = sprGolfCart, .mask = sprGolfCartMask, .depth = 2, .solid = true};
    static constexpr double braking = 0.15;
    static constexpr double stepDown = 3;

    enum class State { Driving, LettingOff, Parked };

    State state = State::Driving;
    FIELDS(state)

    void create() override {
        image_speed = 0;
        leavePlayerPlaceholder(position());
        hspeed = 4;
        scrCenterOn(position());
    }

    void step() override {
        switch (state) {
        case State::Driving: return drive();
        case State::LettingOff: return letOff();
        case State::Parked: return park();
        }
    }

    void draw() override { drawFigure(*this); }

private:
    void drive() {
        scrCameraPan(*this, position());
        image_index += 0.075 * speed;
        if (x > roomWidth() / 2)
            friction = braking;
        if (speed > 0)
            return;
        destroyAll<objPlayerDead>();
        Instance& cop = spawn(kindOf<objCop>, position());
        if (objPlayer* player = cop.as<objPlayer>()) {
            player->setControlled(false);
            player->dir = 270;
        }
        state = State::LettingOff;
    }

    void letOff() {
        objPlayer* cop = livingPlayer();
        if (!cop)
            return;
        scrCameraPan(*this, cop->position());
        mask_index = sprite_index;
        const bool aboard = overlaps(*cop, position() + Point{0, stepDown});
        mask_index = sprGolfCartMask;
        if (aboard) {
            cop->y = cop->y + 1;
            cop->image_index += 0.1;
            cop->legindex += 0.15;
            return;
        }
        cop->setControlled(true);
        state = State::Parked;
    }

    void park() {
        if (mask_index == sprite_index || isPlayerAt(*this))
            return;
        mask_index = sprite_index;
    }
};

bool isGolfCartBringingHimIn() {
    for (const objGolfCartDrive& cart : all<objGolfCartDrive>())
        if (cart.state == objGolfCartDrive::State::Driving)
            return true;
    return false;
}

REGISTER_KINDS(objGolfCart, objGolfCartDrive);

} // namespace palmora
