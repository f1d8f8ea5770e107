#include "assets/chapter15.hpp"
#include "frame/globals.hpp"
#include "player/player.hpp"
#include "story/scene.hpp"

// Mr. Voss's van, which waits outside the lab for the repo man to come out with the job done.

namespace palmora {
namespace {

constexpr double stopLine = 608; ///< He is stopped once he is this far east.
constexpr double doorOpen = 11;
constexpr double doorRate = 0.2;
constexpr int messages = 4;

} // namespace

/// The Lodge's van by the lab. Once the job is done, Voss slides its door open and has a word before he drives off.
struct objManagerVan : Kind<objManagerVan> {
    static constexpr Traits traits{.sprite = sprManagerVan, .depth = 2};

    enum class State { Waiting = 0, Talking = 1, Released = 2, Closing = 3 };

    State state = State::Waiting;
    int message = 0;
    FIELDS(state, message)

    void create() override {
        image_speed = 0;
        visible = false;
    }

    void roomStart() override { visible = global.done; }

    void step() override {
        if (!global.done)
            return;
        switch (state) {
        case State::Waiting: stopHim(); break;
        case State::Talking: talk(); break;
        case State::Released:
            if (!isTalking()) {
                releasePlayer();
                state = State::Closing;
            }
            break;
        case State::Closing: image_index = max(image_index - doorRate, 0.0); break;
        }
    }

    void stopHim() {
        const objPlayer* player = first<objPlayer>();
        if (!player || player->x <= stopLine)
            return;
        lockPlayer();
        state = State::Talking;
    }

    void talk() {
        if (below(image_index, doorOpen)) {
            image_index = min(image_index + doorRate, doorOpen);
            return;
        }
        if (talkThrough(*this, message, messages) || message >= messages)
            state = State::Released;
    }
};

REGISTER_KINDS(objManagerVan);

} // namespace palmora
