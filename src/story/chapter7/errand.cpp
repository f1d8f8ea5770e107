#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "frame/geometry.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/door.hpp"

// The garage of the Wreckers, where Osip collects Lev's money and finds his nephew hiding out by the cars.

namespace palmora {

/// Andy, Osip's nephew, who does the hubcaps for the Wreckers. He keeps out of sight until the fighting is over and
/// Osip comes back through the yard with the bag, and then stops him by the gate.
struct objAndy : Kind<objAndy> {
    static constexpr Traits traits{.sprite = sprEGangIdleSmoke, .visible = false};
    static constexpr int messages = 6;
    static constexpr double smokingRate = 0.125;
    static constexpr double gateLine = 64; ///< Osip is stopped above it.
    static constexpr double wayOut = 70;
    static constexpr double pace = 3;

    enum State : int { LastMessage = messages, Released };

    int state = 0; ///< The next message, then a State.
    FIELDS(state)

    void create() override {
        image_speed = 0;
        image_angle = 270;
    }

    void step() override {
        if (!exists<objEnemy>() && !exists<objKnockedOut>())
            for (objEditorDoorV& door : all<objEditorDoorV>())
                door.solid = false;
        // During a finishing move there is no player, and nothing here goes on without him.
        objPlayer* player = livingPlayer();
        if (!player || player->sprite_index != sprHenchmanWalkBag)
            return;
        if (global.done && !visible) {
            visible = true;
            image_speed = smokingRate;
        }
        if (global.done && player->y < gateLine && state < LastMessage)
            talk(*player);
        if (state >= LastMessage && !isTalking())
            walkOff();
    }

    void talk(objPlayer& player) {
        lockPlayer();
        player.dir = wrap(scrRotate(player.dir, directionTo(player.position(), position()), 5), 360);
        turnToPlayer(*this, 5);
        if (sprite_index != sprAndy)
            takePose(*this, sprAndy);
        if (state == 3)
            image_index = min(image_index + 0.2, 5.0);
        else
            image_index = max(image_index - 0.1, 0.0);
        talkThrough(*this, state, messages);
    }

    void walkOff() {
        if (state == LastMessage) {
            releasePlayer();
            state = Released;
        }
        if (speed > 0 || !turnTo(*this, wayOut, 10))
            return;
        setMotion(wayOut, pace);
        sprite_index = sprEGangWalkUnarmed;
        image_speed = 0.2;
    }

    void timer(int) override { image_speed = smokingRate; }

    void animationEnd() override {
        if (sprite_index != sprEGangIdleSmoke)
            return;
        image_speed = 0;
        image_index = 0;
        alarm[0] = random(100, 300);
    }

    void draw() override {
        if (sprite_index == sprEGangWalkUnarmed)
            drawFigureOnLegs(*this, sprEGangLegs, image_index * 2, image_angle);
        else
            drawFigure(*this);
    }
};

REGISTER_KINDS(objAndy);

} // namespace palmora
