#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace palmora {

/// A file that ships with the game.
std::optional<std::string> readDataFile(std::string_view name);

// The save area. Names are relative to it, and one that would lead out of it names nothing.

bool saveFileExists(std::string_view name);
/// Nothing for a missing file, and for one that cannot be read, which is logged.
std::optional<std::string> readSaveFile(std::string_view name);
/// The same, and a file longer than `largest` is refused unread.
std::optional<std::string> readSaveFile(std::string_view name, std::uintmax_t largest);
/// Files that writeSaveFiles wrote together. If their replacement was cut short, those it was replacing.
std::vector<std::optional<std::string>> readSaveFiles(const std::vector<std::string>& names);
/// For a file that is not used as it stands: says so in the log, with the reason.
void logRefusal(std::string_view name, std::string_view reason);
/// Also the first file of a group, which then reads as missing, whatever became of its last replacement.
void deleteSaveFile(std::string_view name);

enum class Durability {
    Cached, ///< May be lost with the machine's power, as a checkpoint may.
    Synced,
};

struct SaveFile {
    std::string name;
    std::string contents;
};

/// Replaces the files all together or not at all, even if the game is killed on the way: they are written beside the
/// old ones, which a reader gets back until every new one is in place. A failure is logged with the file and the
/// reason, and the first of a run is shown to the player.
bool writeSaveFiles(const std::vector<SaveFile>& files, Durability durability = Durability::Cached);
bool writeSaveFile(std::string_view name, std::string contents, Durability durability = Durability::Cached);

/// A file that the player chose from anywhere, whole, if it is a plain file no larger than `largest`; else the reason.
std::optional<std::string> readChosenFile(const std::string& path, std::uintmax_t largest, std::string& refusal);

/// Writes files at paths that the player chose, anywhere, all together or not at all, even if the game is killed on the
/// way: each under a fresh name beside it, then the old ones are kept beside them and a note says that the replacement
/// has begun, until every new file is in place. A failure puts the old files back; so does recoverChosenFiles, after a
/// replacement that was cut short. False, with the file and the reason, if they were not written.
bool writeChosenFiles(const std::vector<SaveFile>& files, std::string& refusal);
/// Before the files that writeChosenFiles wrote together are read: puts back the old ones if their replacement was cut
/// short, and clears away what a save cut short left beside them. False, logged, if they cannot all be put back.
bool recoverChosenFiles(const std::vector<std::string>& paths);

/// The folders that lie directly in the save area, in the order the system lists them. Links are left out.
std::vector<std::string> saveFolders();
/// A new, empty folder of the save area. False if the name is taken, leads out of the area, or cannot be made.
bool createSaveFolder(std::string_view name);
/// A folder of the save area with its files, for one that the game made itself. Anything but plain files in it is left.
void deleteSaveFolder(std::string_view name);

/// The names of the save area's folders, listed once, for a writer that makes many folders in a row and must not
/// list the area again for each. A name taken since by another is found out when the folder is named.
class FolderNames {
public:
    FolderNames();
    /// The first of `wanted`, `wanted 2`, `wanted 3`... not known to be taken, looked for from where the last search
    /// for `wanted` ended.
    std::string firstFree(const std::string& wanted);
    void take(const std::string& name);

private:
    std::unordered_set<std::string> taken_;
    std::unordered_map<std::string, long> next_;
};

/// A new folder of the save area that holds these files, written and synced whole before the folder takes the
/// name: until then they lie in a hidden folder of the area, which removeHiddenFolders clears after a cut-short
/// write, and `stop` (asked between files) abandons it. The first free name of `wanted`, `wanted 2`, `wanted 3`...
/// is taken, and noted in `names`. It writes nothing to the log and shows nothing, so it may run beside the game.
/// The name made, or nothing and the reason.
std::optional<std::string> createSaveFolderWith(std::string_view wanted, const std::vector<SaveFile>& files,
                                                const std::function<bool()>& stop, FolderNames& names,
                                                std::string& refusal);
/// The hidden folders that an unfinished createSaveFolderWith left. Only for the holder of the lock that every such
/// writer holds, so that no folder still being written is taken from under its writer.
void removeHiddenFolders();

/// An advisory lock on the save area, which the system lets go when its holder drops it or the game ends, however it
/// ends: it keeps writers of two threads, or of two games on one save area, from working there at once.
class SaveAreaLock {
public:
    /// Waits until the lock is free, asking `stop` now and then; nothing if it said to give up, or if the save area
    /// cannot be locked (with the reason).
    static std::optional<SaveAreaLock> take(const std::function<bool()>& stop, std::string& refusal);
    /// Only if it is free now.
    static std::optional<SaveAreaLock> takeIfFree();

    SaveAreaLock(SaveAreaLock&& other) noexcept;
    SaveAreaLock& operator=(SaveAreaLock&&) = delete;
    ~SaveAreaLock();

private:
    explicit SaveAreaLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

/// A new file at the path, for writing: whatever lay under that name, a link among them, is removed first and left as
/// it was. Null, with errno set, if there can be none.
std::FILE* createFreshFile(const std::string& path);

/// For tests: asked before each step that changes the save area ("write", "keep", "rename", "commit") with the name
/// it makes; a non-zero answer is the error that the step fails with.
using FileFault = std::function<int(std::string_view step, std::string_view name)>;
void injectFileFaults(FileFault fault);

/// An ini file of the save area, read through once. A missing one reads as empty. Lines that are neither a section, a
/// key nor a comment are left out, and so are the keys before any section header and under one that is cut off; the
/// first is logged with the reason, and the count of the others.
class IniFile {
public:
    explicit IniFile(std::string name);
    /// With these contents, whatever the file holds.
    IniFile(std::string name, std::string_view contents);
    IniFile(IniFile&&) noexcept;
    ~IniFile();

    std::string text(const char* section, const char* key, const char* fallback) const;
    /// The fallback also stands in for a value that is not a finite number.
    double number(const char* section, const char* key, double fallback) const;
    void set(const char* section, const char* key, const std::string& value);
    void set(const char* section, const char* key, double value);
    const std::string& name() const { return name_; }
    /// Something of the file was not used: a line, or a value that was read.
    bool refusedAny() const { return refusals_ > 0; }
    /// Synced.
    bool save() const;

private:
    struct Parsed;
    std::string name_;
    std::unique_ptr<Parsed> parsed_;
    mutable int refusals_ = 0;
};

} // namespace palmora
