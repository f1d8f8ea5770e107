/*
 * Shows an act's name in letters that rise one after another on coloured streaks, with a sun
 * coming up behind them, and then moves on to the next level. step paints the texts into `surf`
 * and advances them, while draw stacks the sun, the birds, that surface, the veil and the wear.
 * The timer set in create starts the fade to black, and draw changes the room once it is complete.
 */
#include "assets/cards.hpp"
#include "assets/fonts.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "presentation/cards/card.hpp"

#include <algorithm>

namespace palmora {

using namespace colours;

/// Announces an act: its letters lift off one by one, and a sun comes up behind them.
struct objPartTitle : Kind<objPartTitle, Card> {
    std::string title = global.parttitle;
    std::string prefix = global.partsubtitle;
    std::vector<double> rise; ///< Of each letter, which lifts once this is above 0.
    double prefixblend = 0;   ///< How far the texts have faded in.
    double sunalpha = 0;
    double sunshine = 0;
    Surface surf;
    FIELDS(title, prefix, rise, prefixblend, sunalpha, sunshine)

    void create() override {
        surf = Surface(roomWidth(), roomHeight());
        // Each letter starts one lower than the last and gains 0.25 a step. The first, at -10,
        // reaches 0 after 40 steps, the second, at -11, after 44, and each needs another 40 steps
        // to get to 10.
        for (int letter = 0; letter < std::ssize(title); ++letter)
            rise.push_back(-10 - letter);
        alarm[0] = 480;
    }

    void step() override {
        const DrawingInto layer(surf);
        // The surface keeps its picture from step to step, so it is emptied to full transparency
        // before the letters are drawn in their new places.
        drawClear(black, 0);
        letterPrefix();
        letterTitle();
        dir += 4;
        // The texts creep in at 0.001 for about 30 steps, then take about 97 more at 0.01. The sun
        // waits until they are fully in.
        if (below(prefixblend, 1))
            prefixblend += below(prefixblend, 0.03) ? 0.001 : 0.01;
        else
            sunalpha = approach(sunalpha, 1, 0.01);
    }

    void draw() override {
        drawSun();
        for (const Instance& bird : all(kindOf<objBird>))
            drawSprite(bird.sprite_index, bird.image_index, bird.position(),
                       {bird.image_xscale, bird.image_yscale, bird.image_angle, black});
        drawOutlined(surf, {}, black);
        if (atLeast(sunalpha, 1))
            sunshine = approach(sunshine, 1, 0.05);

        // Tested before drawFade moves `amount`, so the frame that reaches black is still drawn
        // and the room changes in the next one.
        if (hasFadedOut())
            custom_room_goto(global.nextlevel);
        drawFade({});
        drawWear(lime);
    }

private:
    Colour fadedIn(Colour colour) const { return mix(black, colour, prefixblend); }

    void letterPrefix() const {
        const TextStyle style{fntPartPrefix, HAlign::Centre};
        const Point at{roomWidth() / 2, roomHeight() / 4};
        drawText(prefix, at + Point{1, 1}, style, {.colour = fadedIn(mix(red, pink, pulse(dir)))});
        drawText(prefix, at, style, {.colour = fadedIn(mix(silver, white, pulse(dir)))});
    }

    /// From right to left, so that each streak passes over the next letter's foot.
    void letterTitle() {
        const double nudge = 0.4 * textWidth("I", fntPartTitle);
        double slot = roomWidth() / 2 - 10 + textWidth(title, fntPartTitle) / 2;
        slot -= nudge * double(std::ranges::count(title, 'I'));
        for (int k = int(title.size()) - 1; k >= 0; --k) {
            const std::string letter(1, title[k]);
            // The wave scales the lift by 0.7 to 1.3, so a letter that has risen to 10 floats
            // between 7 and 13, with 35 degrees between neighbours. While `rise` is below 0, the
            // letter stays on its foot.
            const double lift = max(rise[k], 0) * (1 + 0.3 * dcos(-1.13 * dir + 35 * (k + 1)));
            rise[k] = approach(rise[k], 10, 0.25);
            const double width = textWidth(letter, fntPartTitle);
            drawLifted(letter, {slot + (isOneOf(letter, "I", "i") ? 0.4 * width : 0), roomHeight() / 2}, lift);
            slot -= width;
        }
    }

    void drawLifted(std::string_view letter, Point foot, double lift) const {
        const auto drawAt = [&](double right, double up, Tint colour) {
            drawText(letter, foot + Point{right, -up}, {fntPartTitle, HAlign::Centre}, {.colour = colour});
        };
        // Above 0 only while the cosine is over a third, so spells of random colours alternate
        // with plain red streaks.
        const double sparkle = max(0, -0.5 + 1.5 * dcos(0.73 * dir));
        Colour streak = black;
        for (int copy = 0; copy < floorToInt(lift); ++copy) {
            const double hue = random(255);
            // The copies go from black at the foot to nearly full colour at the top: with the
            // greatest lift, 13, the last copy is number 12 and its blend is 12/13.
            streak = mix(black, mix(red, hsv(hue, random(255), 255), sparkle), copy / 13.0);
            drawAt(copy, copy, streak);
        }
        if (lift > 0) {
            drawAt(lift - 1, lift + 1, streak);
            drawAt(lift + 1, lift + 1, streak);
        }
        drawAt(lift, lift, Tint::vertical(fadedIn(white), fadedIn(streak)));
    }

    void drawSun() const {
        const Point centre = roomCentre() - Point{0, 10};
        drawCircle(centre, 100, mix(black, maroon, sunalpha / 2), black);
        {
            const Blending light(Blend::Add);
            drawCircle(centre, 32, mix(black, mix(red, yellow, pulse(dir)), sunshine), black);
        }
        // The sun climbs 10 pixels as it fades in, the same distance by which the glows' centre
        // lies above the room's.
        drawSprite(sprSun, 0, roomCentre() - Point{26.66, 26.66 + 10 * sunalpha},
                   {0.33, 0.33, 0, Tint::vertical(orange, maroon), sunalpha});
    }
};

REGISTER_KINDS(objPartTitle);

} // namespace palmora
