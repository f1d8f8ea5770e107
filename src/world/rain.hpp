#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Lets drops fall around the view, except under roofs, and draws all drops as streaks seen from above.
struct DropSpawner : Extends<DropSpawner> {
    int areas = 0; ///< How many of the rectangles below are roofed.
    std::vector<double> areax1, areax2, areay1, areay2;
    FIELDS(areas, areax1, areax2, areay1, areay2)

    void create() override;
    void step() override;
    void draw() override;

    /// The edge of a roof is not under it.
    bool isRoofed(Point point) const;

protected:
    struct Drops {
        double height; ///< When they appear.
        double fall;   ///< In each step.
        Colour inner, outer, splash;
        Blend blend;
        double alpha;
    };
    virtual Drops drops() const = 0;
    virtual int dropsThisStep() const = 0;
};

/// Rain.
struct objRain : Kind<objRain, DropSpawner> {
protected:
    Drops drops() const override;
    int dropsThisStep() const override { return inRoom(rmCamp3Night) ? 20 : 6; }
};

} // namespace palmora
