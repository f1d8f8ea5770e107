/*
 * Translates the words after a placed thing's position into steps of its setup, in JSON. addStep
 * splits a word at its equals sign, ValueReader turns the text into a value, and assign uses that
 * twice: it goes into setup as it is, and through foresee into the forecast that the baker keeps
 * in numbers, sprite or target. A field whose value is only settled in the game is noted in
 * computed as well. Steps keep the order in which they were added.
 */
#include "bake/rooms/record.hpp"

#include <regex>

namespace palmora::bake::rooms {
namespace {

using nlohmann::json;

const std::map<std::string, std::string> aliases{
    {"sprite", "sprite_index"}, {"frame", "image_index"},   {"rate", "image_speed"},
    {"angle", "image_angle"},   {"xscale", "image_xscale"}, {"yscale", "image_yscale"},
    {"alpha", "image_alpha"},   {"blend", "image_blend"},   {"heading", "direction"},
};

/// Words that set an x field and a y field at once: `move=0,96`.
const std::map<std::string, std::pair<std::string, std::string>> pairs{
    {"move", {"movex", "movey"}},
    {"walk", {"addx", "addy"}},
    {"scale", {"image_xscale", "image_yscale"}},
};

// Other names pass through unchanged, so a line may set fields that the table does not list.
std::string fieldName(const std::string& written) {
    const auto alias = aliases.find(written);
    return alias == aliases.end() ? written : alias->second;
}

/// Turns the text after an equals sign into one of the value forms of docs/baked-data.md.
class ValueReader {
public:
    ValueReader(const Line& line, const Room& room, const Names& names) : line(line), room(room), names(names) {}

    // The order of the tests decides: quotes come first, so quoted text may hold | or ~, and | is
    // looked for before ~, so '10~5|90' is a choice between a range and a number.
    json read(const std::string& text) const {
        static const std::regex asset("(spr|til|obj|rm|Room)[A-Z0-9]\\w*");
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            return text.substr(1, text.size() - 2);
        if (text.starts_with('[') && text.ends_with(']'))
            return list(text.substr(1, text.size() - 2));
        if (text == "any")
            return {{"jitter", {0, 360}}};
        if (text == "next" || text == "previous")
            return names.neighbour(room.name, text == "next" ? 1 : -1, line);
        if (text.starts_with("aim("))
            return aim(text);
        if (text.find('|') != std::string::npos)
            return choice(text);
        // The second number is a spread and not an end: 80~20 starts at 80 and is foreseen as 90.
        if (const auto range = split(text, "~"); range.size() == 2)
            return {{"jitter", {line.number(range[0]), line.number(range[1])}}};
        // The pattern asks for a capital or a digit after the prefix, so a field called objective
        // is left to sum.
        if (std::regex_match(text, asset))
            return known(text);
        return sum(text);
    }

private:
    const std::string& known(const std::string& name) const {
        if (name.starts_with("obj"))
            names.requireKind(name, line);
        else if (name.starts_with("spr") || name.starts_with("til"))
            names.sprite(name, line);
        else
            names.requireRoom(name, line);
        return name;
    }

    json list(const std::string& text) const {
        json numbers = json::array();
        for (const std::string& number : bake::words(text, ","))
            numbers.push_back(line.number(number));
        return numbers;
    }

    json choice(const std::string& text) const {
        json options = json::array();
        // Options go through read again, so each can be a name, a range or a sum.
        for (const std::string& option : split(text, "|"))
            options.push_back(read(option));
        return {{"choice", options}};
    }

    /// `aim(328,164)`, `aim(objCleaner)` or `aim(objCleaner,0,15)`, optionally followed by `from(X,Y)`.
    json aim(const std::string& text) const {
        static const std::regex form(R"(aim\((obj\w+)?,?(?:([^,()]+),([^,()]+))?\)(?:from\(([^,]+),([^,]+)\))?)");
        std::smatch part;
        // Both parts are optional in the pattern, so 'aim()' matches it and has to be turned away
        // here.
        if (!std::regex_match(text, part, form) || !(part[1].matched || part[2].matched))
            line.fail("'{}' is not aim(X,Y), aim(KIND) or aim(KIND,DX,DY)", text);
        // A missing position counts as 0, 0 and a missing 'from' as the thing's own x and y.
        const auto orElse = [&](int i, const char* fallback) {
            return sum(part[i].matched ? part[i].str() : fallback);
        };
        json value{{"aim", json::array({orElse(2, "0"), orElse(3, "0")})},
                   {"from", json::array({orElse(4, "x"), orElse(5, "y")})}};
        if (part[1].matched)
            value["kind"] = known(part[1].str());
        return value;
    }

    /// Numbers, W, H, fields and globals joined by + and -. What is known now is added up now.
    json sum(const std::string& text) const {
        static const std::regex term(R"(([+-]?)(\d+\.?\d*|[A-Za-z_][\w.]*))");
        double constant = 0;
        json plus = json::array();
        json minus = json::array();
        std::smatch part;
        // An empty text enters the loop once so that it fails. Each match must begin where the
        // last one ended, and terms after the first need a sign, so '3x' is rejected.
        for (auto at = text.begin(); at != text.end() || text.empty(); at = part[0].second) {
            if (!std::regex_search(at, text.end(), part, term, std::regex_constants::match_continuous) ||
                (at != text.begin() && part[1] == ""))
                line.fail("cannot read the value '{}'", text);
            const std::string word = part[2];
            const double sign = part[1] == "-" ? -1 : 1;
            if (word == "W" || word == "H")
                constant += sign * (word == "W" ? room.width : room.height);
            else if (std::isdigit(static_cast<unsigned char>(word[0])))
                constant += sign * line.number(word);
            else
                (sign > 0 ? plus : minus).push_back({{"field", fieldName(word)}});
        }
        // In a room 640 wide, 'W-32' is the plain number 608, while 'W-32+x' leaves a plus list of
        // x and 608 for the game.
        if (plus.empty() && minus.empty())
            return constant;
        if (plus.size() == 1 && minus.empty() && constant == 0)
            return plus[0];
        plus.push_back(constant);
        return {{"plus", plus}, {"minus", minus}};
    }

    const Line& line;
    const Room& room;
    const Names& names;
};

/// Follows a step as far as it can be known before the game runs, for the checks and the room's picture.
void foresee(Placed& placed, const std::string& field, const json& value, const Names& names) {
    // A value in object form is settled in the game. Placer::addShadow gives a thing with such a
    // field no shadow.
    if (value.is_object())
        placed.computed.insert(field);
    // The first option stands for all of them.
    if (value.contains("choice"))
        return foresee(placed, field, value["choice"][0], names);
    // Takes the middle of the range: 'any' is foreseen as 180.
    if (value.contains("jitter"))
        return foresee(placed, field, value["jitter"][0].get<double>() + value["jitter"][1].get<double>() / 2, names);
    if (value.is_number())
        placed.numbers[field] = value;
    else if (value.is_string() && field == "sprite_index")
        placed.sprite = &names.sprite(value.get<std::string>(), placed.line);
    else if (value.is_string() && field == "nextroom")
        placed.target = value.get<std::string>();
}

void assign(Placed& placed, const std::string& field, const std::string& text, const Room& room, const Names& names) {
    const json value = ValueReader(placed.line, room, names).read(text);
    placed.setup.push_back({{"set", field}, {"to", value}});
    foresee(placed, field, value, names);
}

std::pair<std::string, std::string> twoValues(const std::string& text, const Line& line) {
    const auto values = split(text, ",");
    if (values.size() != 2)
        line.fail("expected two values, X,Y, and found '{}'", text);
    return {values[0], values[1]};
}

} // namespace

void addStep(Placed& placed, const std::string& word, const Room& room, const Names& names) {
    if (word == "bleed" || word == "reload") {
        placed.setup.push_back({{"do", word}});
        return;
    }
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
        placed.line.fail("expected FIELD=VALUE, bleed, reload or unchecked, and found '{}'", word);
    const std::string field = fieldName(word.substr(0, equals));
    const std::string text = word.substr(equals + 1);
    if (field == "grow") {
        const auto [x, y] = twoValues(text, placed.line);
        // True when both are zero or neither is, so 64,0 passes and 0,0 fails.
        if ((placed.line.number(x) == 0) == (placed.line.number(y) == 0))
            placed.line.fail("a zone grows along one axis: one of the two offsets must be 0");
        placed.setup.push_back({{"grow", {placed.line.number(x), placed.line.number(y)}}});
    } else if (const auto pair = pairs.find(field); pair != pairs.end()) {
        // Each half is a value of its own: 'move=0,W-32' sets movex to 0 and movey to the sum.
        const auto [x, y] = twoValues(text, placed.line);
        assign(placed, pair->second.first, x, room, names);
        assign(placed, pair->second.second, y, room, names);
    } else {
        assign(placed, field, text, room, names);
    }
}

// Fills setup and forecast together without reading any text, for values that the baker itself
// works out.
void addNumber(Placed& placed, const std::string& field, double number) {
    placed.setup.push_back({{"set", field}, {"to", number}});
    placed.numbers[field] = number;
}

// Leaves placed.sprite alone, so a caller that names a picture must set that too.
void addName(Placed& placed, const std::string& field, const std::string& name) {
    placed.setup.push_back({{"set", field}, {"to", name}});
}

} // namespace palmora::bake::rooms
