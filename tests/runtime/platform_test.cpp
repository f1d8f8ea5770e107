#include "platform/devices.hpp"
#include "platform/mixer.hpp"
#include "platform/sdl.hpp"
#include "runtime/toy_game.hpp"

namespace palmora {
namespace {

/// Sends the game the events that a window would get.
class Desktop : public RuntimeTest {
protected:
    void happen(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events)
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        devices.poll();
        game.step();
    }

    static SDL_Event key(SDL_EventType type, SDL_Scancode place) {
        SDL_Event event{.key = {}};
        event.key.type = type;
        event.key.keysym.scancode = place;
        return event;
    }

    static SDL_Event leftButtonDown() {
        SDL_Event event{.button = {}};
        event.button.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        return event;
    }

    static SDL_Event focusLost() {
        SDL_Event event{.window = {}};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        return event;
    }

    platform::SdlSystem events{SDL_INIT_EVENTS};
    platform::Devices devices;
};

TEST_F(Desktop, ShiftIsHeldWhileEitherOfItsKeysIs) {
    happen({key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT)});
    happen({key(SDL_KEYUP, SDL_SCANCODE_RSHIFT)});
    EXPECT_TRUE(isHeld(Key::Shift));
    happen({key(SDL_KEYUP, SDL_SCANCODE_LSHIFT)});
    EXPECT_FALSE(isHeld(Key::Shift));
}

TEST_F(Desktop, NothingStaysHeldWhenTheWindowLosesTheFocus) {
    happen({key(SDL_KEYDOWN, SDL_SCANCODE_W), leftButtonDown()});
    ASSERT_TRUE(isHeld(Key::W) && isHeld(Key::MouseLeft));
    happen({focusLost()});
    EXPECT_TRUE(wasReleased(Key::W));
    EXPECT_TRUE(wasReleased(Key::MouseLeft));
}

TEST_F(Desktop, AudioThatCannotBeReadIsLoggedAndPassedOver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::Mixer mixer("nowhere");
    playAudio(beep);
    playAudio(tune);
    setGain(tune, 0.5);
    pauseAudio(tune);
    stopAudio(beep);
    stopAllAudio();
    game.step();
    mixer.play(game.lastFrame().sound);
    EXPECT_TRUE(game.logged("cannot play nowhere/"));
}

} // namespace
} // namespace palmora
