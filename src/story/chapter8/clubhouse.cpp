#include "assets/chapter8.hpp"
#include "frame/walls.hpp"
#include "world/glass.hpp"

// The furniture of the ice company's clubhouse that the execution changes.

namespace palmora {

/// The brass frame of the low table in front of the collector's couch.
struct objBarTable : Kind<objBarTable, objFurniture> {
    static constexpr Traits traits{.sprite = sprBarTable, .depth = 2, .solid = false};

    void create() override { image_speed = 0; }
};

/// The glass on that table. The mascots lay him on it, and it goes: frame 1 is the empty frame.
struct objBarTableGlass : Kind<objBarTableGlass, objFurniture> {
    static constexpr Traits traits{.sprite = sprBarTableGlass, .depth = 1.5, .solid = true};

    void create() override { image_speed = 0; }
    void draw() override {
        drawSelf();
        if (image_index < 1)
            drawReflection(Box{-14, -21, 14, 21}.movedBy(position()));
    }
};

REGISTER_KINDS(objBarTable, objBarTableGlass);

} // namespace palmora
