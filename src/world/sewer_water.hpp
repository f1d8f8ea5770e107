#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The parent of the sewer's channels of running water. Its vertical scale is its number of segments.
struct objSewerWater : Kind<objSewerWater> {
    static constexpr double waterDepth = 100;

    void create() override { image_speed = 0.15; }
    void draw() override { drawSegments({}, sprite_index, image_index); }

protected:
    void drawSegments(Point offset, Sprite lastSprite, double lastFrame) const;
};

} // namespace palmora
