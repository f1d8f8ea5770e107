// The trial of Quillon, seen from the press bench, and the call that Rooke makes from the lobby afterwards.

#include "assets/chapter5.hpp"
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/portraits.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "frame/globals.hpp"
#include "story/figures.hpp"
#include "story/idle_figures.hpp"
#include "story/scene.hpp"
#include "story/withheld_objective.hpp"

#include <cmath>

namespace palmora {

/// A chair on castors at the counsel tables, which rolls away when the lawyer gets up.
struct objCourtChair : Kind<objCourtChair> {
    static constexpr Traits traits{.sprite = sprCourtChair, .depth = 3};
};

/// Inspector Gault in the witness box.
struct objInspectorWitness : Kind<objInspectorWitness> {
    static constexpr Traits traits{.sprite = sprInspectorWitness};
};

/// Counsel at a table: he talks while his own face is shown, and pulls his chair back in when he sits.
struct Counsel : Extends<Counsel> {
    static constexpr double talking = 0.15;
    static constexpr double chairBelowSeat = 6;

    void create() override { image_speed = 0.125; }

    void step() override {
        if (isTalking()) {
            const bool speaking = isSpeaking(face());
            image_speed = speaking ? talking : 0;
            if (!speaking)
                image_index = 0;
        }
        if (sprite_index != seated())
            return;
        for (objCourtChair& chair : all<objCourtChair>())
            if (chair.overlaps(*this) && chair.y > y + chairBelowSeat)
                chair.y -= 1;
    }

    void draw() override { drawFigure(*this); }

protected:
    virtual Sprite face() const = 0;
    virtual Sprite seated() const = 0;
};

/// Quillon's lawyer, who gets up only to ask.
struct objLawyer : Kind<objLawyer, Counsel> {
    static constexpr Traits traits{.sprite = sprLawyerSit};
    Sprite face() const override { return sprFaceLawyer; }
    Sprite seated() const override { return sprLawyerSit; }

    void standUp() {
        sprite_index = sprLawyer;
        for (objCourtChair& chair : all<objCourtChair>()) {
            if (chair.overlaps(*this)) {
                chair.vspeed = 1;
                chair.friction = 0.1;
            }
        }
    }
};

/// The prosecutor, on his feet until the defence has the floor.
struct objProsecutor : Kind<objProsecutor, Counsel> {
    static constexpr Traits traits{.sprite = sprProsecutor};
    Sprite face() const override { return sprFaceProsecutor; }
    Sprite seated() const override { return sprProsecutorSit; }
};

/// The stenographer. Every new message, and every click through one, keeps her typing a while.
struct objCourtReporter : Kind<objCourtReporter> {
    static constexpr Traits traits{.sprite = sprCourtReporter};
    static constexpr double typing = 0.25;
    static constexpr int typingSteps = 200;

    int wait = typingSteps;
    bool talk = true; ///< She has started on the message that is on show.
    FIELDS(wait, talk)

    void create() override { image_speed = typing; }

    void keyPressed(Key key) override {
        if (key == Key::MouseLeft && isTalking())
            type();
    }

    void step() override {
        if (wait > 0 && --wait == 0)
            image_speed = 0;
        if (!isTalking())
            talk = false;
        else if (!talk) {
            talk = true;
            type();
        }
    }

    void endStep() override;

    void draw() override { drawFigure(*this); }

private:
    void type() {
        image_speed = typing;
        wait = typingSteps;
    }
};

/// Her stenotype, whose keys go down with her fingers.
struct objCourtReporterTable : Kind<objCourtReporterTable> {
    static constexpr Traits traits{.sprite = sprCourtReporterTable, .depth = 2, .solid = true};

    void create() override { image_speed = 0.25; }
};

void objCourtReporter::endStep() {
    for (objCourtReporterTable& machine : all<objCourtReporterTable>())
        machine.image_speed = image_speed;
}

/// The judge, who runs the hearing; when it is over Rooke gets up from the press bench and walks out to the aisle.
struct objJudge : Kind<objJudge> {
    static constexpr Traits traits{.sprite = sprJudge};

    enum : int {
        Scroll = 0,
        Open = 1,
        FirstMessage = 2,
        LastMessage = 18,
        Lights = 19,
        WaitForPen = 20,
        StandUp = 21,
        ToAisle = 22,
        DownAisle = 23,
        Over = 24,
    };
    static constexpr int messages = 17;
    static constexpr int lightSteps = 120;
    static constexpr Point aisle{462, 236}; ///< Where Rooke's walk ends and he is given back to the player.

    int state = Scroll;
    int wait = 0;
    FIELDS(state, wait)

    void create() override {
        image_speed = 0.15;
        if (const objWriterCourt* writer = first<objWriterCourt>())
            scrCenterOn(writer->position());
    }

    void step() override {
        if (state == Scroll) {
            if (view.y > 0)
                view.y -= 1;
            else
                state = Open;
        }
        if (state == Open) {
            scrGetMessage(*this, 0);
            state = FirstMessage;
        }
        if (state >= FirstMessage && state <= LastMessage)
            hear();
        if (state == Lights)
            bringUpLights();
        if (state >= WaitForPen)
            walkWriterOut();
    }

private:
    static int messageOf(int state) { return state - FirstMessage; }

    void hear() {
        const int message = messageOf(state);
        if (isTalking()) {
            panToSpeakerOf(message);
            return;
        }
        ++state;
        if (message + 1 < messages) {
            scrGetMessage(*this, message + 1);
            changeFor(message + 1);
        } else {
            state = Lights;
            wait = lightSteps;
        }
    }

    void panToSpeakerOf(int message) {
        if (isOneOf(message, 0, 2, 4, 6)) {
            if (const objProsecutor* prosecutor = first<objProsecutor>())
                scrCameraPan(*this, prosecutor->position() + Point{64, 0});
        } else if (message == 16) {
            scrCameraPan(*this, position() + Point{32, 0});
        } else if (message == 7 || (message >= 9 && message % 2 == 1)) {
            if (const objLawyer* lawyer = first<objLawyer>())
                scrCameraPan(*this, lawyer->position());
        } else if (const objInspectorWitness* witness = first<objInspectorWitness>()) {
            scrCameraPan(*this, witness->position());
        }
    }

    static void changeFor(int message) {
        if (message == 7) {
            for (objLawyer& lawyer : all<objLawyer>())
                lawyer.standUp();
            for (objProsecutor& prosecutor : all<objProsecutor>())
                prosecutor.sprite_index = sprProsecutorSit;
        } else if (message == 16) {
            for (objLawyer& lawyer : all<objLawyer>())
                lawyer.sprite_index = sprLawyerSit;
        }
    }

    void bringUpLights() {
        objWriterCourt* writer = first<objWriterCourt>();
        if (!writer) {
            state = WaitForPen;
            return;
        }
        scrCameraPan(*this, writer->position());
        writer->amount = min(writer->amount + 0.05, 1.0);
        writer->image_blend = mix(writer->color, colours::white, writer->amount);
        writer->image_speed = 0.125;
        if (countDown(wait))
            state = WaitForPen;
    }

    void walkWriterOut() {
        objWriterCourt* writer = first<objWriterCourt>();
        if (!writer)
            return;
        if (state == WaitForPen && writer->sprite_index == sprWriterWrite && writer->image_speed == 0) {
            takePose(*writer, sprWriterStand);
            state = StandUp;
        } else if (state == StandUp && playTo(*writer, 5, 0.125)) {
            takePose(*writer, sprWriterWalk);
            writer->y -= 5;
            writer->image_angle = 90;
            state = ToAisle;
        } else if (state == ToAisle) {
            scrCameraPan(*this, writer->position());
            if (writer->x < aisle.x)
                stepWriter(*writer, {1, 0}, 0);
            else
                state = DownAisle;
        }
        if (state == DownAisle) {
            scrCameraPan(*this, writer->position());
            if (writer->y < aisle.y) {
                stepWriter(*writer, {0, 1}, 270);
            } else {
                becomePlayer(*writer, kindOf<objWriter>);
                state = Over;
            }
        }
    }

    static void stepWriter(Instance& writer, Point step, double heading) {
        writer.moveBy(step);
        writer.image_index += 0.15;
        writer.image_angle = wrap(scrRotate(writer.image_angle, heading, 10), 360);
    }
};

/// The telephone booth in the lobby. In the court its arrow shows Rooke where to call the Hall of Records from.
struct objPhoneBooth : Kind<objPhoneBooth> {
    static constexpr Traits traits{.sprite = sprPhoneBooth, .depth = 2};
    static constexpr int firstCall = 17;
    static constexpr int lastMessage = 11;
    static constexpr int hungUp = 12;
    static constexpr double receiverUp = 15;

    int talked = 0;
    bool on = false;
    double dir = 0;
    FIELDS(talked, on, dir)

    void create() override {
        image_speed = 0;
        image_index = std::floor(random(5));
        on = inRoom(rmCourt);
    }

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || talked != 0 || !on)
            return;
        objPlayer* writer = livingPlayer();
        if (!writer || !overlaps(*writer, position() + Point{0, -12}) || abs(writer->x - x) >= 6)
            return;
        writer->x = x;
        writer->y = y - 10;
        writer->active = false;
        writer->dir = 270;
        takePose(*writer, sprWriterPhone);
        global.done = true;
        talked = 1;
    }

    void step() override {
        objPlayer* writer = livingPlayer();
        if (!on || talked == 0 || !writer)
            return;
        if (talked <= lastMessage)
            call(*writer);
        else if (!isTalking())
            hangUp(*writer);
    }

    void draw() override {
        drawShadow();
        drawSelf();
        if (on && talked == 0) {
            drawPointer();
            dir += 4;
        }
    }

    /// From the press until he has hung up, the objective is met but he cannot yet act on it.
    bool isCallUnderway() const {
        if (!on || talked == 0)
            return false;
        const objPlayer* writer = livingPlayer();
        return talked < hungUp || (writer && writer->sprite_index == sprWriterPhone);
    }

private:
    /// Above the booth; once Rooke is free to walk and the booth is out of sight, at the edge of the view toward it.
    void drawPointer() {
        const Point above = position() + Point{0, -16};
        if (livingPlayer() && !liesInSight(above))
            return drawMarkerInSight(Way::Down, above, dir, 0);
        drawSprite(sprArrow, 3, above + Point{0, dcos(dir)}, {});
    }

    void call(objPlayer& writer) {
        writer.active = false;
        if (writer.image_index > 4 && writer.image_index < 14)
            writer.dir = wrap(scrRotate(writer.dir, 250, 5), 360);
        if (below(writer.image_index, receiverUp)) {
            writer.image_index = min(writer.image_index + 0.125, receiverUp);
            return;
        }
        writer.dir = wrap(scrRotate(writer.dir, 270, 5), 360);
        if (!isTalking()) {
            scrGetMessage(*this, talked + firstCall - 1);
            ++talked;
        }
    }

    void hangUp(objPlayer& writer) {
        if (writer.sprite_index != sprWriterPhone)
            return;
        writer.image_index = min(writer.image_index, 4.0);
        writer.image_index -= 0.125;
        if (atMost(writer.image_index, 0.125)) {
            writer.active = true;
            takePose(writer, sprWriterWalkUnarmed);
            writer.moveOutOfSolid(90, 16);
        }
    }
};

/// A juror who shifts in his seat now and then.
struct objJuror1Idle : Kind<objJuror1Idle> {
    static constexpr Traits traits{.sprite = sprJuror1Idle};

    void create() override {
        image_speed = 0;
        alarm[0] = 120 + random(240);
    }
    void timer(int) override {
        image_speed = 0.1;
        alarm[0] = 220 + random(240);
    }
    void animationEnd() override { image_speed = 0; }
};

/// A reporter in the gallery, who takes off his jacket and puts it on again.
struct objJacketCourt : Kind<objJacketCourt> {
    static constexpr Traits traits{.sprite = sprJacketCourt};

    void create() override {
        image_speed = 0;
        alarm[0] = 60 + random(100);
    }
    void timer(int) override {
        image_speed = 0.1;
        alarm[0] = 160 + random(160);
    }
    void animationEnd() override { image_speed = 0; }
};

bool isCourtCallUnderway() {
    const objPhoneBooth* booth = first<objPhoneBooth>();
    return booth && booth->isCallUnderway();
}

REGISTER_KINDS(objCourtChair, objInspectorWitness, objLawyer, objProsecutor, objCourtReporter, objCourtReporterTable,
               objJudge, objPhoneBooth, objJuror1Idle, objJacketCourt);

} // namespace palmora
