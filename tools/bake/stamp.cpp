/*
 * Skips needless bakes by comparing a fingerprint with the one saved in the build folder. The code
 * and the source files are added once, on construction; the baked folders are added afresh at each
 * call, so results that were changed or deleted also call for a new bake.
 */
#include "bake/stamp.hpp"

#include "bake/files.hpp"

#include <fmt/format.h>

namespace palmora::bake {
namespace {

constexpr std::string_view stampName = "bake.stamp";

void addFolder(Key& key, const fs::path& folder) {
    // A file that is merely saved again gets a new date and counts as changed.
    for (const fs::path& file : filesBelow(folder))
        key.add(fmt::format("{} {} {}", file.string(), fs::file_size(file),
                            fs::last_write_time(file).time_since_epoch().count()));
}

} // namespace

Stamp::Stamp(const fs::path& project, fs::path build) : buildFolder(std::move(build)), sources(codeKey()) {
    addFolder(sources, project / "content");
    addFolder(sources, project / "src/catalog");
}

std::string Stamp::fingerprint() const {
    // Works on a copy, so that sources keeps its first state for the next call.
    Key key = sources;
    addFolder(key, buildFolder / "data");
    addFolder(key, buildFolder / "generated/assets");
    return key.hex();
}

bool Stamp::current() const {
    return fs::exists(buildFolder / stampName) && readFile(buildFolder / stampName) == fingerprint();
}

void Stamp::renew() const {
    writeFile(buildFolder / stampName, fingerprint());
}

} // namespace palmora::bake
