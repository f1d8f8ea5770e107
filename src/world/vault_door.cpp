#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "world/door.hpp"

namespace palmora {

/// A slab of steel that stands up from its hinge. It opens only to the left, by inches, and stays where it is left.
struct objVaultDoor : Kind<objVaultDoor, objEditorDoorV> {
    void create() override {
        Base::create();
        sprite_index = sprVaultDoor;
    }

    void step() override {
        if (isHeldByEnemy() || swingspeed == 0)
            return;
        swingBetween(0, stop);
        if (abs(swingspeed) < 0.25 && image_angle < 1) {
            swingspeed = 0;
            image_angle = 0;
        }
        slowBy(0.15);
    }

    void heavedByPlayer(Instance& player) {
        if (!canBePushed())
            return;
        swinger = Swinger::Player;
        if (!swingsHard())
            swingspeed =
                isLeftOf(player, player.y > y ? position() : position() + polar(50, image_angle + 90)) ? -1 : 1;
    }

    void flungByFigure(Instance& figure) {
        if (!canBePushed() || swingsHard())
            return;
        swinger = Swinger::Other;
        if (abs(swingspeed) < 2)
            sound_play(sndDoorOpen);
        swingspeed = -8 * senseFor(figure);
    }

    static void collisions(Collisions<objVaultDoor>& on) {
        on.touching<objPlayer>(&objVaultDoor::heavedByPlayer);
        on.touching<objNPC>(&objVaultDoor::flungByFigure);
    }

private:
    static bool isLeftOf(const Instance& pusher, Point point) { return pusher.x < point.x; }
    bool isBesideLeaf(const Instance& pusher) const { return pusher.y < y && pusher.x != x; }

    int senseFor(const Instance& pusher) const {
        return isLeftOf(pusher, isBesideLeaf(pusher) ? position() : position() + polar(32, image_angle + 270)) ? -1 : 1;
    }

    /// Lets the enemies who touch it push. One who leans on the leaf keeps it from turning.
    bool isHeldByEnemy() {
        if (!canBePushed() || swingsHard())
            return false;
        for (const Instance* enemy : allMeeting(kindOf<objEnemy>, position())) {
            if (!pushesDoors(*enemy))
                continue;
            swinger = Swinger::Other;
            swingspeed = senseFor(*enemy);
            if (isBesideLeaf(*enemy))
                return true;
        }
        return false;
    }
};

REGISTER_KINDS(objVaultDoor);

} // namespace palmora
