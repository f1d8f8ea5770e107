#pragma once

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/knocked_out.hpp"
#include "combat/launch.hpp"
#include "enemies/corpse.hpp"
#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"

namespace palmora {

struct CombatTest : ArenaTest {
    static constexpr Point centre{320, 240};

    static objPlayer& place(KindId character, Sprite holding = {}, int ammo = 0, Point at = centre) {
        auto& player = dynamic_cast<objPlayer&>(spawn(character, at));
        if (holding)
            player.sprite_index = holding;
        player.ammo = ammo;
        return player;
    }

    /// A body at rest, with its head to the right.
    static objKnockedOut& lay(Sprite family, Point at = centre) {
        objKnockedOut& body = spawn<objKnockedOut>(at);
        body.sprite_index = family;
        body.image_angle = -180;
        body.enemyx = at.x;
        body.enemyy = at.y;
        return body;
    }

    static objEnemy& enemy(KindId kind, Point at = centre) { return dynamic_cast<objEnemy&>(spawn(kind, at)); }

    /// An upright piece of wall across the middle of the floor.
    static void wallAt(double left) { spawn(kindOf<objEditorWallV>, {left, centre.y - 16}); }

    static Instance& fire(Point from, double direction = 0, KindId bullet = kindOf<objBullet>) {
        return launchFacing(bullet, from, direction, 12);
    }

    /// Presses the key again and again until the running move is over, and answers whether it came to an end.
    bool playOut(Key key = Key::Z) {
        for (int frame = 0; frame < 1200 && exists<objKill>(); ++frame)
            frame % 2 ? game.step() : game.tap(key);
        return !exists<objKill>();
    }

    /// One press, and time for its blow to be over.
    void strikeOnce() {
        game.tap(Key::Z);
        game.step(20);
    }

    /// For the story's kinds, which these tests do not otherwise need.
    bool wasCreated(KindId kind) const { return isWritten(kind) ? exists(kind) : game.logged(nameOf(kind)); }

    static int roomKills() { return effector()->roomkills; }
};

} // namespace palmora
