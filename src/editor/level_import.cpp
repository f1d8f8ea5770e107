#include "editor/level_import.hpp"

#include "runtime/files.hpp"
#include "runtime/system.hpp"
#include "runtime/zip_archive.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include <fmt/format.h>

namespace palmora {

namespace {

/// Larger archives than this are no level.
constexpr std::uintmax_t largestArchive = 32u << 20;
constexpr std::size_t longestFolderName = 32;
/// The folder of a level whose name has no letter or digit to make one of.
constexpr std::string_view unnamedFolder = "LEVEL";

/// "level.kst", "level.png", and "levelF" with one of the floor files' endings: nothing else of an archive is taken.
bool isLevelFile(std::string_view name) {
    if (name == "level.kst" || name == "level.png")
        return true;
    if (!name.starts_with("level"))
        return false;
    name.remove_prefix(5);
    std::size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
        ++digits;
    if (digits == 0 || digits > 2)
        return false;
    name.remove_prefix(digits);
    return name == ".play" || name == ".tls" || name == ".csf" || name == ".npc" || name == ".itm";
}

/// A name for the level's folder made of plain letters, digits and a few marks, whatever the archive called it.
std::string plainName(std::string_view wanted) {
    std::string name;
    for (const char c : wanted) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (c == ' ' && !name.empty() && name.back() != ' ')
            name += ' ';
        if (name.size() == longestFolderName)
            break;
    }
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name.empty() ? std::string(unnamedFolder) : name;
}

std::string stemOf(const std::string& path) {
    std::string stem = path.substr(path.find_last_of('/') + 1);
    if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    return stem;
}

std::string folderOf(const std::string& entry) {
    const std::size_t slash = entry.find_last_of("/\\");
    return slash == std::string::npos ? "" : entry.substr(0, slash + 1);
}

/// A level is the folder of the archive that holds a header, with the level's files beside it.
std::map<std::string, std::vector<SaveFile>> levelsOf(std::vector<ZipEntry>& entries) {
    std::map<std::string, std::vector<SaveFile>> levels;
    for (const ZipEntry& entry : entries) {
        const std::string folder = folderOf(entry.name);
        if (entry.name.substr(folder.size()) == "level.kst")
            levels[folder];
    }
    for (ZipEntry& entry : entries) {
        const std::string folder = folderOf(entry.name);
        const std::string file = entry.name.substr(folder.size());
        if (const auto level = levels.find(folder); level != levels.end() && isLevelFile(file))
            level->second.push_back({file, std::move(entry.contents)});
    }
    return levels;
}

std::string wantedName(std::string folder, const std::string& archivePath) {
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    folder = folder.substr(folder.find_last_of("/\\") + 1);
    return plainName(folder.empty() ? stemOf(archivePath) : folder);
}

} // namespace

struct ImportWork {
    /// The whole import, off the game's thread: it touches nothing of the game, and leaves its log lines in `log`.
    static void run(const std::shared_ptr<LevelImport::State>& state, const std::string& archivePath) {
        ImportResult& result = state->result;
        const auto fail = [&](std::string why, std::string failure) {
            state->log.push_back(fmt::format("{} is not used: {}.", archivePath, why));
            for (const std::string& made : result.folders)
                deleteSaveFolder(made);
            result.folders.clear();
            result.failure = std::move(failure);
        };
        std::string refusal;
        const std::optional<std::string> archive = readChosenFile(archivePath, largestArchive, refusal);
        std::optional<std::vector<ZipEntry>> entries;
        if (archive)
            entries = unpackZip(*archive, {}, refusal);
        if (!entries)
            return fail(refusal, "CAN'T IMPORT: " + refusal);

        const std::map<std::string, std::vector<SaveFile>> levels = levelsOf(*entries);
        if (levels.empty())
            return fail("it holds no level", "NO LEVEL FOUND");
        state->levels = static_cast<int>(levels.size());
        const auto stopped = [&state] { return state->stop.load(); };
        // An import that another has begun, in this game or another on the same save area, waits for it to end.
        const std::optional<SaveAreaLock> lock = SaveAreaLock::take(stopped, refusal);
        if (!lock && stopped())
            return fail("the import was stopped", "THE IMPORT WAS STOPPED");
        if (!lock)
            return fail(refusal, "CAN'T IMPORT: THE SAVE FOLDER CANNOT BE WRITTEN: " + refusal);
        // With the lock held no other import runs, so a hidden folder left now is one whose writer is gone.
        removeHiddenFolders();
        FolderNames names;
        for (const auto& [folder, files] : levels) {
            if (stopped())
                return fail("the import was stopped", "THE IMPORT WAS STOPPED");
            const std::optional<std::string> name =
                createSaveFolderWith(wantedName(folder, archivePath), files, stopped, names, refusal);
            if (!name)
                return fail(refusal, "CAN'T IMPORT: THE SAVE FOLDER CANNOT BE WRITTEN: " + refusal);
            state->log.push_back(fmt::format("imported a level from {} into {}", archivePath, *name));
            result.folders.push_back(*name);
            ++state->written;
        }
    }
};

void removeLeftoverImports() {
    if (const std::optional<SaveAreaLock> lock = SaveAreaLock::takeIfFree())
        removeHiddenFolders();
}

LevelImport::LevelImport(std::string archivePath) {
    worker_ = std::thread([state = state_, path = std::move(archivePath)] {
        ImportWork::run(state, path);
        state->finished = true;
    });
}

LevelImport::~LevelImport() {
    state_->stop = true;
    wait();
}

double LevelImport::progress() const {
    const int levels = state_->levels;
    return levels > 0 ? static_cast<double>(state_->written) / levels : 0;
}

void LevelImport::wait() {
    if (worker_.joinable())
        worker_.join();
}

ImportResult LevelImport::take() {
    wait();
    for (const std::string& line : std::exchange(state_->log, {}))
        debugLog(line);
    return std::exchange(state_->result, {});
}

ImportResult importLevels(const std::string& archivePath) {
    LevelImport import(archivePath);
    return import.take();
}

} // namespace palmora
