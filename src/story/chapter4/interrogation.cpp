// The sergeant questions the actor, gives up, and turns his back on the mask.

#include "assets/building.hpp"
#include "assets/chapter4.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "combat/launch.hpp"
#include "enemies/walking.hpp"
#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter4/knocking.hpp"
#include "story/chapter4/props.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

namespace palmora {
namespace {

constexpr double actingRate = 0.15;
constexpr double talkRate = 0.2;
constexpr double doorMiddle = 16; ///< From a cell door's hinge.
constexpr double doorReach = 11;  ///< How near to it someone stands.

} // namespace

/// The actor at the table, unmasked.
struct objPigInterrogation : Still<objPigInterrogation, sprPigInterrogation, 0> {};
/// His chair. Frame 1 lies on its back.
struct objPoliceChairPig : Still<objPoliceChairPig, sprPoliceChairPig, 3> {};
/// The telephone on the table. In frame 1 the receiver is off.
struct objPoliceDeskPig : Still<objPoliceDeskPig, sprPoliceDeskPig, 1> {};
/// A steel table, bolted down.
struct objPoliceInterrogationTable : Still<objPoliceInterrogationTable, sprPoliceInterrogationTable, 2, objFurniture> {
};

/// A barred door, which swings like any other once it is unlocked.
struct objCellDoor : Kind<objCellDoor, objEditorDoorH> {
    void create() override {
        Base::create();
        sprite_index = sprCellDoorH;
        solid = true;
    }
};

/// The turnkey outside the door. He comes when he is called, and comes in when he hears a neck break.
struct objPoliceGuard : Still<objPoliceGuard, sprPoliceWalkUnarmed, 0> {
    enum class State { Turning, Walking, Facing, Sliding, Listening };

    State state = State::Turning;
    FIELDS(state)

    void comeTo(const Instance& door) {
        switch (state) {
        case State::Turning:
            if (turnTo(*this, 0, 10))
                state = State::Walking;
            break;
        case State::Walking:
            if (walkTo(*this, {door.x + doorMiddle, y}, 1, actingRate))
                state = State::Facing;
            break;
        case State::Facing:
            image_index = 0;
            if (turnTo(*this, 270, 10)) {
                takePose(*this, sprPoliceSlide);
                state = State::Sliding;
            }
            break;
        case State::Sliding:
            y = approach(y, door.y - doorReach, 1);
            if (playTo(*this, 7, actingRate))
                state = State::Listening;
            break;
        case State::Listening: break;
        }
    }

    void step() override {
        const Instance* snap = first(kindOf<objPigKillNeck>);
        if (sprite_index == sprPoliceSlide && snap && above(snap->image_index, 3))
            takePose(*this, sprPoliceUnlock);
        if (sprite_index != sprPoliceUnlock || !playTo(*this, 11, actingRate))
            return;
        setSolid<objCellDoor>(false);
        scrInitPathFinding();
        launch(kindOf<objEPoliceMeleePatrol>, position(), 270, 2);
        destroy();
    }
};

/// The sergeant, who directs the scene until the butcher walks up behind him.
struct objPoliceInterrogation : Still<objPoliceInterrogation, sprPoliceMask, 0> {
    /// Up to `GivingUp`, the number of messages asked.
    enum Stage { ShowingMask = 3, GivingUp = 7, Knocking, Masking, Answering, OnThePhone };

    int talked = 0;
    bool opendoor = false; ///< The guard has heard him.
    int knocks = 0;
    double dir = 0;
    FIELDS(talked, opendoor, knocks, dir)

    void create() override {
        if (isRestoring())
            return;
        timer(0);
        scrCenterOn(position() + Point{32, 16});
    }

    void timer(int) override {
        if (talked >= Answering)
            return;
        sound_play(sndPhoneCallEcho);
        alarm[0] = 300;
    }

    void step() override {
        const objCellDoor* door = nearest<objCellDoor>(position());
        objPigInterrogation* actor = first<objPigInterrogation>();
        if (!door)
            return;
        if (objPoliceGuard* guard = first<objPoliceGuard>(); guard && opendoor)
            awaitGuard(*guard, *door);
        if (!actor)
            return;
        if (talked != Masking)
            setDepth(kindOf<objMaskDrop>, -1);

        switch (talked) {
        case Knocking: return knock();
        case Masking: return putMaskOn(*actor);
        case Answering: return answerPhone(*actor);
        case OnThePhone: return hangUp(*actor);
        default:
            if (question(*actor))
                goTo(*door);
        }
    }

    /// Answers whether the last word has been said.
    bool question(Instance& actor) {
        const bool finished = talkThrough(*this, talked, GivingUp);
        const objConversation* talk = first<objConversation>();
        if (talked == ShowingMask && talk && talk->current > 4 && sprite_index == sprPoliceMask)
            takePose(*this, sprPoliceThrowMask);
        if (sprite_index == sprPoliceThrowMask)
            throwMask();
        else
            image_speed = sprite_index == sprPoliceMask || (talk && talked % 2 == 1) ? talkRate : 0;
        actor.image_speed = talked == 4 || talked == 6 ? talkRate : 0;
        return finished;
    }

    void throwMask() {
        const bool thrown = playTo(*this, 6, actingRate);
        if (above(image_index, 2.25) && !exists<objMaskDrop>()) {
            Instance& mask = launch(kindOf<objMaskDrop>, position() + Point{-9, 7}, 240, 1);
            mask.depth = 0;
            mask.friction = 0.05;
            mask.image_index = 1;
        }
        if (thrown) {
            takePose(*this, sprPoliceTalk);
            image_angle = 270;
        }
    }

    void goTo(const Instance& door) {
        sprite_index = sprPoliceWalkUnarmed;
        if (turnTo(*this, 90, 10) && walkTo(*this, {x, door.y + doorReach}, 1, actingRate)) {
            takePose(*this, sprPoliceKnock);
            talked = Knocking;
        }
    }

    void knock() {
        const bool finished = playTo(*this, 23, actingRate);
        soundKnocks(*this, knocks);
        opendoor |= above(image_index, 10);
        if (finished) {
            image_index = 0;
            talked = Masking;
            for (objPigInterrogation& actor : all<objPigInterrogation>())
                takePose(actor, sprPigPutOnMask);
        }
    }

    void awaitGuard(objPoliceGuard& guard, const Instance& door) {
        guard.comeTo(door);
        if (guard.state == objPoliceGuard::State::Listening && talked > Knocking) {
            sprite_index = sprPoliceTalk;
            image_speed = actingRate;
        }
    }

    void putMaskOn(Instance& actor) {
        const bool masked = playTo(actor, 17, actingRate);
        actor.depth = -10;
        if (atLeast(actor.image_index, 13))
            destroyAll<objMaskDrop>();
        objPoliceChairPig* chair = first<objPoliceChairPig>();
        if (chair && chair->image_index == 0 && atLeast(actor.image_index, 5)) {
            chair->image_index = 1;
            chair->setMotion(270, 3);
            chair->friction = 0.15;
            scrPlaySong(musInterrogation);
        }
        if (masked) {
            takePose(actor, sprPigTakePhone);
            actor.image_angle = 70;
            talked = Answering;
        }
    }

    static void liftReceiver(bool lifted) {
        for (objPoliceDeskPig& phone : all<objPoliceDeskPig>())
            phone.image_index = lifted;
    }

    void answerPhone(Instance& actor) {
        const bool atEar = playTo(actor, 3, actingRate);
        if (atLeast(actor.image_index, 1)) {
            stopAudio(sndPhoneCallEcho);
            liftReceiver(true);
        }
        if (atEar) {
            scrGetMessage(*this, 7);
            talked = OnThePhone;
        }
    }

    /// The butcher was not there when the room began, so the floor's checkpoint is saved here.
    void hangUp(Instance& actor) {
        if (isTalking() || !playTo(actor, 0, talkRate))
            return;
        liftReceiver(false);
        actor.y += 5;
        becomePlayer(actor, kindOf<objPigButcher>);
        scrSaveFloor();
    }

    /// Blows pass through him, so the arrow shows that the way out is to walk up to him.
    void draw() override {
        drawSelf();
        if (exists<objPigButcher>())
            drawMarker(Way::Up, position() + Point{0, 22}, dir);
    }

    void seized(Instance& butcher) {
        butcher.destroy();
        spawn(kindOf<objPigKillNeck>, position());
        destroy();
    }
    static void collisions(Collisions<objPoliceInterrogation>& on) {
        on.touching<objPigButcher>(&objPoliceInterrogation::seized);
    }
};

REGISTER_KINDS(objPigInterrogation, objPoliceChairPig, objPoliceDeskPig, objPoliceInterrogationTable, objCellDoor,
               objPoliceGuard, objPoliceInterrogation);

} // namespace palmora
