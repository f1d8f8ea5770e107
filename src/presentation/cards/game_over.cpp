/*
 * Runs the end screen. R only raises a flag; draw() runs the fade, and once that has finished,
 * step() stops the song and restarts the game. Both captions are stacked copies whose bobbing and
 * colours follow one angle, dir, which draw() advances by one a frame.
 */
#include "assets/fonts.hpp"
#include "assets/songs.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"
#include "frame/videotape.hpp"
#include "presentation/cards/card.hpp"

namespace palmora {

using namespace colours;

/// The end of the story. It stays until R starts the game again.
struct objRestart : Kind<objRestart, Card> {
    void create() override { scrPlaySong(musGameOver); }

    void keyPressed(Key key) override {
        if (key == Key::R)
            fade = true;
        else if (key == Key::F4 && isHeld(Key::Alt))
            endGame();
    }

    void step() override {
        if (hasFadedOut()) {
            scrStopSong();
            restartGame();
        }
    }

    void draw() override {
        drawPrompt();
        ++dir;
        drawHeading();
        drawGrain();
        drawVignette();
        drawFade({.in = 1, .out = 2.5});
    }

private:
    void drawPrompt() const {
        // The rear copy tilts 20 degrees of phase later than the front one: at dir 0 the front
        // stands at 2 degrees and the rear at about 1.88.
        const auto layer = [&](double lag, Colour colour) {
            drawText("PRESS R TO RESTART DEMO", {view.width / 2, 0.7 * view.height + dcos(3 * dir)},
                     {fntRestart, HAlign::Centre, VAlign::Middle},
                     {.angle = 2 * dcos(4 * dir - lag), .colour = colour});
        };
        layer(20, mix(orange, maroon, pulse(2.71 * dir)));
        layer(0, mix(mint, pink, pulse(3.21 * dir)));
    }

    void drawHeading() const {
        // The two mint copies share a lead of 45 and bob together, while the pink one at the back
        // moves out of phase with them.
        const auto layer = [&](double offset, double lead, Colour colour) {
            drawText("GAME OVER", {view.width / 2 + offset, 0.4 * view.height + dcos(3 * dir + lead) + offset},
                     {fntGameOver, HAlign::Centre, VAlign::Middle}, {.angle = 1, .colour = colour});
        };
        layer(3, 0, mix(pink, maroon, pulse(6 * dir)));
        layer(1, 45, mix(mint, teal, pulse(3.21 * dir + 180)));
        layer(0, 45, mix(mint, teal, pulse(3.21 * dir)));
    }
};

REGISTER_KINDS(objRestart);

} // namespace palmora
