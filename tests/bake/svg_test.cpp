/*
 * Each test bakes a short SVG body through a real Context and compares the resulting sprites, or
 * the faults reported, with literal expectations. bake() writes the body to one fixed file, bakes
 * the project and leaves that run's faults in `reported`, so `reported` speaks only for the latest
 * call. spelt() turns a frame into text, which lets a whole picture stand in a table as one
 * string.
 */
#include "project.hpp"

#include "bake/stages.hpp"

#include <gmock/gmock.h>

namespace palmora::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SvgTest : public ProjectTest {
protected:
    std::vector<BakedSprite> bake(const std::string& body) {
        write("content/sprites/props/a.svg", "<svg>" + body + "</svg>");
        Context context = open();
        std::vector<BakedSprite> sprites = bakeSprites(context);
        // The faults are read after baking, because it is bakeSprites that adds them to the
        // context.
        reported = faults(context);
        return sprites;
    }

    /// Rows between slashes: a red pixel as its tone, a teal one as 't', any other as '#'.
    std::string spelt(const Image& image) const {
        std::string text;
        for (int y = 0; y < image.height; ++y) {
            text += y > 0 ? "/" : "";
            for (int x = 0; x < image.width; ++x) {
                const auto tone = palette.toneOf(image.at(x, y));
                const auto of = [&](const char* ramp) { return tone && tone->ramp == palette.findRamp(ramp); };
                // Alpha is tested first, so a clear pixel is '.' whatever its colour channels
                // hold. A red tone's index becomes one digit, which is readable only from 0 to 9:
                // index 2 gives '2'.
                text += image.at(x, y).a == 0 ? '.' : of("red") ? char('0' + tone->index) : of("teal") ? 't' : '#';
            }
        }
        return text;
    }

    // The base class is constructed before this member, so `root` is already set when the palette
    // is loaded from it.
    Palette palette = Palette::load(root / "content/palette.toml");
    std::string reported;
};

TEST_F(SvgTest, DrawsExactPixels) {
    // Each drawing goes into a 5 by 3 sprite whose own fill is red2, so a shape that names no fill
    // is spelt with 2. In the repeat case the copy at i = 2, j = 1 is moved by 4, 2 and filled
    // with red{2 + 2*1}, which puts the 4 in the last column of the last row.
    const std::pair<std::string, std::string> cases[] = {
        {"<rect at='0 0 5 3' rx='1'/>", ".222./22222/.222."},
        {"<rect at='0 0 5 3' fill='red2' stroke='teal1'/>", "ttttt/t222t/ttttt"},
        {"<ellipse at='1 0 3 3'/>", "..2../.222./..2.."},
        {"<polygon points='0 0 5 0 2.5 3'/>", "22222/.222./..2.."},
        {"<path d='M0 0 h5 v3 h-5 z m1 1 h3 v1 h-3 z' fill-rule='evenodd'/>", "22222/2...2/22222"},
        {"<line points='0 0 2 2' stroke='red1' mirror='x'/>", "1...1/.1.1./..1.."},
        {"<pixels legend='a:red0 b:teal1' mirror='xy odd'>a.\n .ab</pixels>", "0...0/.0t0./0...0"},
        {"<pixels legend='a:red0 b:teal1' transform='translate(5) rotate(90)'>aab</pixels>", "....0/....0/....t"},
        {"<text>t</text>", "222../.2.../.2..."},
        {"<rect at='0 0 5 3' fill='red1/red3'/>", "31313/13131/31313"},
        {"<rect at='0 0 5 3' fill='red0>red2'/><dots points='0 1' fill='erase'/>", "00000/.1111/22222"},
        {"<rect at='0 0 2 3'/><rect at='1 1 3 1' fill='lighter'/>", "22.../23.../22..."},
        {"<rect at='0 0 2 3'/><rect at='1 1 3 1' fill='teal1' clip='inside'/>", "22.../2t.../22..."},
        {"<rect at='0 0 5 3' bevel='1'/>", "33332/32221/21111"},
        {"<rect at='1 1 3 1' outline='auto'/>", ".000./02220/.000."},
        {"<repeat count='3 2' step='2 2'><dots points='0 0' fill='red{i + 2*j}'/></repeat>", "0.1.2/...../2.3.4"},
        {"<defs><dots id='d' points='0 0' fill='wood3'/></defs><use href='#d' x='1' swap='wood:red-2'/>",
         ".1.../...../....."},
        {"<pattern id='p' size='2 2'><dots points='0 0' fill='teal1'/></pattern><rect at='1 0 4 3' fill='url(#p)'/>",
         "..t.t/...../..t.t"},
    };
    for (const auto& [drawing, pixels] : cases) {
        const auto sprites = bake("<sprite name='sprA' size='5 3' fill='red2'>" + drawing + "</sprite>");
        // A fault ends the test here, before the frame is looked up, while a wrong picture below
        // only fails its own case and lets the others run.
        ASSERT_EQ(reported, "") << drawing;
        EXPECT_EQ(spelt(sprites.at(0).frames.at(0)), pixels) << drawing;
    }
}

TEST_F(SvgTest, FramesShareWhatStandsOutsideThem) {
    const auto sprites = bake(R"(<sprite name="sprA" size="3 1">
        <frame hold="2"><dots points="0 0" fill="red0|red1"/></frame> <frame/>
        <dots points="1 0" fill="red{f == 2 ? 4 : 3}"/> <dots points="2 0" fill="teal1" show="1-2"/></sprite>)");
    // The held frame counts twice and the empty one once, so three images come out. The dot at x =
    // 1 is red3 until f reaches 2 and then red4, and the teal dot is missing from image 0 because
    // it shows only in 1 to 2.
    std::vector<std::string> frames;
    for (const Image& frame : sprites.at(0).frames)
        frames.push_back(spelt(frame));
    EXPECT_THAT(frames, ElementsAre("03.", "13t", ".4t"));
}

TEST_F(SvgTest, SeriesLikenessAndMasks) {
    const auto sprites = bake(R"(
        <sprite name="sprA" size="8 8" origin="center" shadow="2 2" data-depth="3"><rect at="1 2 3 4" fill="red1"/></sprite>
        <sprite name="sprB" like="#sprA" swap="red:teal" mask="1 1 2 2"/>
        <sprite name="sprWall{n}" series="32..64 step 32" size="{n} 8"/>)");
    // The indices below rely on this count: sprA, sprB, and two walls from the series, for 32 and
    // 64.
    ASSERT_EQ(sprites.size(), 4U) << reported;
    // Boxes are left, top, right and bottom with the far edges excluded: a rect at 1, 2 of size 3
    // by 4 ends at 4, 6. The last wall draws nothing, yet its box is expected to span its full 64
    // by 8.
    EXPECT_EQ(sprites[0].box, (MaskBox{1, 2, 4, 6})) << "a shadow is no part of the mask";
    EXPECT_EQ(sprites[1].box, (MaskBox{1, 1, 3, 3}));
    EXPECT_EQ(sprites[1].originX, 4);
    EXPECT_EQ(sprites[1].tags.at("depth"), "3");
    EXPECT_EQ(sprites[1].frames[0].at(1, 2), palette.find("teal1"));
    EXPECT_EQ(sprites[3].name, "sprWall64");
    EXPECT_EQ(sprites[3].box, (MaskBox{0, 0, 64, 8}));
}

TEST_F(SvgTest, SoftDrawingKeepsTrueAlpha) {
    // The raw string needs its own delimiter, since the text contains a closing bracket followed
    // by a quote, which would end a plain raw string early.
    const auto sprites = bake(R"svg(<defs><linearGradient id="fade"><stop offset="0" stop-color="red2"/>
        <stop offset="1" stop-color="red2" stop-opacity="0"/></linearGradient></defs>
        <sprite name="sprA" size="9 1"><soft><rect at="0 0 9 1" fill="url(#fade)"/></soft></sprite>)svg");
    // Pixel 4 of 9 has its centre at 4.5 / 9 = 0.5, so its opacity is half, or about 128 of 255.
    // Red must stay at the full red2 value, which shows that colour is not multiplied by alpha.
    const Pixel middle = sprites.at(0).frames[0].at(4, 0);
    EXPECT_NEAR(middle.a, 128, 3);
    EXPECT_NEAR(middle.r, palette.find("red2")->r, 3);
}

TEST_F(SvgTest, ChangingABorrowedFileRebakesItsUsers) {
    // Only parts.svg differs between the two passes. A result remembered by the text of a.svg
    // alone would still spell 1 on the second.
    for (const std::string tone : {"1", "3"}) {
        write("content/sprites/props/parts.svg",
              "<svg><defs><dots id='d' points='0 0' fill='red" + tone + "'/></defs></svg>");
        EXPECT_EQ(spelt(bake("<sprite name='sprA' size='1 1'><use href='parts.svg#d'/></sprite>").at(0).frames[0]),
                  tone);
    }
}

TEST_F(SvgTest, ReportsEveryFaultWithItsLineOnEveryRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"<rect at='0 0 1 1' fill='#ff00ff'/>", "colour '#ff00ff' is not in the palette"},
        {"<soft><circle r='2' fill='wood5'/></soft>", "colour 'wood5' is not in the palette"},
        {"<rect at='0 0 1 1' fil='red1'/>", "<rect> has no attribute 'fil'"},
        {"<rect at='0 0 1'/>", "at takes 4 number(s), not 3"},
        {"<rect at='0 0 1 {w + 1}'/>", "'w' is not a number"},
        {"<use href='#lost'/>", "'#lost' names nothing"},
        {"<g id='loop'><use href='#loop'/></g>", "this element uses itself"},
        {"<pixels legend='a:red1'>ab</pixels>", "'b' is not in the legend"},
        {"<path d='M0 0 L3'/>", "the path needs a number"},
        {"</sprite><sprite name='sprTwin' size='1 1'/><sprite name='spr{n}' series='Twin' size='1 1'>",
         "sprTwin clashes with sprTwin"},
    };
    std::string body;
    for (const auto& [drawing, reason] : cases)
        body += "<sprite name='spr" + std::to_string(body.size()) + "' size='4 4'>" + drawing + "</sprite>\n";
    // The second run bakes identical text, so faults that were reported only when a file changed
    // would be missed here.
    for (int run = 0; run < 2; ++run) {
        bake(body);
        int line = 0;
        for (const auto& [drawing, reason] : cases)
            EXPECT_THAT(reported, HasSubstr("a.svg:" + std::to_string(++line) + ": error: " + reason));
    }
    bake("\n<sprite>\n</g>\n\n");
    EXPECT_THAT(reported, HasSubstr("a.svg:3: error: "));
}

TEST_F(SvgTest, TheReadmeExampleBakes) {
    const std::string readme = readFile(PALMORA_SOURCE_DIR "/content/README.md");
    // The example's own outer tag is cut off up to its '>', because bake() adds one.
    const std::size_t start = readme.find('>', readme.find("<svg")) + 1;
    EXPECT_FALSE(bake(readme.substr(start, readme.find("</svg>") - start)).empty());
    EXPECT_EQ(reported, "");
}

} // namespace
} // namespace palmora::bake
