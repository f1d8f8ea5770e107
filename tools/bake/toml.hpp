#pragma once

#include "bake/diagnostics.hpp"

#include <toml++/toml.h>

#include <initializer_list>
#include <string_view>

namespace palmora::bake {

/// Throws `ContentError` at the line of a syntax error.
toml::table loadToml(const std::filesystem::path& file);

/// Where a value of a loaded file was written.
Place placeOf(const toml::node& node);

/// Throws `ContentError` at a key that is not one of `known`, so that a misspelt key is never ignored.
void expectKeys(const toml::table& table, std::initializer_list<std::string_view> known);

/// The node as a `T`. Throws `ContentError` when it is something else.
template <class T>
T valueOf(const toml::node& node) {
    if (const auto value = node.value<T>())
        return *value;
    const char* wanted = std::is_same_v<T, bool>       ? "true or false"
                         : std::is_integral_v<T>       ? "a whole number"
                         : std::is_floating_point_v<T> ? "a number"
                                                       : "a text in quotes";
    throw ContentError(placeOf(node), std::string("expected ") + wanted);
}

/// These throw `ContentError` when the key is missing or the node is of another type.
const toml::node& required(const toml::table& table, std::string_view key);
const toml::table& tableOf(const toml::node& node);
const toml::array& arrayOf(const toml::node& node);

template <class T>
T valueOr(const toml::table& table, std::string_view key, T fallback) {
    const toml::node* node = table.get(key);
    return node ? valueOf<T>(*node) : fallback;
}

} // namespace palmora::bake
