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

/// The line under CONTENT says what it switches; the items below keep clear of it.
constexpr double belowDescription = 8;

double rowTop(int item) {
    return item == Content ? 38 : 48 + belowDescription + rowHeight * item;
}

Colour shimmer(Colour colour) {
    return mix(colour, white, 0.5 * pulse(clockMilliseconds() / 3));
}

void writeItem(std::string_view text, Point at, HAlign align, Colour colour, double shadowReach = 1) {
    const TextStyle style{fntScore, align};
    drawText(text, at + Point{1, 1}, style, {.xscale = 0.7, .yscale = 0.5, .colour = black});
    drawText(text, at - Point{shadowReach, 1}, style, {.xscale = 0.7, .yscale = 0.5, .colour = shadowColour});
    drawText(text, at, style, {.xscale = 0.7, .yscale = 0.5, .colour = colour});
}

void drawSwayingMoon() {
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
        for (int language = 0; language < max_lang(); ++language)
            if (global.languages[language] == global.current_lang)
                sel_lang = language;
    }

    void keyHeld(Key key) override {
        if (key == Key::Ctrl)
            gotoRoom(currentRoom());
    }

    void keyPressed(Key key) override {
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
        if (additional)
            return;
        for (int item = 0; item < itemCount; ++item)
            if (rowPointedAt({0, rowTop(item), rightEdge, rowTop(item + 1)}, 1))
                select = item;
    }

    void draw() override {
        drawSwayingMoon();
        drawSprite(sprOptionsShore, clockMilliseconds() / 160, {0, roomHeight()});
        for (int item = 0; item < itemCount; ++item)
            drawItem(item);
        drawValues();

        if (!fade) {
            fadeIn({.sweep = 0.025, .glow = 0.02});
        } else if (fadeOut({.sweep = 0.025, .glow = 0.025})) {
            saveLanguage();
            custom_room_goto(nextrm);
        }
        drawFadeLayers();
    }

private:
    static int max_lang() { return static_cast<int>(global.languages.size()); }

    void change(int step) {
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
        const double sway = highlighted ? 10 + roundToInt(4 * dcos(clockMilliseconds() / 4)) : 0;
        writeItem(itemTexts[item], {leftEdge + sway, rowTop(item)}, HAlign::Left, shimmer(highlighted ? yellow : mint),
                  highlighted ? 2 : 1);
    }

    void drawValues() const {
        writeItem("ON / OFF", {rightEdge, rowTop(Content)}, HAlign::Right,
                  mix(grey, silver, pulse(clockMilliseconds() / 3)));
        drawText(localised(contentDescription), {32, 52}, {fntConversationINT}, {.xscale = 0.66, .yscale = 0.42});
        if (sel_lang < max_lang())
            writeItem(global.languages[sel_lang], {rightEdge, rowTop(Languages)}, HAlign::Right,
                      shimmer(additional && select == Languages ? yellow : mint));
    }
};

REGISTER_KINDS(obj_Options);

} // namespace palmora
