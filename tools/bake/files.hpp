#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace palmora::bake {

namespace fs = std::filesystem;

/// Throws `ContentError` when the file cannot be read.
std::string readFile(const fs::path& file);

/// Creates the folders, writes under a temporary name and renames, so that no reader sees half a file.
void writeFile(const fs::path& file, std::string_view bytes);

/// Every file below `folder` with this extension (".svg"; empty for all), sorted. A missing folder holds none.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

/// The file's lines without their ends, empty ones included.
std::vector<std::string> readLines(const fs::path& file);

} // namespace palmora::bake
