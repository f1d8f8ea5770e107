// The baker runs before the game is compiled, so it cannot know the fields of a kind. This runs after the link.

#include "playtest/stage.hpp"
#include "rooms/setup.hpp"

#include <fmt/format.h>

int main() {
    using namespace palmora;
    const playtest::Stage game;
    bool sound = true;
    for (const std::string_view name : catalog::roomNames())
        if (const RoomLayout* layout = layoutOf(findRoom(name)))
            for (const std::string& fault : setupFaults(*layout)) {
                fmt::print(stderr, "{}\n", fault);
                sound = false;
            }
    return sound ? 0 : 1;
}
