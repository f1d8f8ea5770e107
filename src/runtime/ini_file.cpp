/*
 * Reads an ini file of the save area into a SimpleIni table, answers lookups from it and writes it
 * back. The text is first filtered line by line, so the parser sees only headers and keys that
 * passed the checks, and the refused ones are counted in refusals_. Changes made with set stay in
 * memory until save, which writes out the table and therefore none of the lines left out on
 * reading.
 */
#include "runtime/files.hpp"

#include "runtime/system.hpp"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace palmora {

struct IniFile::Parsed : CSimpleIniA {
    // Keys are written as key=value, without spaces around the equals sign.
    Parsed() { SetSpaces(false); }
};

namespace {

/// How much of a line that is not used the log shows.
constexpr std::size_t quotedLength = 40;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Whole UTF-8 characters, and no control character but the tab.
bool isText(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\t') || byte == 0x7f)
                return false;
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow, and 0 marks a byte that cannot
        // start a multi-byte character.
        const int following = byte >= 0xc2 && byte < 0xe0   ? 1
                              : byte >= 0xe0 && byte < 0xf0 ? 2
                              : byte >= 0xf0 && byte < 0xf5 ? 3
                                                            : 0;
        // The last continuation byte sits at i + following and must lie inside the line: a lone
        // 0xc3 at the end gives 1 >= 1 and is refused.
        if (following == 0 || i + following >= line.size())
            return false;
        for (int k = 1; k <= following; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xc0) != 0x80)
                return false;
        i += following + 1;
    }
    return true;
}

/// Why the line cannot be used, or nothing for one that can.
std::optional<std::string> faultOf(std::string_view line) {
    if (!isText(line))
        return "it holds bytes that are not text";
    const std::string_view text = trimmed(line);
    const std::string shown(text.substr(0, quotedLength));
    // The test for the closing bracket comes first, so a lone "[" never reaches size() - 2, which
    // would wrap around. "[]" does reach it and is refused for its empty name.
    if (text.starts_with('[') && (!text.ends_with(']') || trimmed(text.substr(1, text.size() - 2)).empty()))
        return fmt::format("its section header is cut off, \"{}\"", shown);
    if (!text.starts_with('[') &&
        (text.find('=') == std::string_view::npos || trimmed(text.substr(0, text.find('='))).empty()))
        return fmt::format("it is neither a section nor a key, \"{}\"", shown);
    return std::nullopt;
}

bool isIgnored(std::string_view line) {
    const std::string_view text = trimmed(line);
    return text.empty() || text.starts_with(';') || text.starts_with('#');
}

/// The lines that can be trusted, with the others logged: the first with its reason, then how many more there were.
std::string usableLines(const std::string& name, std::string_view contents, int& refused) {
    constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
    if (contents.starts_with(byteOrderMark))
        contents.remove_prefix(byteOrderMark.size());
    std::string usable;
    usable.reserve(contents.size());
    int number = 0;
    bool inBrokenSection = false;
    bool inAnySection = false; // A key before every header belongs to no section, and nothing would read it.
    while (!contents.empty()) {
        // A last line without a newline ends at the end of the text, and the clamp below keeps the
        // removal within it.
        const std::size_t end = std::min(contents.find('\n'), contents.size());
        std::string_view line = contents.substr(0, end);
        contents.remove_prefix(std::min(end + 1, contents.size()));
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (isIgnored(line))
            continue;
        std::optional<std::string> fault = faultOf(line);
        const bool header = trimmed(line).starts_with('[');
        if (header) {
            // Each header decides anew, so a sound one ends the skipping that a broken one began.
            // Keys under a broken header would otherwise land in the section before it.
            inBrokenSection = fault.has_value();
            inAnySection = true;
        } else if (!fault && !inAnySection) {
            fault = fmt::format("it comes before any section header, \"{}\"", trimmed(line).substr(0, quotedLength));
        }
        if (fault || inBrokenSection) {
            if (refused++ == 0)
                debugLog(fmt::format("{} line {} is not used: {}.", name, number,
                                     fault.value_or("it follows a section header that is cut off")));
            continue;
        }
        usable.append(line).push_back('\n');
    }
    if (refused > 1)
        debugLog(fmt::format("{}: {} lines in all are not used.", name, refused));
    return usable;
}

} // namespace

// The name is copied, not moved, because readSaveFile needs it too and the order in which
// arguments are evaluated is not fixed.
IniFile::IniFile(std::string name) : IniFile(name, readSaveFile(name).value_or("")) {}

IniFile::IniFile(std::string name, std::string_view text)
    : name_(std::move(name)), parsed_(std::make_unique<Parsed>()) {
    const std::string contents = usableLines(name_, text, refusals_);
    if (parsed_->LoadData(contents.data(), contents.size()) < 0) {
        logRefusal(name_, "it cannot be read as sections of keys");
        ++refusals_;
        // Drops whatever was parsed before the failure, so lookups give their fallbacks.
        parsed_->Reset();
    }
}

IniFile::IniFile(IniFile&&) noexcept = default;
// Defaulted here, where Parsed is complete, as unique_ptr needs that to delete it.
IniFile::~IniFile() = default;

std::string IniFile::text(const char* section, const char* key, const char* fallback) const {
    // The fallback must not be null, and it loses a surrounding pair of quotes just as a stored
    // value does.
    const std::string value = parsed_->GetValue(section, key, fallback);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

double IniFile::number(const char* section, const char* key, double fallback) const {
    // A missing key is no refusal: it gives the fallback without a log entry, while a key with an
    // empty value goes on to be refused below.
    if (!parsed_->GetValue(section, key))
        return fallback;
    const std::string digits = text(section, key, "");
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole value must be consumed, so "12abc" is refused, as is "1e999" for its range. "inf"
    // does parse, and only isfinite turns it away.
    if (error == std::errc() && end == digits.data() + digits.size() && std::isfinite(value))
        return value;
    logRefusal(name_, fmt::format("{} {} is not a number, so {} stands in for it", section, key, fallback));
    ++refusals_;
    return fallback;
}

void IniFile::set(const char* section, const char* key, const std::string& value) {
    parsed_->SetValue(section, key, value.c_str());
}

void IniFile::set(const char* section, const char* key, double value) {
    // Nine digits keep 0.1 as "0.1" and shorten 1234567890.5 to "1.23456789e+09". The longest
    // result, such as "-1.23456789e-308", takes 16 characters, so the buffer cannot run out.
    constexpr int significantDigits = 9;
    char digits[32];
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, significantDigits).ptr;
    set(section, key, std::string(digits, end));
}

bool IniFile::save() const {
    std::string contents;
    parsed_->Save(contents);
    return writeSaveFile(name_, std::move(contents), Durability::Synced);
}

} // namespace palmora
