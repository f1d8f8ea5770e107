/*
 * Turns plain shapes into untextured quads and fans and hands them to the emit functions. Straight
 * shapes become quads through the canvas transform, while round ones take their rim from one
 * shared table of unit circle points, scaled and moved into place. Circles go through the ellipse
 * code, so its visibility test serves both.
 */
#include "runtime/canvas.hpp"

namespace palmora {

using internal::canvas;

namespace {

// Must stay a multiple of 4, as rounded rectangles use a quarter of the circle, here 8 steps of
// 11.25 degrees, for a corner.
constexpr int circleSegments = 32;

/// One more than the segments, so that the ring closes.
const std::array<Point, circleSegments + 1> unitCircle = [] {
    std::array<Point, circleSegments + 1> points;
    for (int i = 0; i <= circleSegments; ++i)
        points[i] = polar(1, 360.0 * i / circleSegments);
    return points;
}();

} // namespace

void drawClear(Colour colour, double alpha) {
    internal::emitClear(colour, alpha);
}

void drawRectangle(const Box& box, Tint colour, double alpha) {
    internal::emitQuad({}, box, canvas.toTarget, colour, alpha);
}

void drawRectangleOutline(const Box& box, Colour colour, double alpha) {
    drawRectangle({box.left, box.top, box.right, box.top + 1}, colour, alpha);
    drawRectangle({box.left, box.bottom - 1, box.right, box.bottom}, colour, alpha);
    // The sides start below the top edge and stop above the bottom one; if they overlapped, a
    // translucent outline would blend twice at its corners.
    drawRectangle({box.left, box.top + 1, box.left + 1, box.bottom - 1}, colour, alpha);
    drawRectangle({box.right - 1, box.top + 1, box.right, box.bottom - 1}, colour, alpha);
}

void drawRoundedRectangle(const Box& box, double radius, Colour colour, double alpha) {
    const Point centres[] = {{box.right - radius, box.top + radius},
                             {box.left + radius, box.top + radius},
                             {box.left + radius, box.bottom - radius},
                             {box.right - radius, box.bottom - radius}};
    // Corner 3 reads entries 24 to 32 of the circle, the last being the closing one. The 36 points
    // go round the shape once, and the gaps between arcs form the straight sides.
    constexpr int perCorner = circleSegments / 4;
    std::vector<Vertex> outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= perCorner; ++i)
            outline.push_back({centres[corner] + unitCircle[corner * perCorner + i] * radius, colour, alpha});
    internal::emitFan({}, outline);
}

void drawLine(Point from, Point to, Colour fromColour, Colour toColour, double alpha, double width) {
    // Laid out along the x axis, then turned about `from`: (0, 0) to (3, 4) with width 2 is a quad
    // from 0 to 5 and from -1 to 1.
    internal::emitQuad({}, {0, -width / 2, distance(from, to), width / 2},
                       canvas.toTarget.placing(from, {.angle = directionTo(from, to)}),
                       Tint::horizontal(fromColour, toColour), alpha);
}

void drawCircle(Point centre, double radius, Colour inner, Colour rim, double alpha) {
    const double reach = abs(radius);
    drawEllipse(Box{-reach, -reach, reach, reach}.movedBy(centre), inner, rim, alpha);
}

void drawEllipse(const Box& box, Colour inner, Colour rim, double alpha) {
    const Point radii = Point{abs(box.width()), abs(box.height())} * 0.5;
    const Point centre = Point{box.left + box.right, box.top + box.bottom} * 0.5;
    if (!canvas.visible.overlaps(Box{-radii.x, -radii.y, radii.x, radii.y}.movedBy(centre)))
        return;
    // The centre, then 33 rim points, the last repeating the first to close the fan.
    std::array<Vertex, circleSegments + 2> fan;
    fan[0] = {centre, inner, alpha};
    for (int i = 0; i <= circleSegments; ++i)
        fan[i + 1] = {centre + Point{unitCircle[i].x * radii.x, unitCircle[i].y * radii.y}, rim, alpha};
    internal::emitFan({}, fan);
}

void drawCircleOutline(Point centre, double radius, Colour colour, double alpha) {
    // Half a target pixel in the caller's units: where one unit spans 4 pixels this is 0.125, so
    // the ring is 0.25 units wide.
    const double halfPixel = 0.5 / distance({}, canvas.toTarget.xAxis);
    const auto at = [&](int i, double offset) {
        return Vertex{centre + unitCircle[i] * (radius + offset), colour, alpha};
    };
    std::array<Vertex, 4 * circleSegments> quads;
    for (int i = 0; i < circleSegments; ++i) {
        quads[4 * i] = at(i, -halfPixel);
        quads[4 * i + 1] = at(i, halfPixel);
        quads[4 * i + 2] = at(i + 1, halfPixel);
        quads[4 * i + 3] = at(i + 1, -halfPixel);
    }
    internal::emitFans({}, quads, 4);
}

void drawTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    internal::emitFan({}, std::array{a, b, c});
}

} // namespace palmora
