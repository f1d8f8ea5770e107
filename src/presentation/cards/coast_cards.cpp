/*
 * Puts two cards over the moving coast road: one with a scene's title for the way out, and one
 * without text for the way home. Both begin the road in create, move it in step and draw it before
 * their own layers, so that these lie on top. The homeward card also turns the song down and
 * starts the next one as its room ends.
 */
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "presentation/cards/coast_road.hpp"
#include "presentation/cards/title_card.hpp"

namespace palmora {

using namespace colours;

namespace {

constexpr TitleCard::Style neon{
    .color1 = {white, teal, mint},
    .color2 = {white, red, pink},
    .subtitleShadow = {yellow, orange},
    .subtitle = {lime, white},
    .faceTop = white,
    .faceBottom = {mint, pink},
    .rim = lime,
};

void startOverOnF11() {
    if (wasPressed(Key::F11))
        gotoRoom(currentRoom());
}

} // namespace

/// A scene's title, over the drive to it.
struct objBloodDraw : Kind<objBloodDraw, TitleCard> {
    CoastRoad road;
    FIELDS(road)

    const Style& style() const override { return neon; }

    void create() override {
        Base::create();
        // Set after Base::create, so that this choice stands whatever the base has set.
        blood = isOneOf(global.title, "EXECUTION", "DEATH WISH", "FINAL CUT");
        road.begin(CoastRoad::Way::Out);
    }

    void step() override {
        global.done_rooms = 0;
        road.step();
        Base::step();
    }

    void draw() override {
        startOverOnF11();
        road.draw(dir);
        Base::draw();
    }
};

/// The drive home after a job. The level's song fades with it.
struct objBloodDrawRed : Kind<objBloodDrawRed, Card> {
    CoastRoad road;
    FIELDS(road)

    void create() override {
        alarm[0] = 240;
        road.begin(CoastRoad::Way::Home);
    }

    void step() override { road.step(); }

    void draw() override {
        startOverOnF11();
        road.draw(dir);
        sway();
        if (hasFadedOut())
            custom_room_goto(global.level);
        // Going out at 1.8 a frame, the full 180 take 100 frames to reach black.
        drawFade({.out = 1.8}, blue);
        // The volume follows the veil: an `amount` of 90 gives half. If scrCheckNewSong answers
        // false, the song is neither turned down here nor started again in roomEnd.
        if (fade && scrCheckNewSong())
            scrSongVolume(amount / fullyShown);
        drawWear(grey);
    }

    void roomEnd() override {
        // The stall comes first, so the next song starts only after the pause.
        stall(1000);
        if (scrCheckNewSong())
            scrPlaySong(global.song);
    }
};

REGISTER_KINDS(objBloodDraw, objBloodDrawRed);

} // namespace palmora
