#include "editor/level_import.hpp"

#include "runtime/files.hpp"
#include "runtime/system.hpp"
#include "runtime/zip_archive.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

namespace palmora {

namespace {

/// Larger archives than this are no level.
constexpr std::uintmax_t largestArchive = 32u << 20;
constexpr std::size_t longestFolderName = 32;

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
    return name.empty() ? "LEVEL" : name;
}

/// A folder of the save area made for this import, under the wanted name or the first free one after it.
std::string freshFolder(const std::string& wanted) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? wanted : fmt::format("{} {}", wanted, n);
        if (createSaveFolder(name))
            return name;
    }
    return {};
}

std::string stemOf(const std::string& path) {
    std::string stem = path.substr(path.find_last_of('/') + 1);
    if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    return stem;
}

} // namespace

ImportResult importLevels(const std::string& archivePath) {
    ImportResult result;
    std::string refusal;
    const std::optional<std::string> archive = readChosenFile(archivePath, largestArchive, refusal);
    std::optional<std::vector<ZipEntry>> entries;
    if (archive)
        entries = unpackZip(*archive, {}, refusal);
    if (!entries) {
        logRefusal(archivePath, refusal);
        result.failure = "CAN'T IMPORT: " + refusal;
        return result;
    }

    // A level is the folder of the archive that holds a header, with the level's files beside it.
    std::map<std::string, std::vector<const ZipEntry*>> levels;
    for (const ZipEntry& entry : *entries) {
        const std::size_t slash = entry.name.find_last_of("/\\");
        const std::string folder = slash == std::string::npos ? "" : entry.name.substr(0, slash + 1);
        if (entry.name.substr(folder.size()) == "level.kst")
            levels[folder];
    }
    for (const ZipEntry& entry : *entries) {
        const std::size_t slash = entry.name.find_last_of("/\\");
        const std::string folder = slash == std::string::npos ? "" : entry.name.substr(0, slash + 1);
        if (const auto level = levels.find(folder);
            level != levels.end() && isLevelFile(entry.name.substr(folder.size())))
            level->second.push_back(&entry);
    }
    if (levels.empty()) {
        result.failure = "NO LEVEL FOUND";
        return result;
    }

    for (const auto& [folder, files] : levels) {
        std::string wanted = folder;
        while (!wanted.empty() && (wanted.back() == '/' || wanted.back() == '\\'))
            wanted.pop_back();
        wanted = wanted.substr(wanted.find_last_of("/\\") + 1);
        const std::string name = freshFolder(plainName(wanted.empty() ? stemOf(archivePath) : wanted));
        bool written = !name.empty();
        for (const ZipEntry* file : files) {
            if (!written)
                break;
            written = writeSaveFile(name + "/" + file->name.substr(folder.size()), file->contents, Durability::Synced);
        }
        if (!written) {
            for (const std::string& made : result.folders)
                deleteSaveFolder(made);
            if (!name.empty())
                deleteSaveFolder(name);
            result.folders.clear();
            result.failure = "CAN'T IMPORT: THE SAVE FOLDER CANNOT BE WRITTEN";
            return result;
        }
        debugLog(fmt::format("imported a level from {} into {}", archivePath, name));
        result.folders.push_back(name);
    }
    return result;
}

} // namespace palmora
