/*
 * Holds the JSON reader against the nlohmann library and checks the rules where a comparison does
 * not help. A list of texts goes through both; they must agree on what is valid, and a valid text
 * must give values that are written out alike. The other tests cover zero bytes after the value,
 * the nesting limit, repeated names, changes to a copied object, numbers that survive a round
 * trip, and member plans, which fit only the names they were made from.
 */
#include "runtime/fields.hpp"
#include "runtime/json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace palmora {
namespace {

using namespace std::string_view_literals;

/// The same value as the library reads, with true and false as 1 and 0.
Json asLibraryReadsIt(const nlohmann::ordered_json& value) {
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    // Integers become doubles too, so one of more than 53 bits may be rounded:
    // 18446744073709551615 turns into 2 to the power of 64.
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_array()) {
        // Starts as an explicit array, so that an empty one is written as [] and not as null.
        Json array = Json::array();
        for (const nlohmann::ordered_json& entry : value)
            array.push(asLibraryReadsIt(entry));
        return array;
    }
    if (value.is_object()) {
        Json object = Json::object();
        // The ordered variant of the library keeps members as they stand in the text. The plain
        // one sorts them by name, and the dumps of {"b":...,"a":...} would then differ.
        for (const auto& [key, member] : value.items())
            object.add(key, asLibraryReadsIt(member));
        return object;
    }
    // What is left is null, which a default Json stands for.
    return {};
}

TEST(JsonReading, AcceptsAndReadsWhatTheJsonLibraryDoes) {
    // Besides plain syntax errors, the list holds numbers at the limits (1e-400 sinks to zero,
    // 1e400 is too large for a double), halves of surrogate pairs, overlong and out-of-range
    // UTF-8, and byte order marks, whole and cut short. The text with a zero byte needs its length
    // of 8 spelled out, since a string made from the bare literal would end at that byte.
    const std::string texts[] = {
        "0",
        "-0",
        "12",
        "-7",
        "1.5",
        "-2.25e3",
        "1E+2",
        "3e-2",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775809",
        "123456789012345678901234567890",
        "1e-400",
        "0.1",
        "4.35",
        "1e400",
        "-1e309",
        "01",
        "-",
        "+1",
        "1.",
        ".5",
        "1e",
        "1e+",
        "0x10",
        "NaN",
        "Infinity",
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "True",
        "",
        "   ",
        " 1 ",
        "\t\r\n[1]\n",
        "1 2",
        "[1,]",
        "[,1]",
        "[1 2]",
        "[]",
        "[[]]",
        "{}",
        R"({"a":1,})",
        R"({"a"})",
        R"({"a":})",
        R"({a:1})",
        R"({"a":1 "b":2})",
        R"({"b":[1,{"c":null}],"a":"x"})",
        R"({ "k" : [ 1 , 2 ] })",
        R"("plain")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u0041\u00e9\u20ac")",
        R"("\ud83d\ude00")",
        R"("\ud83d")",
        R"("\ude00")",
        R"("\ud83dx")",
        R"("\u12")",
        R"("\uZZZZ")",
        R"("\x")",
        "\"tab\there\"",
        std::string("\"nul\0in\"", 8),
        "\"open",
        "\"caf\xC3\xA9\"",
        "\"\xE2\x82\xAC\"",
        "\"\xF0\x9F\x98\x80\"",
        "\"\xC0\xAF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xFF\"",
        "\"\xC3\"",
        "\"\x7F\"",
        "\xEF\xBB\xBF{}",
        "\xEF\xBB{}",
        "[1]x",
        "{}}",
        "[\"a\",[\"b\",[\"c\"]]]",
        R"({"a":[18446744073709551616,{"b":"c"}],"d":-0})",
        R"({"a":[18446744073709551616,{"b":"c"}],"d":1e400})",
        "\xEF\xBB\xBF[18446744073709551616]",
        R"("\u0000")",
    };
    for (const std::string& text : texts) {
        // Asked first because accept() reports bad text by its result, while parse() throws. The
        // assertion below ends the test on a disagreement, so parse() is reached only with text
        // that the library accepts.
        const bool libraryAccepts = nlohmann::json::accept(text);
        const std::optional<Json> read = Json::parse(text);
        ASSERT_EQ(read.has_value(), libraryAccepts) << text;
        if (read) {
            EXPECT_EQ(read->dump(), asLibraryReadsIt(nlohmann::ordered_json::parse(text)).dump()) << text;
        }
    }
}

TEST(JsonReading, NothingFollowsTheValueNotEvenAZeroByteAtWhichTheLibraryStops) {
    // The sv suffix keeps the full length, so the bytes after the zero belong to the text instead
    // of being cut off.
    for (const std::string_view text :
         {"{}\0"sv, "6\n\0 1"sv, "0\0"sv, "[18446744073709551616]\0]"sv, "[1]\0{\"a\":"sv, "\"a\"\0\"b\""sv})
        EXPECT_FALSE(Json::parse(text)) << text;
}

TEST(JsonReading, NestingIsBoundedAndTheDeepestAllowedIsRead) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::parse(nested(64)));
    EXPECT_FALSE(Json::parse(nested(65)));
    // The limit goes by the deepest point, not by where the text ends: the outer bracket makes 64
    // levels into 65, though the last entry is back at level one.
    EXPECT_FALSE(Json::parse("[" + nested(64) + ",1]"));
    EXPECT_FALSE(Json::parse(std::string(100'000, '{')));
}

TEST(JsonReading, TheNestingLimitHoldsForObjectsAndForTextsThatTheFastParserCannotRead) {
    struct Case {
        std::string_view open, inside, close;
    };
    // The long integer sends the text to the library's parser.
    for (const auto& [open, inside, close] :
         {Case{"[", "", "]"}, Case{R"({"a":)", "0", "}"}, Case{"[", "123456789012345678901234567890", "]"}}) {
        // Repeats the opening, puts the innermost value in and closes as often: depth 2 of the
        // object case is {"a":{"a":0}}. The plain value inside does not count as a level.
        const auto nested = [&](int depth) {
            std::string text;
            for (int level = 0; level < depth; ++level)
                text += open;
            text += inside;
            for (int level = 0; level < depth; ++level)
                text += close;
            return text;
        };
        constexpr int deepest = 64;
        EXPECT_TRUE(Json::parse(nested(deepest))) << open << inside;
        EXPECT_TRUE(JsonDocument::parse(nested(deepest))) << open << inside;
        EXPECT_FALSE(Json::parse(nested(deepest + 1))) << open << inside;
        EXPECT_FALSE(JsonDocument::parse(nested(deepest + 1))) << open << inside;
    }
}

TEST(JsonReading, AMemberNamedTwiceIsKeptTwiceForTheReaderToRefuse) {
    // The library's objects hold one member for a name, so this text would not compare and is
    // missing from the list above.
    const Json read = Json::parse(R"({"a":1,"a":2})").value();
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at(1).integer(), 2);
}

TEST(JsonReading, ObjectsReadAlikeStayApartWhenOneOfThemChanges) {
    // The first two objects have the same names in the same order and the third has them reversed.
    // If objects shared their names wrongly, adding "c" to the copy or looking up "a" in the third
    // would show it.
    Json read = Json::parse(R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6}])").value();
    Json copy = read.at(1);
    copy.add("c", 7);
    EXPECT_EQ(read.dump(), R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6}])");
    EXPECT_EQ(copy.dump(), R"({"a":3,"b":4,"c":7})");
    EXPECT_EQ(read.at(0)["b"].integer(), 2);
    EXPECT_EQ(read.at(2)["a"].integer(), 6);
    EXPECT_EQ(read.at(2).keyAt(0), "b");
    EXPECT_TRUE(read.at(0) == Json::parse(R"({"a":1,"b":2})").value());
    EXPECT_FALSE(read.at(0) == read.at(2));
}

TEST(JsonReading, NumbersComeBackAsTheyWereWritten) {
    // The dump must carry enough digits to give back the same double, down to the smallest one
    // above zero and up to the largest finite one.
    for (const double number : {0.1, -3.75, 1e-7, 123456.789, 6.02214076e23, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(Json::parse(Json(number).dump())->number(), number) << number;
}

struct Named {
    double value = 0;
    RECORD_FIELDS(value)
};

/// Names of every length that a field has, and the same names a letter longer, shorter or changed in any place.
TEST(MemberPlans, FitOnlyMembersOfTheSameNamesInTheSameOrder) {
    Named record;
    for (std::size_t length = 0; length <= 24; ++length) {
        std::string name;
        for (std::size_t letter = 0; letter < length; ++letter)
            name += static_cast<char>('a' + letter);
        // The plan is made from two names, of which "value" alone has a field in the record.
        const std::string_view asMade[] = {name, "value"};
        const MemberPlan plan = Fields(record).plan(asMade);
        // A copy has its characters at another address, so a fit must come from comparing
        // contents.
        const std::string same = name;
        EXPECT_TRUE(plan.fits(std::array<std::string_view, 2>{same, "value"})) << name;
        EXPECT_FALSE(plan.fits(std::array<std::string_view, 2>{"value", same})) << name;
        EXPECT_FALSE(plan.fits(std::array<std::string_view, 1>{same})) << name;
        EXPECT_FALSE(plan.fits(std::array<std::string_view, 2>{name + "a", "value"})) << name;
        // substr(1) throws on an empty string, and there is no shorter name to try then.
        if (length > 0) {
            EXPECT_FALSE(plan.fits(std::array<std::string_view, 2>{name.substr(1), "value"})) << name;
        }
        for (std::size_t place = 0; place < length; ++place) {
            std::string changed = name;
            // No name contains an underscore, so this is a real change at every place: "abc"
            // becomes "_bc", "a_c" and "ab_".
            changed[place] = '_';
            EXPECT_FALSE(plan.fits(std::array<std::string_view, 2>{changed, "value"})) << changed;
        }
    }
}

} // namespace
} // namespace palmora
