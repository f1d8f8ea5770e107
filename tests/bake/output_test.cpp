/*
 * Checks that a commit leaves unchanged files alone and deletes those no longer produced, and that
 * the stamp notices a change in sources or results.
 */
#include "project.hpp"

#include "bake/stamp.hpp"

namespace palmora::bake {
namespace {

using OutputTest = ProjectTest;

TEST_F(OutputTest, RewritesOnlyWhatChangedAndRemovesWhatIsGone) {
    Output first;
    first.declare("props", "Sprite", "sprLamp");
    first.declare("gone", "Sprite", "sprGone");
    first.data("rooms/a.json", "old");
    first.data("rooms/b.json", "gone");
    first.commit(root);
    const fs::path header = root / "generated/assets/props.hpp";
    // Two commits in quick succession could leave equal times and hide a rewrite, so the header is
    // dated an hour back.
    const auto longAgo = fs::last_write_time(header) - std::chrono::hours(1);
    fs::last_write_time(header, longAgo);

    Output second;
    second.declare("props", "Sprite", "sprLamp");
    second.data("rooms/a.json", "new");
    second.commit(root);

    EXPECT_EQ(fs::last_write_time(header), longAgo);
    EXPECT_EQ(readFile(root / "data/rooms/a.json"), "new");
    EXPECT_FALSE(fs::exists(root / "data/rooms/b.json"));
    EXPECT_FALSE(fs::exists(root / "generated/assets/gone.hpp"));
}

TEST_F(OutputTest, AnyChangeOfSourcesOrResultsCallsForABake) {
    for (const char* file : {"content/text/rmA.toml", "src/catalog/kinds.def", "data/pictures.json"}) {
        // Renewing on each turn takes in the previous file's change, so only this turn's file can
        // make the stamp stale.
        Stamp(root, root).renew();
        EXPECT_TRUE(Stamp(root, root).current());
        write(file, "changed");
        EXPECT_FALSE(Stamp(root, root).current()) << file;
    }
}

} // namespace
} // namespace palmora::bake
