/*
 * Reads the localisation file and puts the chosen language's strings into global, where
 * localised() looks them up by index. loadLanguage gets the list from offeredLanguages, which has
 * the bytes parsed language by language through a Reader. The parse is all or nothing: one damaged
 * language rejects the file, and the game then runs with empty strings.
 */
#include "frame/localisation.hpp"

#include "frame/globals.hpp"
#include "runtime/files.hpp"

namespace palmora {
namespace {

constexpr std::string_view fileName = "kst2_localization.bin";
constexpr std::string_view idBlockName = "String IDs";
constexpr std::string_view fallbackLanguage = "English";

// Encodes a code of up to 0xFFFF as one to three bytes of UTF-8. For 0x416 the lead is 0xC0 | 0x10
// = 0xD0 and the last byte 0x80 | 0x16 = 0x96.
void appendCharacter(std::string& text, unsigned code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

/// Never reads past the end: what is not there reads as zero.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool holds(std::uint64_t count) const { return count <= rest_.size(); }
    /// Whether every number and name so far was all there.
    bool sound() const { return sound_; }

    std::string_view bytes(std::uint64_t count) {
        // A failure sticks: after one read too long, later ones give nothing and move nothing, so
        // callers may read several values and check sound() once.
        sound_ = sound_ && holds(count);
        const std::string_view taken = sound_ ? rest_.substr(0, count) : "";
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Lowest byte first: 01 02 00 00 gives 513. A failed read gives 0.
    std::uint32_t number() {
        std::uint32_t value = 0;
        int shift = 0;
        for (const unsigned char part : bytes(4)) {
            value |= std::uint32_t{part} << shift;
            shift += 8;
        }
        return value;
    }

    /// A length, then one byte for each character.
    std::string name() {
        std::string text;
        for (const unsigned char code : bytes(number()))
            appendCharacter(text, code);
        return text;
    }

    /// Up to a zero byte or the end of the file. Decoding it here means that whatever is drawn later is sound UTF-8.
    std::string string() {
        std::string text;
        while (const unsigned lead = byte()) {
            if (lead < 0x80) {
                appendCharacter(text, lead);
            } else if (lead < 0xE0) {
                appendCharacter(text, (lead & 0x1F) << 6 | (byte() & 0x3F));
            } else if (lead < 0xF0) {
                // Read in a statement of its own, because two calls of byte() within one
                // expression could run in either order and swap the bytes.
                const unsigned middle = byte() & 0x3F;
                appendCharacter(text, (lead & 0x0F) << 12 | middle << 6 | (byte() & 0x3F));
            }
        }
        return text;
    }

private:
    // Tests the length first, so that running out inside a string ends the text without marking
    // the file as damaged. Needs a sound reader: after a failure bytes(1) is empty and has no
    // front.
    unsigned byte() { return holds(1) ? static_cast<unsigned char>(bytes(1).front()) : 0; }

    std::string_view rest_;
    bool sound_ = true;
};

std::optional<Language> readLanguage(Reader& file) {
    Language language;
    language.id = file.number();
    language.name = file.name();
    file.number(); // Reserved.
    const std::uint32_t entries = file.number();
    // The sum is made in 64 bits, as a count of 0xFFFFFFFF would wrap to 0 in 32 and pass the
    // check.
    file.bytes((entries + std::uint64_t{1}) * 4); // Offsets. Once they are there, the count is bounded by the file.
    if (!file.sound())
        return std::nullopt;
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        // The last string may lack its zero byte, but a string with no bytes left at all means a
        // cut file.
        if (!file.holds(1))
            return std::nullopt;
        language.strings.push_back(file.string());
    }
    return language;
}

std::vector<Language> offeredLanguages() {
    // A missing file is parsed as empty text, whose count cannot be read, so it takes the same
    // path as a damaged one.
    auto languages = scr_parse_kst2_localization(readDataFile(fileName).value_or(""));
    if (!languages) {
        debugLog("The localisation file is missing or damaged; there will be no dialogue.");
        return {};
    }
    // The block of identifiers is laid out like a language, but must not be offered as one.
    std::erase_if(*languages, [](const Language& language) { return language.name == idBlockName; });
    return std::move(*languages);
}

} // namespace

std::optional<std::vector<Language>> scr_parse_kst2_localization(std::string_view bytes) {
    Reader file(bytes);
    std::vector<Language> languages;
    for (std::uint32_t left = file.number(); left > 0; --left) {
        std::optional<Language> language = readLanguage(file);
        if (!language)
            return std::nullopt;
        languages.push_back(std::move(*language));
    }
    // Catches a count that was itself cut short: it reads as 0, and the loop never runs. A sound
    // count of 0 gives an empty list.
    if (!file.sound())
        return std::nullopt;
    return languages;
}

void loadLanguage(std::string_view name) {
    const std::vector<Language> languages = offeredLanguages();
    const Language* chosen = findRow(languages, &Language::name, std::string(name));
    if (!chosen)
        chosen = findRow(languages, &Language::name, std::string(fallbackLanguage));

    // With no language found, the name still becomes the fallback's while the strings are emptied.
    global.current_lang = chosen ? chosen->name : fallbackLanguage;
    global.localiz = chosen ? chosen->strings : std::vector<std::string>{};
    global.languages.clear();
    for (const Language& language : languages)
        global.languages.push_back(language.name);
    debugLog(global.current_lang + ": " + std::to_string(global.localiz.size()) + " strings");
}

// An id out of range gives an empty string. The reference to a found one holds only until
// loadLanguage replaces the strings.
const std::string& localised(int id) {
    static const std::string nothing;
    return id >= 0 && id < std::ssize(global.localiz) ? global.localiz[id] : nothing;
}

} // namespace palmora
