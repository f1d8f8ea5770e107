#pragma once

#include "assets/figures.hpp"
#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "game/combat/combat_test.hpp"
#include "runtime/snapshot.hpp"

namespace palmora {

struct WorldTest : CombatTest {
    /// That many bullets, which reach the point in the next step.
    static void shootAt(Point target, int bullets = 1, KindId kind = kindOf<objBullet>) {
        for (int n = 0; n < bullets; ++n)
            fire(target - Point{12, 0}, 0, kind);
    }

    /// A player who faces right from the point, and is just swinging a bat.
    static objPlayer& swingFrom(Point at) {
        objPlayer& player = place(kindOf<objPlayerZebra>, sprZebraAttackBat, 0, at);
        player.aimon = false;
        player.dir = 0;
        player.image_index = 0;
        return player;
    }

    /// A field of a kind that has no header.
    static double field(Instance& instance, std::string_view name) {
        return findField(instance, name)->read().number();
    }
};

} // namespace palmora
