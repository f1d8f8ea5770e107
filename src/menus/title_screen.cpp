/*
 * Runs the title screen: drifting scenery, the main menu and the way out of it. Each step updates
 * the choice, paints the lettering and the scenery onto two surfaces, and advances the fade;
 * draw() then only puts the surfaces together. A fire control sets fade, which locks the choice,
 * and from then on leave() runs in each step until the screen is black and the chosen item's room
 * opens or the game ends.
 */
#include "menus/title_screen.hpp"
#include "assets/fonts.hpp"
#include "assets/menus.hpp"
#include "assets/songs.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"
#include "menus/menu_overlay.hpp"
#include "menus/title_lettering.hpp"
#include "player/controls.hpp"
#include "presentation/dates.hpp"

namespace palmora {

/// A palm that drifts past behind the title. The lower it stands, the nearer it is.
struct objPalmTree : Kind<objPalmTree> {
    // Not drawn by itself, because paintBackdrop() paints it onto the backdrop surface.
    static constexpr Traits traits{.visible = false};

    void create() override {
        sprite_index = choose({sprPalmTree1, sprPalmTree2, sprPalmTree3, sprPalmTree4});
        image_index = random(frameCount(sprite_index));
        image_speed = 0.075 + random(0.04);
        // Needs y to be set before create() runs. At y 276 add is 0.4, giving speed -0.88 and
        // scale 1.04; at 256 it is 1.4, giving -0.58 and 0.64.
        const double add = (284 - y) * 0.05;
        hspeed = -1 + 0.3 * add;
        setScale(1.2 - 0.4 * add);
    }

    void step() override {
        if (x < -spriteInfo(sprite_index).width)
            destroy();
    }
};

/// A tower that drifts past behind the title, and turns as it passes.
struct objHouses : Kind<objHouses> {
    static constexpr Traits traits{.sprite = sprHouses, .visible = false};

    double index = 0;
    FIELDS(index)

    void create() override {
        hspeed = -0.25 - random(0.25);
        image_speed = 0;
    }

    void step() override {
        // The turn is tied to the place and not to time: frame 0 until x 234, 7.5 at 174, and 15
        // from 114 on.
        index = clamp(7.5 - (x - 174) * 0.125, 0, 15);
        if (x < -120)
            destroy();
    }
};

namespace {

struct Item {
    std::string_view text;
    Room room; ///< None: the game ends.
    bool endsTitleSong;
    MenuScreen::Rates leaving = {.sweep = 0.02, .glow = 0.01};
};

/// Someone who quits wants to be gone: the same white and black, over in well under a second.
constexpr MenuScreen::Rates quitting{.sweep = 0.04, .glow = 0.04};

// clang-format off
constexpr Item items[] = {
    {"NEW GAME", rmIntro, true},
    {"CONTINUE", rmLevelSelect, false},
    {"EDITOR", Room1, false},
    {"OPTIONS", rmOptions, false},
    {"QUIT GAME", {}, true, quitting},
};
// clang-format on
constexpr int itemCount = std::size(items);
// The row of the first item. The others follow below at its height of 22, and both the pointer
// test and the lettering use it, so they cannot drift apart.
constexpr Box firstItem{180, 122, 300, 144};
constexpr double restingExtrusion = 3;
constexpr double deepestExtrusion = 14;
constexpr Colour skyColour{214, 28, 150};

void plantPalm(double x) {
    spawn<objPalmTree>({x, 276 - random(20)});
}

} // namespace

/// The game's name over the drifting town, and the main menu.
struct objTitleScreen : Kind<objTitleScreen, MenuScreen> {
    int select = 0;
    std::array<double, itemCount> altrepeat{}; ///< How far each item stands out.
    int reload = 0, reload2 = 0;               ///< Steps until the next palm and the next tower may come.
    double dir = 0;
    FIELDS(select, altrepeat, reload, reload2, dir)
    Surface backdrop;
    Surface lettering; ///< At twice the size, so that tilted text stays smooth.

    void create() override {
        backdrop = Surface(roomWidth(), roomHeight());
        lettering = Surface(2 * roomWidth(), 2 * roomHeight());
        altrepeat.fill(restingExtrusion);
        // Scenery is scattered over the whole width at once, since sendInScenery() adds more only
        // at the right edge.
        for (int palm = 0; palm < 7; ++palm)
            plantPalm(32 + random(roomWidth()));
        for (int tower = 0; tower < 5; ++tower)
            spawn<objHouses>({random(roomWidth()), 0});

        scrInitMusic();
        scrPlaySong(musTitle);
        // leave() may have turned the volume down to 0 on an earlier way out.
        scrSongVolume(1);
        global.hud = true;
        scrReplaceSounds();
    }

    void roomStart() override { fade = false; }

    void keyPressed(Key key) override {
        if (isFireControl(key)) {
            fade = true;
            scrSetDates(23, 47, 31, 9, 1991, 23, 47, 31, 9, 1991, "PALMORA, FLORIDA", "PALMORA, FLORIDA");
        } else if (!fade && isOneOf(key, Key::W, Key::S)) {
            select = stepThrough(select, key == Key::W ? -1 : 1, itemCount);
        }
    }

    void step() override {
        // A pointer that is on no row leaves the choice to the keys.
        if (!fade)
            select = rowPointedAt(firstItem, itemCount).value_or(select);
        sendInScenery();
        paintLettering();
        paintBackdrop();
        // Three degrees a step, so a wave that runs at the plain phase takes 120 steps.
        dir += 3;
        if (fade)
            leave(items[select]);
        else
            fadeIn({.sweep = 0.025, .glow = 0.01});
    }

    void draw() override {
        const ViewCoordinates screen;
        drawTown();
        drawLettering();
        drawFadeLayers();
        drawGrainAndVignette();
    }

private:
    // After each arrival a countdown must run out before chance decides again. Palms come about
    // 130 steps apart on average, 10 of waiting and 120 of luck, and towers about 480.
    void sendInScenery() {
        if (reload > 0) {
            --reload;
        } else if (oneIn(120)) {
            plantPalm(roomWidth() + 32);
            reload = 10;
        }
        if (reload2 > 0) {
            --reload2;
        } else if (oneIn(180)) {
            spawn<objHouses>({roomWidth(), 0});
            reload2 = 300;
        }
    }

    void leave(const Item& item) {
        const bool black = fadeOut(item.leaving);
        // The song fades only in the second half of the way out, once alpha2 is full: an alpha1 of
        // 0.25 leaves a volume of 0.75.
        if (item.endsTitleSong && atLeast(alpha2, 1))
            scrSongVolume(max(1 - alpha1, 0));
        if (!black)
            return;
        // Must come before the tutorial song starts, or it would silence that too. Items that do
        // not end the title song let it play on into their room.
        if (item.endsTitleSong)
            stopAllAudio();
        if (item.room == rmIntro) {
            global.storyrun = true;
            scrPlaySong(musTutorial);
        }
        if (item.room)
            custom_room_goto(item.room);
        else
            endGame();
    }

    void paintLettering() {
        const DrawingInto target(lettering);
        // Lets everything below use room coordinates although the surface is twice as large.
        const Projection room({0, 0, roomWidth(), roomHeight()});
        drawClear(colours::black, 0);
        drawGameLogo(dir);
        for (int item = 0; item < itemCount; ++item) {
            const bool highlighted = item == select;
            // Rises faster than it sinks: 11 steps from 3 to 14, and 22 back.
            altrepeat[item] = clamp(altrepeat[item] + (highlighted ? 1 : -0.5), restingExtrusion, deepestExtrusion);
            // The copies run to the left by half a unit each, so a quarter of the extrusion to the
            // right keeps the block centred: 14 copies span 7 and are moved by 3.5.
            const Point at{roomWidth() / 2 + altrepeat[item] / 4, firstItem.top + (item + 0.5) * firstItem.height()};
            drawTitleItem(items[item].text, at, altrepeat[item], highlighted, dir);
        }
    }

    void paintBackdrop() const {
        const DrawingInto target(backdrop);
        drawClear(colours::black, 0);
        // Towers go first so that the palms stand in front. A tower's height on the screen comes
        // from its speed, 46 at 0.25 and -4 at 0.5, and not from its own y.
        for (const objHouses& tower : all<objHouses>())
            drawSprite(tower.sprite_index, tower.index, {tower.x, 96 - 200 * abs(tower.hspeed)},
                       {.colour = Tint::vertical(colours::white, colours::black)});
        for (const objPalmTree& palm : all<objPalmTree>())
            palm.drawSelf();
    }

    void drawTown() const {
        using namespace colours;
        drawClear(mix(mix(skyColour, red, 0.2 * pulse(1.05 * dir)), black, 0.3 * pulse(0.7 * dir)));
        // Stays in force to the end of the method. Black then takes nothing from the sky and white
        // takes it all, so the sky darkens downward and the scenery becomes silhouettes, with
        // towers that fade out toward the foot.
        const Blending shade(Blend::Subtract);
        drawRectangle({0, 0, view.width, view.height}, Tint::vertical(black, white));
        // The lags of 90 degrees send the tint around the four corners.
        const auto corner = [this](double lag) { return mix(white, {235, 255, 150}, pulse(0.6 * dir + lag)); };
        drawSurface(backdrop, {}, {.colour = {corner(0), corner(90), corner(180), corner(270)}});
    }

    void drawLettering() const {
        drawText("W/S CHOOSE   Z OR CLICK TO START", {view.width / 2, view.height - 4},
                 {fntCustomLevel, HAlign::Centre, VAlign::Bottom},
                 {.xscale = 2.0 / 3, .yscale = 2.0 / 3, .colour = colours::grey});
        // Begins only after the hint is drawn, so the hint stays still. The sway moves in steps of
        // 0.2 between -2 and 2.
        const Projection swaying({0, 0, view.width, view.height}, roundToInt(10 * dcos(0.1 * dir)) / 5.0);
        drawOutlined(lettering, {}, colours::black, 0.5);
    }
};

REGISTER_KINDS(objPalmTree, objHouses, objTitleScreen);

// False as well when there is no title screen, and once a choice is already fading out.
bool titleWouldQuit() {
    const objTitleScreen* title = first<objTitleScreen>();
    return title && !title->fade && !items[title->select].room;
}

} // namespace palmora
