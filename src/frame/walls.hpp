#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A thin piece of wall. The first piece of a straight run stands for all of it, with one long mask.
struct objWall : Kind<objWall> {
    static constexpr double layer = -4;
    static constexpr Traits traits{.depth = layer, .solid = true};

    void create() override;
    void draw() override;
};

/// An obstacle that stops bodies and bullets.
struct objSolid : Kind<objSolid> {
    static constexpr Traits traits{.solid = true};
};

/// An obstacle low enough to see and shoot over.
struct objFurniture : Kind<objFurniture> {
    static constexpr Traits traits{.depth = 2, .solid = true};
};

/// A picture that is in nobody's way.
struct objDecoration : Kind<objDecoration> {};

/// Walls, glass and thin partitions are solid only while switched on. Whoever needs either state sets it himself.
void scrMoveSolidOn();
void scrMoveSolidOff();
/// For what slides to rest on the floor, before this step's motion: a slide that would carry it into a solid, or over
/// a wall thinner than the slide, ends against the solid instead; one that has turned into a solid steps back a little
/// and stops. The caller switches the walls solid.
void stopShortOfSolids(Instance& thing);

/// The same for a thing that has no other business with walls: it switches them solid for the look ahead.
void keepOutOfWalls(Instance& thing);

/// Whether it is one of those.
bool isWallOrGlass(const Instance& thing);

/// Fills the gaps where walls meet at a corner.
void scrAddCollisionCorners();
/// Removes doubled pieces and merges each straight run into its first piece.
void scrWallReplace();

} // namespace palmora
