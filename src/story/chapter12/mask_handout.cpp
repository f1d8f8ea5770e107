#include "story/chapter12/mask_handout.hpp"

#include "assets/chapter12.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "runtime/assets.hpp"
#include "runtime/audio.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

using State = objFansHQScene5::State;

constexpr Box theSpot{352, 128, 400, 176}; ///< Where the bear puts the box down to hand the heads out.
constexpr double facingTheRoom = 45;
constexpr double inFront = 8; ///< The fans come to this far in front of him.
constexpr double handingOver = 32;
constexpr double stepBack = 48; ///< They back off until this far from him.
constexpr double takeMask = 5;  ///< The frame on which a fan has his head in his hands.
constexpr double rate = 0.2;
constexpr double turnRate = 10;
constexpr double fadeRate = 0.0025; ///< The music is gone 400 steps after the vote starts.
constexpr double shoveAside = 64;   ///< How far the bear steps back when the phone takes over.
constexpr double headOff = 7;
constexpr double ashRises = 44;
constexpr double ashAnswers = 47;
constexpr double ashHangsUp = 54;
constexpr double nearlyThere = 1e-5;

/// Who comes for his head in which turn.
constexpr KindId handOutOrder[] = {kindOf<objZebraHQ5>, kindOf<objTigerHQ5>, kindOf<objSwan1HQ5>};

/// Where the camera looks while each message of the vote is on screen; the weatherman's silences keep it where it was.
struct VoteShot {
    int message;
    KindId at;
};
constexpr VoteShot voteShots[] = {
    {9, kindOf<objPlayer>},  {10, kindOf<objPlayer>},   {11, kindOf<objPlayer>},   {12, kindOf<objZebraHQ5>},
    {13, kindOf<objPlayer>}, {14, kindOf<objTigerHQ5>}, {16, kindOf<objSwan1HQ5>},
};

bool isBefore(double frame, double target) {
    return frame < target - nearlyThere;
}

double lastFrame(const Instance& figure) {
    return frameCount(figure.sprite_index) - 1;
}

/// One step of a frame that rises to the end of the figure's sprite.
void playOn(Instance& figure) {
    if (isBefore(figure.image_index, lastFrame(figure)))
        figure.image_index += rate;
}

HQ5Figure* fan(KindId kind) {
    return static_cast<HQ5Figure*>(first(kind));
}

void panTo(const Instance& director, KindId kind) {
    if (const Instance* figure = first(kind))
        scrCameraPan(director, figure->position());
}

Point inFrontOf(const objPlayer& player) {
    return player.position() + polar(inFront, player.dir);
}

} // namespace

const Traits objZebraHQ5::traits{.sprite = sprZebraTakeMask};
const Traits objTigerHQ5::traits{.sprite = sprTigerTakeMask};
const Traits objSwan1HQ5::traits{.sprite = sprSwanTakeMask};
const Traits objSwan2HQ5::traits{.sprite = sprSwan2AnswerPhone};
const Traits objFansComputerTable::traits{.sprite = sprFansComputerTable, .depth = 1, .solid = true};

void objFansHQScene5::step() {
    switch (state) {
    case State::WaitingForTheBox:
        if (!exists(kindOf<objMaskBox>))
            state = State::WaitingAtTheSpot;
        break;
    case State::WaitingAtTheSpot: waitAtTheSpot(); break;
    case State::ZebraComes:
        if (isTalking())
            turnToTheBox();
        else
            handOut(0, State::TigerComes);
        break;
    case State::TigerComes: handOutToTheTiger(); break;
    case State::SwanComes:
        if (HQ5Figure* tiger = fan(kindOf<objTigerHQ5>))
            playOn(*tiger);
        handOut(2, State::Vote);
        break;
    case State::Vote: vote(); break;
    case State::Ringing: ring(); break;
    case State::MaskOff: takeOffTheMask(); break;
    case State::FirstWords: hear(State::LookingForThePhone); break;
    case State::LookingForThePhone: break; // The table moves things on.
    case State::FoundIt: waitForAsh(); break;
    case State::AshGetsUp: ashGetsUp(); break;
    case State::TigerSpeaks: follow(kindOf<objTigerHQ5>, 4, State::AshSpeaks); break;
    case State::AshSpeaks: follow(kindOf<objSwan2HQ5>, 5, State::ZebraSpeaks); break;
    case State::ZebraSpeaks: follow(kindOf<objZebraHQ5>, 6, State::Answering); break;
    case State::Answering: answer(ashAnswers, 7, State::OnThePhone); break;
    case State::OnThePhone: answer(ashHangsUp, 8, State::ChangeOfRoles); break;
    case State::ChangeOfRoles:
        handOverToAsh();
        state = State::Over;
        break;
    case State::Over: break;
    }
}

/// The telephone goes on ringing after a checkpoint, for as long as nobody has picked it up.
void objFansHQScene5::roomStart() {
    if (state >= State::Ringing && state <= State::Answering)
        sound_loop(sndPhoneCall);
}

void objFansHQScene5::roomEnd() {
    stopAudio(sndPhoneCall);
}

/// Once he has the box, an arrow shows where to set it down, and while the spot is out of sight, the way to it.
void objFansHQScene5::draw() {
    if (state != State::WaitingAtTheSpot)
        return;
    const Point middle{(theSpot.left + theSpot.right) / 2, (theSpot.top + theSpot.bottom) / 2};
    drawMarkerInSight(Way::Down, middle - Point{0, 12}, dir, 6);
}

void objFansHQScene5::waitAtTheSpot() {
    if (!isPlayerInside(theSpot))
        return;
    scrGetMessage(*this, 0);
    lockPlayerFacing(facingTheRoom);
    state = State::ZebraComes;
}

/// While he talks they all look round at the box.
void objFansHQScene5::turnToTheBox() {
    const objPlayer* player = livingPlayer();
    if (!player)
        return;
    const Point box = inFrontOf(*player);
    for (objNPC& figure : all<objNPC>())
        figure.image_angle = scrRotate(figure.image_angle, directionTo(figure.position(), box), turnRate);
}

/// The fan of this turn comes up, takes his head out of the box, and backs off pulling it on.
void objFansHQScene5::handOut(int turn, State next) {
    objPlayer* player = livingPlayer();
    HQ5Figure* figure = fan(handOutOrder[turn]);
    if (isTalking() || !player || !figure)
        return;
    const double apart = distance(figure->position(), player->position());
    if (nearly(player->image_index, turn)) {
        if (apart > handingOver) {
            figure->dir = directionTo(figure->position(), inFrontOf(*player));
            figure->image_angle = figure->dir;
            figure->moveBy(polar(1, figure->dir));
        } else if (isBefore(figure->image_index, takeMask)) {
            figure->image_index += rate;
        } else {
            player->image_index = turn + 1;
        }
        return;
    }
    if (apart <= stepBack) {
        figure->dir = directionTo(figure->position(), player->position()) - 180;
        figure->moveBy(polar(1, figure->dir));
        playOn(*figure);
    } else if (isBefore(figure->image_index, lastFrame(*figure))) {
        playOn(*figure);
    } else {
        state = next;
    }
}

/// The tiger does not wait to get his head on before the next one comes.
void objFansHQScene5::handOutToTheTiger() {
    const objPlayer* player = livingPlayer();
    const HQ5Figure* tiger = fan(kindOf<objTigerHQ5>);
    if (!isTalking() && player && tiger && !nearly(player->image_index, 1) &&
        distance(tiger->position(), player->position()) > stepBack) {
        state = State::SwanComes;
        return;
    }
    handOut(1, State::SwanComes);
}

/// They vote themselves out of business while the music dies away; the weatherman looks on from each of them.
void objFansHQScene5::vote() {
    if (HQ5Figure* tiger = fan(kindOf<objTigerHQ5>))
        playOn(*tiger);
    scrSongVolume(vol);
    vol = approach(vol, 0, fadeRate);
    if (isTalking()) {
        for (const VoteShot& shot : voteShots)
            if (shot.message == message - 1)
                panTo(*this, shot.at);
        return;
    }
    if (message < voteEnd) {
        if (message == newSong) {
            scrPlaySong(musLevelClear);
            scrSongVolume(vol);
        }
        scrGetMessage(*this, message++);
        return;
    }
    sound_loop(sndPhoneCall);
    wait = ringing;
    state = State::Ringing;
}

void objFansHQScene5::ring() {
    panTo(*this, kindOf<objFansComputerTable>);
    if (!countDown(wait))
        return;
    changeRoles();
    state = State::MaskOff;
}

/// The bear stands back, and the first swan pulls her head off to listen.
void objFansHQScene5::changeRoles() {
    if (HQ5Figure* tiger = fan(kindOf<objTigerHQ5>))
        takePose(*tiger, sprTigerWalkUnarmed);
    if (HQ5Figure* zebra = fan(kindOf<objZebraHQ5>))
        takePose(*zebra, sprZebraWalkUnarmed);
    if (Instance* bear = replacePlayerBy(kindOf<objBearHQ5>)) {
        for (int moved = 0; moved < shoveAside && bear->placeFree(bear->position() + Point{-1, 0}); ++moved)
            bear->moveBy({-1, 0});
    }
    HQ5Figure* swan = fan(kindOf<objSwan1HQ5>);
    if (!swan)
        return;
    objPlayer& alex = becomePlayer(*swan, kindOf<objPlayerSwan1>);
    alex.sprite_index = sprSwanTakeOffMask;
    alex.image_index = 0;
    alex.image_speed = 0;
    alex.setControlled(false);
}

void objFansHQScene5::takeOffTheMask() {
    objPlayer* player = livingPlayer();
    if (!player)
        return;
    scrCameraPan(*this, player->position());
    if (!playTo(*player, headOff, rate))
        return;
    player->sprite_index = sprSwanWalkUnmasked;
    player->image_index = 0;
    scrGetMessage(*this, 1);
    state = State::FirstWords;
}

/// She has her say, and is let go to find the ringing.
void objFansHQScene5::hear(State next) {
    if (const objPlayer* player = livingPlayer())
        scrCameraPan(*this, player->position());
    if (isTalking())
        return;
    releasePlayer();
    wait = beforeAsh;
    state = next;
}

void objFansHQScene5::phoneFound() {
    scrGetMessage(*this, 2);
    lockPlayer();
    state = State::FoundIt;
}

void objFansHQScene5::waitForAsh() {
    if (isTalking())
        return;
    panTo(*this, kindOf<objSwan2HQ5>);
    if (countDown(wait))
        state = State::AshGetsUp;
}

void objFansHQScene5::ashGetsUp() {
    HQ5Figure* ash = fan(kindOf<objSwan2HQ5>);
    if (ash && !playTo(*ash, ashRises, rate))
        return;
    scrGetMessage(*this, 3);
    state = State::TigerSpeaks;
}

/// The camera stays on whoever answers, and the next one speaks when he is done.
void objFansHQScene5::follow(KindId speaker, int next, State then) {
    panTo(*this, speaker);
    if (isTalking())
        return;
    scrGetMessage(*this, next);
    state = then;
}

/// Ash plays on toward the frame at which the next message comes, once the one on screen has closed.
void objFansHQScene5::answer(double upTo, int next, State then) {
    panTo(*this, kindOf<objSwan2HQ5>);
    HQ5Figure* ash = fan(kindOf<objSwan2HQ5>);
    if (isTalking() || (ash && !playTo(*ash, upTo, rate)))
        return;
    if (then == State::OnThePhone)
        stopAudio(sndPhoneCall);
    scrGetMessage(*this, next);
    state = then;
}

/// While her last word is still on screen, Ash takes over and the van is open.
void objFansHQScene5::handOverToAsh() {
    if (Instance* alex = replacePlayerBy(kindOf<objSwan1HQ5>))
        takePose(*alex, sprSwanWalkUnarmed);
    if (HQ5Figure* ash = fan(kindOf<objSwan2HQ5>)) {
        objPlayer& player = becomePlayer(*ash, kindOf<objPlayerSwan1>);
        player.sprite_index = sprSwan2WalkUnarmed;
        player.image_index = 0;
        player.dir = 270;
    }
    for (objNPC& figure : all<objNPC>())
        if (auto* fan = dynamic_cast<HQ5Figure*>(&figure))
            fan->follow = true;
    global.done = true;
}

void HQ5Figure::step() {
    if (follow)
        turnToPlayer(*this, turnRate);
}

void objFansComputerTable::create() {
    image_speed = 0;
    image_index = randomIndex(looks);
}

/// She finds the telephone when she walks up to the front of the desk.
void objFansComputerTable::step() {
    objFansHQScene5* scene = first<objFansHQScene5>();
    if (scene && scene->state == objFansHQScene5::State::LookingForThePhone && isPlayerAt(*this, {0, -8}))
        scene->phoneFound();
}

/// Once Ash has picked the telephone up, only its charger is left on the desk.
void objFansComputerTable::draw() {
    const objFansHQScene5* scene = first<objFansHQScene5>();
    const bool taken = scene && scene->state >= objFansHQScene5::State::TigerSpeaks;
    drawSpriteWithShadow(taken ? sprFansComputerTableCharger : sprite_index, image_index, position(), look());
}

REGISTER_KINDS(objFansHQScene5, objZebraHQ5, objTigerHQ5, objSwan1HQ5, objSwan2HQ5, objBearHQ5, objFansComputerTable);

} // namespace palmora
