/*
 * Throws glass shards and electric sparks out of props, each launched away from a source point.
 */
#include "world/breakage.hpp"

#include "combat/launch.hpp"

namespace palmora {

void blowOutFront(const Instance& prop, const GlassFront& front) {
    constexpr int shardFrames = 12;
    if (wrap(prop.image_angle, 90) != 0)
        return;
    const Point ahead = polar(1, prop.image_angle + front.facing);
    // Swapping the parts of `ahead` gives a unit step along the pane: (0, -1) yields (1, 0). A
    // width of 5 puts shards at -2 to 2.
    const Point across{abs(ahead.y), abs(ahead.x)};
    // Starting the directions 64 pixels behind the centre makes the shards fan out.
    const Point source = prop.position() - ahead * 64;
    for (int n = 0; n < front.width; ++n) {
        const Point at = prop.position() + ahead * front.depth + across * (n - front.width / 2);
        launch(kindOf<objShard>, at, directionTo(source, at), random(2, 4)).image_index = randomIndex(shardFrames);
    }
}

void crackle(Point source, Point arcAt, Point sparkAround, double reach, std::optional<double> depth) {
    if (oneIn(3)) {
        Instance& arc = scatter(kindOf<objElectricity>, arcAt, 0, 1);
        arc.depth = depth.value_or(arc.depth);
    }
    if (oneIn(2)) {
        const Point at = around(sparkAround, reach);
        Instance& spark = launchFacing(kindOf<objElectricSpark>, at, directionTo(source, at), random(3, 5));
        spark.depth = depth.value_or(spark.depth);
    }
}

} // namespace palmora
