#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palmora {

/// A file that ships with the game.
std::optional<std::string> readDataFile(std::string_view name);

// The save area. Names are relative to it, and one that would lead out of it names nothing.

bool saveFileExists(std::string_view name);
std::optional<std::string> readSaveFile(std::string_view name);
void deleteSaveFile(std::string_view name);

enum class Durability {
    Cached, ///< May be lost with the machine's power, as a checkpoint may.
    Synced,
};

struct SaveFile {
    std::string name;
    std::string contents;
};

/// Writes to temporary names and renames only when all are written, so a failure leaves the old files whole.
/// The first failure of a run is shown to the player.
bool writeSaveFiles(const std::vector<SaveFile>& files, Durability durability = Durability::Cached);
bool writeSaveFile(std::string_view name, std::string contents, Durability durability = Durability::Cached);

/// An ini file of the save area. A missing or damaged one reads as empty.
class IniFile {
public:
    explicit IniFile(std::string name);
    /// With these contents, whatever the file holds.
    IniFile(std::string name, std::string contents) : name_(std::move(name)), contents_(std::move(contents)) {}

    std::string text(const char* section, const char* key, const char* fallback) const;
    /// The fallback also stands in for a value that is not a finite number.
    double number(const char* section, const char* key, double fallback) const;
    void set(const char* section, const char* key, const std::string& value);
    void set(const char* section, const char* key, double value);
    /// Synced.
    bool save() const;

private:
    std::string name_;
    std::string contents_;
};

} // namespace palmora
