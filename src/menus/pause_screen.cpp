/*
 * Shows a paused level as a distorted videotape picture with a menu over it. One object owns the
 * picture: each step it runs the still through the tape effect, and its factor says how strong the
 * effect is. The menu is a second object that reads the keys, changes the volumes and hands its
 * choice back through resumeTape. Resuming does not change rooms at once: it clears the on flag,
 * the distortion winds down over the next steps, and only then does leave go back to the level and
 * save the volumes.
 */
#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "combat/gore_layer.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/settings.hpp"
#include "frame/sound.hpp"
#include "menus/deck_symbol.hpp"
#include "menus/menu_overlay.hpp"
#include "menus/paused_tape.hpp"
#include "presentation/tape_noise.hpp"

namespace palmora {

/// The frozen level, shown as a paused tape. It winds down before the level goes on.
struct objPause : Kind<objPause> {
    static constexpr Traits traits{.depth = 10};

    bool on = true;
    double factor = 0; ///< The strength of the distortion.
    DeckSymbol symbol = DeckSymbol::Pause;
    double alpha = 1; ///< The flash as the pause begins.
    PausedTape tape;
    FIELDS(on, factor, symbol, alpha, tape)
    Surface still, current, before;

    void create() override {
        for (Surface* surface : {&still, &current, &before})
            *surface = Surface(roomWidth(), roomHeight());
        tape.begin();
        // The first step applies the effect before it repaints the still, so a still has to be
        // ready by then.
        paintStill();
        // The volume is the sound's own gain and not this play's, so that the menu can turn it while it hisses.
        setGain(sndStaticVHS, global.sfx_vol);
        playAudio(sndStaticVHS, {.loop = true});
    }

    // Starts the winding down and removes the menu, so no further choice can be made there. With
    // the on flag cleared, Escape is ignored from here on as well.
    void resume(DeckSymbol how, double clunkGain) {
        on = false;
        symbol = how;
        playAudio(sndUnPause, {.gain = clunkGain});
        destroyAll<objPauseMenu>();
    }

    void keyPressed(Key key) override {
        if (key != Key::Escape || !on)
            return;
        resume(DeckSymbol::Play, global.sfx_vol);
        // The menu paused the song when it was created. Here it comes back after ten steps, about
        // the time the distortion takes to die away, while PLAY in the menu brings it back at
        // once.
        afterSteps(10, [] { resumeAudio(global.currentsong); });
    }

    void step() override {
        paintEffect();
        paintStill();
        if (on) {
            // About ten steps to full strength, and about as many back to 0. On the way back the
            // tracking band also slides down 11 units a step.
            factor = min(factor + 0.1, 1);
        } else if (above(factor, 0)) {
            factor -= 0.1;
            tape.top += 11;
        } else {
            leave();
        }
    }

    void draw() override {
        drawWavering(current);
        drawDeckSymbol(symbol);
        drawDeckFlash(alpha);
    }

private:
    void paintStill() const {
        const DrawingInto target(still);
        const Smoothing smooth;
        drawClear(colours::black);
        // Once a rewind is chosen the still is left black, so the tape winds down over a blank
        // picture.
        if (symbol != DeckSymbol::Rewind)
            drawSurfaceStretched(global.pausepicture, {0, 0, view.width, view.height});
    }

    void paintEffect() {
        // The last finished frame becomes the ghost for the new one. Without the swap the effect
        // would read from the surface that it is drawing into.
        std::swap(current, before);
        const DrawingInto target(current);
        drawClear(colours::black);
        tape.scrDrawPause(still, before, factor);
    }

    void leave() const {
        global.pausepicture = {};
        stopAudio(sndUnPause);
        stopAudio(sndStaticVHS);
        sound_play(sndPlay);
        // The title is the fallback when no last room is known.
        custom_room_goto(global.lastroom ? global.lastroom : rmTitle);
        saveVolumes();
        // Put off by two steps, so that it follows the room change asked for above. It is a free
        // function and does not need this object to be alive still.
        if (symbol == DeckSymbol::Rewind)
            afterSteps(2, rewindToLevelCheckpoint);
    }
};

/// The recorder's on-screen menu.
struct objPauseMenu : Kind<objPauseMenu> {
    static constexpr Traits traits{.sprite = sprPauseMenu};

    enum Row { Play, Rewind, Config, MusicVolume, EffectsVolume, Eject, rowCount };

    int select = Play;
    int wait = 20; ///< Frames until it appears. Its keys work from the start.
    FIELDS(select, wait)

    void create() override {
        pauseAudio(global.currentsong);
        image_yscale = 1.4;
    }

    void keyPressed(Key key) override {
        if (isOneOf(key, Key::W, Key::Up, Key::S, Key::Down))
            select = stepThrough(select, isOneOf(key, Key::W, Key::Up) ? -1 : 1, rowCount);
        else if (isOneOf(key, Key::A, Key::Left, Key::D, Key::Right))
            turnVolume(isOneOf(key, Key::A, Key::Left) ? -0.1 : 0.1);
        else if (isOneOf(key, Key::Enter, Key::Z) || (key == Key::MouseLeft && !global.xbox && wait < 0))
            choose();
    }

    void step() override { select = rowPointedAt(firstRow.movedBy(position()), rowCount).value_or(select); }

    void draw() override {
        // The count runs here and not in step: 20 blank frames, one at 0 with the panel 4 units to
        // the right, then -1 for good. A click needs a wait below 0, so it cannot choose from a
        // panel that has not been seen yet.
        if (wait > 0) {
            --wait;
            return;
        }
        // The picture takes a frame to lock on.
        const Point at{wait == 0 ? x + 4 : x.get(), y};
        wait = -1;
        applyVolumes();
        drawPanel(0, at);
        drawLabel("MENU", at + Point{0, -56}, colours::white);
        for (int row = 0; row < rowCount; ++row)
            drawRow(row, at + Point{0, firstRow.top + (row + 0.5) * firstRow.height()});
        const Blending sheen(Blend::Add);
        drawPanel(1, at);
    }

private:
    // Drawing and pointing both use this box, so moving it shifts the labels and the mouse areas
    // together. Row 0 is centred at -40 + 8 = -32 and row 5 at 48.
    static constexpr Box firstRow{-48, -40, 48, -24};
    static constexpr std::string_view rowTexts[rowCount] = {"PLAY", "REWIND", "CONFIG", "", "", "EJECT"};
    static constexpr Colour shadowColour{8, 8, 48};

    static double* volumeOf(int row) {
        return row == MusicVolume ? &global.mvol : row == EffectsVolume ? &global.sfx_vol : nullptr;
    }

    static void applyVolumes() {
        setGain(global.currentsong, global.mvol);
        setGain(sndStaticVHS, global.sfx_vol);
    }

    void turnVolume(double change) const {
        // Rounding to hundredths stops the error of repeated steps of 0.1 from piling up. The
        // clamp holds the ends: 0.95 + 0.1 becomes 1.
        if (double* volume = volumeOf(select)) {
            *volume = clamp(roundToInt((*volume + change) * 100) / 100.0, 0, 1);
            applyVolumes();
        }
    }

    void choose() const {
        if (select == Eject) {
            scrClearBlood();
            restartGame();
        } else if (select == Rewind && canRewind()) {
            scrPlaySong(global.currentsong);
            global.done_rooms = 0;
            global.rewinding = true;
            resumeTape(DeckSymbol::Rewind);
        } else if (isOneOf(select, Play, Rewind)) {
            resumeAudio(global.currentsong);
            resumeTape(DeckSymbol::Play);
        }
    }

    static void resumeTape(DeckSymbol how) {
        for (objPause& tape : all<objPause>())
            tape.resume(how, 1);
    }

    void drawPanel(int frame, Point at) const {
        drawSprite(sprite_index, frame, at,
                   {.yscale = image_yscale, .colour = mix(colours::white, colours::silver, random(0.3))});
    }

    static void drawLabel(std::string_view text, Point at, Colour colour) {
        const TextStyle style{fntVHSMenu, HAlign::Centre, VAlign::Middle};
        drawText(text, at + Point{1, 1}, style, {.colour = shadowColour, .alpha = random(0.9, 1)});
        drawText(text, at, style, {.colour = colour, .alpha = random(0.9, 1)});
    }

    static void drawVolume(int icon, double volume, Point at, Colour colour) {
        const Look half{.xscale = 0.5, .yscale = 0.5, .colour = colour};
        drawSprite(sprInGameVol, icon, at + Point{-34, 0}, half);
        // The comparison picks the sprite's frame: at a volume of 0.3, cells 0 to 2 show frame 1
        // and the other seven frame 0.
        for (int cell = 0; cell < 10; ++cell)
            drawSprite(sprInGameVol, below(cell, volume * 10), at + Point{-20 + 6.0 * cell, 0}, half);
    }

    void drawRow(int row, Point at) const {
        const Colour colour = row == select ? colours::white : colours::grey;
        const double* volume = volumeOf(row);
        if (!volume)
            return drawLabel(rowTexts[row], at, colour);
        const int icon = row == MusicVolume ? 2 : 3;
        drawVolume(icon, *volume, at + Point{1, 1}, shadowColour);
        drawVolume(icon, *volume, at, colour);
    }
};

REGISTER_KINDS(objPause, objPauseMenu);

} // namespace palmora
