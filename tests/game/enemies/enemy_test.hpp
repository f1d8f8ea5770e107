#pragma once

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "enemies/enemy.hpp"
#include "game/game_test.hpp"
#include "player/death.hpp"

namespace palmora {

/// An empty floor, with short ways to fill it.
struct EnemyTest : ArenaTest {
    static constexpr Point post{200, 240};

    static objEnemy& enemy(KindId kind, Point at = post, Sprite holding = {}) {
        objEnemy& made = *spawn(kind, at).as<objEnemy>();
        if (holding)
            made.sprite_index = holding;
        return made;
    }
    template <class T>
    static objEnemy& enemy(Point at = post, Sprite holding = {}) {
        return enemy(kindOf<T>, at, holding);
    }

    /// One who stands still, and whom bullets only ever wound.
    static objPlayer& player(Point at, KindId kind = kindOf<objCop>) {
        objPlayer& made = *spawn(kind, at).as<objPlayer>();
        made.energie = 1'000'000;
        return made;
    }

    /// An instance of the kind that fills the box.
    static Instance& obstacle(KindId kind, const Box& box) {
        Instance& made = spawn(kind, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        made.mask_index = sprMask;
        made.image_xscale = box.width() / spriteInfo(sprMask).box.width();
        made.image_yscale = box.height() / spriteInfo(sprMask).box.height();
        return made;
    }
    /// Eight pixels thick, across the line that leads east from the post.
    template <class T>
    static Instance& screen(double x, double halfLength = 48) {
        return obstacle(kindOf<T>, {x, post.y - halfLength, x + 8, post.y + halfLength});
    }

    /// That many player bullets, flying east, which touch him in the next step.
    static void shoot(const Instance& target, int bullets = 1, double speed = 12) {
        for (int i = 0; i < bullets; ++i)
            spawn(kindOf<objBullet>, target.position() - Point{speed, 0}).speed = speed;
    }

    template <class T>
    bool untilThereIs(int maxFrames) {
        return game.stepUntil([] { return exists<T>(); }, maxFrames);
    }
    bool untilAlert(const objEnemy& one, Alert state, int maxFrames) {
        return game.stepUntil([&] { return one.alert == state; }, maxFrames);
    }
};

} // namespace palmora
