#include "assets/building.hpp"
#include "frame/globals.hpp"

namespace palmora {

/// An unseen line that the player can cross one way only, until the level's objective is met.
struct Border : Extends<Border> {
    int limit = 1; ///< Above 0 it is solid from below or from the right; below 0, from the other side.
    FIELDS(limit)

    /// How far the player is below it, or to its right.
    virtual double lead(const Instance& player) const = 0;

    void step() override {
        const Instance* player = first(kindOf<objPlayer>);
        if (!player)
            return;
        if (global.done)
            return destroy();
        if (limit != 0)
            solid = limit * lead(*player) > 0;
        if (overlaps(*player))
            solid = false;
    }
};

struct objHBorder : Kind<objHBorder, Border> {
    static constexpr Traits traits{.sprite = sprHBorder, .visible = false};

    double lead(const Instance& player) const override { return player.y - y; }
};

struct objVBorder : Kind<objVBorder, Border> {
    static constexpr Traits traits{.sprite = sprVBorder, .visible = false};

    double lead(const Instance& player) const override { return player.x - x; }
};

REGISTER_KINDS(objHBorder, objVBorder);

} // namespace palmora
