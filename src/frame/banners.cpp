/*
 * Announces a cleared floor and a cleared level. Each banner paints into its own surface during
 * its step, and the two draw functions at the end put that surface on the screen with an outline.
 * Creating a banner also moves the level's progress on, except while a snapshot is being restored.
 * It then comes in, holds, goes out and destroys itself.
 */
#include "frame/banners.hpp"

#include "assets/fonts.hpp"
#include "assets/frame.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"
#include "runtime/snapshot.hpp"

namespace palmora {

using namespace colours;

/// Lettering that is painted anew in every step and shown by the overlay. It never outlives its room.
struct Banner : Extends<Banner> {
    static constexpr Traits traits{.depth = -99999, .visible = false};

    Surface surface;

    // The surface is not among the saved fields, so a restored banner gets a fresh one here. That
    // is why both kinds call Base::create() before they ask isRestoring().
    void create() override { surface = Surface(view.width, view.height); }
    void roomEnd() override { destroy(); }
};

/// FLOOR CLEARED: its rows slide in from both sides, stand for a moment and slide out again.
struct objFloorCleared : Kind<objFloorCleared, Banner> {
    static constexpr double slidOut = 44;

    double addx = slidOut;
    bool on = true;
    double blink = 0; ///< The outline's flash.
    FIELDS(addx, on, blink)

    void create() override {
        Base::create();
        alarm[0] = 100;
        if (isRestoring())
            return;
        ++global.done_rooms;
        sound_play(sndFloorCleared);
    }

    void timer(int) override { on = false; }

    void step() override {
        paint();
        addx = approach(addx, on ? 0 : slidOut, 2);
        // The exact comparison works because addx goes down from 44 by whole twos: it is 4 once on
        // the way in, two steps before the rows stand still.
        if (on && addx == 4)
            blink = 1;
        if (!on && addx == slidOut)
            destroy();
    }

    void paint() const {
        const DrawingInto into(surface);
        drawClear(black, 0);
        const SpriteInfo& picture = spriteInfo(sprFloorCleared);
        const int index = exists<objZazed>() ? 1 : 0;
        const double arrived = 1 - addx / slidOut;
        for (int row = 0; row < picture.height; ++row) {
            const double jitter = on && oneIn(5) ? random(-1, 1) : 0;
            // Even rows come from the right and odd ones from the left, until they mesh at 0. The
            // jitter stops once the banner starts to leave.
            const double shift = (row % 2 == 0 ? addx : -addx) + jitter;
            const Point at{(view.width - picture.width) / 2 + shift, floorToInt(view.height / 3) + double(row)};
            drawSpritePart(sprFloorCleared, index, {0, double(row), picture.width, row + 1.0}, at,
                           {.colour = mix(white, mint, arrived * random(1)), .alpha = arrived});
        }
    }
};

/// LEVEL CLEAR: its letters rise one by one on glowing trails. It meets the level's objective.
struct objLevelCleared : Kind<objLevelCleared, Banner> {
    static constexpr std::string_view text = "LEVEL CLEAR";
    static constexpr double faintestTrail = 0.1;

    std::array<double, text.size()> on{}; ///< How far each letter has come in.
    double dir = 120;
    double amount = 1; ///< The strength of the trails.
    FIELDS(on, dir, amount)

    void create() override {
        Base::create();
        if (isRestoring())
            return;
        global.done = true;
        sound_play(sndFloorCleared);
        noteRestartSong(global.currentsong);
        scrPlaySong(musLevelClear);
    }

    void step() override {
        paint();
        // Down from 120 by 4 a step, dir passes -230 on step 88, when the trails start to fade,
        // and -240 on step 91, when the letters start to leave.
        dir -= 4;
        if (dir < -230)
            amount = max(amount - 0.1, faintestTrail);
        const bool leaving = dir < -240;
        moveLettersToward(leaving ? 0 : 1);
        if (leaving && nearly(on.back(), 0))
            destroy();
    }

    /// Each letter waits for the one before it.
    void moveLettersToward(double goal) {
        // A letter needs five steps of 0.2, and the next one starts in the step that completes it.
        // All eleven characters, the space included, are in after 5 + 10 * 4 = 45 steps. They
        // leave in the same order, so the last one ends the banner.
        for (double& letter : on) {
            letter = approach(letter, goal, 0.2);
            if (!nearly(letter, goal))
                return;
        }
    }

    void paint() const {
        const DrawingInto into(surface);
        drawClear(black, 0);
        double pen = (view.width - textWidth(text, fntLevelClear)) / 2;
        for (std::size_t index = 0; index < text.size(); ++index) {
            const std::string_view letter = text.substr(index, 1);
            const double width = textWidth(letter, fntLevelClear);
            if (above(on[index], 0))
                paintLetter(letter, {pen + width / 2, view.height / 2}, dir + 15.0 * static_cast<double>(index));
            pen += width;
        }
    }

    void paintLetter(std::string_view letter, Point at, double phase) const {
        constexpr TextStyle style{fntLevelClear, HAlign::Centre, VAlign::Middle};
        drawText(letter, at, style, {.colour = mix(mint, teal, random(1))});

        // The cosine swells and shrinks the trail: phase 0 gives 24 and so 23 glowing copies,
        // while a count of 1 or less skips the loop. At the faintest strength only the plain
        // letter is left.
        const int copies = atMost(amount, faintestTrail) ? 1 : floorToInt(8 + 16 * dcos(phase));
        const double outward = directionTo({view.width / 2, 2 * view.height}, at);
        const Blending glow(Blend::Add);
        for (int k = 1; k < copies; ++k) {
            const Colour colour = mix(black, mix(red, darkGrey, random(1)), (1 - 0.03 * k) * amount);
            drawText(letter, at + polar(k * 0.5 * amount, outward), style,
                     {.xscale = 1 + 0.01 * k, .yscale = 1 + 0.005 * k, .colour = colour});
        }
    }
};

REGISTER_KINDS(objFloorCleared, objLevelCleared);

void scrDrawFloorCleared() {
    for (objFloorCleared& banner : all<objFloorCleared>()) {
        drawOutlined(banner.surface, {}, mix(black, yellow, banner.blink));
        // The flash fades with each drawing, not with each step: from 1 it loses 0.05 at a time
        // and stops near 0.1, so a trace of yellow stays.
        if (above(banner.blink, 0.1))
            banner.blink -= 0.05;
    }
}

void scrDrawLevelCleared() {
    for (const objLevelCleared& banner : all<objLevelCleared>())
        drawOutlined(banner.surface, {}, black);
}

} // namespace palmora
