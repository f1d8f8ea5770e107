#include "assets/chapter16.hpp"
#include "assets/figures.hpp"
#include "frame/camera.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The army surplus store, a year after the island. The phone rings behind the counter late at night, and the voice on
// the line has not said a word in a long time.

namespace palmora {

/// The counter of the sergeant's store, with the telephone on it. It runs the call, and lets him out from behind it.
struct objStoreCounter : Kind<objStoreCounter> {
    static constexpr Traits traits{.sprite = sprStoreCounter, .depth = 2, .solid = true};
    enum State : int { Ringing, OnThePhone, Done };
    static constexpr double receiverUp = 6; ///< The sergeant's frame with the receiver at his ear.
    static constexpr double frontOfCounter = 332;

    int state = Ringing;
    int wait = 1;
    FIELDS(state, wait)

    void create() override { image_speed = 0; }

    void step() override {
        if (!inRoom(rmZazedStore) || !countDown(wait))
            return;
        objPlayer* player = livingPlayer();
        if (!player)
            return;
        if (state == Ringing)
            answer(*player);
        else if (state == OnThePhone && !isTalking())
            hangUpAndComeRound(*player);
    }

    void answer(objPlayer& player) {
        lockPlayerFacing(90);
        player.sprite_index = sprZazedStoreAnswerPhone;
        player.image_index = receiverUp;
        player.legindex = 0;
        scrGetMessage(*this, 0);
        scrCenterOn(player.position());
        state = OnThePhone;
    }

    void hangUpAndComeRound(objPlayer& player) {
        if (player.image_index > 0) {
            player.image_index = std::max(0.0, player.image_index - 0.15);
            if (image_index <= 2)
                for (objStoreCounter& counter : all<objStoreCounter>())
                    counter.image_index = 0;
            return;
        }
        if (player.y < frontOfCounter) {
            player.sprite_index = sprZazedWalkStore;
            player.y = player.y + 1;
            player.image_index = player.image_index + 0.1;
            return;
        }
        state = Done;
        releasePlayer();
    }

    void draw() override { drawFigure(*this); }
};

REGISTER_KINDS(objStoreCounter);

} // namespace palmora
