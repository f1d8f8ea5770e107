#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "combat/gore_layer.hpp"
#include "frame/effector.hpp"
#include "frame/lettering.hpp"
#include "frame/score.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "frame/sunset.hpp"
#include "frame/videotape.hpp"
#include "player/controls.hpp"

#include <fmt/format.h>
#include <numeric>

namespace palmora {
namespace {

using namespace colours;

constexpr std::array labels{"KILLS", "COMBOS", "FLEXIBILITY", "MOBILITY", "BOLDNESS", "TIME BONUS", "SPECIAL"};
constexpr int rows = labels.size();
constexpr double fadeRate = 5;

// The text layer is a quarter larger than the room, and these are measured in it.
constexpr double layerScale = 1.25;
constexpr double margin = 48;
constexpr double firstRowTop = 36;
constexpr double rowHeight = 24;
constexpr double totalsTop = 222;

std::string totalTime() {
    return "TOTAL TIME: " + levelTimeText(global.leveltime);
}

/// Levels whose title card comes after the score screen of the level before.
constexpr Room levelsAfterTheirCard[] = {rmFansLevel2Floor1, rmRatLevel2Floor1, rmRatLevel3Floor1};

Room roomAfterScore() {
    if (global.editor)
        return Room1;
    if (contains(levelsAfterTheirCard, global.level))
        return rmScene;
    return global.level ? global.level : rmTitle;
}

void leaveScoreScreen() {
    const Room target = roomAfterScore();
    scrStopSong();
    if (global.level == rmPart)
        global.nextlevel = openingOfComingAct();
    if (global.level == rmVHS)
        global.level = rmCobraApartment1; // The tape screen leads there, and starts the song itself.
    else
        scrPlaySong(scrGetSong());
    gotoRoom(target);
}

} // namespace

/// Counts up the level's score. One press skips the count, the next stamps the grade, the third goes on.
struct objScoreScreen : Kind<objScoreScreen> {
    enum class Stage { Counting = -1, Shown, Graded };

    std::array<int, rows> values{}, anim_values{};
    int next = 0; ///< The row being counted.
    double spd = 1;
    Stage punch = Stage::Counting;
    bool fade = false;
    double amount = 0;
    int dir = 0;
    Sunset sunset;
    FIELDS(values, anim_values, next, spd, punch, fade, amount, dir, sunset)
    Surface surf;

    void create() override {
        forgetRestartSong();
        scrClearBlood();
        global.rooms_quote = -1;
        noteChapterRecord(global.checkpointroom, global.myscore, global.leveltime);
        global.checkpointroom = {};
        values[0] = global.myscore;
        sunset.begin();
        surf = Surface(roomWidth() * layerScale, roomHeight() * layerScale);
    }

    void keyPressed(Key key) override {
        if (!isFireControl(key))
            return;
        switch (punch) {
        case Stage::Counting: punch = Stage::Shown; break;
        case Stage::Shown: // A press while the screen is white starts the white over.
            sound_play(sndPunch);
            alarm[0] = 15;
            break;
        case Stage::Graded: fade = true; break;
        }
    }

    void timer(int) override { punch = Stage::Graded; }

    void step() override {
        countUp();
        paintText();
        sunset.step();
        if (!fade)
            return;
        amount -= fadeRate;
        if (amount <= 0)
            leaveScoreScreen();
    }

    void countUp() {
        if (punch != Stage::Counting || next < 0 || next >= rows) {
            anim_values = values;
        } else if (anim_values[next] >= values[next]) {
            anim_values[next] = values[next];
            spd = 1;
            if (++next == rows)
                punch = Stage::Shown;
        } else {
            spd += 0.05;
            anim_values[next] = floorToInt(anim_values[next] + 100 * spd + tolerance);
        }
    }

    void draw() override {
        sunset.draw(dir);
        drawOutlined(surf, {}, black, 1 / layerScale);
        drawGrain();
        drawVignette();
        if (alarm[0] > 0)
            drawRectangle(wholeView(), white);
        drawFade();
        ++dir;
    }

    void drawFade() {
        if (!fade)
            amount = min(amount + fadeRate, objEffector::fullPicture);
        else if (amount > 0) // At 0 the next room's song has started.
            scrSongVolume(amount / objEffector::fullPicture);
        drawFadeVeil(amount, fade);
    }

    void paintText() const {
        const DrawingInto into(surf);
        drawClear(black, 0);
        for (int row = 0; row < rows; ++row) {
            const double top = firstRowTop + rowHeight * row;
            paintLine(labels[row], top, HAlign::Left);
            paintLine(std::to_string(anim_values[row]), top, HAlign::Right);
        }
        paintLine("LEVEL SCORE", totalsTop, HAlign::Right);
        paintLine(std::to_string(std::reduce(values.begin(), values.end())), totalsTop + rowHeight, HAlign::Right);
        if (punch == Stage::Graded)
            paintTotalTime();
    }

    /// At the left or the right margin, swaying. The red fringe would double the strokes of a thin font.
    void paintLine(std::string_view text, double top, HAlign side, Font font = fntScore, double fringe = 2) const {
        const double edge = side == HAlign::Left ? margin : surf.width() - margin;
        const Point at{edge + roundToInt(4 * dcos(2 * dir + top)), top};
        drawText(text, at + Point{fringe, 0}, {font, side}, {.colour = mix(red, pink, pulse(3 * dir + top))});
        drawText(text, at, {font, side}, {.colour = Tint::vertical(white, mix(white, mint, 0.5))});
    }

    /// No grade stands beside it: the level score has no scale to be graded against.
    void paintTotalTime() const { paintLine(totalTime(), totalsTop + 2 * rowHeight + 4, HAlign::Right, fntEditor, 0); }
};

REGISTER_KINDS(objScoreScreen);

} // namespace palmora
