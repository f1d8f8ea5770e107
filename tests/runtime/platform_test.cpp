/*
 * Feeds SDL events through the real device code and checks what the game makes of them: held keys,
 * wheel, fingers, loss of focus and closing the window. happen() queues the events, polls the
 * devices and runs one frame, so what the test reads next belongs to that frame. The last test
 * plays sound from a folder without files and expects a logged message instead of a failure.
 */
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
        // Copied, because SDL_PushEvent takes a pointer to a changeable event. It returns 1 when
        // the event was queued, 0 when a filter dropped it and a negative number on an error.
        for (SDL_Event event : events)
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        // Polling comes before the step, as it hands the queued events to the game, whose next
        // frame then sees them.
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

    static SDL_Event wheel(int notches) {
        SDL_Event event{.wheel = {}};
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        return event;
    }

    static SDL_Event finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
        SDL_Event event{.tfinger = {}};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static SDL_Event focusLost() {
        SDL_Event event{.window = {}};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        return event;
    }

    // Declared before the devices, so that SDL's event system runs before they are made and until
    // they are gone.
    platform::SdlSystem events{SDL_INIT_EVENTS};
    platform::Devices devices;
};

TEST_F(Desktop, ShiftIsHeldWhileEitherOfItsKeysIs) {
    happen({key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT)});
    // Lifting one of the two keys must not release Shift, so the state of both sides counts.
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

TEST_F(Desktop, AWheelNotchIsAPressOfItsOwn) {
    happen({wheel(1)});
    EXPECT_TRUE(wasPressed(Key::WheelUp));
    EXPECT_FALSE(wasPressed(Key::WheelDown));
    // A notch has no release event of its own: the key goes up in the next frame by itself. Two
    // notches in one event are still one press of WheelDown.
    happen({wheel(-2)});
    EXPECT_TRUE(wasPressed(Key::WheelDown) && wasReleased(Key::WheelUp));
    EXPECT_FALSE(wasPressed(Key::WheelUp));
    happen({});
    EXPECT_FALSE(isHeld(Key::WheelDown));
}

TEST_F(Desktop, FourFingersAreFollowedAndALiftedOneFreesItsPoint) {
    // Five fingers come down for four points, so finger 14 gets none.
    happen({finger(SDL_FINGERDOWN, 10, 0.5F, 0.5F), finger(SDL_FINGERDOWN, 11, 0.1F, 0.1F),
            finger(SDL_FINGERDOWN, 12, 0.2F, 0.2F), finger(SDL_FINGERDOWN, 13, 0.3F, 0.3F),
            finger(SDL_FINGERDOWN, 14, 0.9F, 0.9F)});
    for (int point = 0; point < touchPoints; ++point)
        EXPECT_TRUE(touch(point).pressed) << point;
    EXPECT_EQ(touch(0).position, touchSpace * 0.5);

    happen({finger(SDL_FINGERUP, 11, 0.1F, 0.1F), finger(SDL_FINGERMOTION, 10, 0.25F, 0.75F)});
    EXPECT_TRUE(touch(1).released && !touch(1).down);
    EXPECT_EQ(touch(0).position, (Point{touchSpace.x * 0.25, touchSpace.y * 0.75}));
    // Point 1 was freed by finger 11 and goes to this one; finger 14, still down, does not move
    // into it. 0.6F is not exactly 0.6, hence the tolerance, while 0.25 and 0.75 above are exact.
    happen({finger(SDL_FINGERDOWN, 15, 0.6F, 0.4F)});
    EXPECT_TRUE(touch(1).pressed) << "the new finger takes the free point";
    EXPECT_NEAR(touch(1).position.x, touchSpace.x * 0.6, 1e-4);
}

TEST_F(Desktop, ClosingTheWindowEndsTheWaitForTheNextFrameAndKeepsOtherEvents) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    EXPECT_TRUE(devices.waitUntil(start + std::chrono::milliseconds(30)));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(30));

    SDL_Event closed{.quit = {}};
    closed.type = SDL_QUIT;
    // The key is queued ahead of the quit event, so the wait has to notice the closing behind it
    // without using the key up.
    for (SDL_Event event : {key(SDL_KEYDOWN, SDL_SCANCODE_Z), closed})
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    start = Clock::now();
    EXPECT_FALSE(devices.waitUntil(start + std::chrono::seconds(5))) << "as in the return card's stall of a second";
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    // Polling reports the end by its result but still passes on the other events, which is why Z
    // counts as pressed below.
    EXPECT_FALSE(devices.poll());
    game.step();
    EXPECT_TRUE(wasPressed(Key::Z));
}

TEST_F(Desktop, AudioThatCannotBeReadIsLoggedAndPassedOver) {
    // The dummy driver needs no sound device. The hint must be set before the mixer is made, and
    // its priority puts it above an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::Mixer mixer("nowhere");
    playAudio(beep);
    playAudio(tune);
    setGain(tune, 0.5);
    pauseAudio(tune);
    stopAudio(beep);
    stopAllAudio();
    // The audio calls above reach the mixer through the sound list of a finished frame, so a step
    // must come before play().
    game.step();
    mixer.play(game.lastFrame().sound);
    EXPECT_TRUE(game.logged("cannot play nowhere/"));
}

} // namespace
} // namespace palmora
