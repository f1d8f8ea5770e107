/*
 * Builds a `Body` from a TOML table and the tables it is like. `readBody` lets `dress` lay each
 * table of the lineage over the result so far, so later ones override earlier ones. Colours are
 * only collected on the way and are resolved at the end, so a table that changes "coat" also
 * changes every colour defined through it.
 */
#include "bake/figures/body.hpp"

#include <cstdlib>

namespace palmora::bake::figures {
namespace {

// `dress` finds the member to set through this table, so a new measure needs a row here before
// content can use it.
const ByName<double Build::*> measures = {
    {"shoulders", &Build::shoulders}, {"waist", &Build::waist}, {"chest", &Build::chest}, {"belly", &Build::belly},
    {"spine", &Build::spine},         {"neck", &Build::neck},   {"arm", &Build::arm},     {"leg", &Build::leg},
    {"biceps", &Build::biceps},       {"thigh", &Build::thigh}, {"fist", &Build::fist},   {"foot", &Build::foot},
};

// `readBody` walks this whole table, so a body needs a colour for each name in it.
const ByName<Cloth Body::*> cloths = {
    {"coat", &Body::coat},         {"sleeve", &Body::sleeve}, {"forearm", &Body::forearm}, {"hand", &Body::hand},
    {"trousers", &Body::trousers}, {"shin", &Body::shin},     {"shoes", &Body::shoes},
};

using Colours = ByName<const toml::node*>;

/// Follows "sleeve" to "coat-1" to "teal2", adding up the shifts on the way.
Pixel resolve(const toml::node& start, const Colours& colours, const Palette& palette) {
    // With sleeve = "coat-1" and coat = "teal2+3", the shifts add up to 2 and the result is teal2
    // shifted by 2. A name that is not among the body's colours is taken from the palette.
    const toml::node* node = &start;
    int shift = 0;
    // A chain without a circle visits each colour at most once, so running out of hops proves that
    // there is one.
    for (std::size_t hops = 0; hops <= colours.size(); ++hops) {
        std::string name = valueOf<std::string>(*node);
        if (const auto sign = name.find_first_of("+-"); sign != std::string::npos) {
            shift += std::atoi(name.c_str() + sign);
            name.resize(sign);
        }
        const auto next = colours.find(name);
        if (next == colours.end())
            return palette.shifted(palette.colour(name, placeOf(*node)), shift);
        node = next->second;
    }
    throw ContentError(placeOf(start), "this colour is defined by itself");
}

// A missing key leaves the inherited drawing in place.
void readDrawing(const toml::table& table, std::string_view key, Drawing& drawing) {
    if (const toml::node* node = table.get(key))
        drawing = Drawing(*node);
}

Head readHead(const toml::table& table, const Sources& sources) {
    Head head;
    for (const toml::table* source : sources.heads.lineage(table)) {
        expectKeys(*source, {"like", "top", "face", "back"});
        readDrawing(*source, "top", head.top);
        readDrawing(*source, "face", head.face);
        readDrawing(*source, "back", head.back);
    }
    // Checked after the whole lineage, since one table may give only the top and another the face.
    if (head.top.empty() || head.face.empty())
        throw ContentError(placeOf(table), "a head needs a top and a face");
    return head;
}

const toml::table& section(const toml::table& table, std::string_view key) {
    // Static, because the caller gets a reference that must outlive this call.
    static const toml::table none;
    return table.contains(key) ? tableOf(*table.get(key)) : none;
}

void dress(Body& body, Colours& colours, const toml::table& table, const Sources& sources) {
    expectKeys(table, {"like", "head", "build", "colours", "prints", "yoke", "chest", "back", "wears"});
    if (const toml::node* head = table.get("head"))
        body.head = readHead(sources.heads.find(*head), sources);
    for (const auto& [key, node] : section(table, "build"))
        body.build.*named(measures, key.str(), "measure", placeOf(node)) = valueOf<double>(node);
    for (const auto& [key, node] : section(table, "colours"))
        colours[std::string(key.str())] = &node;
    for (const auto& [key, node] : section(table, "prints"))
        (body.*named(cloths, key.str(), "cloth", placeOf(node))).print = Drawing(node);
    readDrawing(table, "yoke", body.yoke);
    readDrawing(table, "chest", body.chest);
    readDrawing(table, "back", body.back);
    // The list replaces an inherited one and does not add to it.
    if (const toml::node* wears = table.get("wears"))
        body.wears = readAttachments(*wears);
}

} // namespace

Pixel Body::ink(char letter, const Drawing& drawing) const {
    // The cast keeps the index from going negative where `char` is signed. An alpha of 0 marks a
    // letter without a colour.
    const Pixel colour = letters[static_cast<unsigned char>(letter)];
    if (colour.a == 0)
        throw ContentError(drawing.place(), "the body " + name + " has no colour for '" + letter + "'");
    return colour;
}

Body readBody(const std::string& name, const toml::table& table, const Sources& sources, const Palette& palette) {
    Body body;
    body.name = name;
    Colours colours;
    for (const toml::table* source : sources.bodies.lineage(table))
        dress(body, colours, *source, sources);
    for (const auto& [key, node] : colours) {
        // Resolved even when the key is no letter, so that a bad colour is reported although
        // nothing uses it.
        const Pixel colour = resolve(*node, colours, palette);
        if (key.size() == 1)
            body.letters[static_cast<unsigned char>(key.front())] = colour;
    }
    for (const auto& [key, cloth] : cloths)
        (body.*cloth).colour = resolve(*named(colours, key, "colour for", placeOf(table)), colours, palette);
    return body;
}

} // namespace palmora::bake::figures
