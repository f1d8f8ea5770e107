// The dream's interview room. Mr. Pell, as a dummy, waits in a chair; he shuts every door, talks, and comes for the
// detective, who can only throw him off once the choking has gone on for a while.

#include "assets/chapter23.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/geometry.hpp"
#include "frame/sound.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

namespace palmora {
namespace {

constexpr Box interviewRoom{256, 336, 380, beyond};
constexpr double actingRate = 0.2;
constexpr double doorTurn = 10;

/// Shuts every door of the floor a little further, and locks each one that is shut.
void shutEveryDoor() {
    for (objEditorDoorV& door : all<objEditorDoorV>()) {
        door.swingspeed = 0;
        door.image_angle = wrap(scrRotate(door.image_angle, 0, doorTurn), 360);
        if (nearly(door.image_angle, 0))
            door.solid = true;
    }
}

} // namespace

/// The dummy going backward through the glass. It follows the detective onto the film set, and stays there.
struct objPhantomFall : Kind<objPhantomFall> {
    static constexpr Traits traits{.sprite = sprPhantomFall};
    static constexpr double landed = 5;
    static constexpr double paneBehind = 39;
    static constexpr int splinters = 8;

    bool broke = false;
    FIELDS(broke)

    void create() override { image_speed = 0; }

    void step() override {
        if (!playTo(*this, landed, actingRate) || broke)
            return;
        broke = true;
        sound_play(sndGlass1);
        scrPlaySong(musFilmSet);
        const Point pane = position() + polar(paneBehind, image_angle - 180);
        for (int i = 0; i < splinters; ++i)
            burstSplinter(pane + Point{random(-2, 2), random(-2, 2)}, pane);
        alarm[0] = 15;
    }

    void timer(int) override {
        persistent = true;
        for (objPlayer& cop : all<objPlayer>())
            cop.persistent = true;
        requestRoom(roomAfter(currentRoom()));
    }

    void roomEnd() override {
        if (inRoom(rmNightmareFloor2MovieSet))
            destroy();
    }

    void draw() override { drawFigure(*this); }

private:
    static void burstSplinter(Point at, Point pane) {
        Instance& piece = spawn(kindOf<objShard>, at);
        piece.sprite_index = sprPhantomPiece;
        piece.image_index = randomIndex(frameCount(sprPhantomPiece));
        piece.image_alpha = 1;
        piece.setMotion(directionTo(pane, at), 1 + random(2));
        piece.friction = 0.2;
    }
};

/// The dummy's hands on the detective's throat. After two turns of it a click throws him off.
struct objPhantomChokeCop : Kind<objPhantomChokeCop> {
    static constexpr Traits traits{.sprite = sprPhantomChokeCop};
    static constexpr int turnsBeforeStruggle = 2;
    static constexpr double throwAhead = 10;

    int done = 0; ///< Whole turns of the animation.
    FIELDS(done)

    void create() override { image_speed = 0.2; }
    void animationEnd() override { ++done; }

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || done < turnsBeforeStruggle)
            return;
        Instance& cop = spawn(kindOf<objCop>, position());
        if (objPlayer* player = cop.as<objPlayer>()) {
            player->setControlled(false);
            player->dir = image_angle;
            player->sprite_index = sprCopPush;
            player->image_index = 1;
        }
        auto& dummy = spawn<objPhantomFall>(position() + polar(throwAhead, image_angle));
        dummy.setMotion(image_angle, 2);
        dummy.friction = 0.15;
        dummy.image_angle = image_angle + 180;
        destroy();
    }

    void draw() override { drawFigure(*this); }
};

/// Mr. Pell as his dummy. He sits, talks, gets up and walks through anything to reach the detective.
struct objPhantom : Kind<objPhantom, Actor> {
    static constexpr Traits traits{.sprite = sprPhantom};
    static constexpr double reach = 0.5;    ///< Added to his motion toward the detective each step.
    static constexpr double topSpeed = 1.5; ///< Never faster than this.

    /// Up to Released, also the number of the next message.
    enum class State { Released = 7, Rising = 8, Chasing = 9 };

    int state = 0;
    bool song = false; ///< The dream has begun.
    FIELDS(state, song)

    void create() override { image_speed = 0; }

    void step() override {
        if (state < static_cast<int>(State::Released)) {
            if (isPlayerInside(interviewRoom))
                holdTheRoom();
        } else if (state == static_cast<int>(State::Released)) {
            if (!isTalking()) {
                releasePlayer();
                state = static_cast<int>(State::Rising);
            }
        } else if (state == static_cast<int>(State::Rising)) {
            rise();
        } else {
            chase();
        }
    }

    void draw() override {
        if (sprite_index == sprPhantomWalk)
            drawFigureOnLegs(*this, sprPhantomLegs, legindex, direction);
        else
            drawFigure(*this);
    }

private:
    void holdTheRoom() {
        if (!song) {
            scrPlaySong(musDream);
            sound_play(sndDirector);
            song = true;
        }
        lockPlayerFacing(position());
        panBetweenPlayerAnd(*this);
        shutEveryDoor();
        talkThrough(*this, state, static_cast<int>(State::Released));
        if (!isTalking())
            return;
        if (state == 1) {
            image_index = min(image_index + actingRate, 3.0);
        } else if (playTo(*this, 0, actingRate)) {
            sprite_index = sprPhantom;
        }
    }

    void rise() {
        for (Instance* chair : allMeeting(kindOf<objChairWood>, position())) {
            chair->hspeed = -1;
            chair->friction = 0.15;
        }
        if (!playTo(*this, 4, actingRate)) {
            x -= 0.35;
            return;
        }
        turnToPlayer(*this, 360);
        takePose(*this, sprPhantomWalk);
        direction = image_angle;
        state = static_cast<int>(State::Chasing);
    }

    void chase() {
        const Point toward = polar(reach, directionTo(position(), playerPosition()));
        hspeed = hspeed + toward.x;
        vspeed = vspeed + toward.y;
        if (speed > topSpeed)
            speed = topSpeed;
        image_angle = direction;
        image_index += 0.075 * speed;
        legindex += 0.15 * speed;

        objPlayer* cop = livingPlayer();
        if (!cop || !overlaps(*cop))
            return;
        auto& choke = spawn<objPhantomChokeCop>(cop->position());
        choke.image_angle = directionTo(cop->position(), position());
        cop->destroy();
        destroy();
    }
};

REGISTER_KINDS(objPhantom, objPhantomChokeCop, objPhantomFall);

} // namespace palmora
