#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "player/character.hpp"

namespace palmora {

/// The mob's tired enforcer. He opens his one job by cocking a silenced pistol, and leaves it with a heavy bag.
struct objPlayerHenchman : Kind<objPlayerHenchman, Character> {
    static constexpr Traits traits = showing(sprHenchmanWalkUnarmed);

    Nature nature() const override { return {.legs = sprEMafiaLegs, .marchesOnTheSpot = true}; }
    double walkingCap() const override { return sprite_index == sprHenchmanWalkBag ? 2.25 : Base::walkingCap(); }

    void create() override {
        Base::create();
        ammo = 12;
        wait = 60;
        if (inRoom(rmHenchmanHomeFloor1))
            sprite_index = sprHenchmanWalkBag;
    }

    /// The arrival timer is left to whatever brought him here.
    void roomStart() override {
        scrCenterOn(position());
        if (global.cocked || global.paused || !inRoom(rmHenchmanLevel1Floor1))
            return;
        global.cocked = true;
        dir = 270;
        pose(sprHenchmanCockGun);
        setControlled(false);
    }

    void step() override {
        if (sprite_index == sprHenchmanCockGun)
            cockGun();
        else
            Base::step();
    }

    void cockGun() {
        if (wait > 0) {
            --wait;
        } else if (!playTo(25, 0.125)) {
            pose(sprHenchmanWalkSilencer);
            setControlled(true);
            scrSaveFloor();
        }
    }
};

REGISTER_KINDS(objPlayerHenchman);

} // namespace palmora
