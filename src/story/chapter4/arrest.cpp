// The morning after: a script on the table, a telephone, and the police at the door.

#include "assets/chapter4.hpp"
#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "frame/story.hpp"
#include "story/chapter4/knocking.hpp"
#include "story/chapter4/props.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

namespace palmora {

/// The butcher's telephone, which rings until he picks it up.
struct objPigPhone : Still<objPigPhone, sprPigPhone, 1> {
    // Runs one way, from Ringing through Open to Dead, so the call can be taken once.
    // objPoliceKnock waits for Dead before it points at the door.
    enum class Line { Dead = -1, Open = 0, Ringing = 1 };
    static constexpr Point spot{0, 24};

    Line on = Line::Ringing;
    double dir = 0;
    FIELDS(on, dir)

    void create() override {
        image_speed = 0;
        // The first ring comes after 180 steps, and timer then rearms itself every 300. In other
        // rooms no alarm is set here, so the telephone is silent.
        if (inRoom(rmPigApartment2))
            alarm[0] = 180;
    }

    void timer(int) override {
        // An alarm still pending when he answers ends here without being set again.
        if (on != Line::Ringing)
            return;
        sound_play(sndPhoneCallEcho);
        alarm[0] = 300;
    }

    void keyPressed(Key key) override {
        objPlayer* butcher = livingPlayer();
        if (key != Key::MouseLeft || on != Line::Ringing || !butcher || !isPlayerAt(*this, spot))
            return;
        scrGetMessage(*this, 1);
        lockPlayerFacing(position());
        takePose(*butcher, sprPigTakePhone);
        image_index = 1;
        stopAudio(sndPhoneCallEcho);
        on = Line::Open;
    }

    void step() override {
        objPlayer* butcher = livingPlayer();
        if (on != Line::Open || !butcher)
            return;
        // The receiver goes up while the message shows, and the same frames run back to 0
        // afterwards. Only then does he get his walking sprite and his freedom, undoing the lock
        // made in keyPressed.
        if (isTalking()) {
            playTo(*butcher, 3, 0.25);
        } else if (playTo(*butcher, 0, 0.25)) {
            on = Line::Dead;
            image_index = 0;
            takePose(*butcher, sprPigWalkUnarmed);
            releasePlayer();
        }
    }

    void draw() override {
        drawShadow({0, 0});
        drawSelf();
        if (on == Line::Ringing)
            drawMarker(Way::Up, position() + Point{0, 18}, dir, 6);
    }
};

/// The film's script, open at this very scene.
struct objScript : Still<objScript, sprScript, 1> {
    static constexpr Point spot{-11, 0};

    bool talked = false;
    double dir = 0;
    FIELDS(talked, dir)

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || talked || !isPlayerAt(*this, spot))
            return;
        scrGetMessage(*this, 0);
        takePose(*first<objPlayer>(), sprPigWalkUnarmed);
        talked = true;
    }

    void draw() override {
        drawShadow();
        // The sheet sways by up to a pixel while the player stands at the spot, one cycle in 90
        // draws, and lies still otherwise.
        const double lift = isPlayerAt(*this, spot) ? dsin(dir) : 0;
        drawSprite(sprite_index, image_index, position() - Point{0, lift}, look());
        dir += 4;
    }
};

/// The young officer who knocks at the front door, and makes the arrest when it opens.
struct objPoliceKnock : Still<objPoliceKnock, sprPoliceKnock, 0> {
    static constexpr double knockRate = 0.15;
    static constexpr double safeY = 288;
    // The script sends message 0 and the telephone 1, so his begin at 2. The end is one past his
    // last, 5.
    static constexpr int firstMessage = 2, messagesEnd = 6;

    bool on = false; ///< The door has been opened.
    int knocks = 0;
    int state = firstMessage; ///< The next message.
    double dir = 0;
    FIELDS(on, knocks, state, dir)

    void create() override {
        image_speed = knockRate;
        image_angle = 270;
    }

    void timer(int) override { image_speed = on ? 0 : knockRate; }

    // Rests 180 steps between rounds. The count must go back to 0, because soundKnocks stays
    // silent once it has reached three.
    void animationEnd() override {
        image_speed = 0;
        knocks = 0;
        alarm[0] = 180;
    }

    void step() override {
        const objEditorDoorH* door = nearest<objEditorDoorH>(position());
        // Latched, so a door that swings shut again does not send him back to knocking. With no
        // door nearby the value is kept.
        on |= door && door->image_angle != 0;
        if (!on)
            soundKnocks(*this, knocks);
        else if (state == firstMessage)
            backOff();
        else if (talkThrough(*this, state, messagesEnd))
            takeHimIn();
    }

    // Repeats while state is firstMessage: from y 300 he moves up the screen for 12 steps to 288,
    // then speaks. The increment leaves state at 3, which hands the scene to talkThrough.
    void backOff() {
        takePose(*this, sprPoliceAim);
        lockPlayerFacing(90);
        if (y > safeY)
            y -= 1;
        else
            scrGetMessage(*this, state++);
    }

    // Can run again in later steps while the picture fades, so what it sets must stay the same on
    // each call. The station goes into global.level, while the room requested is the scene card's.
    void takeHimIn() {
        global.level = rmPoliceStationFloor1;
        setSceneCard("FINAL CUT", "4TH SCENE");
        requestRoom(rmScene, musLevelClear);
        slowFadeOut(14);
    }

    /// Once the telephone is dealt with, the arrow moves on to the door.
    void draw() override {
        drawSelf();
        const objPigPhone* phone = first<objPigPhone>();
        const objEditorDoorH* door = nearest<objEditorDoorH>(position());
        if (!on && door && phone && phone->on == objPigPhone::Line::Dead)
            drawMarker(Way::Up, door->position() + Point{16, 20}, dir);
    }
};

REGISTER_KINDS(objPigPhone, objScript, objPoliceKnock);

} // namespace palmora
