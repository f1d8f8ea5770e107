#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/songs.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/lettering.hpp"
#include "frame/way_on.hpp"

namespace palmora {

using namespace colours;

namespace {

Room linkAt(Way edge) {
    switch (edge) {
    case Way::Left: return global.left;
    case Way::Right: return global.right;
    case Way::Up: return global.up;
    case Way::Down: return global.down;
    }
    return {};
}

/// How far inside that edge of the room the point lies.
double depthInside(Way edge, Point point) {
    switch (edge) {
    case Way::Left: return point.x;
    case Way::Right: return roomWidth() - point.x;
    case Way::Up: return point.y;
    case Way::Down: return roomHeight() - point.y;
    }
    return 0;
}

/// He comes in at the opposite edge of the next screen, without a fade.
void walkThrough(objPlayer& player, Way edge) {
    const Point outward = polar(1, 90 * static_cast<int>(edge));
    player.moveBy({-outward.x * roomWidth(), -outward.y * roomHeight()});
    player.persistent = true;
    player.alarm[objPlayer::arrivalTimer] = 15;
    gotoRoom(linkAt(edge));
}

/// He stays behind, and the story goes on beyond that edge.
void fadeOut(objPlayer& player, Way edge, Song song = {}) {
    const objEffector* controller = effector();
    requestRoom(linkAt(edge), song || !controller ? song : controller->song);
    player.active = false;
}

} // namespace

/// The ground of an open area, which also takes the player over its edges into the neighbouring screens.
struct Navigator : Extends<Navigator> {
    static constexpr Traits traits{.depth = 2000};

    double dir = 180; ///< The phase of the light.
    FIELDS(dir)

    virtual bool followsLinks() const { return true; }
    virtual bool placesPlayer() const { return true; }
    /// While the general is about, most edges are closed or end the scene.
    virtual void cross(objPlayer& player, Way edge, bool general) = 0;

    void roomStart() override {
        Instance* player = first(kindOf<objPlayer>);
        if (!player || global.paused || !placesPlayer() || !exists<objStartPoint>())
            return;
        player->x = nearest(kindOf<objStartPoint>, player->position())->x;
        player->y = nearest(kindOf<objStartPoint>, player->position())->y;
    }

    void step() override {
        objPlayer* player = livingPlayer();
        const bool general = exists<objGeneral>();
        if (!player || !followsLinks() || enemiesRemain() || (general && playerSprite() == sprZazedWalkUnarmed))
            return;
        const Point at = player->position();
        for (const Way edge : {Way::Left, Way::Right, Way::Up, Way::Down})
            if (depthInside(edge, at) <= 0 && linkAt(edge))
                cross(*player, edge, general);
    }

    /// Two mixes that drift out of step with each other; `lean` is the share of the second.
    struct Drift {
        Colour from, to, secondFrom, secondTo;
        double lean;
    };

    Colour drifted(const Drift& colours, double (*wave)(double)) const {
        return mix(mix(colours.from, colours.to, 0.5 + 0.5 * wave(3 * dir)),
                   mix(colours.secondFrom, colours.secondTo, 0.5 + 0.5 * wave(4.7 * dir)),
                   colours.lean + 0.25 * wave(2 * dir));
    }
    static double ebb(double degrees) { return -dsin(degrees); }

    void drawLight(Colour one, Colour other) const {
        constexpr double margin = 60;
        const double phase = 5 * dir;
        drawRectangle({view.x - margin, view.y - margin, view.x + view.width + margin, view.y + view.height + margin},
                      {mix(one, other, pulse(phase)), mix(one, other, pulse(phase + 45)),
                       mix(other, one, pulse(phase + 90)), mix(other, one, pulse(phase + 135))});
    }
};

/// By daylight. The hotel's rooms use it only as their ground.
struct DaylightNavigator : Extends<DaylightNavigator, Navigator> {
    bool followsLinks() const override { return !inRoom(rmHotelPool, rmHotelUpstairs, rmHotelOutside, rmHotelLobby); }
    bool placesPlayer() const override {
        return !inRoom(rmHotelUpstairs, rmHotelOutside, rmHotelLobby, rmHotelAftermath);
    }
};

struct objBackgroundTropicalJungle : Kind<objBackgroundTropicalJungle, DaylightNavigator> {
    void cross(objPlayer& player, Way edge, bool general) override {
        if (!general || edge == Way::Up)
            walkThrough(player, edge);
        else if (edge == Way::Right)
            fadeOut(player, edge, inRoom(rmOceanSide) ? musOceanSideDeparture : Song{});
    }

    void draw() override {
        dir += 0.25;
        const Colour earth = mix(maroon, olive, 0.5);
        drawLight(mix(drifted({olive, earth, maroon, maroon, 0.25}, ebb), mix(maroon, grey, 0.5), 0.5),
                  mix(drifted({maroon, earth, olive, maroon, 0.25}, dcos), grey, 0.25));
        drawSpriteTiled(sprGrassTileDay, 0, {}, {.colour = black, .alpha = 0.25});
        drawSpriteTiled(sprGrassTileDay, 0, {1, 1}, {.colour = mix(yellow, mint, pulse(dir))});
    }
};

struct objBackgroundTropicalEvening : Kind<objBackgroundTropicalEvening, DaylightNavigator> {
    void cross(objPlayer& player, Way edge, bool general) override {
        if (!general)
            walkThrough(player, edge);
        else if (edge == Way::Up && inRoom(rmCamp3Day))
            fadeOut(player, edge, musPowerPlant);
    }

    void draw() override {
        dir += 0.25;
        constexpr Drift sunset{orange, olive, pink, yellow, 0.25};
        drawLight(mix(drifted(sunset, ebb), orange, 0.75), mix(drifted(sunset, dcos), olive, 0.5));
        drawSpriteTiled(sprGrassTileDay, 0, {}, {.colour = mix(yellow, mint, pulse(3 * dir))});
    }
};

struct objBackgroundTropicalNight : Kind<objBackgroundTropicalNight, Navigator> {
    void cross(objPlayer& player, Way edge, bool general) override {
        const bool endsLevel = edge == Way::Up && global.up == rmScore;
        if (!general && !endsLevel)
            return walkThrough(player, edge);
        if (edge == Way::Up)
            player.persistent = false;
        if (endsLevel)
            global.level = rmEndCamp1;
        fadeOut(player, edge, endsLevel ? musScoreScreen : inRoom(rmCamp1) ? musFirstCampDeparture : Song{});
    }

    void draw() override {
        dir += 0.1;
        constexpr Drift moonlight{mint, teal, pink, purple, 0.5};
        drawLight(mix(drifted(moonlight, ebb), black, pulse(dir)),
                  mix(drifted(moonlight, dcos), black, 1 - pulse(dir)));
        drawSpriteTiled(sprGrassTileNight, 0, {}, {.colour = mix(mint, blue, 0.4 + 0.15 * dcos(10 * dir))});
    }
};

/// Where a player who walks into a screen is put. Near a linked edge it shows the way out, once the screen is clear.
struct objStartPoint : Kind<objStartPoint> {
    static constexpr Traits traits{.depth = -100};
    static constexpr double edgeReach = 30;

    double dir = 0;
    FIELDS(dir)

    void draw() override {
        if (enemiesRemain())
            return;
        for (const Way edge : {Way::Left, Way::Right, Way::Down, Way::Up})
            if (depthInside(edge, position()) < edgeReach)
                return pointOver(edge);
    }

    /// While the general or the squad is about, the screen's edges show no arrow of their own: only the way on is
    /// pointed at from the edge of the view, while it lies beyond it, and not before the general has armed a soldier
    /// whom the edges would not yet take.
    void pointOver(Way edge) {
        if (!linkAt(edge))
            return;
        if (!exists<objGeneral, objSquadFat2Idle>())
            drawArrow(sprGoArrow, edge, position(), 2 * dcos(dir));
        if (!exists<objGeneral>() || playerSprite() != sprZazedWalkUnarmed)
            signWayOn(*this, position(), dir, linkAt(edge));
        dir += 8;
    }
};

REGISTER_KINDS(objBackgroundTropicalJungle, objBackgroundTropicalEvening, objBackgroundTropicalNight, objStartPoint);

} // namespace palmora
