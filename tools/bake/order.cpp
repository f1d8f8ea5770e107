/*
 * Gives names lasting numbers in three lists: kinds, sprites and tile sets. `listsOf` reads the
 * settled numbers from content/order/ and works out fresh ones for the other names; `bakeOrder`
 * puts both into the output, while `updateOrder` appends the fresh ones to the source files. Both
 * go through `listsOf`, which is why they agree on a number.
 */
#include "bake/order.hpp"

#include "bake/catalog.hpp"
#include "bake/files.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>

#include <array>

namespace palmora::bake {
namespace {

using Numbering = std::map<int, std::string>;

// Also bounds the output, in which `bakeOrder` writes an empty line for each unused number below
// the largest.
constexpr int largestNumber = 99999;

/// One of the three lists: the numbers that are settled, and those that the remaining names would get.
struct List {
    fs::path file;
    Numbering settled;
    Numbering fresh;
};

Numbering readNumbering(const fs::path& file, Diagnostics& diagnostics) {
    Numbering numbering;
    Place place{file};
    for (const std::string& line : fs::exists(file) ? readLines(file) : std::vector<std::string>()) {
        ++place.line;
        const std::vector<std::string> parts = words(line.substr(0, line.find('#')));
        if (parts.empty())
            continue;
        const auto number = toNumber(parts[0]);
        if (parts.size() != 2 || !number || *number < 0 || *number > largestNumber)
            diagnostics.error(place, "expected a number and a name");
        else if (!numbering.emplace(static_cast<int>(*number), parts[1]).second)
            diagnostics.error(place, fmt::format("number {} is given twice", parts[0]));
    }
    return numbering;
}

// The set hands out numbers in name order, whatever the order of the sprites, and each new name
// takes the lowest free one. With 0 and 2 settled, new names a and b get 1 and 3.
List numbered(Context& context, std::string_view fileName, std::set<std::string> names) {
    const fs::path file = context.content / "order" / fileName;
    List list{file, readNumbering(file, context.diagnostics), {}};
    for (const auto& [number, name] : list.settled)
        names.erase(name);
    int next = 0;
    for (const std::string& name : names) {
        while (list.settled.contains(next))
            ++next;
        list.fresh[next++] = name;
    }
    return list;
}

std::array<List, 3> listsOf(Context& context, const std::vector<BakedSprite>& sprites) {
    std::set<std::string> pictures, tileSets;
    for (const BakedSprite& sprite : sprites)
        (sprite.name.starts_with("tl") || sprite.name.starts_with("til") ? tileSets : pictures).insert(sprite.name);
    return {numbered(context, "kinds.txt", catalogKinds(context)), numbered(context, "sprites.txt", pictures),
            numbered(context, "tilesets.txt", tileSets)};
}

} // namespace

void bakeOrder(Context& context, const std::vector<BakedSprite>& sprites) {
    int index = 0;
    for (List& list : listsOf(context, sprites)) {
        list.settled.merge(list.fresh);
        std::string text;
        int line = 0;
        // A name stands on the line of its number, counted from 0, with empty lines for the gaps:
        // numbers 0 and 3 leave two empty lines between their names.
        for (const auto& [number, name] : list.settled) {
            text += std::string(number - line, '\n') + name + '\n';
            line = number + 1;
        }
        context.output.data(fmt::format("asset_order{}.txt", index++), text);
    }
}

void updateOrder(Context& context, const std::vector<BakedSprite>& sprites) {
    const std::array<List, 3> lists = listsOf(context, sprites);
    // A line that could not be read is missing from `settled`, so its number would look free and
    // could be given away for good.
    if (context.diagnostics.failed())
        return;
    for (const List& list : lists) {
        std::string text = fs::exists(list.file) ? readFile(list.file) : "";
        if (!text.empty() && !text.ends_with('\n'))
            text += '\n';
        for (const auto& [number, name] : list.fresh)
            text += fmt::format("{} {}\n", number, name);
        writeFile(list.file, text);
    }
}

} // namespace palmora::bake
