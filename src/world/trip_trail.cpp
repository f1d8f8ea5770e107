#include "combat/launch.hpp"
#include "player/player.hpp"
#include "story/trip_bosses.hpp"
#include "world/scenery.hpp"
#include "world/trail_subjects.hpp"

namespace palmora {

using namespace colours;

namespace {

/// The streaming after-images of the trip: a picture that is drawn back into itself in every step, a little larger
/// and tinted, with spots rubbed out and the figures drawn in again.
struct Trail : Extends<Trail> {
    static constexpr Traits traits{.depth = 5}; // It repeats the gore, which must not hide weapons or bodies.

    double dir = 0;
    int h = 0;        ///< The hue of the tint.
    double scale = 0; ///< Pixels by which the picture shrinks on each side in this step; below 0 it grows.
    FeedbackPicture picture;
    Surface outline;
    Box covered; ///< The part of the room that the picture shows.
    FIELDS(dir, h, scale)

    void roomEnd() override {
        picture = {};
        outline = {};
    }

    void draw() override {
        if (!picture.current())
            return;
        drawOutline();
        drawSurfaceStretched(picture.current(), covered);
    }

protected:
    /// Starts a step in which the picture is to show that area, with so many pixels to one of the room.
    void begin(const Box& area, double resolution, double restingScale) {
        if (!picture.current())
            picture = FeedbackPicture(Point{area.width(), area.height()} * resolution);
        picture.turnOver();
        covered = area;
        h = (h + 1) % 256;
        scale = forcedScale().value_or(restingScale + 0.25 * dcos(dir));
        dir += 0.5;
    }

    /// Lays the last picture over that part of the room, and the present over it.
    void paint(const Box& past, double alpha, bool wholeRoom) const {
        const DrawingInto target(picture.current());
        const Projection room(covered);
        drawClear(black, 0);
        {
            // Adding squares the opacity, so that blurred edges wear away rather than spread as a black haze.
            const Blending wear(Blend::Add);
            const Smoothing soft;
            const Colour tint = scale == 0 ? white : mix(white, hsv(h, 255, 255), 0.1);
            drawSurfaceStretched(picture.previous(), past, tint, alpha);
        }
        if (!inRoom(rmLSDRoof))
            rubOutSpots();
        drawTrailSubjects(wholeRoom);
    }

    static Point jitter() { return around(Point{}, 0.5); }

private:
    /// The climb and the deaths of the bosses make the trail rush.
    static std::optional<double> forcedScale() {
        if (inRoom(rmLSDRoof)) {
            const double climbed = roomHeight() - 128 - playerPosition().y;
            return climbed > 0 ? -0.015 * climbed : -0.5;
        }
        if (const auto* swan = first<objSwanBossBody>(); swan && swan->state == objSwanBossBody::State::Dying)
            return -1.5 + 8 * (swan->image_xscale - 1);
        if (const auto* tiger = first<objTigerAttack>(); tiger && tiger->dead)
            return -4 * tiger->shake;
        return {};
    }

    void rubOutSpots() const {
        const Blending erase(Blend::Subtract);
        for (int i = 0; i < 60; ++i) {
            const Point spot{covered.left + randomCount(0, covered.width()),
                             covered.top + randomCount(0, covered.height())};
            const Look look{random(0.25, 0.5), random(0.25, 0.5), random(360)};
            drawSprite(sprDisappear, random(7), spot, look);
        }
    }

    /// The four black copies are put together at the art's resolution, where they cost a ninth as much.
    void drawOutline() {
        constexpr double margin = 32; // For the view's tilt.
        const Point corner{1.0 * floorToInt(view.x), 1.0 * floorToInt(view.y)};
        const Box area = screenArea(margin).movedBy(corner);
        if (!outline)
            outline = Surface(area.width(), area.height());
        {
            const DrawingInto target(outline);
            const Projection room(area);
            drawClear(black, 0);
            for (const Point offset : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}})
                drawSurfaceStretched(picture.current(), covered.movedBy(offset), black);
        }
        drawSurfaceStretched(outline, area);
    }
};

} // namespace

/// The trail over the whole room, which streams out from the room's middle. It starts as a blackness that wears away.
struct objLSDBlend : Kind<objLSDBlend, Trail> {
    bool black = true;
    FIELDS(black)

    void create() override { black = !inRoom(rmLSDRoof); }

    void step() override {
        begin(roomArea(), 1, -0.75);
        paint(roomArea(-scale).movedBy(jitter()), 1, true);
        if (black) {
            const DrawingInto target(picture.current());
            drawClear(colours::black);
            black = false;
        }
    }
};

/// A finer trail over the view alone. What it has drawn stays where it was in the room.
struct objLSDBlendNew : Kind<objLSDBlendNew, Trail> {
    void step() override {
        Box past = covered;
        begin(viewArea(), frameScale, -0.1);
        past.right += 2 * abs(scale);
        past.bottom += 2 * abs(scale);
        paint(past.movedBy(Point{scale, scale} * 0.5 + jitter() * (1.0 / frameScale)), 0.999, false);
    }
};

REGISTER_KINDS(objLSDBlend, objLSDBlendNew);

} // namespace palmora
