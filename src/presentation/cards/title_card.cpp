/*
 * Draws a title as a growing stack of turning copies with blood running behind it. In each step
 * bleed() stamps the live drops onto two surfaces that are not cleared in between, which is what
 * turns moving drops into streaks, while letter() clears and redraws the text on a third. The
 * drops are invisible instances that move by their own physics and lend the card only a position
 * and a frame. draw() puts the layers together and, once the fade has run out, leaves for the next
 * level.
 */
#include "presentation/cards/title_card.hpp"

#include "assets/cards.hpp"
#include "assets/fonts.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"

namespace palmora {

using namespace colours;

namespace {

/// The blood layers reach beyond the room, so that drops run in from above.
Point bloodArea() {
    // drawBlood() places these surfaces at about (-16, -50), which splits the extra size into 16
    // at each side and 50 above and below.
    return {roomWidth() + 32, roomHeight() + 100};
}

Colour at(TitleCard::Swing swing, double degrees) {
    return mix(swing.from, swing.to, pulse(degrees));
}

Colour at(TitleCard::Build build, double stage) {
    // The stage runs from 0 to 2: 0.5 lies midway between start and halfway, 1.5 midway between
    // halfway and end.
    return stage < 1 ? mix(build.start, build.halfway, stage) : mix(build.halfway, build.end, stage - 1);
}

} // namespace

/// A drop that runs down a title card for a while. The card stamps its streak.
struct objTextBlood : Kind<objTextBlood> {
    static constexpr Traits traits{.sprite = sprTextBlood, .visible = false};

    double life = 0;
    double index = 0; ///< The frame that it is stamped with in this step.
    FIELDS(life, index)

    void create() override {
        friction = 0.1;
        life = random(oneIn(3) ? 100 : 20);
        // Starting at 3 keeps the stamped frame from going below zero, as bleed() takes 3 off
        // again before it adds up to 6.
        image_index = 3 + random(26);
        image_speed = 0;
    }

    void step() override {
        if (life > 0) {
            --life;
            gravity = random(0.25);
            if (oneIn(4))
                gravity_direction = random(250, 290);
            return;
        }
        // A spent drop loses its pull and brakes harder, so its streak slows to an end before the
        // drop is removed.
        gravity = 0;
        friction = 0.25;
        if (speed <= 0)
            destroy();
    }
};

void TitleCard::create() {
    bloodLayer = Surface(bloodArea().x, bloodArea().y);
    highlightLayer = Surface(bloodArea().x, bloodArea().y);
    titleLayer = Surface(roomWidth(), roomHeight());
    alarm[0] = 240;
}

void TitleCard::step() {
    if (blood)
        bleed();
    letter();
}

void TitleCard::bleed() {
    {
        const DrawingInto layer(bloodLayer);
        for (objTextBlood& drop : all<objTextBlood>()) {
            // The frame is picked once and stored, because the highlight loop below must stamp the
            // same one for the gloss to fit the blood.
            drop.index = drop.image_index - 3 + random(6);
            drawSprite(sprTextBlood, drop.index, drop.position());
        }
    }
    const DrawingInto layer(highlightLayer);
    for (const objTextBlood& drop : all<objTextBlood>())
        drawSprite(sprTextBloodHighlight, drop.index, drop.position());

    if (wait > 0) {
        --wait;
        return;
    }
    // With the default limit of 10 the full flow takes 100 steps to build up. Rounding keeps the
    // start dry: 0.4 spawns nothing, 0.6 spawns one drop.
    drops = approach(drops, style().mostDrops, 0.1);
    for (int drop = 0; drop < roundToInt(drops); ++drop)
        spawn<objTextBlood>({random(bloodArea().x), random(bloodArea().y)});
}

void TitleCard::letter() {
    camount = approach(camount, 2, 0.1);
    const DrawingInto layer(titleLayer);
    drawClear(black, 0);

    const TextStyle small{font1, HAlign::Centre, VAlign::Middle};
    const Point above{roomWidth() / 2, roomHeight() / 3.5};
    // The negative angle counters the turn of the view, which the title below does not do.
    drawText(global.subtitle, above + Point{1, 1}, small,
             {.angle = -view.angle, .colour = at(style().subtitleShadow, 0.3 * dir)});
    drawText(global.subtitle, above, small, {.angle = -view.angle, .colour = at(style().subtitle, 0.3 * dir)});

    const auto drawCopy = [&](int copy, Point offset, Tint colour) {
        const double scale = 0.8 + 0.005 * copy;
        drawText(global.title, roomCentre() + offset, {font0, HAlign::Centre, VAlign::Middle},
                 {scale, scale, 2 * dcos(dir / 4 + 6 * copy), colour});
    };
    const Colour color1 = at(style().color1, camount);
    const Colour color2 = at(style().color2, camount);
    // One copy is added a step until camount reaches 2, which makes 20 copies after 20 steps.
    const int copies = roundToInt(10 * camount);
    for (int copy = 0; copy < copies; ++copy)
        drawCopy(copy, {}, mix(mix(color1, color2, pulse(dir)), mix(color2, color1, pulse(dir)), 0.05 * copy));
    // The face takes the index just past the stack, so it is the largest: 0.8 + 0.005 * 20 = 0.9
    // at full build-up. The black copy, a pixel off, is its shadow.
    drawCopy(copies, {1, 1}, black);
    drawCopy(copies, {}, Tint::vertical(style().faceTop, at(style().faceBottom, dir)));
}

/// Three copies circle a pixel apart, so that the blood shimmers.
void TitleCard::drawBlood() const {
    const double wave = pulse(dir);
    const double sine = dsin(dir);
    const double cosine = dcos(dir);
    const Tint stain{maroon, black, mix(darkGreen, orange, wave), mix(yellow, red, wave)};
    const Tint body{mix(red, maroon, wave), mix(red, maroon, pulse(dir + 30)), mix(maroon, black, 0.3 * wave),
                    mix(maroon, black, 0.5 * wave)};
    const Tint gloss{black, maroon, mix(teal, maroon, wave), mix(mint, pink, wave)};

    drawSurface(bloodLayer, {-17 + sine, -51 + cosine}, {.colour = stain, .alpha = 0.6});
    drawSurface(bloodLayer, {-16 + cosine, -50 - sine}, {.colour = body, .alpha = 0.7 + 0.1 * dcos(0.7 * dir)});
    // Additive blending lasts until the function returns, so the highlights come last. Where the
    // gloss is black it adds nothing.
    const Blending light(Blend::Add);
    drawSurface(highlightLayer, {-16 - cosine, -50 + sine}, {.colour = gloss});
}

void TitleCard::draw() {
    drawBlood();
    sway();
    for (const Point offset : {Point{-1, -1}, Point{1, 1}, Point{-1, 1}, Point{1, -1}})
        drawSurface(titleLayer, offset, {.colour = black});
    drawSurface(titleLayer, {});

    if (hasFadedOut()) {
        custom_room_goto(global.level);
        // The save waits two steps so that it can look at the room actually reached. The callback
        // captures nothing and therefore does not depend on this card still existing.
        afterSteps(2, [] {
            if (!inRoom(rmTitle)) // Where a missing room leads.
                custom_game_save(levelSlot);
        });
    }
    drawFade({});
    drawWear(style().rim);
}

REGISTER_KINDS(objTextBlood);

} // namespace palmora
