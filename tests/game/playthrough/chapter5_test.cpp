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

TEST(ChapterFiveDebug, Casino) {
    Stage game({.seed = 1});
    Autoplayer player(game);
    game.chapter(5, false);
    for (int i = 0; i < 40; ++i) {
        if (player.playUntil(rmCasinoFloor2, 300))
            break;
        Instance* guard = first(kindOf<objCasinoGuard>);
        std::cerr << whereabouts() << " done " << global.done << " guard "
                  << (guard ? findField(*guard, "state")->read().dump() : "-") << " help "
                  << exists(kindOf<objAskForHelp>) << " punch " << exists(kindOf<objWriterKillPunch>) << " enemies "
                  << count(kindOf<objEnemy>);
        if (objPlayer* p = livingPlayer())
            std::cerr << " active " << p->active << " sprite " << nameOf(p->sprite_index.get());
        std::cerr << "\n";
        if (i == 5)
            for (const Instance& e : all(kindOf<objEnemy>))
                std::cerr << "  enemy " << nameOf(e.kind()) << " " << e.x << "," << e.y << "\n";
    }
    EXPECT_EQ(currentRoom(), rmCasinoFloor2) << whereabouts();
}

} // namespace
} // namespace palmora
