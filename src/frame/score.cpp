/*
 * Adds up points and chains kills into combos through the shared globals. A kill goes through
 * award, whose objPoints restarts the combo clock and raises the count as it is created;
 * tickScoreAndCombo runs that clock down, pays the chain through award again and closes it. The
 * shown score trails behind the real one and catches up tick by tick.
 */
#include "frame/score.hpp"

#include "assets/fonts.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "player/player.hpp"

#include <cmath>

#include <fmt/format.h>

namespace palmora {

using namespace colours;

namespace {

constexpr int comboWindow = 180;
// Negative, so that it differs from 0, the one value at which tickScoreAndCombo pays a chain.
constexpr int noChain = -100;
constexpr int countUpRate = 50;

} // namespace

std::string levelTimeText(int steps, bool twoDigitSeconds) {
    const int seconds = steps / stepsPerSecond;
    // Multiplying before dividing keeps the fraction in whole numbers: at 60 steps a second, 30
    // left over give 30 * 1000 / 60 = 500.
    const int milliseconds = steps % stepsPerSecond * 1000 / stepsPerSecond;
    return twoDigitSeconds ? fmt::format("{}:{:02}.{:03}", seconds / 60, seconds % 60, milliseconds)
                           : fmt::format("{}:{}.{:03}", seconds / 60, seconds % 60, milliseconds);
}

/// Points that spring up over a kill. Each one extends the combo.
struct objPoints : Kind<objPoints> {
    static constexpr Traits traits{.depth = -1000};
    static constexpr Point anchor{64, 96}; ///< Of the text, in the surface.
    static constexpr int tallestStack = 10;
    static constexpr double turningPoint = 270;

    std::string str;
    double dir = 90;
    double amount = 0; ///< The flash at the top of the rise.
    FIELDS(str, dir, amount)
    Surface surface;

    void create() override {
        // In these rooms the combo is left alone, though award still adds the points.
        if (inRoom(rmTutorialFloor1, rmTutorialFloor2))
            return destroy();
        surface = Surface(128, 128);
        global.combotime = comboWindow;
        ++global.combo;
    }

    void step() override {
        // The exact comparison holds because dir starts at 90 and grows by whole tens; the flash
        // then fades over ten steps.
        amount = dir == turningPoint ? 1 : max(amount - 0.1, 0);
        paint();
        if (dir < 470)
            dir += 10;
        else
            destroy();
    }

    void draw() override { drawOutlined(surface, position() - anchor, mix(black, red, amount)); }
    void roomEnd() override { destroy(); }

    /// The text stands on a stack of its own copies, which grows from the ground and then loses its lower layers.
    void paint() const {
        const DrawingInto into(surface);
        drawClear(black, 0);
        const bool rising = dir < turningPoint;
        // Goes from 0 at 90 degrees through 5 at 180 to 10 at 270, then back down. The tolerance
        // keeps a rounding error from adding a layer.
        const int layers = static_cast<int>(std::ceil(5 - 5 * dsin(dir) - tolerance));
        const int top = rising ? layers : tallestStack;
        // While rising, the stack starts at layer 0; afterwards its top stays at 10, so at 360
        // degrees the 5 layers left are 5 to 9.
        for (int layer = top - layers; layer < top; ++layer)
            paintLayer(layer, {}, mix(rising ? mix(pink, yellow, random(1)) : pink, red, 0.1 * layer));
        paintLayer(top, {1, 2}, mix(black, pink, amount));
        paintLayer(top, {0, 1}, Tint::vertical(white, mix(mint, white, amount)));
    }

    void paintLayer(int layer, Point offset, Tint colour) const {
        const double scale = 0.75 + 0.025 * layer;
        drawText(str, anchor + offset - Point{0, double(layer)}, {fntPoints, HAlign::Centre, VAlign::Middle},
                 {.xscale = scale, .yscale = scale, .colour = colour});
    }
};

REGISTER_KINDS(objPoints);

namespace {

void award(int points, std::string text, Point over) {
    spawn<objPoints>(over - Point{0, 24}).str = std::move(text);
    global.myscore += points;
}

void endChain() {
    global.combotime = noChain;
    global.combo = 0;
}

} // namespace

void scoreKill(Point victim, int points) {
    award(points, std::to_string(points) + "pts", victim);
}

void scrInitScore() {
    global.myscore = global.drawscore = global.maxammo = 0;
    global.ammo = -1;
    endChain();
}

void tickScoreAndCombo() {
    // An 800 point kill takes 16 ticks to count up; the minimum stops it overshooting.
    if (global.drawscore < global.myscore)
        global.drawscore = std::min(global.drawscore + countUpRate, global.myscore);
    if (global.combotime > 0) {
        --global.combotime;
    } else if (global.combotime == 0) {
        if (const int kills = global.combo; kills >= 2)
            award(250 * kills * (kills + 1), std::to_string(kills) + "xCOMBO", playerPosition());
        // Must follow award, whose objPoints has just restarted the clock and raised the count;
        // otherwise the payment would open a new chain. Two kills pay 1500, three pay 3000, and a
        // single one nothing.
        endChain();
    }
}

} // namespace palmora
