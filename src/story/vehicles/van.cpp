/*
 * Runs the van in two lives: objFansVanDrive brings it down the street, then replaces itself with
 * an objFansVan and a mask menu. The parked van uses image_index as its door opening, so door,
 * repair and engine share one frame counter and must not run at once. When the chainsaw character
 * gets out, a partner follows, is moved out of his way while he starts the saw, and walks back in
 * with him.
 */
#include "story/vehicles/van.hpp"

#include "assets/figures.hpp"
#include "assets/vehicles.hpp"
#include "frame/camera.hpp"
#include "story/henchman_couch.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double vanDepth = -2;
constexpr int partnerSteps = 8; ///< The last of the walk-out.

void walkPartner(objPlayerSwanGun& partner, double heading) {
    partner.dir = heading;
    partner.wait = 10;
    walkFromVehicle(partner, heading);
}

} // namespace

const Traits objFansVan::traits{.sprite = sprFansVan, .mask = sprFansVanMask, .depth = vanDepth, .solid = true};

LevelVehicle::Model objFansVan::model() const {
    return {.parked = sprFansVan,
            .starting = sprFansVanStart,
            .mask = sprFansVanMask,
            .floor = kindOf<objFansVanBottom>,
            .door = {.open = 12},
            .walkOutSteps = 19};
}

void objFansVan::setUp() {
    Base::setUp();
    if (!inRoom(rmPizzaPlace))
        return;
    // Here nobody has to choose: the bear is let out at once. In other rooms `on` is still Wait
    // after this.
    on = Order::LetOut;
    player = kindOf<objPlayerBear>;
    scrCenterOn(position());
}

void objFansVan::endRepair() {
    // Harmless to call at other times. Frame 0 matters below, because the parked van reads it as a
    // shut door.
    if (sprite_index != sprFansVanRepairHQ)
        return;
    sprite_index = sprFansVan;
    image_speed = 0;
    image_index = 0;
}

void objFansVan::step() {
    // Base::step() would treat the repair animation's frame as a door opening, so it is skipped
    // along with any movement.
    if (speed > 0 || sprite_index == sprFansVanRepairHQ) {
        mask_index = Sprite{};
        return;
    }
    Base::step();
    makeRoomForChainsaw();
}

objPlayer& objFansVan::createCharacter() {
    objPlayer& fan = spawnCharacter(player);
    fan.start = false;
    // Only this character brings a partner, who starts inactive at the same spot.
    if (player == kindOf<objPlayerSwanChainsaw>) {
        objPlayerSwanGun& partner = spawn<objPlayerSwanGun>(position());
        partner.active = false;
        partner.dir = doorSide();
        secondswan = partner;
    }
    return fan;
}

void objFansVan::walkOut() {
    Base::walkOut();
    // arrive() lowers `wait` before calling this, so the character walks for values 18 to 0 and
    // the partner only for 7 to 0. That is 38 against 16 at a pace of 2, which keeps them apart.
    if (objPlayerSwanGun* partner = secondswan.get(); partner && wait < partnerSteps)
        walkPartner(*partner, doorSide());
}

void objFansVan::finishArrival() {
    Base::finishArrival();
    mask_index = Sprite{};
}

/// While the saw is being started, the partner steps out past it.
void objFansVan::makeRoomForChainsaw() {
    objPlayerSwanGun* partner = secondswan.get();
    const objPlayer* swan = first<objPlayer>();
    if (!partner || !swan || swan->sprite_index != sprSwanStartChainsaw)
        return;
    // Positive while the swan is farther out on the door's side, measured along y. The partner
    // stops once level with him, and the heading is 55 degrees beyond straight out of the door.
    if (polar(1, doorSide()).y * (swan->y - partner->y) > 0)
        walkPartner(*partner, image_angle + 145);
}

void objFansVan::takeIn(objPlayer& character) {
    for (objPlayerSwanGun& partner : all<objPlayerSwanGun>()) {
        // Keeps the partner from being carried into the next room.
        partner.persistent = false;
        partner.moveBy(polar(2, directionTo(partner.position(), character.position())));
        partner.legindex += 0.2;
        partner.image_index += 0.1;
    }
    Base::takeIn(character);
}

void objFansVan::draw() {
    drawSprite(sprite_index, image_index, shakenPosition(), look());
    signWhileWaiting();
}

/// The van's floor, wheels and shade.
struct objFansVanBottom : Kind<objFansVanBottom> {
    static constexpr Traits traits{.sprite = sprFansVanBottomHQ, .depth = vanDepth + 3};
};

/// The van as it comes down the collector's street and brakes.
struct objFansVanDrive : Kind<objFansVanDrive> {
    static constexpr Traits traits{.sprite = sprFansVan, .depth = vanDepth};
    static constexpr double brakingX = 650;

    int wait = 20;
    FIELDS(wait)

    void create() override { image_speed = 0; }

    void step() override {
        if (!inRoom(rmFansLevel2Floor1))
            return;
        // Three pans in one step let the view catch up faster than one would.
        for (int pan = 0; pan < 3; ++pan)
            scrCameraPan(*this, {x, y + 0.3 * view.height});
        if (x < brakingX) {
            // Friction takes 0.25 off the speed each step, so a van at 8 would stop in 32. The
            // turn shrinks with the speed and ends with it.
            friction = 0.25;
            image_angle += 0.025 * speed;
        }
        if (speed <= 0 && countDown(wait))
            park();
    }

    void park() {
        for (objHenchmanCouch& henchman : all<objHenchmanCouch>()) {
            henchman.sprite_index = sprHenchmanCouch;
            henchman.image_speed = 0.15;
            henchman.wait = 30;
        }
        destroy();
        objFansVan& van = spawn<objFansVan>(position());
        van.image_angle = image_angle;
        // The floor was laid during the spawn, before the van had its angle, so it has to be
        // turned separately.
        if (Instance* floor = van.bottom.get())
            floor->image_angle = image_angle;
        spawn(kindOf<objMaskMenu>, position());
    }

    void draw() override {
        // The moving van has no floor instance, so it draws the floor itself, beneath the body.
        drawSprite(sprFansVanBottomHQ, 0, position(), look());
        drawSelf();
    }
};

REGISTER_KINDS(objFansVan, objFansVanBottom, objFansVanDrive);

} // namespace palmora
