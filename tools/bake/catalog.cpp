/*
 * Reads names out of the catalog's .def files, line by line.
 */
#include "bake/catalog.hpp"

#include "bake/files.hpp"
#include "bake/words.hpp"

namespace palmora::bake {
namespace {

std::vector<std::string> namesAfter(std::string_view macro, const fs::path& file) {
    std::vector<std::string> names;
    // "KIND(lamp, 3)" splits at brackets and commas, and the second piece, "lamp", is the name.
    // Lines that are indented do not match.
    for (const std::string& line : readLines(file))
        if (line.starts_with(macro))
            names.push_back(words(line, "(,)").at(1));
    return names;
}

} // namespace

std::set<std::string> catalogKinds(const Context& context) {
    const std::vector<std::string> kinds = namesAfter("KIND(", context.root / "src/catalog/kinds.def");
    return {kinds.begin(), kinds.end()};
}

std::vector<std::string> catalogRooms(const Context& context) {
    return namesAfter("ROOM(", context.root / "src/catalog/rooms.def");
}

} // namespace palmora::bake
