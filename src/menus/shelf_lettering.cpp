/*
 * Draws the words of the chapter shelf from the state passed in, and changes none of it. In
 * drawShelfTexts() drawpart chooses between the part's headings, the scene's headings and the
 * prompt, while level also has a say in the statistics and names the keys. Positions come from the
 * shelf's slide values and its current box, so the lettering moves when those do. The song's
 * cassette shares the credit's position, and introPointedAt() maps the mouse to the two answers
 * that drawPrompt() lays out.
 */
#include "menus/shelf_lettering.hpp"

#include "assets/fonts.hpp"
#include "assets/shelf.hpp"
#include "frame/lettering.hpp"
#include "frame/score.hpp"
#include "menus/chapter_shelf.hpp"

namespace palmora {
namespace {

using namespace colours;
using Level = objBoxSelector::Level;
using Layer = objBoxSelector::Layer;

constexpr Colour paleGold{255, 228, 140};
constexpr TextStyle titleStyle{fntVHSTitle, HAlign::Centre};
constexpr Box answerRow{80, 180, 400, 222};
// A std::string, so that it can share a conditional with std::to_string() and be joined to a
// literal with +.
const std::string noRecord = "--";

// At titlex 0 the title waits 200 beyond the right edge, and at 1 it is centred. The subtitle
// starts 100 beyond the left edge, so the two slide in from opposite sides.
Point titleAt(const objBoxSelector& shelf) {
    return {lerp(roomWidth() + 200, roomWidth() / 2, shelf.titlex), 0.75 * roomHeight()};
}

void drawSubtitle(const objBoxSelector& shelf, std::string_view text) {
    drawText(text, {lerp(-100, roomWidth() / 2, shelf.titlex), 18}, {fntVHSSubtitle, HAlign::Centre, VAlign::Middle},
             {.colour = Tint::vertical(white, mix(mint, white, 0.5 * pulse(8 * shelf.dir)))});
}

void drawExtruded(std::string_view text, Point at, double phase) {
    constexpr int copies = 10;
    // The farthest copy goes first so that the nearer ones cover it. Copy 10 lies 5 down and to
    // the right and is half black, while copy 1 lies 0.5 away and is mixed with only 0.05 of
    // black.
    for (int copy = copies; copy > 0; --copy)
        drawText(text, at + Point{0.5, 0.5} * copy, titleStyle,
                 {.colour = mix(mix(pink, teal, pulse(6 * phase + 18 * copy)), black, 0.05 * copy)});
    drawText(text, at + Point{1, 1}, titleStyle, {.colour = black});
    drawText(text, at, titleStyle, {.colour = Tint::vertical(white, mix(paleGold, orange, pulse(4 * phase)))});
}

void drawHeadings(const objBoxSelector& shelf, std::string_view subtitle, std::string_view title) {
    drawSubtitle(shelf, subtitle);
    drawExtruded(title, titleAt(shelf), shelf.dir);
}

/// Each line stands on a strip of label tape. The answer is where its text ends.
Point drawStatistic(const objBoxSelector& shelf, int line, std::string_view text, Colour colour = white) {
    constexpr double margin = 18;
    const Point at{248 + (240 + 60 * line) * shelf.statx, roomHeight() / 4 + 20 * line};
    drawRectangle({at.x, at.y - 1, at.x + 240, at.y + 15}, Tint::horizontal({88, 16, 96}, {30, 18, 48}));
    drawText(text, at + Point{margin, 7}, {fntVHSGrading, HAlign::Left, VAlign::Middle}, {.colour = colour});
    return at + Point{margin + textWidth(text, fntVHSGrading), 7};
}

void drawStatistics(const objBoxSelector& shelf) {
    if (shelf.scene() == pilotScene) {
        int line = 0;
        for (const std::string_view text : {"TITLE: TWILIGHT HUNTER", "LENGTH: 86 MINS", "RATED R"})
            drawStatistic(shelf, line++, text);
        return;
    }
    // A scene not yet scored in this run has no record to show, and no level is ever graded.
    const objBoxSelector::Scribble& record = shelf.value[shelf.scene()];
    drawStatistic(shelf, 0, "HIGHSCORE: " + (record.made ? std::to_string(record.highscore) : noRecord));
    drawStatistic(shelf, 1, "BEST TIME: " + (record.made ? levelTimeText(record.time, true) : noRecord));
    drawStatistic(shelf, 2, "LEADERBOARDS UNAVAILABLE", {182, 150, 200});
    drawStatistic(shelf, 3, "Grade: " + noRecord);
}

void drawPrompt(const objBoxSelector& shelf) {
    struct Wording {
        std::string_view question, skip, keep;
        double reach;
    };
    const Wording wording = shelf.scene() == featureFilmScene ? Wording{"Don't do it!", "PLEASE", "STOP", 70}
                                                              : Wording{"Skip Intro?", "YES", "NO", 60};
    drawSubtitle(shelf, wording.question);
    // False is the left answer and true the right one. introPointedAt() depends on this order when
    // it compares the pointer with the middle of the room.
    for (const bool intro : {false, true}) {
        const std::string_view answer = intro ? wording.keep : wording.skip;
        const Point at = titleAt(shelf) + Point{intro ? wording.reach : -wording.reach, 0};
        if (intro == shelf.intro)
            drawExtruded(answer, at, shelf.dir);
        else
            drawText(answer, at, titleStyle, {.colour = Colour{142, 110, 168}});
    }
}

/// It rises as the tape comes out of its box, and sinks as the tape is opened.
Point creditAt(const objBoxSelector& shelf) {
    const TapeBox& box = shelf.currentBox();
    // A tape fully out has a dist of 32, and 48 - 1.5 * 32 = 0 is the highest place. The pilot
    // rises with removex instead. An addx of 280 then lowers the credit by 56.
    const double sunk = shelf.scene() == pilotScene ? 48 * (1 - shelf.removex) : 48 - 1.5 * box.dist;
    return {roomWidth() / 2, 0.9 * roomHeight() + sunk + 0.2 * box.addx};
}

std::string_view keysThatWork(const objBoxSelector& shelf) {
    if (shelf.level == Level::Browsing)
        return "A/D BROWSE   Z OR CLICK TO TAKE   ESC TITLE";
    if (shelf.level == Level::Prompt)
        return "A/D ANSWER   Z OR CLICK TO PLAY   ESC BACK";
    return shelf.currentBox().is<objVHSBox>() ? "A/D OTHER TAPES   Z OR CLICK TO OPEN   ESC BACK"
                                              : "Z OR CLICK TO OPEN   ESC BACK";
}

} // namespace

void drawShelfTexts(const objBoxSelector& shelf) {
    const SceneLabel& scene = sceneLabel(shelf.scene());
    // Level::Chosen is enough by itself, so the statistics do not depend on which headings are up.
    if (shelf.level == Level::Chosen || shelf.drawpart == Layer::Scene)
        drawStatistics(shelf);
    if (shelf.drawpart == Layer::Part)
        drawHeadings(shelf, boxLabel(shelf.title).partsubtitle, boxLabel(shelf.title).parttitle);
    else if (shelf.drawpart == Layer::Scene)
        drawHeadings(shelf, scene.levelsubtitle, scene.leveltitle);
    else if (shelf.drawpart == Layer::Prompt)
        drawPrompt(shelf);
    drawText(scene.song, creditAt(shelf), {fntVHSMusic, HAlign::Centre, VAlign::Middle}, {.colour = paleGold});
    if (!shelf.fade)
        drawText(keysThatWork(shelf), {roomWidth() / 2, roomHeight() - 2},
                 {fntVHSMusic, HAlign::Centre, VAlign::Bottom}, {.colour = silver});
}

void drawSongCassette(const objBoxSelector& shelf) {
    // The credit is centred, so half its width, measured in the font it is drawn in, leads to its
    // left edge. The cassette sits 6 beyond that, and the scene's number picks its frame.
    const double halfWidth = textWidth(sceneLabel(shelf.scene()).song, fntVHSMusic) / 2;
    drawSprite(sprMusicCassette, shelf.scene(), creditAt(shelf) + Point{-halfWidth - 6, 8});
}

std::optional<bool> introPointedAt() {
    if (!mouseMoved() || !answerRow.contains(pointerInView()))
        return std::nullopt;
    // A pointer exactly on the middle counts as the left answer.
    return pointerInView().x > roomWidth() / 2;
}

} // namespace palmora
