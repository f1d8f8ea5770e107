#pragma once

#include "assets/player.hpp"
#include "catalog/catalog.hpp"

namespace palmora {

/// Any corpse but the player's. It slides to rest and bleeds; its creator gives it a sprite, a frame and an angle.
struct objDeadBody : Kind<objDeadBody> {
    static constexpr Traits traits{.mask = sprMask, .depth = 4};
    /// Set `alarm[0]` to this for a burst of blood.
    static constexpr double burstDelay = 6;

    bool bled = false; ///< It has left its pool, or is to leave none.
    bool dead = false; ///< The writer's beating went too far.
    FIELDS(bled, dead)

    void create() override;
    void timer(int) override;
    void step() override;

    bool scrCanBleed() const;

private:
    void dropCellKeys();
    void spillGuts();
    void spillBrains();
};

bool scrBodyIsFlying(Sprite corpse);

} // namespace palmora
