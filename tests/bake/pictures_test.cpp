/*
 * Checks the packing of the atlas pixel by pixel, then the picture data and headers of a full
 * bake, and last that bakes with and without a cache agree. The fixture writes two small sprites,
 * and its helper returns the committed files keyed by their path inside the output folder, so that
 * whole bakes compare with one ==.
 */
#include "project.hpp"

#include "bake/atlas.hpp"
#include "bake/pictures.hpp"
#include "bake/stages.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace palmora::bake {
namespace {

Image block(int width, int height, int shade) {
    Image image(width, height);
    // The shade is cut to 8 bits, so only 0 to 255 stay distinct; the loop below stops at 199.
    std::ranges::fill(image.pixels, Pixel{std::uint8_t(shade), 0, 0, 255});
    return image;
}

TEST(AtlasTest, EveryPictureSurvivesWithItsEdgeRepeated) {
    std::vector<Image> pictures = {block(1300, 8, 255)};
    for (int i = 0; i < 200; ++i)
        pictures.push_back(block(1 + i * 37 % 190, 1 + i * 53 % 170, i));
    Atlas atlas;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        atlas.add("props", std::to_string(i / 3), pictures[i]);
    const std::vector<Atlas::Page> pages = atlas.pack();

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Atlas::Placement at = atlas.placement(i);
        const Image& page = pages.at(at.page).image;
        // Only the first picture, 1300 pixels wide, may lie on a page larger than pageSize.
        EXPECT_TRUE(i == 0 || std::max(page.width, page.height) <= Atlas::pageSize);
        // The crop takes one pixel more on each side. That rim must repeat the picture's own edge,
        // or smooth scaling would mix in a neighbour.
        const Image found = cropped(page, {at.x - 1, at.y - 1, at.x + at.width + 1, at.y + at.height + 1});
        EXPECT_TRUE(found.pixels ==
                    block(pictures[i].width + 2, pictures[i].height + 2, pictures[i].pixels[0].r).pixels)
            << i;
    }
}

class PicturesTest : public ProjectTest {
protected:
    PicturesTest() {
        write("content/sprites/props/a.svg",
              R"(<svg><sprite name="sprA" size="8 4" origin="1 2" mask="precise" frames="3">
            <pixels x="1|2|0" y="1" legend="a:red1" show="0-1">a.a
                                                               aaa</pixels></sprite></svg>)");
        write("content/sprites/signs/b.svg", R"(<svg><sprite name="sprB" size="9 9" grain="0.5" data-class="solid">
            <rect at="0 0 9 9" fill="wood1~wood3"/></sprite></svg>)");
        borrow("content/fonts.toml");
    }

    std::map<fs::path, std::string> bakeInto(const fs::path& folder) {
        Context context = open();
        writePictures(context, bakeSprites(context));
        EXPECT_EQ(faults(context), "");
        context.output.commit(root / folder);
        std::map<fs::path, std::string> files;
        for (const fs::path& file : filesBelow(root / folder))
            files[file.lexically_relative(root / folder)] = readFile(file);
        return files;
    }
};

TEST_F(PicturesTest, DescribesTrimmedSharedFramesShapesAndGlyphs) {
    const auto files = bakeInto("out");
    const auto pictures = nlohmann::json::parse(files.at("data/pictures.json"));
    const auto& sprite = pictures["sprites"]["sprA"];
    const int page = sprite["frames"][0][0];
    EXPECT_EQ(pictures["pages"][page].dump(), R"({"file":"atlas/props-0.png","size":[5,4]})");
    // Frames 0 and 1 show the same 3 by 2 pixels and share one place on the page; only the offset
    // differs, 1 against 2. The place starts at 1, 1 because of the rim, which also makes the page
    // 5 by 4. Frame 2 is hidden, so its width is 0.
    EXPECT_EQ(sprite["frames"][0], nlohmann::json({page, 1, 1, 3, 2, 1, 1}));
    EXPECT_EQ(sprite["frames"][1], nlohmann::json({page, 1, 1, 3, 2, 2, 1}));
    EXPECT_EQ(sprite["frames"][2][3], 0);
    EXPECT_EQ(sprite["box"].dump(), "[1,1,5,3]");
    // The box is 4 wide and 2 high, and each row makes one hex digit: 1010 and 1110 in frame 0
    // give "ae".
    EXPECT_EQ(sprite["shapes"].dump(), R"(["ae","57","00"])");
    EXPECT_EQ(pictures["fonts"]["fntConversationINT"]["glyphs"][std::to_string(U'Ж')].size(), 8U);
    EXPECT_NE(files.at("generated/assets/props.hpp").find(R"(inline constexpr Sprite sprA{"sprA"};)"),
              std::string::npos);
}

TEST_F(PicturesTest, ColdAndCachedBakesAreIdentical) {
    const auto cold = bakeInto("cold");
    EXPECT_TRUE(bakeInto("cached") == cold);
    // The third bake finds no cache and has to redo the work from the sources.
    fs::remove_all(root / "cache");
    EXPECT_TRUE(bakeInto("again") == cold);
}

} // namespace
} // namespace palmora::bake
