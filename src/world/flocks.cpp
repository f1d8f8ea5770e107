// The birds that cross the act card.

#include "assets/backdrops.hpp"
#include "catalog/catalog.hpp"

namespace palmora {

/// Steers toward its own point of the flock. The card draws it.
struct objBird : Kind<objBird> {
    static constexpr Traits traits{.sprite = sprBird, .visible = false};

    Ref<> target;
    FIELDS(target)

    void create() override {
        image_speed = 0.2 + random(0.1);
        image_index = random(360);
        image_alpha = 0.5 + random(0.5);
    }

    void step() override {
        if (const Instance* point = target.get()) {
            const Point push = polar(0.1, directionTo(position(), point->position()));
            hspeed += push.x;
            vspeed += push.y;
        }
        speed = min(speed, 2);
        image_angle = direction.get();
        if (direction > 90 && direction < 270)
            image_yscale = -1;
    }
};

/// Races ahead along the flock's way, and draws one bird after it.
struct objBirdpoint : Kind<objBirdpoint> {
    void create() override { spawn<objBird>(position()).target = this; }
};

namespace {

struct Flock : Extends<Flock> {
    Path path;
    double birds = 0; ///< Still to come.
    int reload = 4;   ///< Steps until the next.
    FIELDS(path, birds, reload)

protected:
    /// Each bird gets its own copy of the way, with that many of its first points moved.
    void release(double startX, std::size_t pointsMoved, double pace) const {
        Path way = path;
        for (std::size_t i = 0; i < pointsMoved; ++i)
            way[i] = way[i] + Point{random(-32, 0), random(-96, 0)};
        spawn<objBirdpoint>({startX, random(roomWidth())}).followPath(way, pace);
    }

    bool releaseIfDue(std::size_t pointsMoved) {
        if (reload > 0) {
            --reload;
            return false;
        }
        if (birds <= 0)
            return false;
        --birds;
        release(-100, pointsMoved, 200 + random(50));
        return true;
    }
};

} // namespace

/// A straggling line of birds from left to right.
struct objFlock : Kind<objFlock, Flock> {
    void create() override {
        path = {{0, 0.75 * roomHeight()}, {roomWidth() + 160, 0.4 * roomHeight()}};
        release(-100, path.size(), 200);
        birds = 30 + random(60);
    }

    void step() override {
        if (releaseIfDue(path.size()))
            reload = randomCount(1, 3);
    }
};

/// A dense swarm.
struct objFlock2 : Kind<objFlock2, Flock> {
    void create() override {
        path = {{-32, random(roomHeight())}};
        for (int turn = 0; turn < 5; ++turn)
            path.push_back({random(roomWidth()), random(roomHeight())});
        path.push_back({1000, random(roomHeight())});
        release(-32, path.size(), 200);
        birds = 200;
    }

    void step() override { releaseIfDue(path.size() - 1); }
};

REGISTER_KINDS(objBird, objBirdpoint, objFlock, objFlock2);

} // namespace palmora
