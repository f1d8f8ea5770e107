// The bikers' bar where Rooke finds Tull, who drove the Lodge's firebug in 1989. A press beside Tull's chair sends
// Rooke to the seat across the table; he listens, writes, and walks back to where he stood.

#include "assets/chapter17.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// Rooke while the scene walks him: to the seat across from Tull, down onto it, and back.
struct objWriterBroken : Kind<objWriterBroken, Actor> {
    static constexpr Traits traits{.sprite = sprWriterWalkUnarmed};

    void create() override { image_speed = 0; }

    void draw() override {
        if (sprite_index == sprWriterWalkUnarmed)
            drawSprite(sprWriterLegs, legindex, position(), look());
        drawSelf();
    }
};

/// Tull in his wheelchair, with a glass. He talks to whoever takes the seat across from him.
struct objBikerBroken : Kind<objBikerBroken> {
    static constexpr Traits traits{.sprite = sprBikerBroken, .depth = 0};

    enum : int {
        Waiting = 0,
        ToTheSeat = 1,
        Turning = 2,
        SittingDown = 3,
        FirstMessage = 4,
        AfterTalk = FirstMessage + 18,
        Release = 24,
        Done = 25,
    };

    int state = Waiting;
    Ref<objWriterBroken> player; ///< The figure of the writer.
    double dir = 0;              ///< Phase of the arrow.
    FIELDS(state, player, dir)

    void create() override { image_speed = 0; }

    void keyPressed(Key key) override {
        objPlayer* writer = livingPlayer();
        if (key != Key::MouseLeft || state != Waiting || !writer || !isPlayerAt(*this, besideHim))
            return;
        lockPlayer();
        writer->visible = false;
        objWriterBroken& figure = spawn<objWriterBroken>(writer->position());
        figure.image_angle = 90;
        player = figure;
        state = ToTheSeat;
    }

    void step() override {
        objWriterBroken* figure = player.get();
        if (state == Waiting || state == Done || !figure)
            return;
        followTheTalk(*figure);
        switch (state) {
        case ToTheSeat: return walkToSeat(*figure);
        case Turning: return faceTull(*figure);
        case SittingDown:
            if (playTo(*figure, seated, 0.2))
                state = FirstMessage;
            return;
        case AfterTalk: return walkBack(*figure);
        case Release: return giveBack(*figure);
        default:
            if (!isTalking())
                scrGetMessage(*this, state++ - FirstMessage);
        }
    }

    /// Until Rooke has sat down with him, an arrow beside him; while he is out of view, at its edge toward him.
    void draw() override {
        drawSelf();
        if (state == Waiting)
            drawMarkerInSight(Way::Right, position() + Point{-24, 0}, dir, 2);
    }

private:
    static constexpr Point besideHim{-12, 0};
    static constexpr Point seat{348, 248};
    static constexpr double pace = 2;
    static constexpr double seated = 5;
    static constexpr double turnRate = 10;

    static void stride(Actor& figure) {
        figure.image_index += 0.15;
        figure.legindex += 0.25;
    }

    /// The camera and both of them follow whoever is speaking.
    void followTheTalk(objWriterBroken& figure) {
        if (!isTalking()) {
            image_index = 0;
            return;
        }
        if (isSpeaking(sprFaceWriter)) {
            scrCameraPan(*this, figure.position());
            showSeated(figure, sprWriterSitTalk, 0.1);
        } else {
            showSeated(figure, sprWriterSitWrite, 0.125);
        }
        if (isSpeaking(sprFaceBiker)) {
            scrCameraPan(*this, position());
            image_index += 0.1;
        }
    }

    static void showSeated(Instance& figure, Sprite pose, double rate) {
        if (figure.sprite_index != pose)
            figure.sprite_index = pose;
        figure.image_index += rate;
    }

    void walkToSeat(objWriterBroken& figure) {
        scrCameraPan(*this, figure.position());
        if (figure.y > seat.y) {
            figure.image_angle = 90;
            figure.y -= pace;
        } else if (figure.x < seat.x) {
            figure.image_angle = wrap(scrRotate(figure.image_angle, 0, turnRate), 360);
            figure.x += pace;
        } else {
            state = Turning;
            return;
        }
        stride(figure);
    }

    void faceTull(objWriterBroken& figure) {
        figure.image_angle = wrap(scrRotate(figure.image_angle, 270, turnRate), 360);
        if (figure.image_angle == 270) {
            takePose(figure, sprWriterSitDown);
            state = SittingDown;
        }
    }

    void walkBack(objWriterBroken& figure) {
        const objPlayer* writer = first<objPlayer>();
        if (isTalking() || !writer)
            return;
        if (figure.sprite_index == sprWriterSitTalk || figure.sprite_index == sprWriterSitWrite) {
            figure.sprite_index = sprWriterSitDown;
            figure.image_index = seated;
        }
        if (figure.sprite_index == sprWriterSitDown) {
            if (figure.image_index > 0.2)
                figure.image_index -= 0.2;
            else
                takePose(figure, sprWriterWalkUnarmed);
            return;
        }
        if (figure.x > writer->x) {
            figure.image_angle = wrap(scrRotate(figure.image_angle, 180, turnRate), 360);
            if (figure.image_angle == 180) {
                figure.x -= pace;
                stride(figure);
            }
        } else if (figure.y < writer->y) {
            figure.y += pace;
            figure.image_angle = wrap(scrRotate(figure.image_angle, 270, turnRate), 360);
            stride(figure);
        } else {
            state = Release;
        }
    }

    void giveBack(objWriterBroken& figure) {
        for (objPlayer& writer : all<objPlayer>()) {
            writer.setControlled(true);
            writer.dir = figure.image_angle;
            writer.visible = true;
        }
        figure.destroy();
        state = Done;
    }
};

REGISTER_KINDS(objWriterBroken, objBikerBroken);

} // namespace palmora
