#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palmora {

/// A text of the current language; empty for an id that it does not have.
const std::string& localised(int id);

/// Reads the localisation file, lists its languages in global.languages, and makes the named one current. A language
/// that the file does not hold gives English.
void loadLanguage(std::string_view name);

struct Language {
    std::uint32_t id = 0;
    std::string name;
    std::vector<std::string> strings;
};

/// Every block of a localisation file, or nothing if the file is damaged.
std::optional<std::vector<Language>> scr_parse_kst2_localization(std::string_view bytes);

} // namespace palmora
