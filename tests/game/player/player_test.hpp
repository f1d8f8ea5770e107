#pragma once

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "combat/weapon.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"

namespace palmora {

/// An empty floor, played with the mouse.
struct PlayerTest : ArenaTest {
    static constexpr Point centre{320, 240};

    /// Starts the floor afresh with that character in its middle, aiming right.
    objPlayer& play(KindId character, Sprite holding = {}, int ammo = 0, Room room = rmLevelTest) {
        game.arena(640, 480, room);
        auto& player = dynamic_cast<objPlayer&>(spawn(character, centre));
        if (holding) {
            player.sprite_index = holding;
            player.ammo = ammo;
        }
        view.x = centre.x - view.width / 2;
        view.y = centre.y - view.height / 2;
        aimAt(centre + Point{200, 0});
        return player;
    }

    /// Keeps the pointer on the spot until the view has come to rest.
    void aimAt(Point spot) {
        for (int i = 0; i < 60; ++i) {
            game.pointAt(spot);
            game.step();
        }
    }

    /// Someone to punch, who does nothing.
    static Instance& bystander(Point at = {40, 40}) { return spawn(kindOf<objEGang>, at); }

    /// A bullet that touches the middle of the floor in the next frame.
    static Instance& incomingBullet() { return launchFacing(kindOf<objEBullet>, centre - Point{4, 0}, 0, 4); }

    /// An upright piece of wall from 16 pixels above the middle to 16 below.
    static void wallAt(double left) { spawn(kindOf<objEditorWallV>, {left, centre.y - 16}); }

    /// The frames that pass until the figure shows that sprite.
    int framesUntil(const Instance& figure, Sprite sprite) {
        int frames = 0;
        for (; figure.sprite_index != sprite && frames < 1000; ++frames)
            game.step();
        return frames;
    }
};

} // namespace palmora
