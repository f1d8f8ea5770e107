#pragma once

#include "bake/figures/vector.hpp"
#include "bake/toml.hpp"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace palmora::bake::figures {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// The named tables of one sort, such as all `[body.*]`, from whichever file they stand in.
class Shelf {
public:
    explicit Shelf(std::string sortName) : sort(std::move(sortName)) {}

    /// Takes this sort's tables from a file. Throws `ContentError` at a name that is taken.
    void addFrom(const toml::table& file);

    /// The table that `name` names. Throws `ContentError` when there is none.
    const toml::table& find(const toml::node& name) const;

    /// `table` after its ancestors by `like`, oldest first. Throws `ContentError` when they form a ring.
    std::vector<const toml::table*> lineage(const toml::table& table) const;

    const ByName<const toml::table*>& all() const { return tables; }

private:
    std::string sort;
    ByName<const toml::table*> tables;
};

/// Every file of content/figures/, parsed but not yet understood.
struct Sources {
    explicit Sources(const std::filesystem::path& folder);

    std::deque<toml::table> files;
    Shelf heads{"head"};
    Shelf bodies{"body"};
    Shelf things{"thing"};
    Shelf poses{"pose"};
    std::vector<const toml::table*> sets;
};

/// One number or a list of up to three; the rest are 0.
Vector vectorOf(const toml::node& node);

/// Throws `ContentError` at `place` when the name is unknown.
template <class T>
const T& named(const ByName<T>& known, std::string_view name, std::string_view sort, const Place& place) {
    const auto found = known.find(name);
    if (found == known.end())
        throw ContentError(place, "there is no " + std::string(sort) + " \"" + std::string(name) + "\"");
    return found->second;
}

} // namespace palmora::bake::figures
