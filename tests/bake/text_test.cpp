/*
 * Text tables written as TOML are baked here, then checked either byte by byte in the committed
 * binary or through the diagnostics, with the fixture supplying the font file that the project
 * needs.
 */
#include "project.hpp"

#include "bake/text.hpp"
#include "bake/words.hpp"

#include <gmock/gmock.h>

namespace palmora::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public ProjectTest {
protected:
    TextTest() { borrow("content/fonts.toml"); }
};

TEST_F(TextTest, WritesIdsThenEnglish) {
    write("content/text/rmA.toml", "[lines]\n2 = ['SAL', 'Café?']");
    Context context = open();
    bakeText(context);
    context.output.commit(root);

    std::string bytes = readFile(root / "data/kst2_localization.bin");
    // Returns the front of `bytes` and keeps the remainder. Asking for more than is left throws,
    // so a file cut short fails the test.
    const auto take = [&](std::size_t size) { return std::exchange(bytes, bytes.substr(size)).substr(0, size); };
    const auto number = [&] {
        // Takes four bytes but uses the low two, lowest first: 0x82, 0x0B gives 130 + 11 * 256 =
        // 2946. The masks stop a negative char from spreading its sign.
        const std::string word = take(4);
        return (word[0] & 0xff) | (word[1] & 0xff) << 8;
    };
    ASSERT_EQ(number(), 2);
    for (const auto& [name, third] : {std::pair("String IDs", "2"), {"English", "Café?"}}) {
        number();
        ASSERT_EQ(take(number()), name);
        number();
        const int count = number();
        ASSERT_EQ(count, 2946);
        take(4 * count);
        // The strings are separated by zero bytes, and position 2 belongs to id 2. The explicit
        // length 1 is needed because a zero byte would otherwise end the separator at once.
        EXPECT_EQ(split(take(number()), {"\0", 1}).at(2), third);
    }
    EXPECT_EQ(bytes, "");
}

TEST_F(TextTest, ReportsWideLinesOutsideMenusAndRepeatedIds) {
    const auto line = [](int id, int letters) {
        return std::to_string(id) + " = ['A', '" + std::string(letters, 'w') + "']\n";
    };
    write("content/text/menus.toml", "[lines]\n" + line(20, 90));
    write("content/text/rmA.toml",
          "[lines]\n" + line(20, 1) + line(21, 49) + line(22, 51) + "23 = ['A', '漢']\n24 = 'Hi'");
    Context context = open();
    bakeText(context);
    EXPECT_THAT(context.diagnostics.reports(),
                ElementsAre(HasSubstr("rmA.toml:2: error: id 20 is already written at"),
                            HasSubstr("rmA.toml:4: error: the line is 9 px too wide"),
                            HasSubstr("rmA.toml:5: error: the dialogue font has no letter U+6F22"),
                            HasSubstr("rmA.toml:6: error: expected a list")));
}

} // namespace
} // namespace palmora::bake
