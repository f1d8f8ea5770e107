#include "runtime/files.hpp"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>

namespace palmora {

namespace {

struct Parsed : CSimpleIniA {
    explicit Parsed(const std::string& contents) {
        SetSpaces(false);
        LoadData(contents);
    }
};

} // namespace

IniFile::IniFile(std::string name) : name_(std::move(name)), contents_(readSaveFile(name_).value_or("")) {}

std::string IniFile::text(const char* section, const char* key, const char* fallback) const {
    const std::string value = Parsed(contents_).GetValue(section, key, fallback);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

double IniFile::number(const char* section, const char* key, double fallback) const {
    const std::string digits = text(section, key, "");
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && std::isfinite(value) ? value : fallback;
}

void IniFile::set(const char* section, const char* key, const std::string& value) {
    Parsed ini(contents_);
    ini.SetValue(section, key, value.c_str());
    contents_.clear();
    ini.Save(contents_);
}

void IniFile::set(const char* section, const char* key, double value) {
    constexpr int significantDigits = 9;
    char digits[32];
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, significantDigits).ptr;
    set(section, key, std::string(digits, end));
}

bool IniFile::save() const {
    return writeSaveFile(name_, contents_, Durability::Synced);
}

} // namespace palmora
