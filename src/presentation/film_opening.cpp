/*
 * Plays a title sequence in one object: pairs of credits, then a title whose words meet, flare and
 * fly apart before the room changes. Alarms advance `current` and start the flight; step moves the
 * lettering and draws it into `surf`, which keeps its picture from step to step; draw paints sky,
 * moon and city and adds that surface on top as light. Both sides share creditx and `amount`, so
 * the city moves with the words and lights up with their flare.
 */
#include "assets/cards.hpp"
#include "assets/fonts.hpp"
#include "frame/checkpoint.hpp"
#include "frame/lettering.hpp"
#include "frame/videotape.hpp"

namespace palmora {

using namespace colours;

namespace {

struct CreditPair {
    std::string_view left, right;
};
constexpr CreditPair frontCredits[] = {{"Torvane Digital", "presents"}, {"a film by", "Odile Marsh"}};

constexpr Look halfSize(Colour colour, double alpha = 1, double angle = 0) {
    return {0.5, 0.5, angle, colour, alpha};
}

} // namespace

/// The opening titles of the slasher film, over the city at night. R skips them.
struct objFilmTitle : Kind<objFilmTitle> {
    enum Timer { NextCredit, FlyApart };

    struct Star {
        Point position;
        double size = 0;
        double twinkle = 0;
        RECORD_FIELDS(position, size, twinkle)
    };

    int current = 0; ///< The credit pair on show; past the last, the title.
    int wait = 30;   ///< Steps in which nothing is lettered.
    double alpha = 0;
    double credity = 18;  ///< How far the halves of a pair are from level.
    double creditx = 320; ///< How far the words of the title are from their places.
    bool on = true;       ///< The title has not begun to fly apart.
    bool flash = true;    ///< Its words have not met yet.
    double amount = 0;    ///< The red flare when they do.
    double dir = 0;
    Point jitter;
    std::array<Star, 72> stars{};
    Surface surf;
    FIELDS(current, wait, alpha, credity, creditx, on, flash, amount, dir, jitter, stars)

    void create() override {
        // Multiplying two random numbers makes small stars far more common than large ones. All of
        // them lie in the upper half of the room.
        for (Star& star : stars)
            star = {{random(roomWidth()), random(roomHeight() / 2)}, random(2) * random(1), random(1)};
        surf = Surface(roomWidth(), roomHeight());
        alarm[NextCredit] = 300;
    }

    void timer(int number) override {
        if (number == FlyApart) {
            on = false;
            return;
        }
        wait = 90;
        ++current;
        // Returns before alpha is reset, so the title starts at the full strength the last credit
        // reached. Nothing is lettered for the first 90 steps either way.
        if (showsTitle()) {
            alarm[FlyApart] = 512;
            return;
        }
        alarm[NextCredit] = 360;
        // The first pair starts at 18, its left half low and its right half high; this one starts
        // the other way round. At 0.1 a step they are level after 180 of the 270 steps left to
        // them by the wait.
        credity = -18;
        alpha = 0;
    }

    void keyPressed(Key key) override {
        if (key == Key::R)
            custom_room_goto_next();
    }

    /// The lettering is dimmed rather than wiped, so whatever moves leaves a trail.
    void step() override {
        const DrawingInto layer(surf);
        drawRectangle({0, 0, roomWidth(), roomHeight()}, black, 0.1);
        if (wait > 0) {
            // Dimming never quite reaches black, and would leave the last credit burnt in.
            if (--wait == 0)
                drawClear(black);
        } else if (showsTitle()) {
            moveTitle();
            letterTitle();
        } else {
            letterCredit();
        }
    }

    void draw() override {
        // Once the title flies apart, the scene rises at different speeds to give depth. With
        // creditx at 200, lift is -100: the near skyline goes up by 100, the far one by 75 and the
        // moon by 50, while drawCity fills the room below 220 with black.
        const double lift = on ? 0 : -creditx / 2;
        drawSky();
        drawMoon({0.37 * roomWidth(), roomHeight() / 3.5 + lift / 2});
        drawCity(lift);
        // The surface is added as light, which would wash the word out over a bright city.
        // Blacking out its shape first lets its own colours show.
        if (showsTitle())
            drawText(lastWord, lastWordAt(), {fntFilmTitle2}, halfSize(black, 1, titleTilt));
        {
            const Blending light(Blend::Add);
            drawSurface(surf, {1, 1}, {.colour = mix(red, silver, pulse(dir))});
            drawSurface(surf, {});
        }
        // Each axis wanders by up to 0.15 a frame and falls back to zero about one frame in
        // twenty, so the picture trembles without drifting away.
        for (double* shift : {&jitter.x, &jitter.y})
            *shift = oneIn(20) ? 0 : *shift + random(-0.15, 0.15);
        drawGrain();
        drawVignette();
    }

private:
    static constexpr std::string_view lastWord = "HUNTER";
    static constexpr double titleTilt = 0.1;

    bool showsTitle() const { return current >= std::ssize(frontCredits); }
    double titleTop() const { return 0.4 * roomHeight() + jitter.y; }
    Point lastWordAt() const { return {240 + jitter.x + creditx, titleTop()}; }

    void letterCredit() {
        alpha = approach(alpha, 1, 0.05);
        credity = approach(credity, 0, 0.1);
        const CreditPair& pair = frontCredits[current];
        const Point middle = roomCentre() + jitter - Point{0, 16};
        drawText(pair.left, middle + Point{-4, credity}, {Font43, HAlign::Right}, halfSize(white, alpha));
        drawText(pair.right, middle + Point{4, -credity}, {Font43}, halfSize(red, alpha));
    }

    void moveTitle() {
        if (on) {
            creditx = approach(creditx, 0, 10);
            // The exact comparison holds because 320 is a multiple of 10: creditx is 10 on the
            // 31st step, one step before the words meet, and never again on the way in. A new
            // starting distance or pace must still land on 10, or there is no flare.
            if (creditx == 10) {
                flash = false;
                amount = 1;
            }
        } else {
            // From rest the gap grows to 2, 4.2, 6.62 and passes 480 on the 34th step. Alpha,
            // losing 0.035 a step, reaches zero on the 29th, so the words have faded before the
            // room changes.
            creditx += creditx * 0.1 + 2;
            alpha = approach(alpha, 0, 0.035);
            if (creditx > 480) {
                destroy();
                custom_room_goto_next();
            }
        }
        amount = approach(amount, 0, 0.005);
    }

    void letterTitle() const {
        const Point firstWordAt{64 - creditx, titleTop()};
        drawText("HOG TIDE:", firstWordAt + Point{6, -12}, {Font43}, halfSize(red, alpha));
        drawText("Twilight", firstWordAt, {fntFilmTitle1}, halfSize(white, alpha, titleTilt));
        const Blending light(Blend::Add);
        // Copy 0 lies exactly on the word and later ones scatter further, up to nine times the
        // stray for copy 9, mostly up and to the left.
        for (int copy = 0; copy < roundToInt(10 * pulse(dir / 2)); ++copy) {
            const Point stray{random(-0.8, 0.4), random(-0.8, 0.4)};
            const Colour glow = mix(navy, darkGrey, random(1));
            drawText(lastWord, lastWordAt() + stray * copy, {fntFilmTitle2},
                     halfSize(mix(black, glow, random(0.2)), alpha, titleTilt));
        }
        // Opened while `light` still exists. C++ ends the two in reverse order, so they unwind as
        // a nest when the function returns.
        const Blending solid(Blend::Normal);
        drawText(lastWord, lastWordAt(), {fntFilmTitle2},
                 halfSize(mix(red, maroon, 0.5 * pulse(2 * dir)), alpha, titleTilt));
    }

    void drawSky() const {
        const auto haze = [&] {
            return mix(black, mix(darkGrey, maroon, amount / 2), 0.1 + random(0.15) + 0.25 * amount);
        };
        drawRectangle({0, 0, roomWidth(), roomHeight()}, Tint{haze(), haze(), black, black});
        const Blending light(Blend::Add);
        for (const Star& star : stars) {
            const Colour cold = mix(mint, navy, random(1));
            const Colour colour = mix(cold, white, random(star.twinkle));
            drawCircle(star.position, star.size, colour, colour);
        }
    }

    // Also advances `dir`, which the city, the title and the surface's tint read, so it must be
    // called once a frame and before drawCity.
    void drawMoon(Point centre) {
        {
            const Blending light(Blend::Add);
            drawCircle(centre, 480, mix(black, red, random(amount)), black);
            drawCircle(centre, random(32, 35), flash ? purple : navy, black);
            drawCircle(centre, random(28, 30), white, black);
        }
        dir += 4;
        const Tint tint =
            Tint::vertical(mix(white, orange, 0.5 + amount / 2), mix(black, flash ? pink : mint, 0.2 + 0.8 * amount));
        drawSprite(sprTwilightMoon, 0, centre - Point{24, 24} - jitter, {0.5, 0.5, 0, tint});
    }

    void drawCity(double lift) const {
        const auto fromAbove = [](Colour top) { return Look{.colour = Tint::vertical(top, black)}; };
        // A function, not a value: each skyline takes its own random number and flickers by itself
        // while the flare lasts. With `amount` at 0 both stay at an even 0.5.
        const auto moonlit = [&] { return fromAbove(mix(black, mint, 0.5 + random(amount / 2))); };
        const Point near = jitter + Point{0, 1 + lift};
        // The jitter's axes are swapped here, so the far skyline does not shake in step with the
        // near one. The lamps come next, and the near skyline is drawn over them.
        drawSprite(bgSkyline2, 0, {jitter.y, 1 + jitter.x + lift * 0.75}, moonlit());
        {
            const Blending light(Blend::Add);
            const Look lamps = fromAbove(mix(flash ? purple : mint, mix(black, white, amount), 0.5 + 0.25 * dcos(dir)));
            drawSprite(sprHouseLight, 1, jitter + Point{0, 1 + lift * 0.75}, lamps);
            drawSprite(sprHouseLight, 0, near, lamps);
        }
        drawSprite(bgSkyline1, 0, near, moonlit());
        if (const double foot = 320 + lift; foot < roomHeight())
            drawRectangle({0, foot, roomWidth(), roomHeight()}, black);
    }
};

REGISTER_KINDS(objFilmTitle);

} // namespace palmora
