/*
 * Shows a list of scene titles that slide into place over a sky with palms rushing outwards. Each
 * step paints the titles into a surface of their own and now and then spawns two palms; draw then
 * layers the sky, the palms and the outlined titles. The palms are not visible by themselves, so
 * the list has to call rushPast for them, and that call also moves them. Keys change only the
 * selection, and the titles drift towards the places that follow from it.
 */
#include "assets/fonts.hpp"
#include "assets/shelf.hpp"
#include "assets/songs.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"
#include "frame/videotape.hpp"
#include "menus/menu_overlay.hpp"
#include "presentation/dates.hpp"

namespace palmora {

/// A palm that rushes out from the middle of the scene list.
struct objLevelPalmTree : Kind<objLevelPalmTree> {
    static constexpr Traits traits{.sprite = sprLevelPalmTree, .visible = false};

    double myx = 0; ///< How far it has run ahead of its position.
    FIELDS(myx)

    void create() override { image_xscale = choose({-1, 1}); }

    // Moves the palm as well as drawing it, so it is meant to run once a frame. The stride is 4%
    // of the distance from the middle, and that distance grows through hspeed, so the palm speeds
    // up. Starting 32 units out, it has a width of about 0.26 and an opacity of about 0.3.
    void rushPast(Colour colour) {
        const double out = x - roomWidth() / 2;
        myx += 0.04 * out;
        const double width = 0.1 + 0.005 * abs(out) + 0.002 * abs(myx);
        const double height = 0.1 + 0.007 * abs(out) + 0.002 * abs(myx);
        drawSprite(
            sprite_index, 0, {x + myx, y},
            {width * image_xscale, height, 0, Tint::vertical(colour, colours::black), clamp(2 * width - 0.225, 0, 1)});
        if (abs(myx) > roomWidth())
            destroy();
    }
};

/// A plain list of the first scenes. It can only be browsed: scenes are started from the chapter shelf.
struct objLevelSelect : Kind<objLevelSelect> {
    static constexpr std::string_view title[] = {
        "TWILIGHT HUNTER", "DOWN UNDER", "HOMICIDE",  "HARD NEWS",     "FINAL CUT",    "TRIAL & ERROR",
        "MOVING UP",       "NO MERCY",   "EXECUTION", "GREEN INFERNO", "INTO THE PIT",
    };
    static constexpr int entries = std::size(title);

    int select = 0;
    std::array<double, entries> myx{};
    double dir = 0;
    int reload = 0;      ///< Steps until the next pair of palms.
    double c_amount = 0; ///< The fade in, up to 180.
    FIELDS(select, myx, dir, reload, c_amount)
    Surface lettering;

    void create() override {
        lettering = Surface(roomWidth(), roomHeight());
        global.done = global.paused = false;
        scrSetDates(23, 47, 10, 10, 1991, 23, 47, 10, 10, 1991, "PALMORA, FLORIDA", "PALMORA, FLORIDA");
    }

    void gameStart() override {
        scrInitMusic();
        scrPlaySong(musTitle);
    }

    void keyPressed(Key key) override {
        // The subtraction gives 1, -1 or, for other keys, 0, which leaves the selection alone.
        // Going up from the first of the 11 entries leads to the last: (0 - 1 + 11) % 11 = 10.
        select = stepThrough(select, isOneOf(key, Key::S, Key::Down) - isOneOf(key, Key::W, Key::Up), entries);
    }

    void step() override {
        paintEntries();
        dir += 2;
        // The titles and the colour phase are updated above this early return, so they move on
        // each step. Palms come in pairs every 36 steps.
        if (reload > 0) {
            --reload;
            return;
        }
        for (const double side : {1, -1})
            spawn<objLevelPalmTree>(roomCentre() + Point{32 * side, 0}).hspeed = 0.5 * side;
        reload = 35;
    }

    void draw() override {
        using namespace colours;
        drawRectangle({0, 0, roomWidth(), roomHeight()}, Tint::vertical(mix(purple, navy, pulse(0.2 * dir)), black));
        for (objLevelPalmTree& palm : all<objLevelPalmTree>()) {
            const Blending glow(Blend::Add);
            palm.rushPast(mix(mint, pink, pulse(0.5 * dir)));
        }
        drawOutlined(lettering, {}, black);
        // The veil takes 36 frames to reach 180 and is not drawn after that.
        if (c_amount < 180) {
            c_amount += 5;
            drawFadeVeil(c_amount, false);
        }
        MenuScreen::drawGrainAndVignette();
    }

private:
    static constexpr TextStyle style{fntLevel, HAlign::Centre, VAlign::Middle};

    void paintEntries() {
        const DrawingInto target(lettering);
        // Cleared to full transparency, so that the sky and the palms show between the letters.
        drawClear(colours::black, 0);
        for (int i = 0; i < entries; ++i) {
            const std::string text = (i < 10 ? "0" : "") + std::to_string(i) + ". " + std::string(title[i]);
            // Text is centred on its point, so adding half its width lines up the left edges.
            // Entries beside the selected one stand 8 units further right, the next ones 16, and
            // all beyond that 24.
            const double targetx = 0.15 * roomWidth() + textWidth(text, fntLevel) / 2 + min(8 * abs(i - select), 24);
            // Each step covers 5% of the way left. Places start at 0, so the titles glide in from
            // the left.
            myx[i] = lerp(myx[i], targetx, 0.05);
            const Point at{myx[i], 48.0 + 24 * i};
            if (i == select)
                drawHighlighted(text, at);
            else
                drawText(text, at, style, {.colour = mix({255, 90, 72}, colours::red, pulse(dir + 20 * i))});
        }
    }

    void drawHighlighted(std::string_view text, Point at) const {
        // Between 1 and 11 copies lie behind the text, each 0.01 larger and a little pinker than
        // the last. The scale carries on after the loop, so the black and the bright text on top
        // end up at 1.01 to 1.11 and pulse once in 90 steps.
        double scale = 1;
        for (int copies = roundToInt(6 + 5 * dcos(2 * dir)); copies > 0; --copies, scale += 0.01)
            drawText(text, at, style, {scale, scale, 0, mix(colours::pink, colours::purple, 0.09 * copies)});
        for (const double side : {1, -1})
            drawText(text, at + Point{side, side}, style, {scale, scale, 0, colours::black});
        drawText(text, at, style, {scale, scale, 0, Tint::vertical(colours::white, colours::yellow)});
    }
};

REGISTER_KINDS(objLevelPalmTree, objLevelSelect);

} // namespace palmora
