#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/chapter25/cast_roll.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "story/trip_bosses.hpp"
#include "world/backgrounds.hpp"
#include "world/trip_screen.hpp"

// The end of the son's trip, on the roof. Two gates stand behind the foot of a rainbow; as he comes near they swing
// open and his song fades with them. Once he sets foot on it he is no longer his own: it draws him up out of the top of
// the night, a new song rises, and the credits roll over the picture. When their cards have run out the cast rises
// through it, and the game goes back to its title.

namespace palmora {

using namespace colours;

namespace {

constexpr double bandWidth = 16;
constexpr int bandCount = 7;
constexpr Colour bands[bandCount] = {red, orange, yellow, lime, mint, blue, pink};

constexpr double gateReach = 44; ///< Below its foot, where the gates start to open.
constexpr double gateTurn = 1;
constexpr double leftOpen = 90, rightOpen = 270;

constexpr double climbRate = 1.5;
constexpr double outOfSight = -32;
constexpr double climbStride = 0.1, climbLegs = 0.2;
constexpr double songSwell = 0.005;
constexpr double flashChance = 1.0 / 80;

/// After the cast has gone, this long of the bare picture before the title.
constexpr int lingerFrames = 120;

/// A gate gives way to whoever stands in it, so that it can never close on the son.
void giveWay(Instance& gate) {
    gate.solid = !isPlayerAt(gate);
}

void flashTheSky() {
    for (objNewBGTiger& sky : all<objNewBGTiger>())
        sky.thunder = 1;
}

bool hasTheRollRunOut(const objLSD& trip) {
    return trip.on && trip.cards.current == CreditCards::last && trip.creditswait == 0;
}

} // namespace

/// The left leaf of the gates of heaven, hinged at its left end. It opens by turning up, away from the roof.
struct objHeavensGateLeft : Kind<objHeavensGateLeft> {
    static constexpr Traits traits{.sprite = sprHeavensGateLeft, .depth = -3, .solid = true};
};

/// The right leaf, hinged at its right end. Shut, it bars the way as the left one does.
struct objHeavensGateRight : Kind<objHeavensGateRight> {
    static constexpr Traits traits{.sprite = sprHeavensGateRight, .depth = -3, .solid = true};
};

/// The son as the trip has left him, broken on the gravel. Now and then what is left of him twitches.
struct objSonBroken : Kind<objSonBroken> {
    static constexpr Traits traits{.sprite = sprSonBroken, .depth = 4};
    static constexpr double twitchRate = 0.15;

    void create() override {
        image_speed = 0;
        rest(1);
    }
    void timer(int) override { image_speed = twitchRate; }
    void animationEnd() override {
        image_speed = 0;
        image_index = 0;
        rest(60);
    }
    void draw() override { drawFigure(*this); }

private:
    void rest(int shortest) { alarm[0] = shortest + floorToInt(random(300)); }
};

void objRainbow::step() {
    if (objPlayer* son = livingPlayer(); son && son->y < y2)
        climb(*son);
    if (random(1) < flashChance)
        flashTheSky();
    if (const objPlayer* son = livingPlayer(); son && son->y < y2 + gateReach)
        openGates();
    if (const objLSD* trip = first<objLSD>(); trip && hasTheRollRunOut(*trip) && ++afterword == lastFrame())
        leaveForTheTitle();
}

void objRainbow::climb(objPlayer& son) {
    if (!song) {
        scrPlaySong(musGameOver);
        song = true;
    }
    if (vol < 1) {
        vol = min(1, vol + songSwell);
        scrSongVolume(vol);
    }
    lockPlayerFacing(90);
    if (son.y > outOfSight) {
        son.y -= climbRate;
        son.image_index += climbStride;
        son.legindex += climbLegs;
        son.legdir = 90;
    }
    const double middle = view.height / 2;
    scrCameraPan(*this, son.y > middle ? son.position() : Point{son.x, middle});
    if (son.y <= outOfSight)
        if (objLSD* trip = first<objLSD>(); trip && !trip->on)
            trip->on = true;
}

void objRainbow::openGates() {
    for (objHeavensGateLeft& gate : all<objHeavensGateLeft>()) {
        if (below(gate.image_angle, leftOpen)) {
            gate.image_angle = scrRotate(gate.image_angle, leftOpen, gateTurn);
            vol = 1 - gate.image_angle / leftOpen;
            scrSongVolume(vol);
        }
        giveWay(gate);
    }
    for (objHeavensGateRight& gate : all<objHeavensGateRight>()) {
        gate.image_angle = scrRotate(gate.image_angle, rightOpen, gateTurn);
        giveWay(gate);
    }
}

/// The story is over: nothing of the trip goes on to the title.
void objRainbow::leaveForTheTitle() {
    requestRoom(rmTitle, Song{});
}

int objRainbow::lastFrame() {
    return castRollFrames() + lingerFrames;
}

void objRainbow::overlay() {
    if (afterword > 0) {
        const ViewCoordinates screen;
        drawCastRoll(afterword);
    }
}

void objRainbow::roomEnd() {
    if (afterword >= lastFrame())
        for (objLSD& trip : all<objLSD>())
            trip.destroy();
}

/// Seven bands that rise out of the dark at its foot, each with a spark running up it, and a haze over them.
void objRainbow::draw() {
    const Blending light(Blend::Add);
    const Colour tint = mix(mint, purple, 0.5 + 0.5 * dcos(dir * 0.1));
    for (int i = 0; i < bandCount; ++i) {
        const Colour band = mix(bands[i], tint, 0.35);
        const Colour right = mix(band, black, 0.15 + 0.15 * dcos(dir + 20 * i) + random(0.05));
        const Colour left = mix(band, black, 0.15 + 0.15 * dcos(dir + 90 + 20 * i) + random(0.05));
        const double edge = x1 + bandWidth * i;
        drawRectangle({edge, y1, edge + bandWidth, y2}, {black, black, right, left});
        const double sparkX = edge + random(bandWidth);
        drawLine({sparkX, y2}, {sparkX, y2 * random(0.4, 0.7)}, mix(right, black, random(0.7, 0.8)), black);
    }
    const double width = bandWidth * bandCount;
    drawRectangle({x1, y2 * 0.3, x1 + width, y2 * 0.55}, Tint::vertical(black, darkGrey));
    drawRectangle({x1, y2 * 0.55, x1 + width, y2 * 0.65}, darkGrey);
    drawRectangle({x1, y2 * 0.65, x1 + width, y2 * 0.9}, Tint::vertical(darkGrey, black));
    dir += 4;
}

REGISTER_KINDS(objRainbow, objHeavensGateLeft, objHeavensGateRight, objSonBroken);

} // namespace palmora
