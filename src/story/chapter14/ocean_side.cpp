#include "assets/chapter14.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "menus/loadouts.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

#include "story/chapter14/stronghold.hpp"

// The beach below the camp. The soldier comes down to Deacon and Biscuit's card game, and goes on to the bar, where
// the general gives him the hotel; the weapon table opens when he has heard it all.

namespace palmora {
namespace {

constexpr double cardRate = 0.1;
constexpr double drinkingRate = 0.15;
constexpr Box barSpot{340, 132, 388, 138}; ///< Where the soldier stands at the bar, across from the general.
constexpr int firstDrinkWithin = 300;
constexpr int drinkEvery = 200;
constexpr int drinkSpread = 100;

} // namespace

void objSquadCards::create() {
    sprite_index = sprSquadCardTable;
    image_speed = cardRate;
}

void objSquadCards::step() {
    if (state < lastMessage + 1) {
        lockPlayerFacing(180);
        talkThrough(*this, state, lastMessage + 1);
    } else if (state == lastMessage + 1 && !isTalking()) {
        releasePlayer();
        state = released;
    }
    if (isTalking()) {
        const Speaker cast[] = {{sprFaceBlackSquad, kindOf<objSquadCards>, {-seat, 0}},
                                {sprFaceFatSquad, kindOf<objSquadCards>, {seat, 0}},
                                {sprFaceZazed, kindOf<objPlayer>}};
        panToSpeaker(*this, cast);
    }
}

/// The table between them, Deacon on its west side and Biscuit on its east, both at their cards.
void objSquadCards::draw() {
    const Look deacon{.angle = 0};
    const Look biscuit{.angle = 180};
    drawFigure(*this);
    drawSprite(sprSquadBlackCards, image_index, position() + Point{1 - seat, 1}, deacon.shadow());
    drawSprite(sprSquadFatCards, image_index, position() + Point{1 + seat, 1}, biscuit.shadow());
    drawSprite(sprSquadBlackCards, image_index, position() - Point{seat, 0}, deacon);
    drawSprite(sprSquadFatCards, image_index, position() + Point{seat, 0}, biscuit);
}

void objGeneralDrink::create() {
    sprite_index = sprGeneralDrink;
    image_speed = 0;
    alarm[0] = static_cast<int>(random(firstDrinkWithin));
}

void objGeneralDrink::timer(int) {
    image_speed = drinkingRate;
}

void objGeneralDrink::animationEnd() {
    image_speed = 0;
    alarm[0] = drinkEvery + static_cast<int>(random(drinkSpread));
}

void objGeneralDrink::step() {
    if (state < asked && isPlayerInside(barSpot)) {
        lockPlayerFacing(position());
        if (!isTalking())
            scrGetMessage(*this, firstMessage + state++);
    } else if (state == asked && !isTalking()) {
        state = done;
        openWeaponTables();
        releasePlayer();
    }
    if (state < done && isTalking())
        panToWhoeverSpeaks();
}

void objGeneralDrink::panToWhoeverSpeaks() const {
    const Speaker cast[] = {{sprFaceGeneralDown, kindOf<objGeneralDrink>}, {sprFaceZazed, kindOf<objPlayer>}};
    panToSpeaker(*this, cast);
}

void objGeneralDrink::draw() {
    drawFigure(*this);
}

REGISTER_KINDS(objSquadCards, objGeneralDrink);

} // namespace palmora
