#pragma once

#include "assets/player.hpp"
#include "frame/actor.hpp"

namespace palmora {

/// An enemy on the floor, or slumped against a wall, who gets up again unless he is finished off. He still counts as
/// alive. His sprite names his family for every later rule.
struct objKnockedOut : Kind<objKnockedOut> {
    static constexpr Traits traits{.mask = sprMask, .depth = 3};

    double enemyx = 0, enemyy = 0; ///< Where he fell, and rises if his own spot is blocked.
    KindId original;               ///< What he was, for a kind that has no family to rise as.
    FIELDS(enemyx, enemyy, original)

    void create() override;
    void timer(int) override;
    void step() override;
    void animationEnd() override { scrKnockedOutGetUp(); }
    void draw() override;

    Point fallenAt() const { return {enemyx, enemyy}; }
    void scrKnockedOutGetUp();

    void shot();
    static void collisions(Collisions<objKnockedOut>& on) { on.touching<objBullet>(&objKnockedOut::shot); }

private:
    bool dieIfSwungAt();
    void slide();
    void backOut();
    void tryToLean();
};

/// Knocks the enemy down along the direction: shakes the screen, drops his weapon and destroys him. Plays no sound.
void scrEnemyGetKnockedOut(Actor& enemy, double direction);

/// Only the body, sliding along the direction (with the flame puff of a trip), for a caller that does the rest.
objKnockedOut& spawnKnockedOut(const Instance& enemy, double direction);

/// The get-up sprite for a kind; none for one that has no knocked-down art.
Sprite scrGetKnockedOut(KindId enemy);
bool scrIsLeaning(Sprite sprite);

} // namespace palmora
