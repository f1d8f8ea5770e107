/*
 * Gives the cars their sprites, drivers and exceptions, while the order of an arrival or departure
 * comes from LevelVehicle and its Sedan and ChoiceVehicle layers. The shared code calls back into
 * a car for its model, door and character, and the overrides here run their own part before or
 * after passing control to Base. They steer an arrival through two inherited fields: `on` orders
 * the driver out, and `done` set to Over stops that order from being carried out. Floor pieces and
 * the trunk lid are separate instances, so that figures can be drawn between them and the car.
 */
#include "assets/figures.hpp"
#include "assets/vehicles.hpp"
#include "frame/globals.hpp"
#include "story/bar_writer.hpp"
#include "story/vehicles/level_vehicle.hpp"

namespace palmora {
namespace {

// A lower depth is drawn later. The default of 1 equals Sedan::underFigures, and the floor pieces
// at 2 lie below it.
constexpr Traits carBody(Sprite sprite, Sprite mask, double depth = 1) {
    return {.sprite = sprite, .mask = mask, .depth = depth, .solid = true};
}

constexpr Traits carFloor(Sprite sprite) {
    return {.sprite = sprite, .depth = 2};
}

} // namespace

// The seats, wheels and shade under each car.

struct objCopCarFloor : Kind<objCopCarFloor> {
    static constexpr Traits traits = carFloor(sprCopCarFloor);
};
struct objCobraCarFloor : Kind<objCobraCarFloor> {
    static constexpr Traits traits = carFloor(sprCobraCarFloor);
};
struct objHenchmanCarFloor : Kind<objHenchmanCarFloor> {
    static constexpr Traits traits = carFloor(sprHenchmanCarFloor);
};
struct objSonCarBottom : Kind<objSonCarBottom> {
    static constexpr Traits traits = carFloor(sprSonCarBottom);
};

/// The detective's unmarked car. Where there is work for it, a shotgun waits in the trunk.
struct objCopCar : Kind<objCopCar, Sedan> {
    static constexpr Traits traits = carBody(sprCopCar, sprCopCarMask);

    bool trunk = false; ///< The lid opens for him.
    double trunkindex = 0;
    FIELDS(trunk, trunkindex)

    Model model() const override { return {sprCopCar, sprCopCarStart, sprCopCarMask, kindOf<objCopCarFloor>}; }
    Sprite doorSprite() const override { return sprCopCarDoor; }
    objPlayer& createCharacter() override { return spawnCharacter(kindOf<objCop>); }
    Point behind(double length) const { return position() - polar(length, image_angle); }

    void setUp() override {
        // In the bar the detective comes from the scene at the counter, so nobody is let out and the floor can be
        // restarted at any time.
        if (inRoom(rmHipsterBar)) {
            // Skipping Sedan::setUp leaves `on` at Wait and the roof at its lower depth, and does
            // not centre the view.
            LevelVehicle::setUp();
            done = Arrival::Over;
        } else {
            Base::setUp();
        }
        // Asked once, at set-up: enemies that appear later do not bring a shotgun.
        trunk = exists<objEnemy>();
        if (trunk) {
            Instance& shotgun = spawn(kindOf<objShotgun>, behind(43));
            // For a car at angle 0 this lies between 90 and 100 degrees, so across the trunk and
            // slightly askew.
            shotgun.image_angle = doorSide() + random(10);
            shotgun.depth = 0;
        }
        // The lid is needed without a shotgun too, since it is then drawn shut at frame 0.
        spawn(kindOf<objCopCarTrunk>, position()).image_angle = image_angle;
    }

    void step() override {
        const objPlayer* player = first<objPlayer>();
        // Without a player the whole step is skipped, Base::step() included, so the arrival does
        // not advance either.
        if (!player)
            return;
        // The lid's frame moves half a frame a step, so it takes 12 steps from 0 to 6, and as many
        // back once he is 32 or more from the point behind the car.
        if (trunk)
            trunkindex = approach(trunkindex, distance(player->position(), behind(48)) < 32 ? 6 : 0, 0.5);
        Base::step();
    }

    void takeIn(objPlayer& player) override {
        // Boarding calls this on each step, so a writer that has begun again in the meantime is
        // stilled again.
        for (objWriterHipsterBar& writer : all<objWriterHipsterBar>())
            writer.state = objWriterHipsterBar::State::Still;
        Base::takeIn(player);
    }
};

/// The lid over the detective's shotgun.
struct objCopCarTrunk : Kind<objCopCarTrunk> {
    static constexpr Traits traits{.sprite = sprCopCarTrunk, .depth = -2};

    void draw() override {
        const objCopCar* car = first<objCopCar>();
        drawSprite(sprite_index, car ? car->trunkindex : 0, position(), look());
    }
};

/// The repo man's tow truck. He gets out once there is a mask to choose, or one has been chosen.
struct objCobraCar : Kind<objCobraCar, Sedan> {
    static constexpr Traits traits = carBody(sprCobraCar, sprCobraCarMask);

    Model model() const override { return {sprCobraCar, sprCobraCarStart, sprCobraCarMask, kindOf<objCobraCarFloor>}; }
    Sprite doorSprite() const override { return sprCobraCarDoor; }
    objPlayer& createCharacter() override { return spawnCharacter(kindOf<objPlayerCobra>); }

    void setUp() override {
        // Somebody is already in the room, so no second driver may be let out. Sedan::setUp then
        // lays the floor and returns early.
        if (exists<objPlayer>())
            done = Arrival::Over;
        Base::setUp();
    }

    void expectDriver() override {
        // With the menu present the door starts to open on the next step. Otherwise `on` stays at
        // Wait, and arrive() leaves the door alone.
        if (exists<objCobraMaskMenu>())
            on = Order::LetOut;
        else
            keepPlaceholder();
    }
};

/// The collector's station wagon. It lets the room's scenes begin before it looks for its driver.
struct objHenchmanCar : Kind<objHenchmanCar, Sedan> {
    // The mask is the tow truck's. model() has to name the same one, because depart() puts that
    // mask back after its overlap test.
    static constexpr Traits traits = carBody(sprHenchmanCar, sprCobraCarMask);

    bool init = false;
    FIELDS(init)

    Model model() const override {
        return {.parked = sprHenchmanCar,
                .starting = sprHenchmanCarStart,
                .mask = sprCobraCarMask,
                .floor = kindOf<objHenchmanCarFloor>,
                .lastStartFrame = 3};
    }
    Sprite doorSprite() const override { return sprHenchmanCarDoor; }
    objPlayer& createCharacter() override { return spawnCharacter(kindOf<objPlayerHenchman>); }

    // Replaces LevelVehicle::create(), so set-up waits two steps for the alarm. Until then `init`
    // holds back step() and draw().
    void create() override {
        image_speed = 0;
        alarm[0] = 2;
    }

    void timer(int) override {
        setUp();
        init = true;
        // Has to follow setUp(), which orders the driver out. Over cancels that order, because
        // arrive() obeys it only while `done` is Inside.
        if (global.level == rmHenchmanLevel1Floor1)
            done = Arrival::Over;
    }

    void step() override {
        if (init)
            Base::step();
    }

    void depart(objPlayer& player) override {
        // On this floor the objective alone is not enough: until he carries the bag, the door does
        // not open for him and he cannot board.
        if (!inRoom(rmHenchmanLevel1Floor1) || player.sprite_index == sprHenchmanWalkBag)
            Base::depart(player);
    }

    void draw() override {
        if (init)
            Base::draw();
    }
};

/// The son's sports car.
struct objSonCar : Kind<objSonCar, ChoiceVehicle> {
    // At -1 the body stays above the figures throughout, since ChoiceVehicle does not change the
    // depth as Sedan does.
    static constexpr Traits traits = carBody(sprSonCar, sprSonCarMask, -1);

    // In degrees, not frames: the model opens it to 75 at 5 a step, which takes 15 steps.
    double doorangle = 0;
    FIELDS(doorangle)

    Model model() const override {
        return {sprSonCar, sprSonCarStart, sprSonCarMask, kindOf<objSonCarBottom>, {75, 5, 5, 5}};
    }
    double& doorOpening() override { return doorangle; }

    objPlayer& createCharacter() override {
        objPlayer& son = spawnCharacter(kindOf<objSon>);
        // The chosen style is copied to the new character. A style other than the two below keeps
        // the sprite and ammunition he was spawned with.
        son.style = global.style;
        if (son.style == SonStyle::Sword) {
            son.sprite_index = sprSonWalkSword;
        } else if (son.style == SonStyle::TwoGuns) {
            son.sprite_index = sprSonWalkSpecial;
            son.ammo = 64;
            son.mags = 1;
        }
        return son;
    }

    void draw() override {
        constexpr Point hinge{9, -19};
        // Taken once and used for both sprites, because a second call could give another shake and
        // part the door from the body.
        const Point at = shakenPosition();
        drawSprite(sprite_index, image_index, at, look());
        drawSprite(sprSonCarDoor, image_index, at + rotated(hinge, image_angle), {.angle = image_angle - doorangle});
    }
};

REGISTER_KINDS(objCopCar, objCopCarFloor, objCopCarTrunk, objCobraCar, objCobraCarFloor, objHenchmanCar,
               objHenchmanCarFloor, objSonCar, objSonCarBottom);

} // namespace palmora
