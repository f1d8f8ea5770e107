// The cab that waits for Rooke outside the court and the casino.

#include "assets/chapter5.hpp"
#include "assets/sounds.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "player/player.hpp"
#include "runtime/snapshot.hpp"
#include "story/vehicle.hpp"

namespace palmora {

/// The cab's seats and the dark under it.
struct objTaxiFloor : Kind<objTaxiFloor> {
    static constexpr Traits traits{.sprite = sprTaxiFloor, .depth = 2};
};

/// A cab with its engine ticking over. It only ever takes Rooke away: once his business in the room is done, its rear
/// door opens as he comes near, and he is driven to the next place. Nobody is let out of it, so its arrival is over
/// from the start and the floor can always be restarted.
struct objTaxi : Kind<objTaxi, objCar> {
    static constexpr Traits traits{.sprite = sprTaxi, .mask = sprTaxiMask, .depth = 1, .solid = true};
    static constexpr double doorOpen = 6;
    static constexpr double welcomeDistance = 80;
    static constexpr double seatDistance = 24;
    static constexpr double seatBehind = 23;
    static constexpr double pullPace = 2;

    double doorindex = 0;
    int start = 30;
    bool enter = false;
    FIELDS(doorindex, start, enter)

    void create() override {
        done = Arrival::Over;
        image_speed = 0;
        if (!isRestoring())
            spawn(kindOf<objTaxiFloor>, position()).image_angle = image_angle;
    }

    void step() override {
        objPlayer* player = first<objPlayer>();
        if (!global.done || !player)
            return;
        workDoor(*player);
        mask_index = sprTaxi;
        if (enter || overlaps(*player))
            takeIn(*player);
        mask_index = sprTaxiMask;
    }

    void draw() override {
        drawShadow();
        drawSelf();
        const double a = image_angle;
        const Point hinge = position() + Point{-13 * dcos(a) + 22 * dcos(a + 90), 13 * dsin(a) - 22 * dsin(a + 90)};
        drawSprite(sprTaxiDoor, 0, hinge, {.angle = a - 10 * doorindex});
    }

private:
    void workDoor(const objPlayer& player) {
        const Point handle{x + 6 * dcos(image_angle), y};
        if (player.visible && distance(player.position(), handle) < welcomeDistance && !enter) {
            if (doorindex == 0)
                sound_play(sndCarOpen);
            doorindex = min(doorindex + 0.5, doorOpen);
        } else if (above(doorindex, 0.25)) {
            doorindex -= 0.25;
        } else if (doorindex > 0) {
            doorindex = 0;
            sound_play(sndCarClose);
        }
    }

    void takeIn(objPlayer& player) {
        enter = true;
        solid = false;
        depth = -1;
        player.active = false;
        const Point seat{x - seatBehind * dcos(image_angle), y + seatBehind * dsin(image_angle)};
        if (distance(player.position(), position()) > seatDistance) {
            player.moveBy(polar(pullPace, directionTo(player.position(), seat)));
            return;
        }
        player.visible = false;
        image_index = min(image_index + 0.25, 5.0);
        if (start > 0)
            --start;
        if (start == 0)
            drive();
    }

    static void drive() {
        requestRoom(scrGetNextRoom());
        if (objEffector* controller = effector()) {
            controller->newsong = true;
            controller->song = scrGetSong();
        }
    }
};

REGISTER_KINDS(objTaxi, objTaxiFloor);

} // namespace palmora
