#include "assets/chapter7.hpp"
#include "assets/figures.hpp"
#include "assets/furnishings.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "story/figures.hpp"
#include "story/money_bag.hpp"
#include "story/scene.hpp"

// Osip's house on the night he brings the bag home, and the morning after.

namespace palmora {

namespace {

constexpr double slowestFade = 14.5; ///< Of the 15 a fade-out loses in a step: the picture goes in 390 steps.

} // namespace

/// Noreen, waiting up in the kitchen. She has it out with him as he passes her table.
struct objHenchmanGirlfriend : Kind<objHenchmanGirlfriend> {
    static constexpr Traits traits{.sprite = sprHenchmanGirlfriend};
    static constexpr int messages = 9;
    static constexpr Box byHerTable{.left = 192, .top = 300, .right = 224, .bottom = 310};

    enum State : int { Released = messages + 1 };

    int state = 0; ///< The next message, then Released.
    FIELDS(state)

    void create() override { image_speed = 0; }

    void step() override {
        if (state == Released || !livingPlayer() || !isPlayerInside(byHerTable))
            return;
        if (state < messages) {
            lockPlayerFacing(position(), 10);
            talkThrough(*this, state, messages);
        }
        if (isTalking()) {
            animateWhileSpeaking(*this, sprFaceHenchmanGirlfriend, 0.1);
            panBetweenPlayerAnd(*this, {40, 0});
        } else if (state == messages) {
            state = Released;
            takePose(*this, sprite_index);
            releasePlayer();
        }
    }

    void draw() override { drawFigure(*this); }
};

/// The bed upstairs. On the night with the bag it puts Osip to sleep; on any other it is only a bed.
struct objHenchmanBedSpecial : Kind<objHenchmanBedSpecial> {
    static constexpr Traits traits{.sprite = sprHenchmanBed, .depth = 2};
    static constexpr double reach = 64;
    static constexpr double lastSleepyFrame = 35;
    static constexpr Point coverSize{54, 52};
    static constexpr double coverRepeat = 51; ///< The height of one repeat of the cover's pattern.

    bool on = false;
    FIELDS(on)

    void create() override {
        image_speed = 0;
        on = inRoom(rmHenchmanHomeFloor2);
    }

    void step() override {
        objPlayer* player = livingPlayer();
        if (!on || !player || !isPlayerWithin(reach, position()))
            return;
        if (player->active)
            lieDown(*player);
        if (objEffector* controller = effector(); controller && !controller->fade) {
            requestRoom(rmHighway);
            controller->newsong = false;
            controller->song = {};
            controller->stopsong = true;
        }
        slowFadeOut(slowestFade);
        if (player->image_index < lastSleepyFrame)
            player->image_index += 0.15;
    }

    void lieDown(objPlayer& player) {
        lockPlayer();
        player.legindex = 0;
        player.image_index = 0;
        player.sprite_index = sprHenchmanSleepy;
        spawn<objMoneyBag>(player.position() + Point{-8, 4}).on = false;
    }

    void draw() override {
        drawSprite(sprite_index, 0, position());
        drawSprite(sprite_index, 1, position());
        // The cover's print slides a little as the view moves, like a pattern seen through a haze.
        const double top = wrap(view.y / 10, coverRepeat) / coverRepeat;
        const double bottom = top + coverSize.y / coverRepeat;
        const Point corner = position() - Point{27, 27};
        const Vertex quad[] = {
            {.position = corner, .uv = {0, top}},
            {.position = corner + Point{coverSize.x, 0}, .uv = {1, top}},
            {.position = corner + Point{0, coverSize.y}, .uv = {0, bottom}},
            {.position = corner + coverSize, .uv = {1, bottom}},
        };
        const Blending print(Blend::Subtract);
        drawStrip(std::span<const Vertex>(quad), {.sprite = sprHenchmanBedColor});
    }
};

/// The bare patch of drive where Osip's car stood last night. He walks out to it, and can only shake his head.
struct objHenchmanLostCar : Kind<objHenchmanLostCar> {
    static constexpr Traits traits{.sprite = sprOilStain, .depth = 20};
    static constexpr double driveLine = 360;
    static constexpr double lastShakeFrame = 17.25;
    static constexpr double shakeAgainFrom = 14;

    enum State : int { Waiting, ShakingHisHead };

    /// The scene starts only once he has empty hands, since the head shake needs them, and then runs to the card.
    State state = Waiting;
    FIELDS(state)

    void step() override {
        objPlayer* player = livingPlayer();
        if (state == Waiting) {
            if (!player || player->y <= driveLine || player->sprite_index != sprHenchmanWalkUnarmed)
                return;
            lockPlayer();
            player->sprite_index = sprHenchmanShakeHead;
            player->legindex = 0;
            player->image_index = 0;
            player->image_speed = 0;
            state = ShakingHisHead;
        }
        if (player) {
            lockPlayerFacing(position(), 5);
            shakeHead(*player);
        }
        scrCameraPan(*this, position());
        leaveForTheCard();
    }

    void shakeHead(objPlayer& player) {
        player.image_index = min(player.image_index + 0.1, lastShakeFrame);
        if (nearly(player.image_index, lastShakeFrame))
            player.image_index = shakeAgainFrom;
    }

    void leaveForTheCard() {
        global.level = rmFansLevel2Floor1;
        global.title = "EXECUTION";
        global.subtitle = "EIGHTH SCENE";
        requestRoom(rmScene, musExecution);
        slowFadeOut(slowestFade);
    }
};

REGISTER_KINDS(objHenchmanGirlfriend, objHenchmanBedSpecial, objHenchmanLostCar);

} // namespace palmora
