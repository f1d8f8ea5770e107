// The baker runs before the game is compiled, so it cannot know which kinds are written or what fields they have. This
// runs after the link.

#include "playtest/stage.hpp"
#include "rooms/setup.hpp"

#include <fmt/format.h>

namespace palmora {

namespace {

std::vector<std::string> faultsOf(const RoomLayout& layout) {
    std::vector<std::string> faults = setupFaults(layout);
    for (const Placement& placement : layout.instances)
        if (!isWritten(placement.kind))
            faults.push_back(fmt::format("{}:{}: error: {} is named in the catalog but not written", layout.source,
                                         placement.line, nameOf(placement.kind)));
    return faults;
}

} // namespace

} // namespace palmora

int main() {
    using namespace palmora;
    const playtest::Stage game;
    bool sound = true;
    for (const std::string_view name : catalog::roomNames())
        if (const RoomLayout* layout = layoutOf(findRoom(name)))
            for (const std::string& fault : faultsOf(*layout)) {
                fmt::print(stderr, "{}\n", fault);
                sound = false;
            }
    return sound ? 0 : 1;
}
