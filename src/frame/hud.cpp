/*
 * Draws the score, combo and ammunition panels and slides them in and out of view. Both entry
 * points stop early in scenes without a HUD, refresh the ammunition globals, draw through
 * drawPanels and finish with animate, which moves the offsets for the next draw. The offsets and
 * the wobble's phase live in the controller: an offset of 0 is in place, left panels hide at minus
 * hidden and the score at plus hidden. While the HUD is suppressed, the panels therefore stay
 * where they were.
 */
#include "frame/hud.hpp"

#include "assets/figures.hpp"
#include "assets/fonts.hpp"
#include "assets/frame.hpp"
#include "frame/effector.hpp"
#include "frame/lettering.hpp"
#include "frame/score.hpp"
#include "player/player.hpp"
#include "story/withheld_objective.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr double panelWidth = 120;
constexpr double hidden = objEffector::panelHidden;
constexpr double upperPanelTop = 11;
constexpr double ammoPanelTop = 217;
constexpr double ammoTextTop = 220;
constexpr double symbolMiddle = 232;
constexpr double spareCounterShift = 60;
/// The objective's own row, when the spare counter leaves it no room beside the ammunition: the height of a panel.
constexpr double objectiveRowLift = 30;
constexpr std::string_view goToCar = "GO TO CAR";

bool isHudSuppressed() {
    return inRoom(rmTutorialFloor1, rmTutorialFloor2, rmTutorialFloor2MovieSet, rmFansHeadQuarters, rmTalkShow) ||
           exists<objConversation, objMaskMenu>();
}

/// The level's objective is met and the player is free to act on it; a scene may still hold him, or the way out.
bool isObjectiveOnShow() {
    return global.done && !sceneWithholdsObjective();
}

// ---- Texts ----

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Answers views of literals, so the result outlives the call. In the two hideout rooms the bag
// counts as fetched whatever the sprite shows. On the three mansion floors the text is empty,
// though the ammunition panel still slides in.
std::string_view objectiveText() {
    if (global.level == rmHenchmanLevel1Floor1) {
        const bool hasBag = playerSprite() == sprHenchmanWalkBag || inRoom(rmSonHideout1, rmSonHideoutDownstairs1);
        return hasBag ? goToCar : "GET THE BAG";
    }
    return inRoom(rmSonMansionFloor2, rmSonMansionFloor3, rmSonMansionFloor4) ? "" : goToCar;
}

// A met objective takes the place of the count. Otherwise 7 rounds give "07", 0 gives "Empty" and
// -1 gives "No Gun".
std::string ammoText() {
    if (isObjectiveOnShow())
        return std::string(objectiveText());
    if (global.ammo < 0)
        return "No Gun";
    return global.ammo > 0 ? twoDigits(global.ammo) : "Empty";
}

// An empty gun reads "00" while spare rounds remain, and "Empty" once magammo is 0 too.
std::string soldierCountText() {
    if (global.ammo < 0)
        return "NO GUN";
    return global.ammo > 0 || global.magammo != 0 ? twoDigits(global.ammo) : "Empty";
}

// ---- Drawing ----

/// Raised letters that rock by half a pixel: `rock` is 1 or -1 for the way they start.
void drawCounter(std::string_view text, Point at, double phase, const TextStyle& style = {fntAmmo}, double rock = 1) {
    // The face and its black edge move together by up to half a pixel each way, while the shadow
    // and the coloured layer below stay put. That difference makes the letters seem to rock.
    const Point wobble = Point{0.5, 0.5} * (rock * dcos(phase));
    const double t = pulse(phase);
    drawText(text, at + wobble - Point{1, 1}, style, {.colour = black});
    drawText(text, at + Point{3, 3}, style, {.colour = black});
    drawText(text, at + Point{2, 2}, style, {.colour = Tint::vertical(mix(pink, purple, t), mix(red, maroon, t))});
    drawText(text, at + wobble, style, {.colour = Tint::vertical(white, mint)});
}

/// The unit is smaller and stands apart, or a last zero would read as its first letter.
void drawScore(int score, double slide, double phase) {
    constexpr std::string_view unit = "pts";
    constexpr double gap = 7;
    const Point end{view.width - 24 + slide, 14};
    // The number ends 7 pixels left of the unit's measured width, so a longer score grows
    // leftwards and never runs into "pts".
    const Point numberEnd = end - Point{textWidth(unit, fntAmmoUnit) + gap, 0};
    drawCounter(std::to_string(score), numberEnd, phase, {fntAmmo, HAlign::Right}, -1);
    drawCounter(unit, end, phase, {fntAmmoUnit, HAlign::Right}, -1);
}

void drawCombo(int combo, double slide, double phase) {
    const std::string text = std::to_string(combo) + "x";
    const Point at{24 + slide, -6};
    const auto glow = [](double t) { return Tint::vertical(mix(red, pink, t), mix(maroon, red, t)); };
    drawText(text, at - Point{1, 1}, {fntCombo}, {.colour = black});
    drawText(text, at + Point{2, 2}, {fntCombo}, {.colour = black});
    // A quarter turn ahead of the face, so the two layers do not peak together: at phase 0 the
    // face is at 1 and this one at 0.5.
    drawText(text, at + Point{1, 1}, {fntCombo}, {.colour = glow(pulse(phase + 90))});
    drawText(text, at, {fntCombo}, {.colour = glow(pulse(phase))});
}

// Four pixels of stripe and one of gap: from a top of 11, stripe 2 covers 21 to 25.
Box stripe(int index, double top, double left, double right) {
    return {left, top + 5 * index, right, top + 5 * index + 4};
}

// Each stripe's right end runs 45 degrees ahead of the one above, which makes the wave. At phase 0
// and no slide, stripe 0 ends at 128 and stripe 2 at 120. A stripe that has slid wholly past the
// left edge is skipped, as its width would be negative.
void drawWavingStripes(int stripes, double top, double slide, double phase) {
    for (int k = 0; k < stripes; ++k)
        if (const double right = panelWidth + slide + 8 * dcos(phase + 45 * k); right > 0)
            drawRectangle(stripe(k, top, 0, right), Tint::horizontal(darkGrey, black));
}

void drawStripes(const objEffector& controller) {
    const Blending darken(Blend::Subtract);
    drawWavingStripes(7, upperPanelTop, controller.combox, controller.dir);
    drawWavingStripes(6, ammoPanelTop, controller.ammox, controller.dir);
    // The score's stripes are fixed to the right edge and do not wave. From an offset of 120 on,
    // nothing of them is left to draw.
    if (const double left = view.width - panelWidth + controller.scorex; left < view.width)
        for (int k = 0; k < 6; ++k)
            drawRectangle(stripe(k, upperPanelTop, left, view.width), Tint::horizontal(black, darkGrey));
}

void drawAmmo(const objEffector& controller, std::string_view text, std::optional<int> symbol, double shift = 0) {
    const double left = controller.ammox + shift;
    drawCounter(text, {32 + left, ammoTextTop}, controller.dir);
    if (symbol)
        drawSprite(sprAmmoSymbols, *symbol, {20 + left, symbolMiddle});
}

/// A panel of its own over the ammunition, sliding with it.
void drawObjectiveRow(const objEffector& controller, std::string_view objective) {
    {
        // The inner block ends the subtractive blending before the lettering is drawn, or the
        // letters would darken the picture too.
        const Blending darken(Blend::Subtract);
        drawWavingStripes(6, ammoPanelTop - objectiveRowLift, controller.ammox, controller.dir);
    }
    drawCounter(objective, {32 + controller.ammox, ammoTextTop - objectiveRowLift}, controller.dir);
}

// The tick comes first so that the score and combo drawn are this call's values, and the stripes
// come before the lettering that lies on them.
void drawPanels(const objEffector& controller, std::string_view ammo, bool withSymbol) {
    tickScoreAndCombo();
    drawStripes(controller);
    drawScore(global.drawscore, controller.scorex, controller.dir);
    drawCombo(global.combo, controller.combox, controller.dir);
    drawAmmo(controller, ammo, withSymbol ? std::optional(global.ammotype) : std::nullopt);
}

/// For the controller and for the sample, which keep the same four fields.
void slidePanels(auto& panels, bool showAmmo, bool showCombo) {
    constexpr double rate = 8;
    // Four degrees a call: one full wobble takes 90 calls. The phase is left to grow, since only
    // its cosine is used.
    panels.dir += 4;
    panels.ammox = approach(panels.ammox, showAmmo ? 0 : -hidden, rate);
    panels.scorex = approach(panels.scorex, 0, rate);
    panels.combox = approach(panels.combox, showCombo ? 0 : -hidden, rate);
}

void animate(objEffector& controller) {
    // Without a gun the ammunition panel leaves, so "No Gun" is seen just while it slides out,
    // unless an objective holds the panel open. A combo of 1 is not shown.
    slidePanels(controller, global.ammo >= 0 || isObjectiveOnShow(), global.combo > 1);
}

} // namespace

void scrDrawAmmo(objEffector& controller) {
    if (isHudSuppressed())
        return;
    scrGetAmmoDraw();
    // The symbol belongs to the count, so it goes when the objective's text stands there instead.
    drawPanels(controller, ammoText(), global.ammo > 0 && !isObjectiveOnShow());
    animate(controller);
}

void scrZazedDrawAmmo(objEffector& controller) {
    if (isHudSuppressed())
        return;
    scrGetAmmoDraw();
    // Must follow scrGetAmmoDraw, which sets the ammotype read here. Whatever is not shells gets
    // the magazine symbol.
    global.magammotype = global.ammotype == AmmoSymbol::Shells ? AmmoSymbol::SpareShells : AmmoSymbol::SpareMagazine;
    const bool spares = global.magammo > 0;
    // Beside the spare counter the objective would run into it, so it rises to a row of its own.
    const bool objectiveApart = isObjectiveOnShow() && spares;
    // With spares the count stays and the objective goes to its own row; without them the
    // objective replaces the count.
    const std::string ammo = isObjectiveOnShow() && !objectiveApart ? std::string(goToCar) : soldierCountText();
    drawPanels(controller, ammo, global.ammo + global.magammo > 0);
    if (spares)
        drawAmmo(controller, twoDigits(global.magammo), global.magammotype, spareCounterShift);
    if (objectiveApart)
        drawObjectiveRow(controller, goToCar);
    animate(controller);
}

/// The HUD's lettering with made-up values, for trying out fonts. Space changes them.
struct objAmmoDraw : Kind<objAmmoDraw> {
    int ammo = 12, maxammo = 24, myscore = 36000, combo = 12;
    double dir = 0, scorex = hidden, ammox = -hidden, combox = -hidden;
    FIELDS(ammo, maxammo, myscore, combo, dir, scorex, ammox, combox)

    void keyPressed(Key key) override {
        if (key != Key::Space)
            return;
        // Flips between 12 and -1, so that the sample's ammunition panel slides out and back in.
        ammo = ammo > 0 ? -1 : 12;
        combo = randomIndex(13);
    }

    void draw() override {
        drawScore(myscore, scorex, dir);
        drawCombo(combo, combox, dir);
        drawCounter(std::to_string(ammo) + "/" + std::to_string(maxammo) + "rnds", {24 + ammox, ammoTextTop}, dir);
        slidePanels(*this, ammo >= 0, true);
    }
};

REGISTER_KINDS(objAmmoDraw);

} // namespace palmora
