#include "runtime/files.hpp"

#include "runtime/system.hpp"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace palmora {

struct IniFile::Parsed : CSimpleIniA {
    Parsed() { SetSpaces(false); }
};

IniFile::IniFile(std::string name) : IniFile(name, readSaveFile(name).value_or("")) {}

IniFile::IniFile(std::string name, std::string_view contents)
    : name_(std::move(name)), parsed_(std::make_unique<Parsed>()) {
    if (parsed_->LoadData(contents.data(), contents.size()) < 0) {
        logRefusal(name_, "it cannot be read as sections of keys");
        parsed_->Reset();
    }
}

IniFile::IniFile(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

std::string IniFile::text(const char* section, const char* key, const char* fallback) const {
    const std::string value = parsed_->GetValue(section, key, fallback);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

double IniFile::number(const char* section, const char* key, double fallback) const {
    if (!parsed_->GetValue(section, key))
        return fallback;
    const std::string digits = text(section, key, "");
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size() && std::isfinite(value))
        return value;
    logRefusal(name_, fmt::format("{} {} is not a number, so {} stands in for it", section, key, fallback));
    return fallback;
}

void IniFile::set(const char* section, const char* key, const std::string& value) {
    parsed_->SetValue(section, key, value.c_str());
}

void IniFile::set(const char* section, const char* key, double value) {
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
