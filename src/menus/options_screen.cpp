/*
 * Runs a settings menu in which rows are picked by key or mouse and two of them, CONTENT and
 * LANGUAGE, can be opened to change their value. Key presses and mouse moves only alter the
 * selection and the editing flag, and drawing reads both. Leaving goes through leaveFor, which
 * notes the next room and starts a fade; draw carries the fade on and changes rooms when it ends.
 * The chosen language is loaded as soon as it is stepped to but saved only at that end.
 */
#include "assets/fonts.hpp"
#include "assets/menus.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "frame/localisation.hpp"
#include "frame/settings.hpp"
#include "menus/menu_overlay.hpp"
#include "player/controls.hpp"

namespace palmora {
namespace {

using namespace colours;

enum Item { Content, CustomizeControls, Graphics, Sounds, Languages, Achievements, itemCount };

constexpr std::string_view itemTexts[itemCount] = {"CONTENT", "CUSTOMIZE CONTROLS", "GRAPHICS",
                                                   "AUDIO",   "LANGUAGE",           "ACHIEVEMENTS"};
constexpr int contentDescription = 2945;
constexpr double leftEdge = 24;
constexpr double rightEdge = 452;
constexpr double rowHeight = 16;
constexpr Colour shadowColour{190, 0, 80};

/// Items and their values are squashed to this size, and values stand a few units apart.
constexpr double itemXScale = 0.7;
constexpr double itemYScale = 0.5;
constexpr double valueGap = 4;

constexpr std::string_view editingHint = "A/D CHANGE   Z OR ENTER DONE";

/// The line under CONTENT says what it switches; the items below keep clear of it.
constexpr double belowDescription = 8;

// CONTENT sits at 38 and the next item at 48 + 8 + 16 = 72, which leaves room for the description
// drawn at 52. Later items follow every 16 units, and passing itemCount gives 152, the bottom of
// the last row.
double rowTop(int item) {
    return item == Content ? 38 : 48 + belowDescription + rowHeight * item;
}

Colour shimmer(Colour colour) {
    return mix(colour, white, 0.5 * pulse(clockMilliseconds() / 3));
}

// Three passes, back to front: black one unit down and right, the coloured shadow up and left by
// shadowReach, then the text itself.
void writeItem(std::string_view text, Point at, HAlign align, Colour colour, double shadowReach = 1) {
    const TextStyle style{fntScore, align};
    drawText(text, at + Point{1, 1}, style, {.xscale = itemXScale, .yscale = itemYScale, .colour = black});
    drawText(text, at - Point{shadowReach, 1}, style,
             {.xscale = itemXScale, .yscale = itemYScale, .colour = shadowColour});
    drawText(text, at, style, {.xscale = itemXScale, .yscale = itemYScale, .colour = colour});
}

void drawSwayingMoon() {
    // A full swing takes 7200 milliseconds. The rectangle below reaches 16 units past the room on
    // each side so that the sway does not bring its edges into sight.
    const Projection swaying({0, 0, view.width, view.height}, 2 * dcos(clockMilliseconds() / 20));
    drawRectangle({-16, -16, roomWidth() + 16, roomHeight() + 16}, {yellow, orange, red, white}, 0.3);
    drawSprite(sprJungleMoon, 0, roomCentre(), {.yscale = 2.0 / 3, .colour = Tint::vertical(yellow, red)});
}

} // namespace

/// The options screen: the language, and the way to the touch layout.
struct obj_Options : Kind<obj_Options, MenuScreen> {
    int select = Content;
    bool additional = false; ///< The highlighted item's value is being edited.
    bool on = false;         ///< The content switch.
    int sel_lang = 0;
    Room nextrm = rmTitle;
    FIELDS(select, additional, on, sel_lang, nextrm)

    void create() override {
        // A current language that is not in the list leaves the selection at 0.
        for (int language = 0; language < max_lang(); ++language)
            if (global.languages[language] == global.current_lang)
                sel_lang = language;
    }

    void keyHeld(Key key) override {
        if (key == Key::Ctrl)
            gotoRoom(currentRoom());
    }

    void keyPressed(Key key) override {
        // W and S are ignored while a value is open, so by keyboard it has to be closed with a
        // second press of Enter or fire before another row can be reached.
        if (isOneOf(key, Key::W, Key::S) && !additional)
            select = stepThrough(select, key == Key::W ? -1 : 1, itemCount);
        else if (isOneOf(key, Key::A, Key::D) && additional)
            change(key == Key::A ? -1 : 1);
        else if (key == Key::Enter || isFireControl(key))
            choose();
        else if (key == Key::Escape)
            leaveFor(rmTitle);
    }

    void step() override {
        // The mouse moved onto another row has finished with the value being edited.
        for (int item = 0; item < itemCount; ++item) {
            // Each row is tested as a menu of one, because the rows differ in height: CONTENT
            // reaches from 38 to 72, description included, and the others are 16 high. Moving the
            // mouse within the row being edited leaves its value open.
            if (rowPointedAt({0, rowTop(item), rightEdge, rowTop(item + 1)}, 1) && !(additional && item == select)) {
                additional = false;
                select = item;
            }
        }
    }

    void draw() override {
        drawSwayingMoon();
        drawSprite(sprOptionsShore, clockMilliseconds() / 160, {0, roomHeight()});
        for (int item = 0; item < itemCount; ++item)
            drawItem(item);
        drawValues();

        if (!fade) {
            // Leaving early is smooth, because fadeOut goes on from whatever strength the layers
            // have at that moment.
            fadeIn({.sweep = 0.025, .glow = 0.02});
        } else if (fadeOut({.sweep = 0.025, .glow = 0.025})) {
            saveLanguage();
            custom_room_goto(nextrm);
        }
        // Drawn last, so that the fade covers the items and their values as well as the backdrop.
        drawFadeLayers();
    }

private:
    static int max_lang() { return static_cast<int>(global.languages.size()); }

    void change(int step) {
        // Only CONTENT and LANGUAGE can be open for editing, so the other branch is the language.
        // The check for an empty list keeps stepThrough from dividing by zero; with three
        // languages, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2.
        if (select == Content) {
            on = !on;
        } else if (max_lang() > 0) {
            sel_lang = stepThrough(sel_lang, step, max_lang());
            loadLanguage(std::string(global.languages[sel_lang]));
        }
    }

    void choose() {
        if (isOneOf(select, Content, Languages))
            additional = !additional;
        else if (select == CustomizeControls)
            leaveFor(rmMobileCustomize);
    }

    void leaveFor(Room room) {
        nextrm = room;
        fade = true;
    }

    void drawItem(int item) const {
        const bool highlighted = item == select;
        // The highlighted item stands 6 to 14 units further right and swings once in 1440
        // milliseconds. Rounding keeps it on whole units.
        const double sway = highlighted ? 10 + roundToInt(4 * dcos(clockMilliseconds() / 4)) : 0;
        writeItem(itemTexts[item], {leftEdge + sway, rowTop(item)}, HAlign::Left, shimmer(highlighted ? yellow : mint),
                  highlighted ? 2 : 1);
    }

    bool editing(int item) const { return additional && select == item; }

    /// The value that is set stands out, in yellow while it is being edited; the other one is dimmed.
    void drawContentSwitch() const {
        const double top = rowTop(Content);
        const Colour set = shimmer(editing(Content) ? yellow : mix(mint, white, 0.6));
        constexpr Colour unset{120, 100, 140};
        const auto widthOf = [](std::string_view text) { return textWidth(text, fntScore) * itemXScale; };
        // The three parts are placed from the right edge leftwards, each by the width of the one
        // before. Widths are measured unsquashed and so need itemXScale: an OFF of 40 units would
        // take 28 and put the end of the slash at 452 - 28 - 4 = 420.
        const double slashRight = rightEdge - widthOf("OFF") - valueGap;
        const double onRight = slashRight - widthOf("/") - valueGap;
        writeItem("OFF", {rightEdge, top}, HAlign::Right, on ? unset : set);
        writeItem("/", {slashRight, top}, HAlign::Right, unset);
        writeItem("ON", {onRight, top}, HAlign::Right, on ? set : unset);
        if (editing(Content))
            drawEditMarks(top, onRight - widthOf("ON"));
    }

    void drawLanguage() const {
        // With no languages listed the selection is still 0, so this check also guards the lookup
        // below.
        if (sel_lang >= max_lang())
            return;
        const std::string& name = global.languages[sel_lang];
        writeItem(name, {rightEdge, rowTop(Languages)}, HAlign::Right, shimmer(editing(Languages) ? yellow : mint));
        if (editing(Languages))
            drawEditMarks(rowTop(Languages), rightEdge - textWidth(name, fntScore) * itemXScale);
    }

    /// Arrows either side of the value say that A and D change it; the keys are spelt out under the items.
    static void drawEditMarks(double top, double valueLeft) {
        // The right arrow stays put because values are aligned to the right edge; the left one
        // moves with the width of the value.
        const Colour arrows = shimmer(yellow);
        writeItem("<", {valueLeft - valueGap, top}, HAlign::Right, arrows);
        writeItem(">", {rightEdge + valueGap, top}, HAlign::Left, arrows);
        const Point hintAt{leftEdge + 8, rowTop(itemCount) + 4};
        const TextStyle hint{fntConversationINT};
        drawText(editingHint, hintAt + Point{1, 1}, hint, {.xscale = 0.66, .yscale = 0.42, .colour = black});
        drawText(editingHint, hintAt, hint, {.xscale = 0.66, .yscale = 0.42, .colour = arrows});
    }

    void drawValues() const {
        drawContentSwitch();
        drawText(localised(contentDescription), {32, 52}, {fntConversationINT}, {.xscale = 0.66, .yscale = 0.42});
        drawLanguage();
    }
};

REGISTER_KINDS(obj_Options);

} // namespace palmora
