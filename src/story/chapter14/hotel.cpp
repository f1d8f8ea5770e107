#include "assets/chapter14.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

#include "story/chapter14/stronghold.hpp"

// The hotel once it has fallen: the lieutenant on the lawn, and the squad on the dock as the shells come in.

namespace palmora {
namespace {

constexpr double turnRate = 10;
constexpr double slowedFade = 10.5; ///< Of the 15 a fade-out takes in a step: the screen goes dark in 44 steps.

/// Off to the score screen, and then on to the room that the story names.
void leaveForScore(Room after, Song song) {
    if (!isLeavingRoom()) {
        requestRoom(rmScore, song);
        global.level = after;
    }
    slowFadeOut(slowedFade);
}

} // namespace

void objUSASoldier::create() {
    image_speed = 0;
}

void objUSASoldier::step() {
    if (!inRoom(rmHotelOutside) || !isPlayerWithin(reach, position()))
        return;
    if (state < messages) {
        lockPlayerFacing(position());
        turnToPlayer(*this, turnRate);
        talkThrough(*this, state, messages);
        if (isTalking())
            panBetweenPlayerAnd(*this);
    } else if (!isTalking()) {
        lockPlayer();
        leaveForScore(rmHotelAftermath, musAftermath);
    }
}

void objUSASoldier::draw() {
    drawFigure(*this);
}

void objHotelAftermath::create() {
    scrCenterOn(position());
    lockPlayerFacing(0);
}

void objHotelAftermath::step() {
    if (state < messages)
        talkThrough(*this, state, messages);
    else if (!isTalking())
        leaveForScore(rmCobraApartment2, musScoreScreen);
    if (isTalking())
        panToWhoeverSpeaks();
}

void objHotelAftermath::panToWhoeverSpeaks() const {
    const Speaker cast[] = {{sprFaceBlackSquad, kindOf<objSquadBlackLean>},
                            {sprFaceFatSquad, kindOf<objSquadFatLean>},
                            {sprFaceZazed, kindOf<objPlayer>}};
    panToSpeaker(*this, cast);
}

/// Deacon against the dock's railing, watching the hotel go.
struct objSquadBlackLean : Kind<objSquadBlackLean> {
    static constexpr Traits traits{.sprite = sprSquadBlackLean};
    void create() override { image_speed = 0; }
    void draw() override { drawFigure(*this); }
};

/// Biscuit on a bollard beside him, with his towels and the bell.
struct objSquadFatLean : Kind<objSquadFatLean> {
    static constexpr Traits traits{.sprite = sprSquadFatLean};
    void create() override { image_speed = 0; }
    void draw() override { drawFigure(*this); }
};

/// What the fight left of the lobby's coffee tables. The room turns each one a little as it is built.
struct objBrokenTable : Kind<objBrokenTable, objDecoration> {
    static constexpr Traits traits{.sprite = sprBrokenTable, .depth = 3};
};

/// A dining table of the terrace, split down the middle.
struct objBrokenDiningTable : Kind<objBrokenDiningTable, objDecoration> {
    static constexpr Traits traits{.sprite = sprBrokenDiningTable, .depth = 3};
};

REGISTER_KINDS(objUSASoldier, objHotelAftermath, objSquadBlackLean, objSquadFatLean, objBrokenTable,
               objBrokenDiningTable);

} // namespace palmora
