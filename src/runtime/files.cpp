#include "runtime/files.hpp"

#include "runtime/internal.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include <unistd.h>

namespace palmora {

namespace fs = std::filesystem;

namespace {

/// Far beyond any file of the game. A larger one is damage, and is not worth the memory to find that out.
constexpr std::uintmax_t largestFile = 64 << 20;

bool failureShown = false;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

/// Empty for a name that could lead out of the folder.
fs::path pathIn(const std::string& folder, std::string_view name) {
    const fs::path relative(name);
    const bool escapes = relative.has_root_path() || std::ranges::find(relative, "..") != relative.end();
    return folder.empty() || name.empty() || escapes ? fs::path() : folder / relative;
}

fs::path savePath(std::string_view name) {
    return pathIn(internal::host().saveFolder, name);
}

fs::path temporaryPath(std::string_view name) {
    fs::path path = savePath(name);
    return path.empty() ? path : path += ".new";
}

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const File file(error || size > largestFile ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string contents(size, '\0');
    if (std::fread(contents.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return contents;
}

bool writeWhole(const fs::path& path, const std::string& contents, Durability durability) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fflush(file.get()) == 0 && (durability == Durability::Cached || fsync(fileno(file.get())) == 0);
}

} // namespace

std::optional<std::string> readDataFile(std::string_view name) {
    return readWhole(pathIn(internal::host().dataFolder, name));
}

bool saveFileExists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(savePath(name), error);
}

std::optional<std::string> readSaveFile(std::string_view name) {
    return readWhole(savePath(name));
}

void deleteSaveFile(std::string_view name) {
    ::unlink(savePath(name).c_str());
}

bool writeSaveFiles(const std::vector<SaveFile>& files, Durability durability) {
    const auto write = [&](const SaveFile& file) {
        return writeWhole(temporaryPath(file.name), file.contents, durability);
    };
    const auto replace = [](const SaveFile& file) {
        return std::rename(temporaryPath(file.name).c_str(), savePath(file.name).c_str()) == 0;
    };
    if (std::ranges::all_of(files, write) && std::ranges::all_of(files, replace))
        return true;

    for (const SaveFile& file : files)
        ::unlink(temporaryPath(file.name).c_str());
    debugLog("cannot write " + files.front().name + " in " + internal::host().saveFolder);
    if (!std::exchange(failureShown, true))
        showMessage("The save folder cannot be written.#Checkpoints and settings will not be kept.");
    return false;
}

bool writeSaveFile(std::string_view name, std::string contents, Durability durability) {
    return writeSaveFiles({{std::string(name), std::move(contents)}}, durability);
}

void internal::resetSaveArea() {
    failureShown = false;
}

} // namespace palmora
