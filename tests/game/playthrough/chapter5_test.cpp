#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "game/game_test.hpp"
#include "playtest/autoplay/autoplayer.hpp"
#include "runtime/snapshot.hpp"

namespace palmora {
namespace {

using playtest::Autoplayer;
using playtest::Stage;

std::string whereabouts() {
    return "in " + std::string(nameOf(currentRoom())) + " at " + toJson(playerPosition()).dump();
}

TEST(ChapterFiveDebug, Court) {
    Stage game({.seed = 1});
    Autoplayer player(game);
    game.chapter(5, true);
    for (int i = 0; i < 12; ++i) {
        if (player.playUntil(rmCourtExit, 500))
            break;
        Instance* booth = first(kindOf<objPhoneBooth>);
        std::cerr << whereabouts() << " done " << global.done << " talked "
                  << (booth ? findField(*booth, "talked")->read().dump() : "-");
        if (objPlayer* p = livingPlayer())
            std::cerr << " active " << p->active << " sprite " << nameOf(p->sprite_index.get()) << " frame "
                      << p->image_index;
        std::cerr << "\n";
    }
    game.hold(Key::D);
    game.step(60);
    std::cerr << "after D: " << whereabouts() << "\n";
    EXPECT_EQ(currentRoom(), rmCourtExit) << whereabouts();
}

} // namespace
} // namespace palmora
