/*
 * Letters the credit cards and moves them a little with each frame drawn. The position, flash and
 * leaving state of a card live in one CreditCards value: drawCard reads it to place and fade the
 * layers, and comeIn, leave and bringIn carry it from one card to the next. scrDrawCredits runs
 * this for a host whose `on` is set, closing two bars first and then counting down creditswait to
 * change cards. The two objects at the end use alarms for that instead.
 */
#include "presentation/film_credits.hpp"

#include "assets/fonts.hpp"
#include "frame/videotape.hpp"

namespace palmora {

using namespace colours;

namespace {

struct Credit {
    std::string_view title, name;
};

constexpr Credit credits[CreditCards::last + 1] = {
    {"A Game By", "BRASSMOTH"},
    {"Game Design By", "ILVANE & TOBREK"},
    {"Story By", "ILVANE & TOBREK"},
    {"Programming By", "TOBREK HALLOWMERE"},
    {"Graphics By", "ILVANE QUESSARY"},
    {"Additional Graphics by", "TOBREK HALLOWMERE"},
    {"", ""},
};

constexpr double barHeight = 40;
constexpr Colour titleRim{20, 12, 28};
constexpr double gentlePace = 6;
constexpr int pauseFrames = 40;

struct Lettering {
    Font secondPass = fntCreditsBig;
    double whiteness = 0.5; ///< Of the top of the name.
    bool splits = false;    ///< The layers travel apart sideways, in place of drifting up together.
};

// Fade and stretch follow textx. At 360 the alpha is 1 - 360/360 = 0, and split layers are scaled
// to 0.5 + 0.225 = 0.725 across and 0.5 - 0.45 = 0.05 down; at 0 both scales are 0.5. Drawing also
// moves the phase and the flash on, so call it once a frame.
void drawCard(CreditCards& cards, double& dir, const Lettering& lettering) {
    const double travel = abs(cards.textx);
    const double split = lettering.splits ? cards.textx : 0;
    const Point centre = view.size() * 0.5 + Point{0, lettering.splits ? 0 : cards.textx * 0.01};
    const auto layer = [&](std::string_view text, Font font, Point offset, Colour top, Colour bottom) {
        drawText(text, centre + offset, {font, HAlign::Centre, VAlign::Middle},
                 {0.5 + abs(split) * 0.000625, 0.5 - abs(split) * 0.00125, 0, Tint::vertical(top, bottom),
                  1 - travel / CreditCards::away});
    };
    const auto& [title, name] = credits[cards.current];
    const double swing = 0.5 + 0.3 * dcos(dir);

    // The trip's picture turns green as often as not, and the title's green shadow vanishes into it: a dark rim keeps
    // the small lettering legible over any colour.
    for (const Point rim : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}, Point{2, 1}, Point{1, 2}})
        layer(title, fntCreditsSmall, Point{-split, -20} + rim, titleRim, titleRim);
    layer(title, fntCreditsSmall, {1 + split, -19}, mix(lime, darkGreen, swing), darkGreen);
    layer(title, fntCreditsSmall, {-split, -20}, mix(yellow, white, swing), mix(orange, yellow, swing));

    layer(name, fntCreditsBig, {2 - split, 2}, mix(red, white, swing), mix(red, pink, swing));
    layer(name, lettering.secondPass, {2 - split, 2}, mix(red, pink, swing), mix(red, white, swing));
    const Colour pale = mix(mint, white, lettering.whiteness + 0.2 * dcos(dir));
    const Colour deep = mix(mint, blue, 0.3 - 0.3 * dcos(dir));
    layer(name, fntCreditsBig, {split, 0}, mix(pale, white, cards.whitealpha), mix(deep, white, cards.whitealpha));
    // Taking this random number in its own statement puts it before the one in the call below; C++
    // does not fix the order in which arguments are evaluated.
    const Colour flickerTop = mix(deep, white, random(cards.whitealpha));
    layer(name, lettering.secondPass, {split, 0}, flickerTop, mix(pale, white, random(cards.whitealpha)));

    dir += 2;
    cards.whitealpha = approach(cards.whitealpha, 0, 0.01);
}

// The wait runs from the moment a card sets out, so the 480 frames include the 59 calls it takes
// to land. The last card never gets `next`, which ends the roll and keeps `current` within the
// table.
void moveRoll(CreditsHost& host) {
    CreditCards& cards = host.cards;
    if (!cards.next) {
        cards.comeIn(gentlePace);
        if (host.creditswait > 0)
            --host.creditswait;
        else
            cards.next = cards.current < CreditCards::last;
    } else if (cards.leave(gentlePace, pauseFrames)) {
        cards.bringIn(cards.current + 1);
        host.creditswait = CreditsHost::standingFrames;
    }
}

/// The cards alone, for a room whose view stands at its origin.
struct CreditsScreen : Extends<CreditsScreen> {
    CreditCards cards;
    double dir = 0;
    FIELDS(cards, dir)

    void create() override { alarm[0] = 300; }
};

} // namespace

void CreditCards::comeIn(double pace) {
    // With a pace of at most 12 this step cannot pass zero, so textx is still positive when the
    // card snaps into place. That sets off the flash once; later calls find 0 and leave it alone.
    if (textx > 12) {
        textx -= pace;
        return;
    }
    if (textx > 0)
        whitealpha = 1;
    textx = 0;
}

// From 0 at pace 6 it takes 60 calls to reach -360, each refilling `wait`. With a pause of 40, the
// next 40 calls answer false and the one after them true. `wait` then falls below zero, so the
// caller must bring in a card on that very answer.
bool CreditCards::leave(double pace, int pause) {
    if (textx <= -away)
        return wait-- == 0;
    textx -= pace;
    wait = pause;
    return false;
}

void CreditCards::bringIn(int card) {
    *this = {.current = card, .whitealpha = whitealpha};
}

void CreditsHost::roomStart() {
    if (inRoom(rmLSDRoof))
        scrInitCredits(*this);
}

void scrInitCredits(CreditsHost& host) {
    host.on = false;
    host.blacky = host.dir = 0;
    host.creditswait = CreditsHost::standingFrames;
    host.cards = {};
}

void scrDrawCredits(CreditsHost& host) {
    if (!host.on)
        return;
    // At a third of a pixel a frame the bars need about 120 frames, and no card is drawn or moved
    // until they are full.
    if (below(host.blacky, barHeight)) {
        host.blacky += 1.0 / 3;
    } else {
        drawCard(host.cards, host.dir, {});
        moveRoll(host);
    }
    const double closed = host.blacky / barHeight;
    drawGrain(Blend::Subtract, mix(black, white, closed));
    drawVignette(closed);
    const Box screen = wholeView();
    drawRectangle({screen.left, screen.top, screen.right, host.blacky}, black);
    drawRectangle({screen.left, view.height - host.blacky, screen.right, screen.bottom}, black);
}

/// Quick credits whose layers fly apart and together. They end on the last name.
struct objCredits : Kind<objCredits, CreditsScreen> {
    // The number is advanced here, so draw passes it on unchanged once the layers are out. At 5
    // the alarm is not set again, and that card stays.
    void timer(int) override {
        cards.next = true;
        if (++cards.current < CreditCards::last - 1)
            alarm[0] = 300;
    }

    void draw() override {
        constexpr double pace = 12;
        drawCard(cards, dir, {.secondPass = fntCreditsOutline, .whiteness = 0.3, .splits = true});
        if (!cards.next)
            cards.comeIn(pace);
        else if (cards.leave(pace, pauseFrames))
            cards.bringIn(cards.current);
    }
};

/// Slow credits that end on nothing.
struct objCredits2 : Kind<objCredits2, CreditsScreen> {
    // Here it is draw that adds one, after the card has left. The check keeps `next` false on card
    // 6, so the number cannot run past the table.
    void timer(int) override {
        if (cards.current == CreditCards::last)
            return;
        cards.next = true;
        alarm[0] = 460;
    }

    void draw() override {
        drawCard(cards, dir, {.secondPass = fntCreditsOutline});
        if (!cards.next)
            cards.comeIn(gentlePace);
        else if (cards.leave(gentlePace, pauseFrames))
            cards.bringIn(cards.current + 1);
    }
};

REGISTER_KINDS(objCredits, objCredits2);

} // namespace palmora
