// The bar where Sarrow finds Rooke drinking after the casino, and takes him along.

#include "assets/chapter5.hpp"
#include "assets/figures.hpp"
#include "frame/camera.hpp"
#include "frame/geometry.hpp"
#include "story/bar_writer.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// A stool at the bar, which skids aside when the one on it gets up.
struct objHipsterChairs : Kind<objHipsterChairs> {
    static constexpr Traits traits{.sprite = sprHipsterChairs, .depth = 3};

    void create() override { image_speed = 0; }

    void skid() {
        hspeed = 1.5;
        friction = 0.1;
    }
};

/// The detective's legs under the bar, while he sits.
struct objCopLegsSit : Kind<objCopLegsSit> {
    static constexpr Traits traits{.sprite = sprCopLegsSit, .depth = 1};
};

void objWriterHipsterBar::create() {
    image_speed = 0.15;
}

void objWriterHipsterBar::step() {
    if (state != State::Following)
        return;
    image_angle = 0;
    followPlayer(sprite_index == sprWriterWalkUnarmed);
}

void objWriterHipsterBar::draw() {
    if (state != State::Following) {
        drawSelf();
        return;
    }
    const Look body{.angle = direction};
    drawSprite(sprWriterLegs, legindex, position(), body);
    drawSprite(sprite_index, image_index, position(), body);
}

/// Sarrow at the bar with a beer. He and Rooke talk, get off their stools and walk out into the room together; then
/// the detective is the player again and the writer follows him to the car.
struct objCopHipsterBar : Kind<objCopHipsterBar, Actor> {
    static constexpr Traits traits{.sprite = sprCopDrinkBeer};
    static constexpr int messages = 11;
    enum : int { StandUp = 11, WalkOut = 12, HandOver = 13 };
    static constexpr double floorLine = 300; ///< Both walk down from their stools to this y.
    static constexpr double drinking = 0.15;

    int state = 0;
    FIELDS(state)

    void create() override { image_speed = drinking; }

    void animationEnd() override {
        if (sprite_index != sprCopDrinkBeer)
            return;
        image_speed = 0;
        alarm[0] = 120 + random(100);
    }

    void timer(int) override {
        if (sprite_index == sprCopDrinkBeer)
            image_speed = drinking;
    }

    void step() override {
        objWriterHipsterBar* writer = first<objWriterHipsterBar>();
        if (state < StandUp) {
            scrCameraPan(*this, position());
            if (!isTalking())
                scrGetMessage(*this, state++);
            return;
        }
        if (!writer || isTalking())
            return;
        if (state == StandUp)
            getUp(*writer);
        else if (state == WalkOut)
            walkOut(*writer);
        if (state == HandOver) {
            writer->state = objWriterHipsterBar::State::Following;
            writer->image_speed = 0;
            objPlayer& cop = becomePlayer(*this, kindOf<objCop>);
            cop.legindex = legindex;
            cop.image_index = image_index;
        }
    }

    void draw() override { drawFigure(*this); }

private:
    void getUp(objWriterHipsterBar& writer) {
        if (sprite_index == sprCopDrinkBeer) {
            takePose(*this, sprCopWalkUnarmed);
            destroyAll<objCopLegsSit>();
            skidStoolsUnder(*this);
        }
        if (writer.sprite_index == sprWriterSitAnxious) {
            takePose(writer, sprWriterWalkUnarmed);
            skidStoolsUnder(writer);
        }
        image_angle = wrap(scrRotate(image_angle, 270, 10), 360);
        writer.image_angle = wrap(scrRotate(writer.image_angle, 270, 10), 360);
        if (image_angle == 270 && writer.image_angle == 270)
            state = WalkOut;
    }

    void walkOut(objWriterHipsterBar& writer) {
        if (writer.y < floorLine)
            stride(writer, {-0.5, 1});
        if (y < floorLine)
            stride(*this, {0, 1});
        if (writer.y == floorLine && y == floorLine)
            state = HandOver;
    }

    static void stride(Actor& figure, Point step) {
        figure.moveBy(step);
        figure.image_index += 0.1;
        figure.legindex += 0.15;
    }

    static void skidStoolsUnder(const Instance& sitter) {
        for (objHipsterChairs& stool : all<objHipsterChairs>())
            if (stool.overlaps(sitter))
                stool.skid();
    }
};

REGISTER_KINDS(objHipsterChairs, objCopLegsSit, objWriterHipsterBar, objCopHipsterBar);

} // namespace palmora
