/*
 * Moves the people of a scene one step at a time and draws them with their shadows and markers.
 * The turning, walking and playing functions keep no state beyond the figure itself: a scene calls
 * them step after step until they answer true. The markers bob by a phase that the caller owns and
 * that drawMarker advances, so the bob moves with each draw.
 */
#include "story/figures.hpp"

#include "assets/frame.hpp"
#include "enemies/pursuit.hpp"
#include "enemies/walking.hpp"
#include "frame/geometry.hpp"
#include "story/scene.hpp"

namespace palmora {

/// An unseen point of a route. A scene walks them in the order in which they were placed.
struct objWayPoint : Kind<objWayPoint> {
    static constexpr Traits traits{.visible = false};
};

REGISTER_KINDS(objNPC, objWayPoint);

void Follower::followPlayer(bool showsWalk) {
    constexpr double closeEnough = 40;
    constexpr double topSpeed = 3;

    if (showsWalk)
        image_index += speed * 0.05;
    // At the top speed of 3 the legs gain 0.3 of a frame a step and a shown walk 0.15; standing
    // still puts the legs back on frame 0.
    legindex = speed == 0 ? 0 : legindex + speed * 0.1;

    const Point leader = playerPosition();
    if (!exists<objPlayer>() || distance(position(), leader) <= closeEnough) {
        friction = 0.5;
    } else if (scrLook(*this, leader, stareStep) == Sight::Clear) {
        endPath();
        accelerateToward(*this, leader, 0.5, topSpeed);
        // Resting near the player left friction at 0.5, as much as the acceleration.
        friction = 0;
    } else if (countDown(lookreload)) {
        scrSwanChase(*this, leader);
    }
}

void takePose(Instance& figure, Sprite sprite) {
    figure.sprite_index = sprite;
    figure.image_index = 0;
    figure.image_speed = 0;
}

bool turnTo(Instance& figure, double angle, double rate) {
    figure.image_angle = scrRotate(figure.image_angle, angle, rate);
    return nearly(wrap(figure.image_angle, 360), wrap(angle, 360));
}

bool turnToPlayer(Instance& figure, double rate) {
    return exists<objPlayer>() && turnTo(figure, directionTo(figure.position(), playerPosition()), rate);
}

bool walkTo(Instance& figure, Point goal, double pace, double stride) {
    const Point from = figure.position();
    if (from == goal)
        return true;
    // The last step lands on the goal itself, so the equality test above holds on later calls.
    // From 5 away at pace 2 he stands 3 away, then 1, and arrives on the third call.
    const bool arrives = distance(from, goal) <= pace;
    figure.moveTo(arrives ? goal : from + polar(pace, directionTo(from, goal)));
    figure.image_index += stride;
    return arrives;
}

bool playTo(Instance& figure, double frame, double rate) {
    figure.image_index = approach(figure.image_index, frame, rate);
    // Snapping removes the rounding left by fractional rates, so the exact comparison below can
    // succeed.
    if (nearly(figure.image_index, frame))
        figure.image_index = frame;
    return figure.image_index == frame;
}

void drawFigure(const Instance& figure) {
    figure.drawShadow();
    figure.drawSelf();
}

void drawFigureOnLegs(const Instance& figure, Sprite legs, double legFrame, double legAngle) {
    Look look = figure.look();
    // Only this copy of the look takes the legs' angle; the body keeps its own.
    look.angle = legAngle;
    drawSprite(legs, legFrame, figure.position() + Point{1, 1}, look.shadow());
    figure.drawShadow();
    drawSprite(legs, legFrame, figure.position(), look);
    figure.drawSelf();
}

void drawMarker(Way way, Point at, double& phase, double rate) {
    // Swings 2 either side of the point; at the default 4 degrees a draw, a full swing takes 90
    // draws.
    drawArrow(sprArrow, way, at, 2 * dcos(phase));
    phase += rate;
}

namespace {

constexpr double markerInset = 32; // As far inside the view as the exits keep their arrows.
constexpr double hudInset = 56;    // Above and below, clear of the panels of the HUD.
constexpr double markerHalf = 10;  // A marker this far inside the view's edge shows whole.

Point keptInSight(Point at) {
    return {clamp(at.x, view.x + markerInset, view.x + view.width - markerInset),
            clamp(at.y, view.y + hudInset, view.y + view.height - hudInset)};
}

} // namespace

bool liesInSight(Point at) {
    const Point kept = keptInSight(at);
    return kept.x == at.x && kept.y == at.y;
}

/// The corners of the view that the HUD covers: the score at the top right, and at the bottom left the ammunition
/// or the objective that takes its place.
bool liesUnderHud(Point inView) {
    constexpr double scoreWidth = 128, scoreBottom = 48;
    constexpr double objectiveWidth = 144, objectiveTop = 210;
    return (inView.x > view.width - scoreWidth && inView.y < scoreBottom) ||
           (inView.x < objectiveWidth && inView.y > objectiveTop);
}

bool liesInView(Point at) {
    const Point inView = at - Point{view.x, view.y};
    const bool inside = inView.x >= markerHalf && inView.x <= view.width - markerHalf && inView.y >= markerHalf &&
                        inView.y <= view.height - markerHalf;
    return inside && !liesUnderHud(inView);
}

void drawMarkerInSight(Way way, Point at, double& phase, double rate) {
    if (liesInView(at))
        return drawMarker(way, at, phase, rate);
    const Point kept = keptInSight(at);
    const Point beyond = at - kept;
    // The larger overshoot decides: 100 past the right limit and 30 below gives Right, 30 and 100
    // gives Down, and a tie goes sideways. With no overshoot the caller's direction stands.
    if (beyond.x != 0 || beyond.y != 0) {
        way = beyond.x > 0 ? Way::Right : Way::Left;
        if (abs(beyond.y) > abs(beyond.x))
            way = beyond.y > 0 ? Way::Down : Way::Up;
    }
    drawMarker(way, kept, phase, rate);
}

void drawPickUp(const Instance& thing, double& phase, bool onOffer) {
    thing.drawShadow({});
    // The phase moves on by 6 only while on offer. Halved, it lifts the thing between 0 and 2 over
    // 120 draws, twice the arrow's 60.
    drawSprite(thing.sprite_index, 0, thing.position() - Point{0, 1 + dsin(phase / 2)}, thing.look());
    if (onOffer)
        drawMarker(Way::Up, thing.position() + Point{0, 18}, phase, 6);
}

} // namespace palmora
