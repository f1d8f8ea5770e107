#pragma once

#include "frame/effector.hpp"
#include "game/game_test.hpp"
#include "presentation/conversation.hpp"

namespace palmora {

/// An empty floor under a story room's name, where the level controller asks for the messages.
struct DialogueTest : GameTest {
    void enter(Room name) { game.arena(640, 480, name); }

    objConversation& ask(int number) {
        scrGetMessage(*effector(), number);
        objConversation* talk = first<objConversation>();
        if (!talk)
            throw std::logic_error("the room has no such message");
        return *talk;
    }

    void turnPage() {
        game.step(Conversation::pagePause);
        game.tap(Key::Z);
    }

    void readThrough(int number) {
        for (int pages = ask(number).messages + 1; pages > 0; --pages)
            turnPage();
    }
};

} // namespace palmora
