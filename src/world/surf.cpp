#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

namespace {

/// A line of foam that runs up a beach from the room's left edge, and the wet sheet that slides back behind it.
struct Surf : Extends<Surf> {
    static constexpr Traits traits{.depth = groundDepth};
    static constexpr double rowHeight = 4;
    static constexpr double seaward = -16;
    static constexpr double beachWidth = 200;

    struct Row {
        double oceandir = 0;    ///< The phase of its wobble,
        double oceanlength = 0; ///< and the amplitude.
        double oceanindex = 0;
        RECORD_FIELDS(oceandir, oceanlength, oceanindex)
    };

    std::vector<Row> rows;
    double oceanx = seaward;
    double limit = 0; ///< Where this wave dies.
    double index = 0;
    FeedbackPicture backwash;
    FIELDS(rows, oceanx, limit, index)

    void create() override {
        rows.clear();
        for (int i = 0; i * rowHeight < roomHeight(); ++i)
            rows.push_back({10.0 * i, 2 + random(2) + random(1), random(7)});
        backwash = FeedbackPicture({beachWidth, roomHeight()});
        startWave();
    }

    void step() override {
        backwash.turnOver();
        const DrawingInto picture(backwash.current());
        const Smoothing soft;
        drawClear(white, 0);
        {
            const Blending exactly(Blend::Replace);
            drawSurface(backwash.previous(), {}, {.xscale = 0.99, .alpha = 0.99});
        }
        const double width = foamWidth(0.02);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Colour shade = mix(white, silver, pulse(0.2 * rows[i].oceandir) * random(0.9, 1));
            drawFoam(i, {.xscale = width, .colour = shade, .alpha = width});
        }
    }

    void draw() override {
        const Colour water = mix(mint, pink, pulse(5 * index));
        drawSurface(backwash.current(), {}, {.colour = water});
        const double width = foamWidth(0.0333);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            drawFoam(i, {.xscale = width, .colour = mix(white, water, 0.2 + (1 - width) * 0.5)});
            rows[i].oceandir += 2;
        }
        index += 0.2;
        if (oceanx < limit)
            oceanx += min((limit + 20 - oceanx) * 0.025, 2);
        else
            startWave();
    }

private:
    void startWave() {
        oceanx = seaward;
        limit = 190 - random(30);
    }

    /// The foam narrows by that much for each of the wave's last 30 pixels.
    double foamWidth(double narrowing) const { return 1 - max(0, oceanx - (limit - 30)) * narrowing; }

    void drawFoam(std::size_t i, const Look& look) const {
        const Row& row = rows[i];
        const Point at{oceanx + row.oceanlength * dcos(row.oceandir), rowHeight * i};
        drawSprite(sprOceanFoam, row.oceanindex + index, at, look);
    }
};

} // namespace

/// The surf by day.
struct objOceanDay : Kind<objOceanDay, Surf> {};

/// The surf at dusk, with the whole beach washed in its colours.
struct objOcean : Kind<objOcean, Surf> {
    void draw() override {
        const auto wash = [](double pinkness) { return mix(mix(mint, pink, pinkness), black, 0.85); };
        {
            const Blending light(Blend::Add);
            drawRectangle(roomArea(), Tint::horizontal(wash(pulse(5 * index)), wash(1 - pulse(5 * index))));
        }
        Base::draw();
    }
};

REGISTER_KINDS(objOceanDay, objOcean);

} // namespace palmora
