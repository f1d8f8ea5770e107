#pragma once

#include "catalog/catalog.hpp"
#include "frame/actor.hpp"

namespace palmora {

/// The fans at the foot of the tower. A long talk on the forecourt; the second swan burns through the lock of the
/// sliding doors; the others split up; and the bear, who is the player, draws his two machine guns and is let go.
struct objDeathWishFloor1 : Kind<objDeathWishFloor1> {
    static constexpr int doorTalkFrom = 7; ///< From this message on, the doors are forced between messages.
    static constexpr int swansLeave = 9;   ///< While message 8 is on screen.
    static constexpr int zebraLeaves = 10; ///< While message 9 is on screen.
    static constexpr int lastAsked = 12;   ///< Message 11 has been asked.
    static constexpr int free = 13;

    int state = 0; ///< The next message; then the numbers above.
    int wait = 60; ///< Steps of the opening freeze.
    FIELDS(state, wait)

    void create() override;
    void step() override;

private:
    void holdTheBear();
    void forceTheDoors();
    void sendOff();
    void drawWeapons();
};

/// One of the fans who walks off into the building along the grid. At the end of his path he stops and faces his way.
struct BreakInWalker : Extends<BreakInWalker, Actor> {
    void step() override;
    void draw() override;
};

struct objSwan1DeathWish : Kind<objSwan1DeathWish, BreakInWalker> {
    static const Traits traits;
};
struct objSwan2BreakIn : Kind<objSwan2BreakIn, BreakInWalker> {
    static const Traits traits;
    void create() override { image_speed = 0.1; }
};
struct objTigerDeathWish : Kind<objTigerDeathWish, BreakInWalker> {
    static const Traits traits;
};
struct objZebraDeathWish : Kind<objZebraDeathWish, BreakInWalker> {
    static const Traits traits;
};

/// The bear standing with his guns out, where the room puts him.
struct objBearDeathWish : Kind<objBearDeathWish> {
    static const Traits traits;
    void create() override;
};

/// A pair of sliding glass doors with the power cut. They stand shut until a scene forces them; frame 9 is open.
struct objLockedSlidingDoors : Kind<objLockedSlidingDoors> {
    static const Traits traits;
    static constexpr double open = 9;
    void create() override { image_speed = 0; }
    void draw() override;
};

} // namespace palmora
