#include "playtest/stage.hpp"

#include "frame/game.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "menus/level_browser.hpp"

namespace palmora::playtest {

Stage::Stage(Options options, const GameDescription& game) : Driver(game, std::move(options)) {
    settleEachFrame(waitForImport);
}

void Stage::arena(double width, double height, Room name, std::vector<Placement> placed) {
    constexpr Colour bareFloor{82, 78, 96};
    placed.push_back({kindOf<objEffector>, {}});
    resetRoom(currentRoom());
    defineRoom(name, {.width = width, .height = height, .colour = bareFloor, .instances = std::move(placed)});
    enter(name);
}

void Stage::chapter(int number, bool withStory) {
    // The chapter select is reached through the menus, so whatever floor the game stood on is left behind for good:
    // a kept floor taken up again would put the new start back where the last one was given up.
    const Room left = currentRoom();
    scrStartLevel(number, withStory);
    stopAllAudio();
    scrPlaySong(global.song);
    enter(global.next);
    if (currentRoom() != left)
        resetRoom(left);
}

} // namespace palmora::playtest
