#pragma once

#include "catalog/catalog.hpp"
#include "frame/game.hpp"
#include "playtest/driver.hpp"

namespace palmora::playtest {

/// The real game under the driver, with short cuts to places in it.
class Stage : public Driver {
public:
    explicit Stage(Options options = {}, const GameDescription& game = gameDescription());

    /// Enters an empty floor with a level controller, under the name of any room, for rules that ask where they are.
    /// Whatever is listed is placed before the controller.
    void arena(double width = 640, double height = 480, Room name = rmLevelTest, std::vector<Placement> placed = {});
    /// Starts a chapter as the chapter select does.
    void chapter(int number, bool withStory);
};

} // namespace palmora::playtest
