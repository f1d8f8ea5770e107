#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "frame/camera.hpp"
#include "frame/exits.hpp"
#include "frame/geometry.hpp"
#include "frame/way_on.hpp"

namespace palmora {

/// A cabin that walks the player to his place, shuts and takes him to another floor.
struct Lift : Extends<Lift, Exit> {
    bool wait = false; ///< He has been in it since he arrived or fled there; it stays until he has stepped out.
    FIELDS(wait)

    /// The living player, if he stands on the cabin's floor.
    virtual objPlayer* passenger() = 0;

    void roomStart() override {
        const objPlayer* player = passenger();
        wait = player != nullptr;
        if (player)
            scrCenterOn(player->position());
    }

    /// Answers whether he still had to walk.
    static bool walkToPlace(objPlayer& player, Point place) {
        constexpr double pace = 2;
        const auto stride = [](double gap) { return abs(gap) > pace ? pace * sign(gap) : 0; };
        const Point step{stride(place.x - player.x), stride(place.y - player.y)};
        if (step == Point{})
            return false;
        player.moveBy(step);
        player.image_index += 0.15;
        player.legindex += 0.25;
        return true;
    }
};

/// A lift with sliding doors, which open once the floor is clear. Its sprite, walls and doors, is what blocks.
struct DoorLift : Extends<DoorLift, Lift> {
    static constexpr Traits traits{.sprite = sprElevatorDown, .depth = 1, .solid = true};
    static constexpr double fullyOpen = 14;
    static constexpr double doorSpeed = 0.25;

    int floorindex = 4;
    double dir = 0; ///< The arrow's bobbing.
    FIELDS(floorindex, dir)

    virtual Sprite arrow() const = 0;

    void create() override {
        image_speed = 0;
        if (inRoom(rmCobraApartment1, rmCobraApartmentExit1))
            floorindex = 2;
        else if (inRoom(rmNewsPaperFloor1, rmNewsPaperFloor2, rmNewsPaperFloor3))
            floorindex = 6;
    }

    objPlayer* passenger() override {
        objPlayer* player = livingPlayer();
        const Shape floor(spriteInfo(sprElevatorFloor), &image_index, position(), {image_xscale, image_yscale},
                          image_angle);
        return player && floor.overlaps(player->shape()) ? player : nullptr;
    }

    void step() override {
        if (inRoom(rmPowerPlantBuilding3) && playerSprite() != sprZazedWalkJacket)
            return;
        objPlayer* player = passenger();
        const bool outOfService = enemiesRemain() || !destination();
        wait = player && (wait || outOfService);
        if (player && !wait)
            board(*player);
        else if (player || !outOfService)
            image_index = approach(image_index, fullyOpen, doorSpeed);
        else
            shutUnlessBlocked();
    }

    /// Doors that closed on someone in the doorway would hold him fast.
    void shutUnlessBlocked() {
        const double before = image_index;
        image_index = approach(image_index, 0, doorSpeed);
        if (meets<objPlayer>(position()))
            image_index = before;
    }

    void board(objPlayer& player) {
        player.endRoll();
        player.active = false;
        const bool shut = image_index <= 0;
        image_index = approach(image_index, 0, doorSpeed);
        if (walkToPlace(player, position() + polar(36, image_angle - 45)))
            return;
        player.legindex = 0;
        if (shut) {
            player.alarm[objPlayer::arrivalTimer] = 25;
            depart(player);
        }
    }

    void draw() override {
        drawSprite(sprElevatorFloor, floorindex, position(), look());
        drawShadow();
        drawSelf();
        {
            const Blending darken(Blend::Subtract);
            drawSprite(sprElevatorShadow, 0, position(),
                       {image_xscale, image_yscale, image_angle, colours::grey, image_alpha});
        }
        if (enemiesRemain() || image_index <= 13.5)
            return;
        const Point bob{2 * dcos(image_angle - 90) * dcos(dir), 2 * dsin(image_angle - 90) * dsin(dir)};
        const Point arrowAt = position() + rotated({36, 36}, image_angle);
        drawSprite(arrow(), static_cast<int>(Way::Up), arrowAt + bob, {.angle = image_angle});
        signWayOn(*this, arrowAt, dir);
        dir += 4;
    }
};

/// The usual lift. It comes to life two steps late, when the room has set it up.
struct objElevator : Kind<objElevator, DoorLift> {
    bool init = false;
    FIELDS(init)

    Sprite arrow() const override { return sprArrow; }

    void create() override {
        Base::create();
        alarm[0] = 2;
    }
    void timer(int) override { init = true; }
    void step() override {
        if (init)
            Base::step();
    }
    void draw() override {
        if (init)
            Base::draw();
    }
};

/// Its twin, which works at once and always leads to a named room.
struct objEditorElevator : Kind<objEditorElevator, DoorLift> {
    Sprite arrow() const override { return sprGoArrow; }
    bool countsFloors() const override { return false; }
};

/// The goods lift's floor plate.
struct objBigElevatorFloor : Kind<objBigElevatorFloor> {
    static constexpr Traits traits{.sprite = sprBigElevatorFloor, .depth = 30};

    void create() override {
        image_index = 1;
        image_speed = 0;
    }
};

/// The goods lift's cage.
struct objBigElevatorMask : Kind<objBigElevatorMask> {
    static constexpr Traits traits{.sprite = sprBigElevatorCage, .depth = -3, .solid = true};
};

/// A goods lift behind a folding lattice gate. It does nothing at all while enemies live.
struct objBigElevator : Kind<objBigElevator, Lift> {
    static constexpr Traits traits{.sprite = sprBigElevatorGate, .depth = -4, .solid = true};
    static constexpr double gateShut = 35;
    static constexpr double gateOpen = 90;
    static constexpr int segments = 15;
    static constexpr Point standPoint{48, 32};

    bool open = false;
    double dir = gateShut; ///< The angle of the gate's bars.
    Ref<> myfloor;
    FIELDS(open, dir, myfloor)

    bool countsFloors() const override { return false; }

    void create() override {
        spawn(kindOf<objBigElevatorMask>, position());
        myfloor = spawn(kindOf<objBigElevatorFloor>, position());
    }

    objPlayer* passenger() override {
        objPlayer* player = livingPlayer();
        const Instance* plate = myfloor.get();
        return player && plate && plate->overlaps(*player) ? player : nullptr;
    }

    void step() override {
        if (enemiesRemain())
            return;
        objPlayer* player = passenger();
        wait = player && (wait || !destination());
        open = !player || wait;
        if (!open) {
            board(*player);
        } else if (player) {
            player->setControlled(true);
            player->persistent = false;
        }
    }

    void board(objPlayer& player) {
        const Point place = position() + standPoint;
        player.setControlled(false);
        player.dir = scrRotate(player.dir, directionTo(player.position(), place), 10);
        if (!walkToPlace(player, place) && dir <= gateShut)
            depart(player);
    }

    void draw() override {
        drawLattice(sprElevatorDoorSegment);
        drawLattice(sprElevatorDoorSegmentGrey);
        const double length = hingeOf(segments) + knuckleOffset();
        drawSprite(sprElevatorLock, 1, {x + length, y});
        image_xscale = length / 96;
        dir = approach(dir, open ? gateOpen : gateShut, 1);
    }

    double hingeOf(int segment) const { return 2 * segment - 1 + 5 * segment * dcos(dir); }
    double knuckleOffset() const { return 3.5 * dcos(dir) * dcos(dir); }

    void drawLattice(Sprite bar) const {
        const Point rise{0, 5 * dsin(dir)};
        for (int segment = 0; segment < segments; ++segment) {
            const Point hinge{x + hingeOf(segment), y};
            const Point knuckle = hinge + Point{knuckleOffset(), 0};
            drawSprite(bar, 1, hinge, {.angle = dir});
            drawSprite(bar, 0, hinge, {.angle = -dir});
            drawSprite(bar, 0, knuckle - rise, {.angle = -dir});
            drawSprite(bar, 1, knuckle + rise, {.angle = dir});
        }
    }
};

REGISTER_KINDS(objElevator, objEditorElevator, objBigElevator, objBigElevatorFloor, objBigElevatorMask);

} // namespace palmora
