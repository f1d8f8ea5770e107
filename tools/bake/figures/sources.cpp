/*
 * Loads the TOML files below a folder and sorts their tables onto shelves by name, leaving `like`
 * to be followed later, so a table may refer to one in another file. Shelves and sets hold
 * pointers into `files`, a deque because its elements stay put as more are added; the Sources must
 * outlive whoever uses them.
 */
#include "bake/figures/sources.hpp"

#include "bake/files.hpp"

#include <algorithm>

namespace palmora::bake::figures {

void Shelf::addFrom(const toml::table& file) {
    const toml::node* section = file.get(sort);
    if (!section)
        return;
    for (const auto& [name, node] : tableOf(*section)) {
        // A taken name is not overwritten, so `entry` is then the earlier table, whose place the
        // error can quote.
        const auto [entry, added] = tables.emplace(name.str(), &tableOf(node));
        if (!added)
            throw ContentError(placeOf(node), "this " + sort + " is already at " + placeOf(*entry->second).text());
    }
}

const toml::table& Shelf::find(const toml::node& name) const {
    return *named(tables, valueOf<std::string>(name), sort, placeOf(name));
}

std::vector<const toml::table*> Shelf::lineage(const toml::table& table) const {
    std::vector<const toml::table*> line{&table};
    while (const toml::node* like = line.front()->get("like")) {
        // An honest chain is no longer than the shelf. If a is like b and b like a, the line grows
        // to a, b, a, and 3 is more than 2.
        if (line.size() > tables.size())
            throw ContentError(placeOf(*like), "this " + sort + " is like itself");
        line.insert(line.begin(), &find(*like));
    }
    return line;
}

Sources::Sources(const std::filesystem::path& folder) {
    for (const auto& path : filesBelow(folder, ".toml")) {
        const toml::table& file = files.emplace_back(loadToml(path));
        expectKeys(file, {"head", "body", "thing", "pose", "set"});
        for (Shelf* shelf : {&heads, &bodies, &things, &poses})
            shelf->addFrom(file);
        if (const toml::node* list = file.get("set"))
            for (const toml::node& set : arrayOf(*list))
                sets.push_back(&tableOf(set));
    }
}

// A plain 4 gives (4, 0, 0) and [4, 2] gives (4, 2, 0).
Vector vectorOf(const toml::node& node) {
    const toml::array* list = node.as_array();
    if (!list)
        return {valueOf<double>(node)};
    if (list->size() > 3)
        throw ContentError(placeOf(node), "expected at most three numbers");
    const auto part = [&](std::size_t index) { return index < list->size() ? valueOf<double>((*list)[index]) : 0; };
    return {part(0), part(1), part(2)};
}

} // namespace palmora::bake::figures
