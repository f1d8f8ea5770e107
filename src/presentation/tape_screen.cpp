/*
 * Plays out a videotape deck on a blue and then grey screen before the story moves on to another
 * room. Each step paints the whole picture into a surface and then advances the state by the
 * shared countdown, and each draw shows that surface with the deck's symbol and the opening flash
 * over it. The painting is not passive: it moves the noise and the tracking band from frame to
 * frame, and in the last state it also starts the song and changes the room.
 */
#include "assets/frame.hpp"
#include "assets/sounds.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "menus/deck_symbol.hpp"
#include "presentation/tape_noise.hpp"

namespace palmora {

using namespace colours;

namespace {

/// Drop-outs at a depth from the top edge and at that depth from the bottom edge, each a little nearer to its edge.
void specksAtEdges(Sprite sprite, int pairs, double depth, double scatter) {
    for (int pair = 0; pair < pairs; ++pair) {
        const Look look{.alpha = 1 - random(0.2)};
        drawSpeck(sprite, depth - random(scatter), 0, look);
        drawSpeck(sprite, roomHeight() - depth + random(scatter), 0, look);
    }
}

} // namespace

/// The story as a videotape: it stops, winds back or forward, and plays into the level global.level.
struct objPlay : Kind<objPlay> {
    // The order is Stop, then Rewind or FastForward, then Play, then Roll, and nothing leads back.
    enum class State { Stop, Rewind, FastForward, Play, Roll };

    State state = State::Stop;
    // Steps left in the present state. Stop, the winding states and Play each count it down with
    // their own marks; Roll ignores it and ends by the band's height.
    int wait = 120;
    bool rewind = global.rewind;
    DeckSymbol symbol = DeckSymbol::Stop;
    int symboltimer = symbolShown;
    double rewline = 0;        ///< The depth of the noise at the edges while winding.
    double top = 0;            ///< Of the white tracking band,
    double baseheight = 0;     ///< and its height before it flickers.
    std::vector<double> liney; ///< The scan lines.
    double alpha = 1;          ///< The opening flash.
    Surface surf;
    FIELDS(state, wait, rewind, symbol, symboltimer, rewline, top, baseheight, liney, alpha)

    void create() override {
        surf = Surface(roomWidth(), roomHeight());
        top = roomHeight() * random(0.1, 0.3);
        baseheight = roomHeight() * random(0.3, 0.5);
        pickScanLines(0);
        sound_play(sndPressStop);
    }

    void step() override {
        // Painting comes first, so a state entered below shows its own picture from the next step
        // on.
        drawDeckPicture();
        if (state == State::Stop)
            stand();
        if (isOneOf(state, State::Rewind, State::FastForward))
            wind();
        // The short circuit keeps the countdown from being touched here in other states. From 90,
        // Play is painted 90 times before Roll.
        if (state == State::Play && wait-- == 0)
            state = State::Roll;
    }

    void draw() override {
        drawWavering(surf);
        if (symboltimer <= symbolShown)
            drawDeckSymbol(symbol);
        // A blink of 91 frames: hidden while the timer runs from 90 to 60, shown from 59 to 0.
        symboltimer = symboltimer > 0 ? symboltimer - 1 : 90;
        drawDeckFlash(alpha);
    }

private:
    static constexpr int symbolShown = 59;

    void pressButton(DeckSymbol button) {
        sound_play(sndPressRewind);
        symbol = button;
        symboltimer = symbolShown;
    }

    void stand() {
        if (wait == 0) {
            // wind runs later in this same step, so the 240 is already 239 when the step ends.
            state = rewind ? State::Rewind : State::FastForward;
            wait = 240;
            sound_play(sndRewind);
        } else if (--wait == 40) {
            pressButton(rewind ? DeckSymbol::Rewind : DeckSymbol::FastForward);
        }
    }

    void wind() {
        if (wait == 0) {
            state = State::Play;
            wait = 90;
            sound_play(sndVHSStatic);
        } else if (--wait == 60) {
            stopAudio(sndRewind);
            sound_play(sndPressPlay);
            pressButton(DeckSymbol::Play);
        }
        // The noise deepens by 4 a step to 60 at the start and shrinks again over the last 40
        // steps. When rewinding, scrDrawREW adds 2 whenever the depth is under 40, so there it
        // shrinks by only 2 a step.
        if (wait > 220)
            rewline = min(rewline + 4, 60);
        else if (wait < 40 && rewline > 0)
            rewline -= 4;
    }

    void pickScanLines(int fewest) {
        // With fewest at 0 there are 0 to 3 lines, and with 5 there are 5 to 8.
        liney.resize(fewest + randomIndex(4));
        for (double& line : liney)
            line = random(roomHeight());
    }

    void drawDeckPicture() {
        // Lives until the painting called in the return statements is done, so all of it lands in
        // surf.
        const DrawingInto picture(surf);
        switch (state) {
        case State::Stop: return scrDrawStop();
        case State::Rewind: return scrDrawREW();
        case State::FastForward: return scrDrawFFW();
        case State::Play: return scrDrawPlay();
        case State::Roll: return scrDrawTransition();
        }
    }

    void scrDrawStop() {
        drawClear(blue, 0.5 + random(0.02));
        // Set again in each step, so the symbol stays lit and does not blink in this state.
        symboltimer = 2;
    }

    void scrDrawREW() {
        drawWindingScreen();
        if (rewline < 40)
            rewline += 2;
        // Rows further out have fewer specks and more scatter: row 0 has 24 pairs, row 7 has 10 at
        // 7 less depth.
        for (int row = 0; row < 8; ++row)
            specksAtEdges(sprSmallWhiteDistortion, 24 - 2 * row, rewline - row, 0.3 * row);
    }

    void scrDrawFFW() {
        drawWindingScreen();
        for (int row = 0; row < 8; ++row)
            specksAtEdges(sprSmallWhiteDistortion, 24 - 3 * row, rewline - 2 * row, 0.3 * row);
        specksAtEdges(sprMediumWhiteDistortion, 16, rewline, 3);
    }

    void scrDrawPlay() {
        drawClear(grey, 0.1 + random(0.02));
        if (oneIn(30))
            top = roomHeight() * random(0.1, 0.3);
        if (oneIn(30))
            baseheight = roomHeight() * random(0.3, 0.5);
        if (oneIn(60))
            pickScanLines(0);
        // Only this frame's height flickers; baseheight keeps the steady part, which shrinks
        // slowly to about 45.
        const double height = baseheight + random(0.1 * roomHeight());
        drawRectangle({0, top, roomWidth(), top + height}, white);
        top -= 0.25;
        if (baseheight > 45)
            baseheight -= 0.5;
        drawBandEdges(top, top + height);
        drawScanLines(liney);
    }

    void scrDrawTransition() {
        drawClear(grey, 0.1 + random(0.02));
        const double height = baseheight + random(0.1 * roomHeight());
        drawRectangle({0, top, roomWidth(), top + 0.75 * height}, white);
        drawRectangle({0, top + 0.75 * height, roomWidth(), top + height}, Tint::vertical(white, grey));
        if (top > 0)
            top -= 10;
        // The band grows by 20 a step until it is as tall as the room. From 100 in a room 270
        // high, that takes nine steps, and the tenth changes the room.
        if (baseheight < roomHeight()) {
            baseheight += 20;
        } else {
            scrPlaySong(scrGetSong());
            custom_room_goto(global.level);
        }
        drawBandEdges(top, top + height);
        drawScanLines(liney);
    }

    void drawWindingScreen() {
        // The second argument falls from 0.5 to 0.2 as the noise reaches its depth of 60.
        drawClear(blue, 0.5 - 0.005 * rewline + random(0.02));
        if (oneIn(60))
            pickScanLines(5);
        drawScanLines(liney);
    }
};

REGISTER_KINDS(objPlay);

} // namespace palmora
