/*
 * Wraps the TOML parser so that syntax errors, unknown or missing keys and wrong types all become
 * a ContentError with a file and line. loadToml gives the parser the file name, and placeOf reads
 * it back from the nodes.
 */
#include "bake/toml.hpp"

#include "bake/files.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace palmora::bake {

toml::table loadToml(const fs::path& file) {
    try {
        return toml::parse(readFile(file), file.string());
    } catch (const toml::parse_error& fault) {
        throw ContentError({file, static_cast<int>(fault.source().begin.line)}, std::string(fault.description()));
    }
}

Place placeOf(const toml::node& node) {
    const toml::source_region& source = node.source();
    return {source.path ? *source.path : "", static_cast<int>(source.begin.line)};
}

// Looks at the table's own keys, not those of nested tables, and stops at the first unknown one.
void expectKeys(const toml::table& table, std::initializer_list<std::string_view> known) {
    for (const auto& [key, node] : table)
        if (std::ranges::find(known, key.str()) == known.end())
            throw ContentError(placeOf(node),
                               fmt::format("unknown key '{}' (known: {})", key.str(), fmt::join(known, ", ")));
}

// The result points into the table, which must outlive it. A missing key has no place, so the
// table's is reported.
const toml::node& required(const toml::table& table, std::string_view key) {
    if (const toml::node* node = table.get(key))
        return *node;
    throw ContentError(placeOf(table), fmt::format("'{}' is missing", key));
}

const toml::table& tableOf(const toml::node& node) {
    if (!node.is_table())
        throw ContentError(placeOf(node), "expected a table");
    return *node.as_table();
}

const toml::array& arrayOf(const toml::node& node) {
    if (!node.is_array())
        throw ContentError(placeOf(node), "expected a list");
    return *node.as_array();
}

} // namespace palmora::bake
