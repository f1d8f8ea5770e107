#include "playtest/autoplay/routes.hpp"

#include "playtest/autoplay/routes/walker.hpp"

// The index of the scenes' routes: each act keeps its own in routes/, as the story is told.

namespace palmora::playtest {

void followRoute(Hands& hands, const objPlayer& player) {
    const Walker walker{hands, player};
    // Any other room is crossed as a floor of a level.
    for (const std::span<const Route> act : {actOneRoutes(), actTwoRoutes(), actThreeRoutes(), actFourRoutes()})
        if (const Route* route = findRow(act, &Route::room, currentRoom()))
            return route->follow(walker);
    crossLevel(walker);
}

} // namespace palmora::playtest
