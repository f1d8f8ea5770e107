/*
 * Expands the tables of a set into recipes. readSet checks the option names and makes one recipe
 * for every pairing of a line's bodies and weapons, while castFigure resolves names to pointers
 * into the library. An error is thrown out of readSet, so the caller gets the recipes of a set
 * together or not at all.
 */
#include "bake/figures/recipe.hpp"

#include "bake/words.hpp"

#include <algorithm>

namespace palmora::bake::figures {
namespace {

constexpr std::string_view emptyHands = "Unarmed";
constexpr std::string_view options[] = {"body", "weapon", "frames", "pad", "pin", "box", "with", "cast"};

/// A set's `body` and `weapon` are lists of names separated by spaces.
std::vector<std::string> wordsOf(const toml::node* node) {
    // A missing node reads as the word for empty hands, so a sprite without a weapon option still
    // gets one round of the inner loop in readSet.
    return words(node ? valueOf<std::string>(*node) : std::string(emptyHands));
}

std::string filledIn(std::string text, const ByName<std::string>& blanks) {
    // Only the first occurrence of each blank is replaced, and a blank without an entry stays in
    // the text.
    for (const auto& [blank, word] : blanks)
        if (const auto start = text.find(blank); start != std::string::npos)
            text.replace(start, blank.size(), word);
    return text;
}

/// A variant such as "Zebra-unmasked" goes by the name before its dash.
std::string stemOf(const std::string& body) {
    // Without a dash, find gives npos and substr keeps the whole name.
    return body.substr(0, body.find('-'));
}

/// One line of a set. What it does not say itself, it takes from the set.
struct Line {
    const toml::table& set;
    std::string_view pattern;
    const toml::node& node;

    const toml::node* option(std::string_view key) const {
        // Null when the line is just the name of a pose; then the set alone is asked.
        const toml::table* own = node.as_table();
        return own && own->contains(key) ? own->get(key) : set.get(key);
    }

    const toml::node& pose() const { return node.is_table() ? required(*node.as_table(), "pose") : node; }
};

// The weapon can choose the pose: "{attack}" becomes the name that the weapon has for its attack.
// With empty hands the blanks stay unfilled, and the text is looked up as it is written.
Figure castFigure(const std::string& body, const std::string& weapon, const toml::node& pose, const Library& library) {
    const Place place = placeOf(pose);
    Figure figure;
    figure.body = &named(library.bodies, body, "body", place);
    ByName<std::string> blanks;
    if (weapon != emptyHands) {
        figure.weapon = &named(library.things, weapon, "thing", place);
        blanks = {{"{walk}", figure.weapon->walk}, {"{attack}", figure.weapon->attack}};
    }
    figure.pose = &named(library.poses, filledIn(valueOf<std::string>(pose), blanks), "pose", place);
    return figure;
}

Bounds boxOf(const toml::node& node) {
    const toml::array& edges = arrayOf(node);
    if (edges.size() != 4)
        throw ContentError(placeOf(node), "expected [left, top, right, bottom]");
    return {valueOf<int>(edges[0]), valueOf<int>(edges[1]), valueOf<int>(edges[2]), valueOf<int>(edges[3])};
}

Recipe readRecipe(const Line& line, const std::string& body, const std::string& weapon, const Library& library) {
    Recipe recipe;
    // Variants lose their suffix here, so Zebra and Zebra-unmasked with the same weapon and
    // pattern get the same name, which readRecipes refuses.
    recipe.name = filledIn(std::string(line.pattern), {{"{body}", stemOf(body)}, {"{weapon}", weapon}});
    recipe.place = placeOf(line.node);
    recipe.figures = {castFigure(body, weapon, line.pose(), library)};
    const auto number = [&](std::string_view key, int fallback) {
        return line.option(key) ? valueOf<int>(*line.option(key)) : fallback;
    };
    if (const toml::node* cast = line.option("cast"))
        for (const std::string& name : wordsOf(cast))
            recipe.cast.push_back(&named(library.bodies, name, "body", placeOf(*cast)));
    // By default the sprite is long enough for both: a pose of 4 frames and a cast of 6 give 6.
    recipe.frames = number("frames", std::max<int>(recipe.figures.front().pose->frames, std::ssize(recipe.cast)));
    recipe.pad = number("pad", 0);
    if (recipe.frames < 1 || recipe.pad < 0)
        throw ContentError(recipe.place, "frames must be above 0, and pad not below");
    if (const toml::node* box = line.option("box"))
        recipe.box = boxOf(*box);
    if (const toml::node* pins = line.option("pin"))
        for (const toml::node& pin : arrayOf(*pins))
            recipe.pins.push_back(vectorOf(pin));
    // The second figure has its own body, weapon and pose but shares the recipe's frames and pad,
    // so both poses are stretched over the same length.
    if (const toml::node* with = line.option("with")) {
        const toml::table& other = tableOf(*with);
        expectKeys(other, {"body", "weapon", "pose"});
        recipe.figures.push_back(castFigure(valueOf<std::string>(required(other, "body")),
                                            valueOr(other, "weapon", std::string(emptyHands)), required(other, "pose"),
                                            library));
    }
    return recipe;
}

void expectOption(std::string_view key, const toml::node& node) {
    if (std::ranges::find(options, key) == std::end(options))
        throw ContentError(placeOf(node), "\"" + std::string(key) + "\" is neither a sprite name nor an option");
}

} // namespace

std::vector<Recipe> readSet(const toml::table& set, const Library& library) {
    std::vector<Recipe> recipes;
    for (const auto& [key, node] : set) {
        // Whatever does not begin with spr has to be an option for the whole set. A pose is
        // accepted only inside a line.
        if (!key.str().starts_with("spr")) {
            expectOption(key.str(), node);
            continue;
        }
        if (const toml::table* own = node.as_table())
            for (const auto& [name, value] : *own)
                if (name != "pose")
                    expectOption(name.str(), value);
        const Line line{set, key.str(), node};
        if (!line.option("body"))
            throw ContentError(placeOf(node), "this sprite needs a body");
        // Two bodies and three weapons give six recipes from one line.
        for (const std::string& body : wordsOf(line.option("body")))
            for (const std::string& weapon : wordsOf(line.option("weapon")))
                recipes.push_back(readRecipe(line, body, weapon, library));
    }
    return recipes;
}

} // namespace palmora::bake::figures
