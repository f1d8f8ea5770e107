#pragma once

#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"

namespace palmora {

struct FrameTest : GameTest {
    static constexpr int fadeInFrames = 36;

    /// Makes the room an empty floor with a level controller, without entering it.
    static void defineFloor(Room room, std::vector<Placement> placed = {}) {
        placed.push_back({kindOf<objEffector>, {}});
        defineRoom(room, {.width = 640, .height = 480, .persistent = true, .instances = std::move(placed)});
        if (inRoom(room))
            setRoomPersistent(false);
    }

    /// Enters such a floor and waits for the fade-in.
    void enterFloor(Room room = rmLevelTest, std::vector<Placement> placed = {}) {
        defineFloor(room, std::move(placed));
        game.enter(room);
        resetRoom(room);
        game.step(fadeInFrames);
    }

    static Placement cop(Point at = {320, 240}) { return {kindOf<objCop>, at}; }
    /// An enemy who stays where he is and harms nobody.
    static Placement bystander(Point at = {600, 440}) { return {kindOf<objEnemy>, at}; }
    static objPlayer& player() { return *first<objPlayer>(); }

    static void killPlayer() {
        const Point at = player().position();
        player().destroy();
        spawn(kindOf<objPlayerDead>, at);
    }

    void dieAndPressR() {
        killPlayer();
        game.step();
        game.tap(Key::R);
    }

    /// Goes to an empty pause room, stays a while and comes back.
    void pauseAndResume() {
        defineRoom(rmPause, {});
        game.press(Key::Escape);
        ASSERT_TRUE(game.until(rmPause, 8));
        game.step(30);
        game.enter(global.lastroom);
    }

    static void set(Instance& instance, std::string_view field, const Json& value) {
        ASSERT_TRUE(Fields(instance).find(field).value().write(value));
    }

    static int population() {
        int instances = 0;
        for ([[maybe_unused]] const Instance& instance : allInstances())
            ++instances;
        return instances;
    }
};

} // namespace palmora
