#include "bake/output.hpp"

#include "bake/files.hpp"

#include <fmt/format.h>

namespace palmora::bake {
namespace {

std::string headerText(const std::map<std::string, std::string>& types) {
    std::string text = "// Written by the bake from content/. Do not edit.\n#pragma once\n\n"
                       "#include \"runtime/asset.hpp\"\n\nnamespace palmora {\n\n";
    for (const auto& [name, type] : types)
        text += fmt::format("inline constexpr {0} {1}{{\"{1}\"}};\n", type, name);
    return text + "\n} // namespace palmora\n";
}

/// Unchanged files keep their dates, or every build would recompile the game.
void mirror(const std::map<fs::path, std::string>& files, const fs::path& folder) {
    for (const fs::path& file : filesBelow(folder))
        if (!files.contains(file.lexically_relative(folder)))
            fs::remove(file);
    for (const auto& [path, bytes] : files) {
        const fs::path file = folder / path;
        if (!fs::exists(file) || fs::file_size(file) != bytes.size() || readFile(file) != bytes)
            writeFile(file, bytes);
    }
}

} // namespace

void Output::data(const fs::path& path, std::string bytes) {
    const std::scoped_lock lock(mutex);
    files[path] = std::move(bytes);
}

void Output::declare(const std::string& header, std::string_view type, const std::string& name) {
    const std::scoped_lock lock(mutex);
    typesByHeader[header][name] = type;
    names.insert(name);
}

void Output::header(const std::string& header) {
    const std::scoped_lock lock(mutex);
    typesByHeader.try_emplace(header);
}

bool Output::declares(const std::string& name) const {
    const std::scoped_lock lock(mutex);
    return names.contains(name);
}

bool Output::holds(const fs::path& path) const {
    const std::scoped_lock lock(mutex);
    return files.contains(path);
}

void Output::commit(const fs::path& buildFolder) const {
    const std::scoped_lock lock(mutex);
    std::map<fs::path, std::string> headers;
    for (const auto& [header, types] : typesByHeader)
        headers[header + ".hpp"] = headerText(types);
    mirror(headers, buildFolder / "generated/assets");
    mirror(files, buildFolder / "data");
}

} // namespace palmora::bake
