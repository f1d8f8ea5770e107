/*
 * Gathers the lines of all text files by id, checks them and packs them into one binary file. Each
 * entry goes through addLine and, unless it belongs to a menu file, through measure. The shared
 * map finds ids used twice even across files, and localisationFile writes the table once
 * everything is read.
 */
#include "bake/text.hpp"

#include "bake/files.hpp"
#include "bake/toml.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

#include <cmath>

namespace palmora::bake {
namespace {

/// The game may ask for any id up to this one, written or not.
constexpr int lastFixedId = 2945;
// Limits the size of the output, since localisationFile makes a string for every id up to the
// highest one used.
constexpr int largestId = 99999;

/// The overlay draws from x = 27 of a view 480 wide, at this scale. A little is kept free on the right.
constexpr double dialogueScale = 0.63;
// This is 441 px of the view, or 700 px of the font before scaling.
constexpr double dialogueWidth = 480 - 27 - 12;

struct Line {
    std::string text;
    Place place;
};

// Checks and measures the text in capitals, so lower-case letters need no glyphs of their own. The
// excess is rounded up: 0.2 px over is reported as 1.
void measure(const Line& line, const BakedFont* font) {
    if (!font)
        throw ContentError(line.place, "there is no fntConversation to measure dialogue with");
    if (line.text.find_first_of("#\n") != std::string::npos)
        throw ContentError(line.place, "a line of dialogue cannot hold a line break or a #, which is drawn as one");
    const std::u32string shown = upperCased(codePoints(line.text));
    if (const auto missing = font->firstMissing(shown))
        throw ContentError(line.place, fmt::format("the dialogue font has no letter U+{:04X}", unsigned(*missing)));
    if (const double width = font->widthOf(shown) * dialogueScale; width > dialogueWidth)
        throw ContentError(line.place, fmt::format("the line is {} px too wide for the dialogue box",
                                                   std::ceil(width - dialogueWidth)));
}

const Line& addLine(std::map<int, Line>& lines, std::string_view key, const toml::node& entry) {
    const auto id = toNumber(key);
    // toNumber also accepts fractions and exponents, so "12.5" has to be refused here, while "1e2"
    // passes as 100. The range is checked before the cast to int below.
    if (!id || *id < 0 || *id > largestId || *id != std::floor(*id))
        throw ContentError(placeOf(entry), fmt::format("'{}' is not a string id", key));
    const toml::array& parts = arrayOf(entry);
    if (parts.size() != 2 || !parts[0].is_string())
        throw ContentError(placeOf(entry), R"(expected ["SPEAKER", "The text."])");
    // When the id is taken, emplace leaves the first line in place, and the message can say where
    // that was written. The reference returned at the end stays valid as more lines come in,
    // because a map does not move its entries.
    const auto [line, added] =
        lines.emplace(static_cast<int>(*id), Line{valueOf<std::string>(parts[1]), placeOf(entry)});
    if (!added)
        throw ContentError(placeOf(entry),
                           fmt::format("id {} is already written at {}", key, line->second.place.text()));
    if (line->second.text.find('\0') != std::string::npos)
        throw ContentError(placeOf(entry), "a text cannot hold a zero byte");
    return line->second;
}

// Four bytes, lowest first: 258 becomes 02 01 00 00.
void appendNumber(std::string& bytes, std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift);
}

// Each offset counts from the start of the block of texts, and each text ends in a zero byte. "ab"
// and "c" give the offsets 0 and 3 and a total of 5. The name has its length in front and no zero
// byte.
void appendLanguage(std::string& bytes, int id, std::string_view name, const std::vector<std::string>& strings) {
    appendNumber(bytes, id);
    appendNumber(bytes, name.size());
    bytes += name;
    appendNumber(bytes, 0); // Reserved.
    appendNumber(bytes, strings.size());
    std::string texts;
    for (const std::string& text : strings) {
        appendNumber(bytes, texts.size());
        texts += text + '\0';
    }
    appendNumber(bytes, texts.size());
    bytes += texts;
}

std::string localisationFile(const std::map<int, Line>& lines) {
    // A string's position is its id, so gaps stay as empty strings and there are at least 2946
    // entries.
    std::vector<std::string> english(std::max(lastFixedId, lines.empty() ? 0 : lines.rbegin()->first) + 1);
    std::vector<std::string> ids;
    for (std::size_t id = 0; id < english.size(); ++id)
        ids.push_back(std::to_string(id));
    for (const auto& [id, line] : lines)
        english[id] = line.text;

    std::string bytes;
    appendNumber(bytes, 2);
    appendLanguage(bytes, 0, "String IDs", ids);
    appendLanguage(bytes, 1, "English", english);
    return bytes;
}

} // namespace

void bakeText(Context& context) {
    std::map<int, Line> lines;
    for (const fs::path& file : filesBelow(context.content / "text", ".toml")) {
        context.diagnostics.attempt([&] {
            const toml::table document = loadToml(file);
            expectKeys(document, {"lines"});
            for (const auto& entry : tableOf(required(document, "lines"))) {
                context.diagnostics.attempt([&] {
                    const Line& line = addLine(lines, entry.first.str(), entry.second);
                    if (!file.filename().string().starts_with("menus"))
                        measure(line, findFont(context.fonts, "fntConversation"));
                });
            }
        });
    }
    context.output.data("kst2_localization.bin", localisationFile(lines));
}

} // namespace palmora::bake
