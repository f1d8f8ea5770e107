#include "runtime/files.hpp"

#include "runtime/internal.hpp"
#include "runtime/json.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace palmora {

namespace fs = std::filesystem;

namespace {

/// Far beyond any file of the game. A larger one is damage, and is not worth the memory to find that out.
constexpr std::uintmax_t largestFile = 64 << 20;

bool failureShown = false;
FileFault injectedFault;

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

// Beside each file of the save area: the new contents until they replace it, and, while a group of files is
// replaced, its old contents. A note of the group's first name says that the replacement has begun and is not over.
std::string newName(std::string_view name) {
    return std::string(name) + ".new";
}
std::string oldName(std::string_view name) {
    return std::string(name) + ".old";
}
std::string noteName(std::string_view name) {
    return std::string(name) + ".replacing";
}

std::string reasonOf(int error) {
    return std::strerror(error);
}

/// Zero, or the error that a test has this step of the save area fail with.
int faultOf(std::string_view step, std::string_view name) {
    return injectedFault ? injectedFault(step, name) : 0;
}

/// Nothing for a missing file; the reason for a file that is there and cannot be read.
struct Read {
    std::optional<std::string> contents;
    std::string refusal = {};
};

Read readWhole(const fs::path& path, std::uintmax_t largest = largestFile) {
    if (path.empty())
        return {};
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return {.contents = {}, .refusal = error == std::errc::no_such_file_or_directory ? "" : error.message()};
    if (size > largest)
        return {.contents = {}, .refusal = fmt::format("it is {} bytes long, more than any file of the game", size)};
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {.contents = {}, .refusal = reasonOf(errno)};
    // With room past the end for a parser that reads a block at a time.
    std::string contents;
    contents.reserve(size + JsonDocument::roomPastTheEnd);
    contents.resize(size);
    if (std::fread(contents.data(), 1, size, file.get()) != size)
        return {.contents = {}, .refusal = "it ends before its length"};
    return {.contents = std::move(contents), .refusal = {}};
}

std::optional<std::string> readLogged(std::string_view name, std::uintmax_t largest = largestFile) {
    Read read = readWhole(savePath(name), largest);
    if (!read.refusal.empty())
        logRefusal(name, read.refusal);
    return std::move(read.contents);
}

/// Zero, or the reason why not.
int writeFresh(std::string_view name, const std::string& contents, Durability durability) {
    if (const int fault = faultOf("write", name))
        return fault;
    const File file(createFreshFile(savePath(name).string()));
    if (!file)
        return errno;
    if (std::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size() ||
        std::fflush(file.get()) != 0 || (durability == Durability::Synced && fsync(fileno(file.get())) != 0))
        return errno ? errno : EIO;
    return 0;
}

int replace(std::string_view from, std::string_view to) {
    if (const int fault = faultOf("rename", to))
        return fault;
    return std::rename(savePath(from).c_str(), savePath(to).c_str()) == 0 ? 0 : errno;
}

bool exists(std::string_view name) {
    struct stat status {};
    return ::lstat(savePath(name).c_str(), &status) == 0;
}

void remove(std::string_view name) {
    ::unlink(savePath(name).c_str());
}

/// Keeps the file's present contents under its old name, without copying them where the disk allows.
int keepOld(std::string_view name, Durability durability) {
    if (const int fault = faultOf("keep", name))
        return fault;
    if (::link(savePath(name).c_str(), savePath(oldName(name)).c_str()) == 0)
        return 0;
    const Read read = readWhole(savePath(name));
    return read.contents ? writeFresh(oldName(name), *read.contents, durability) : EIO;
}

/// Puts back the group's old files after an unfinished replacement. False if they are not all back.
bool rollBack(const std::vector<std::string>& names) {
    // The note names the files that had no old contents, which go. Any other without old contents beside it has
    // been put back already.
    const std::string note = noteName(names.front());
    const std::optional<std::string> noted = readWhole(savePath(note)).contents;
    if (!noted)
        return false;
    const std::string lines = '\n' + *noted;
    bool back = true;
    for (const std::string& name : names) {
        remove(newName(name));
        if (exists(oldName(name)))
            back = replace(oldName(name), name) == 0 && back;
        else if (lines.find('\n' + name + '\n') != std::string::npos)
            remove(name);
    }
    if (back)
        remove(note);
    return back;
}

/// Whether the note of a replacement lies at the path, as the replacement wrote it: a plain file. Anything else under
/// its name (a folder, a pipe, a link) no replacement wrote, and reading it would refuse the group for good, so it is
/// moved aside, with a line in the log that calls it by the name given, and the group goes on as if it had none.
bool isReplacementNote(const std::string& path, std::string_view name) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return false;
    if (S_ISREG(status.st_mode))
        return true;
    for (int n = 1; n <= 100; ++n) {
        const std::string suffix = fmt::format(".aside{}", n == 1 ? "" : std::to_string(n));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, (path + suffix).c_str(), RENAME_NOREPLACE) == 0) {
            debugLog(fmt::format("{} is not a file that a replacement wrote, so it is set aside as {}{}.", name, name,
                                 suffix));
            return false;
        }
        if (errno != EEXIST)
            break;
    }
    debugLog(
        fmt::format("{} is not a file that a replacement wrote, and cannot be set aside: {}.", name, reasonOf(errno)));
    return false;
}

/// Whether a replacement of the group whose note this is was cut short.
bool replacementCutShort(std::string_view note) {
    return isReplacementNote(savePath(note).string(), note);
}

void reportFailure(const std::string& file, int error, std::string_view doing = "write") {
    debugLog(fmt::format("cannot {} {} in {}: {}", doing, file, internal::host().saveFolder, reasonOf(error)));
    if (!std::exchange(failureShown, true))
        showMessage("The save folder cannot be written.#Checkpoints and settings will not be kept.");
}

bool writeOne(const SaveFile& file, Durability durability) {
    int error = writeFresh(newName(file.name), file.contents, durability);
    if (!error && (error = replace(newName(file.name), file.name)) == 0)
        return true;
    remove(newName(file.name));
    reportFailure(file.name, error);
    return false;
}

} // namespace

std::FILE* createFreshFile(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    // Whatever lies under the name goes, so that neither a link nor a file shared with another name is written.
    ::unlink(path.c_str());
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file)
        ::close(descriptor);
    return file;
}

void logRefusal(std::string_view name, std::string_view reason) {
    debugLog(fmt::format("{} is not used: {}.", name, reason));
}

std::optional<std::string> readDataFile(std::string_view name) {
    return readWhole(pathIn(internal::host().dataFolder, name)).contents;
}

std::optional<std::string> readChosenFile(const std::string& path, std::uintmax_t largest, std::string& refusal) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        refusal = "it is not a file that can be read";
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largest) {
        refusal = error ? error.message() : fmt::format("it is {} bytes long, more than a level can be", size);
        return std::nullopt;
    }
    Read read = readWhole(path);
    if (!read.contents)
        refusal = read.refusal.empty() ? "it is gone" : read.refusal;
    return std::move(read.contents);
}

namespace {

std::string freshNameOf(const std::string& path) {
    return path + ".new";
}

/// Zero, or the reason why not.
int writeWhole(const std::string& path, const std::string& contents) {
    errno = 0;
    const File written(createFreshFile(path));
    if (!written)
        return errno ? errno : EIO;
    if (std::fwrite(contents.data(), 1, contents.size(), written.get()) != contents.size() ||
        std::fflush(written.get()) != 0)
        return errno ? errno : EIO;
    return 0;
}

int writeFreshChosen(const SaveFile& file) {
    if (const int fault = faultOf("write", file.name))
        return fault;
    return writeWhole(freshNameOf(file.name), file.contents);
}

} // namespace

namespace {

std::string chosenOldNameOf(const std::string& path) {
    return path + ".old";
}
std::string chosenNoteOf(const std::vector<std::string>& paths) {
    return paths.front() + ".replacing";
}

bool pathExists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

/// Keeps the file's present contents under its old name, without copying them where the disk allows.
int keepChosen(const std::string& path) {
    if (const int fault = faultOf("keep", path))
        return fault;
    if (::link(path.c_str(), chosenOldNameOf(path).c_str()) == 0)
        return 0;
    const Read read = readWhole(path);
    return read.contents ? writeWhole(chosenOldNameOf(path), *read.contents) : EIO;
}

/// Puts back the files that a replacement cut short was replacing. The note names those that had no old contents,
/// which go. False if they are not all back; the note then stays, for the next reader to try again.
bool rollBackChosen(const std::vector<std::string>& paths) {
    const std::string note = chosenNoteOf(paths);
    const std::optional<std::string> noted = readWhole(note).contents;
    if (!noted)
        return false;
    const std::string lines = '\n' + *noted;
    bool back = true;
    for (const std::string& path : paths) {
        ::unlink(freshNameOf(path).c_str());
        if (pathExists(chosenOldNameOf(path))) {
            back = std::rename(chosenOldNameOf(path).c_str(), path.c_str()) == 0 && back;
            // A file that had not been replaced yet is its old name's own link, which the rename leaves.
            ::unlink(chosenOldNameOf(path).c_str());
        } else if (lines.find('\n' + path + '\n') != std::string::npos)
            ::unlink(path.c_str());
    }
    if (back)
        ::unlink(note.c_str());
    return back;
}

} // namespace

bool recoverChosenFiles(const std::vector<std::string>& paths) {
    if (paths.empty())
        return true;
    if (!isReplacementNote(chosenNoteOf(paths), chosenNoteOf(paths))) {
        // Without the note the files in place are whole: a save cut short left only its fresh and kept copies.
        for (const std::string& path : paths) {
            ::unlink(freshNameOf(path).c_str());
            ::unlink(chosenOldNameOf(path).c_str());
        }
        return true;
    }
    debugLog(fmt::format("{} was cut short while being saved, so the files before it are put back.", paths.front()));
    if (rollBackChosen(paths))
        return true;
    debugLog(fmt::format("{} cannot be put back as it was.", paths.front()));
    return false;
}

bool writeChosenFiles(const std::vector<SaveFile>& files, std::string& refusal) {
    if (files.empty())
        return true;
    std::vector<std::string> paths;
    for (const SaveFile& file : files)
        paths.push_back(file.name);
    const std::string note = chosenNoteOf(paths);
    const auto refuse = [&](const std::string& path, int error) {
        refusal = fmt::format("{}: {}", path, reasonOf(error));
        debugLog(fmt::format("{} was not written: {}.", path, reasonOf(error)));
        return false;
    };
    // Until the note is written, nothing but fresh files lies beside the old ones, and they go on a failure.
    const auto giveUp = [&](const std::string& path, int error) {
        for (const std::string& each : paths) {
            ::unlink(freshNameOf(each).c_str());
            ::unlink(chosenOldNameOf(each).c_str());
        }
        return refuse(path, error);
    };
    if (!recoverChosenFiles(paths))
        return refuse(note, EIO);

    for (const SaveFile& file : files)
        if (const int error = writeFreshChosen(file))
            return giveUp(file.name, error);
    std::string newFiles;
    for (const std::string& path : paths) {
        ::unlink(chosenOldNameOf(path).c_str());
        if (!pathExists(path))
            newFiles += path + '\n';
        else if (const int error = keepChosen(path))
            return giveUp(path, error);
    }
    if (const int error = writeFreshChosen({note, newFiles});
        error || std::rename(freshNameOf(note).c_str(), note.c_str()) != 0)
        return giveUp(note, error ? error : errno);

    // From here until the note is gone, a reader puts the old files back, and so does a failure.
    for (const std::string& path : paths) {
        int error = faultOf("rename", path);
        if (error == 0 && std::rename(freshNameOf(path).c_str(), path.c_str()) != 0)
            error = errno ? errno : EIO;
        if (error) {
            rollBackChosen(paths);
            return refuse(path, error);
        }
    }
    if (const int fault = faultOf("commit", note); fault || ::unlink(note.c_str()) != 0) {
        const int error = fault ? fault : errno;
        rollBackChosen(paths);
        return refuse(note, error);
    }
    for (const std::string& path : paths)
        ::unlink(chosenOldNameOf(path).c_str());
    return true;
}

std::vector<std::string> saveFolders() {
    std::vector<std::string> folders;
    const std::string& area = internal::host().saveFolder;
    std::error_code error;
    for (fs::directory_iterator entry(area, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_directory(error) && !entry->is_symlink(error))
            folders.push_back(entry->path().filename().string());
    }
    return folders;
}

bool createSaveFolder(std::string_view name) {
    const fs::path path = savePath(name);
    if (path.empty())
        return false;
    if (::mkdir(path.c_str(), 0755) == 0)
        return true;
    if (errno != EEXIST)
        reportFailure(std::string(name), errno, "make");
    return false;
}

void deleteSaveFolder(std::string_view name) {
    const fs::path path = savePath(name);
    std::error_code error;
    if (path.empty() || fs::is_symlink(path, error) || !fs::is_directory(path, error))
        return;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && !entry->is_symlink(error))
            ::unlink(entry->path().c_str());
    }
    ::rmdir(path.c_str());
}

namespace {

/// Where createSaveFolderWith writes a folder before it has a name.
constexpr std::string_view hiddenFolderMark = ".unfinished-";

/// Zero, or the reason why the folder could not take the name: EEXIST if another folder has it.
int nameFolder(const fs::path& from, const fs::path& to) {
    if (const int fault = faultOf("rename", to.filename().string()))
        return fault;
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

void removeFolder(const fs::path& path) {
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
        ::unlink(entry->path().c_str());
    ::rmdir(path.c_str());
}

} // namespace

FolderNames::FolderNames() {
    for (std::string& folder : saveFolders())
        taken_.insert(std::move(folder));
}

std::string FolderNames::firstFree(const std::string& wanted) {
    long& n = next_.try_emplace(wanted, 1).first->second;
    for (;; ++n) {
        std::string name = n == 1 ? wanted : fmt::format("{} {}", wanted, n);
        if (!taken_.contains(name))
            return name;
    }
}

void FolderNames::take(const std::string& name) {
    taken_.insert(name);
}

std::optional<std::string> createSaveFolderWith(std::string_view wanted, const std::vector<SaveFile>& files,
                                                const std::function<bool()>& stop, FolderNames& names,
                                                std::string& refusal) {
    static std::atomic<unsigned> made = 0;
    const std::string hidden = fmt::format("{}{}-{}", hiddenFolderMark, ::getpid(), made++);
    const fs::path hiddenPath = savePath(hidden);
    const auto fail = [&](std::string reason) -> std::optional<std::string> {
        removeFolder(hiddenPath);
        refusal = std::move(reason);
        return std::nullopt;
    };
    if (hiddenPath.empty() || savePath(wanted).empty())
        return fail(fmt::format("\"{}\" is no name for a folder", wanted));
    if (::mkdir(hiddenPath.c_str(), 0755) != 0)
        return fail(fmt::format("a folder cannot be made there ({})", reasonOf(errno)));
    for (const SaveFile& file : files) {
        if (stop && stop())
            return fail("it was stopped");
        if (const int error = writeFresh(hidden + "/" + file.name, file.contents, Durability::Synced))
            return fail(fmt::format("{} cannot be written ({})", file.name, reasonOf(error)));
    }
    const std::string base(wanted);
    for (;;) {
        const std::string name = names.firstFree(base);
        const int error = nameFolder(hiddenPath, savePath(name));
        if (error != 0 && error != EEXIST && error != ENOTEMPTY)
            return fail(fmt::format("the folder cannot be named {} ({})", name, reasonOf(error)));
        names.take(name);
        if (error == 0)
            return name;
    }
}

void removeHiddenFolders() {
    for (const std::string& folder : saveFolders())
        if (folder.starts_with(hiddenFolderMark))
            removeFolder(savePath(folder));
}

namespace {

/// How often a writer that waits for the lock looks again, and asks whether to give up.
constexpr auto lockPoll = std::chrono::milliseconds(20);

/// The save area's own folder, open to be locked; -1 with errno set if it cannot be opened. Nothing is written for the
/// lock, so it leaves no file behind.
int openSaveArea() {
    const std::string& area = internal::host().saveFolder;
    if (area.empty()) {
        errno = ENOENT;
        return -1;
    }
    return ::open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

std::optional<SaveAreaLock> SaveAreaLock::take(const std::function<bool()>& stop, std::string& refusal) {
    const int descriptor = openSaveArea();
    if (descriptor < 0) {
        refusal = fmt::format("the save folder cannot be opened ({})", reasonOf(errno));
        return std::nullopt;
    }
    // Each open of the folder is a holder of its own, so that two threads of one game wait for each other too.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const bool held = error == EWOULDBLOCK || error == EINTR;
        if (!held || (stop && stop())) {
            refusal = held ? "it was stopped" : fmt::format("the save folder cannot be locked ({})", reasonOf(error));
            ::close(descriptor);
            return std::nullopt;
        }
        std::this_thread::sleep_for(lockPoll);
    }
    return SaveAreaLock(descriptor);
}

std::optional<SaveAreaLock> SaveAreaLock::takeIfFree() {
    const int descriptor = openSaveArea();
    if (descriptor < 0)
        return std::nullopt;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return SaveAreaLock(descriptor);
}

SaveAreaLock::SaveAreaLock(SaveAreaLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

SaveAreaLock::~SaveAreaLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_); // which lets the lock go
}

bool saveFileExists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(savePath(name), error);
}

std::optional<std::string> readSaveFile(std::string_view name) {
    return readLogged(name);
}

std::optional<std::string> readSaveFile(std::string_view name, std::uintmax_t largest) {
    return readLogged(name, std::min(largest, largestFile));
}

std::vector<std::optional<std::string>> readSaveFiles(const std::vector<std::string>& names) {
    std::vector<std::optional<std::string>> contents;
    if (names.empty())
        return contents;
    if (replacementCutShort(noteName(names.front()))) {
        debugLog(fmt::format("{} was cut short while being replaced, so the one before it is used.", names.front()));
        if (!rollBack(names)) {
            debugLog(fmt::format("{} cannot be put back as it was, so it is not used.", names.front()));
            return std::vector<std::optional<std::string>>(names.size());
        }
    }
    for (const std::string& name : names)
        contents.push_back(readLogged(name));
    return contents;
}

void deleteSaveFile(std::string_view name) {
    // A replacement cut short would otherwise bring the file back.
    remove(noteName(name));
    remove(oldName(name));
    remove(name);
}

bool writeSaveFiles(const std::vector<SaveFile>& files, Durability durability) {
    if (files.size() == 1)
        return writeOne(files.front(), durability);
    if (files.empty())
        return true;

    std::vector<std::string> names;
    for (const SaveFile& file : files)
        names.push_back(file.name);
    const std::string note = noteName(names.front());
    // An earlier replacement that was cut short is undone before anything of this one lies beside it.
    if (replacementCutShort(note) && !rollBack(names)) {
        reportFailure(note, EIO);
        return false;
    }

    const auto giveUp = [&](const std::string& file, int error) {
        for (const std::string& name : names) {
            remove(newName(name));
            remove(oldName(name));
        }
        reportFailure(file, error);
        return false;
    };
    for (const SaveFile& file : files)
        if (const int error = writeFresh(newName(file.name), file.contents, durability))
            return giveUp(newName(file.name), error);
    std::string newFiles;
    for (const std::string& name : names) {
        remove(oldName(name));
        if (!exists(name))
            newFiles += name + '\n';
        else if (const int error = keepOld(name, durability))
            return giveUp(oldName(name), error);
    }
    if (const int error = writeFresh(note, newFiles, durability))
        return giveUp(note, error);

    // From here until the note is gone, a reader puts the old files back.
    for (const std::string& name : names) {
        if (const int error = replace(newName(name), name)) {
            rollBack(names);
            reportFailure(name, error);
            return false;
        }
    }
    if (const int fault = faultOf("commit", note); fault || ::unlink(savePath(note).c_str()) != 0) {
        const int error = fault ? fault : errno;
        rollBack(names);
        reportFailure(note, error, "remove");
        return false;
    }
    for (const std::string& name : names)
        remove(oldName(name));
    return true;
}

bool writeSaveFile(std::string_view name, std::string contents, Durability durability) {
    return writeSaveFiles({{std::string(name), std::move(contents)}}, durability);
}

void injectFileFaults(FileFault fault) {
    injectedFault = std::move(fault);
}

void internal::resetSaveArea() {
    failureShown = false;
}

} // namespace palmora
