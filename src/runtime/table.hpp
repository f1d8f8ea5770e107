#pragma once

#include <type_traits>

// Look-ups for the constexpr rule tables.

namespace palmora {

/// The first row whose column holds the key, or null: `findRow(guns, &Gun::walk, sprite_index)`.
template <class Rows, class Row, class Key>
constexpr const Row* findRow(const Rows& rows, Key Row::*column, const std::type_identity_t<Key>& key) {
    for (const Row& row : rows)
        if (row.*column == key)
            return &row;
    return nullptr;
}

template <class List, class Value>
constexpr bool contains(const List& list, const Value& value) {
    for (const auto& entry : list)
        if (entry == value)
            return true;
    return false;
}

template <class Value, class... Options>
constexpr bool isOneOf(const Value& value, const Options&... options) {
    return ((value == options) || ...);
}

} // namespace palmora
