#include "frame/walls.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "world/door.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

constexpr int patience = 60; ///< Frames in which a walk through a doorway must end beyond it.
constexpr double clear = 20; ///< How far past the wall's middle he stands wholly beyond it.

struct Doorway {
    Point middle;
    bool across; ///< The wall runs left to right, so one walks through it up or down.

    Point along() const { return across ? Point{1, 0} : Point{0, 1}; }
    Point through() const { return across ? Point{0, 1} : Point{1, 0}; }
    /// How far a point lies beyond the wall, on the side that `side` names.
    double beyond(Point at, int side) const {
        const Point offset = at - middle;
        return (offset.x * through().x + offset.y * through().y) * side;
    }
};

enum class Outcome { Through, Stuck, NoStart, Interrupted };

/// Walks the player through the doorways of a room by the keys alone, as someone at the keyboard does.
struct Doorways : GameTest {
    Room room;

    std::vector<Doorway> enter(Room entered) {
        room = entered;
        reenter();
        std::vector<Doorway> found;
        for (const Instance& door : all(kindOf<objEditorDoorV>)) {
            const Box box = door.bounds();
            if (!door.solid)
                found.push_back({{(box.left + box.right) / 2, (box.top + box.bottom) / 2}, box.width() > box.height()});
        }
        return found;
    }

    void reenter() {
        game.enter(room);
        game.step(3);
    }

    /// A player alone in the room, with its doors shut, or nothing where he would not stand free or could not see his
    /// way to the front of the doorway.
    objPlayer* startAt(Point start, Point front) {
        if (currentRoom() != room)
            reenter();
        destroyAll<objEnemy, objKnockedOut, objPlayer, objConversation>();
        for (objEditorDoorV& door : all<objEditorDoorV>()) {
            door.image_angle = 0;
            door.swingspeed = 0;
        }
        auto& player = dynamic_cast<objPlayer&>(spawn(kindOf<objPlayerZebra>, start));
        scrMoveSolidOn();
        bool free = true;
        for (double part = 0; part <= 1 && free; part += 1.0 / 64)
            free = player.placeFree(start + (front - start) * part);
        scrMoveSolidOff();
        return free ? &player : nullptr;
    }

    /// Each frame he holds the keys that point at a spot beyond the doorway, as a player steers for it.
    Outcome walk(const Doorway& doorway, int side, Point start) {
        const objPlayer* player = startAt(start, doorway.middle - doorway.through() * (side * 14.0));
        if (!player)
            return Outcome::NoStart;
        const Point goal = doorway.middle + doorway.through() * (side * 30.0);
        std::vector<Key> held;
        Outcome outcome = Outcome::Stuck;
        for (int frame = 0; frame < patience; ++frame) {
            player = first<objPlayer>();
            if (currentRoom() != room || !player || !player->active) {
                outcome = Outcome::Interrupted; // The story took over.
                break;
            }
            if (doorway.beyond(player->position(), side) > clear) {
                outcome = Outcome::Through;
                break;
            }
            for (const Key key : held)
                game.release(key);
            held = keysToward(goal - player->position());
            for (const Key key : held)
                game.hold(key);
            destroyAll<objConversation>();
            game.step();
        }
        for (const Key key : held)
            game.release(key);
        if (outcome == Outcome::Interrupted) {
            // What the scene did, such as locking every door, is not left for the next walk to find.
            game.enter(rmLevelTest);
            resetRoom(room);
            reenter();
        }
        return outcome;
    }

    static std::vector<Key> keysToward(Point offset) {
        constexpr double deadZone = 4;
        std::vector<Key> keys;
        if (abs(offset.x) > deadZone)
            keys.push_back(offset.x > 0 ? Key::D : Key::A);
        if (abs(offset.y) > deadZone)
            keys.push_back(offset.y > 0 ? Key::S : Key::W);
        return keys;
    }
};

// Straight at it from up to 12 pixels off its middle, and steering for it from 32 pixels to one side, from either side
// of every door of act one: each walk gets through at the first try.
TEST_F(Doorways, ThePlayerWalksThroughEveryDoorOfActOneAtTheFirstTry) {
    struct Approach {
        double aside, out;
    };
    constexpr Approach approaches[] = {{-12, 36}, {0, 36}, {12, 36}, {-32, 40}, {32, 40}};
    int walks = 0;
    std::string stuck;
    for (std::size_t number = 0; number < catalog::roomNames().size(); ++number) {
        const Room each{static_cast<std::int16_t>(number)};
        const RoomLayout* layout = layoutOf(each);
        if (!layout || layout->source.find("/chapter") == std::string::npos)
            continue;
        for (const Doorway& doorway : enter(each))
            for (const int side : {-1, 1})
                for (const Approach approach : approaches) {
                    const Point start =
                        doorway.middle + doorway.along() * approach.aside - doorway.through() * (side * approach.out);
                    const Outcome outcome = walk(doorway, side, start);
                    walks += outcome == Outcome::Through || outcome == Outcome::Stuck;
                    if (outcome == Outcome::Stuck)
                        stuck +=
                            fmt::format("\n{}: from {}, {} through the doorway at {}, {}", catalog::roomNames()[number],
                                        start.x, start.y, doorway.middle.x, doorway.middle.y);
                }
    }
    EXPECT_GT(walks, 1000);
    EXPECT_EQ(stuck, "");
}

} // namespace
} // namespace palmora
