/*
 * Plays the evening at the bar as a set of small state machines, each advanced by its own step.
 * The seated sergeant talks through his messages, gets up and turns into the real player; only
 * then does the writer's arrow show and Quillon start to follow. From there the writer's state
 * leads: he locks, moves and poses the player, walks Quillon into place, and drives the
 * photographer's camera from outside. The photographer in turn reads the writer's state to know
 * when a click may take the print, and his own flag ends the writer's sequence.
 */
#include "story/chapter9/tiki_bar.hpp"

#include "assets/chapter9.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr double turnRate = 10;
constexpr double interviewReach = 64;
constexpr double interviewLine = 320; ///< He is asked once he is below it.
constexpr double watchingReach = 96;
constexpr double cameraLead = 60; ///< The talk is framed a little right of the two of them.
constexpr double faceHeight = 8;  ///< The camera is aimed at his face, above his middle.
constexpr double comradeGap = 28; ///< Quillon comes to stand this far above him.
constexpr double poseRate = 0.15;
constexpr double lastPoseFrame = 5;
constexpr double lastGrinFrame = 11;
// The photograph is one animation driven in three stretches: shoot runs it to 64, finish to 75,
// and the photographer's own step to 79 once the print is taken. The three frames must stay in
// rising order.
constexpr double shutterFrame = 64;
constexpr double printFrame = 75;
constexpr double handedOverFrame = 79;
constexpr double photoRate = 0.15;
constexpr double lastHandlingFrame = 5; ///< Of putting the first camera away and picking the second up.
constexpr double talkingRate = 0.1;
constexpr double writerRate = 0.125;
constexpr double smokingRate = 0.125;
constexpr double markerHeight = 22; ///< An arrow over someone stands this far above his middle.
constexpr double markerRate = 6;

/// One step of at most a pixel toward the goal, which lands on it exactly when less than a pixel is left.
double stepToward(double from, double goal) {
    return approach(from, goal, 1);
}

/// Whether two headings are the same, however many turns apart they are written.
bool facesTheSameWay(double heading, double other) {
    // Heading 358 against -2 differs by 360, which wraps to 0. Rounding can also leave a
    // difference a hair below zero, which wraps to just under 360, so both ends count as equal.
    const double apart = wrap(heading - other, 360);
    return nearly(apart, 0) || nearly(apart, 360);
}

objWarPhotographer* photographer() {
    return first<objWarPhotographer>();
}

Point faceOf(const objPlayer& player) {
    return player.position() - Point{0, faceHeight};
}

} // namespace

// ---- The sergeant at the bar ----

void objWarZazed::create() {
    Base::create();
    // Set after Base::create, so that these values override whatever it sets.
    active = false;
    aimon = false;
    image_speed = 0;
}

void objWarZazed::step() {
    if (state < StandUp) {
        scrCameraPan(*this, position() + Point{30, -16});
        // talkThrough advances the number it is given, so it gets a shifted copy that is shifted
        // back afterwards: stage 2 goes in as message 7, and a copy that reaches 10 comes back as
        // 5, which is StandUp.
        int next = state + barTalkOffset;
        talkThrough(*this, next, barTalkEnd + barTalkOffset);
        state = next - barTalkOffset;
        return;
    }
    scrCameraPan(*this, position());
    if (state == StandUp)
        standUp();
    else if (state == TurnAway && turnTo(*this, 180, turnRate))
        state = WalkAway;
    else if (state == WalkAway)
        walkAway();
}

/// Off the stool: it skids back from under him once he is half up.
void objWarZazed::standUp() {
    if (isTalking())
        return;
    depth = 0;
    image_index = std::min(image_index + 0.2, lastPoseFrame);
    // The flag limits the push to one step; without it every later frame past 2 would set the
    // speed again and friction could not slow the stool. Overlap picks out the stool he sits on.
    if (seat && image_index > 2) {
        for (objTikiChair& chair : all<objTikiChair>()) {
            if (!chair.overlaps(*this))
                continue;
            chair.vspeed = 1.2;
            chair.friction = 0.1;
        }
        seat = false;
    }
    if (atLeast(image_index, lastPoseFrame)) {
        takePose(*this, sprZazedWalkUnarmed);
        state = TurnAway;
    }
}

void objWarZazed::walkAway() {
    if (x > 336) {
        moveBy({-1, 0});
        image_index += 0.1;
        return;
    }
    // The change creates the objZazed that the writer's arrow and Quillon's following wait for.
    // The unarmed sprite is set on the new player, not on this one.
    objPlayer& sergeant = becomePlayer(*this, kindOf<objZazed>);
    sergeant.sprite_index = sprZazedWalkUnarmed;
    sergeant.setControlled(true);
}

// ---- The writer ----

void objWarWriter::create() {
    image_speed = writerRate;
}

// The two idle sprites alternate only before the interview; from stage 1 on, the one that
// interview has set stays.
void objWarWriter::animationEnd() {
    if (state == 0 && oneIn(4))
        sprite_index = sprite_index == sprWarWriter1 ? sprWarWriter2 : sprWarWriter1;
}

void objWarWriter::step() {
    objPlayer* player = first<objPlayer>();
    if (!player)
        return;
    // Tested before the stage runs, since the stage may change the state: the step that turns
    // Finish into Release still gets its lookOn, while the one that leaves stage 0 does not.
    const bool onWithHim = state >= 1 && state <= Finish;
    if (state < interviewEnd)
        interview(*player);
    else if (state == WalkToSpot)
        walkToSpot(*player);
    else if (state == Comrade)
        bringComrade(*player);
    else if (state == Pose)
        pose(*player);
    else if (state == Shot)
        shoot();
    else if (state < Finish)
        afterword(*player);
    else if (state == Finish)
        finish(*player);
    else if (state == Release)
        release(*player);
    else if (state == WaitForPrint)
        waitForPrint(*player);
    if (onWithHim && first<objPlayer>())
        lookOn(*first<objPlayer>());
}

/// Once the sergeant is on his feet and free, an arrow over the writer shows him where the interview waits.
void objWarWriter::draw() {
    drawFigure(*this);
    if (state == 0 && exists<objZazed>())
        drawMarkerInSight(Way::Down, position() - Point{0, markerHeight}, marker, markerRate);
}

/// He talks while his face is up, and frames the two of them, turned to the sergeant.
void objWarWriter::lookOn(const objPlayer& player) {
    animateWhileSpeaking(*this, sprFaceWriter, talkingRate);
    scrCameraPan(*this, (player.position() + position()) * 0.5 + Point{cameraLead, 0});
    if (distance(position(), player.position()) < watchingReach)
        turnToPlayer(*this, turnRate);
}

void objWarWriter::interview(objPlayer& player) {
    if (player.y <= interviewLine || distance(player.position(), position()) >= interviewReach)
        return;
    // Once locked, the player is not let go between the stages; release is where he gets control
    // back.
    lockPlayerFacing(position(), turnRate);
    if (state == 0)
        takePose(*this, sprWarWriter1); // He puts his notes away for the interview.
    talkThrough(*this, state, interviewEnd);
}

/// He is walked to the spot a pixel at a time, while the photographer swaps cameras and aims at him.
void objWarWriter::walkToSpot(objPlayer& player) {
    if (isTalking())
        return;
    objWarPhotographer* camera = photographer();
    playerx = player.x;
    playery = player.y;
    const Point from = player.position();
    // x is held to the band, so 330 heads for 314 while 313 stays put. Both axes move in the same
    // step, so he goes diagonally until one of them is there.
    const double goalX = player.x > spotRight ? spotRight : player.x < spotLeft ? spotLeft : player.x;
    player.moveTo({stepToward(player.x, goalX), stepToward(player.y, spotY)});
    if (camera)
        camera->frame(faceOf(player));
    // stepToward lands exactly on the goal, so a step that leaves the position unchanged means he
    // has arrived. The camera is framed above this test because it may need more steps after the
    // walk is over.
    if (player.position() != from) {
        player.legdir = directionTo(from, player.position());
        player.image_index += 0.1;
        player.legindex += 0.15;
        return;
    }
    player.legindex = 0;
    if (!camera || !camera->isReady(faceOf(player)))
        return;
    // This can fall below zero, as 3 - 5 = -2 does, which facesTheSameWay allows for. release
    // later gives Quillon the same heading.
    dir = directionTo(player.position(), camera->position()) - 5;
    state = Comrade;
}

// Quillon moves down and sideways together and stops by height alone. With the player at (314,
// 356) and Quillon at (300, 300), he needs 28 steps to reach y 328, and x settles at 313 after 13
// of them. The player turns meanwhile, and the stage waits for both.
void objWarWriter::bringComrade(objPlayer& player) {
    bool allThere = true;
    for (objWarJacket& comrade : all<objWarJacket>()) {
        comrade.speed = 0;
        comrade.image_speed = 0;
        if (comrade.y >= player.y - comradeGap)
            continue;
        allThere = false;
        if (abs(comrade.x - player.x) > 1)
            comrade.moveBy({1.0 * sign(player.x - comrade.x), 0});
        comrade.moveBy({0, 1});
        comrade.image_index += 0.15;
        comrade.legindex += 0.2;
    }
    player.dir = wrap(scrRotate(player.dir, dir, turnRate), 360);
    if (!allThere)
        return;
    player.image_index = 0;
    if (facesTheSameWay(player.dir, dir))
        state = Pose;
}

void objWarWriter::pose(objPlayer& player) {
    for (objWarJacket& comrade : all<objWarJacket>())
        comrade.visible = false;
    // This runs on every step of the stage, so the pose is taken only when he is not in it yet,
    // and playTo can carry on from the frame it had reached.
    if (player.sprite_index != sprZazedJacketPose)
        takePose(player, sprZazedJacketPose);
    if (playTo(player, lastPoseFrame, poseRate))
        state = Shot;
}

void objWarWriter::shoot() {
    objWarPhotographer* camera = photographer();
    // With no photographer there is nothing to wait for and the stage passes at once, as it does
    // in finish.
    if (!camera || playTo(*camera, shutterFrame, photoRate))
        state = Afterword;
}

void objWarWriter::afterword(objPlayer& player) {
    playTo(player, lastGrinFrame, poseRate);
    // Here the shift is downward: stage 7 goes in as message 3, stage 8 as message 4, and 5 comes
    // back as 9, which is Finish.
    int next = state - afterwordOffset;
    talkThrough(*this, next, Finish - afterwordOffset);
    state = next + afterwordOffset;
}

void objWarWriter::finish(objPlayer& player) {
    if (isTalking())
        return;
    image_speed = 0;
    image_index = 0;
    // Carries the grin on if the talk ended before its last frame; only the photographer's
    // animation decides when to go on.
    playTo(player, lastGrinFrame, poseRate);
    objWarPhotographer* camera = photographer();
    if (!camera || playTo(*camera, printFrame, photoRate))
        state = Release;
}

void objWarWriter::release(objPlayer& player) {
    player.sprite_index = sprZazedWalkUnarmed;
    player.image_index = 0;
    releasePlayer();
    for (objWarJacket& comrade : all<objWarJacket>()) {
        comrade.visible = true;
        comrade.direction = dir;
        comrade.dir = dir;
    }
    // This state is what lets a click on the photographer take the print.
    state = WaitForPrint;
}

void objWarWriter::waitForPrint(objPlayer& player) {
    objWarPhotographer* camera = photographer();
    if (!camera)
        return;
    if (distance(camera->position(), player.position()) < interviewReach)
        turnToPlayer(*camera, turnRate);
    if (camera->state)
        state = Done;
}

// ---- The photographer ----

void objWarPhotographer::timer(int) {
    // The alarm may have been set before frame changed the sprite; restarting then would disturb
    // animations that playTo steps by hand.
    if (sprite_index == sprWarPhotographerPhoto1)
        image_speed = rate;
}

void objWarPhotographer::animationEnd() {
    if (sprite_index != sprWarPhotographerPhoto1)
        return;
    image_speed = 0;
    alarm[0] = 100;
}

// Each call makes one turn of at most turnRate and one move along the chain Photo1, PutAway,
// PickUp, Photo2. It has to be called on every step until isReady holds, as the turn and the chain
// may finish at different times.
void objWarPhotographer::frame(Point subject) {
    image_angle = wrap(scrRotate(image_angle, directionTo(position(), subject), turnRate), 360);
    image_speed = 0;
    if (sprite_index == sprWarPhotographerPhoto1) {
        takePose(*this, sprWarPhotographerPutAway);
    } else if (sprite_index == sprWarPhotographerPutAway) {
        if (playTo(*this, lastHandlingFrame, photoRate))
            takePose(*this, sprWarPhotographerPickUp);
    } else if (sprite_index == sprWarPhotographerPickUp) {
        if (playTo(*this, lastHandlingFrame, photoRate))
            takePose(*this, sprWarPhotographerPhoto2);
    }
}

bool objWarPhotographer::isReady(Point subject) const {
    return sprite_index == sprWarPhotographerPhoto2 && facesTheSameWay(image_angle, directionTo(position(), subject));
}

/// The print is his for a click, once the writer is done with him.
void objWarPhotographer::keyPressed(Key key) {
    if (key != Key::MouseLeft || state || isTalking())
        return;
    const objWarWriter* writer = first<objWarWriter>();
    if (!writer || writer->state != objWarWriter::WaitForPrint || !isPlayerWithin(reach, position()))
        return;
    state = true;
    sound_play(sndPickUpWeapon);
}

/// While the print is held out, an arrow over him says it is there to be taken.
void objWarPhotographer::draw() {
    drawFigure(*this);
    const objWarWriter* writer = first<objWarWriter>();
    if (!state && writer && writer->state == objWarWriter::WaitForPrint)
        drawMarkerInSight(Way::Down, position() - Point{0, markerHeight}, marker, markerRate);
}

void objWarPhotographer::step() {
    // From frame 75, where finish leaves him, this takes four steps to 79 and then holds there.
    if (state && sprite_index == sprWarPhotographerPhoto2)
        image_index = std::min(image_index + 1, handedOverFrame);
}

// ---- Quillon ----

void objWarJacket::create() {
    image_speed = smokingRate;
    lookreload = 10;
}

bool objWarJacket::isWalking() const {
    return sprite_index == sprSquadJacketWalkUnarmed;
}

void objWarJacket::animationEnd() {
    if (sprite_index != sprSquadJacket1Idle)
        return;
    image_speed = 0;
    // The exhale at 60 comes well before the next drag at 200 or later, and he holds the last
    // frame in between.
    alarm[exhaleTimer] = 60;
    alarm[dragTimer] = random(200, 240);
}

void objWarJacket::timer(int number) {
    if (number == dragTimer)
        image_speed = smokingRate;
    else
        launchFacing(kindOf<objSmokeExhale>, position() + polar(4, image_angle), image_angle, 0.25);
}

void objWarJacket::step() {
    const objPlayer* sergeant = exists<objZazed>() ? livingPlayer() : nullptr;
    if (!sergeant)
        return;
    // An inactive player stops him before followPlayer is reached, so following does not compete
    // with the moves bringComrade makes.
    if (!sergeant->active) {
        speed = 0;
        image_speed = 0;
        return;
    }
    if (sprite_index == sprSquadJacket1Idle) {
        takePose(*this, sprSquadJacketWalkUnarmed);
        image_angle = 0;
        solid = false;
    }
    if (!isTalking())
        followPlayer(isWalking());
}

void objWarJacket::draw() {
    if (!isWalking()) {
        drawFigure(*this);
        return;
    }
    dir = direction;
    Look body = look();
    body.angle = dir;
    body.yscale = left;
    Look legs = look();
    legs.angle = direction;
    // Both shadows go down before the figure, so neither falls on it, and the body comes last to
    // cover the legs. The legs keep their own frame, legindex, apart from the body's.
    drawSprite(sprSoldierLegs, legindex, position() + Point{1, 1}, legs.shadow());
    drawSprite(sprite_index, image_index, position() + Point{1, 1}, body.shadow());
    drawSprite(sprSoldierLegs, legindex, position(), legs);
    drawSprite(sprite_index, image_index, position(), body);
}

REGISTER_KINDS(objWarZazed, objWarWriter, objWarPhotographer, objWarJacket, objTikiChair, objUSASoldier);

} // namespace palmora
