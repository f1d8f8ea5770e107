/*
 * Draws the two lines of a conversation's current page in capitals, twice over: a coloured layer
 * at the back and a pale one lifted up and to the left of it. scrDrawDialogueText checks that the
 * page exists and settles the font flag before it calls drawLines, which relies on both. The
 * capitals are made in a copy of the text, so the conversation itself is not changed.
 */
#include "presentation/dialogue_text.hpp"

#include "assets/fonts.hpp"
#include "frame/globals.hpp"

namespace palmora {
namespace {

constexpr double lineSpacing = 18;

/// A run of small letters, and how far below them their capitals lie.
struct Alphabet {
    int first;
    int last;
    int toCapital;
};

// The runs leave out the division sign, which lies between ö and ø and has no capital; ß and ÿ
// fall outside them as well.
constexpr Alphabet smallLetters[] = {
    {U'a', U'z', 32}, //
    {U'à', U'ö', 32}, //
    {U'ø', U'þ', 32}, //
    {U'а', U'я', 32}, //
    {U'ѐ', U'џ', 80},
};

int capitalOf(int letter) {
    for (const Alphabet& run : smallLetters)
        if (letter >= run.first && letter <= run.last)
            return letter - run.toCapital;
    return letter;
}

/// The letter whose two-byte form starts there, or 0.
int twoByteLetter(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size() || (text[at] & 0xE0) != 0xC0)
        return 0;
    return (text[at] & 0x1F) << 6 | (text[at + 1] & 0x3F);
}

/// Upper-cases the Latin and Cyrillic letters of a UTF-8 text.
std::string inCapitals(std::string text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Both bytes are rewritten because the first can change too: я is D1 8F, letter 0x44F, and
        // its capital 0x42F becomes D0 AF. Bytes of longer forms match neither branch and stay as
        // they are.
        if (const int letter = twoByteLetter(text, at)) {
            const int capital = capitalOf(letter);
            text[at] = static_cast<char>(0xC0 | capital >> 6);
            text[++at] = static_cast<char>(0x80 | (capital & 0x3F));
        } else if ((text[at] & 0x80) == 0) {
            text[at] = static_cast<char>(capitalOf(text[at]));
        }
    }
    return text;
}

bool hasRussianCapital(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (const int letter = twoByteLetter(text, at); letter >= int{U'А'} && letter <= int{U'Я'})
            return true;
    return false;
}

void drawLines(const Conversation& conversation, Point at, Colour colour) {
    const double fadedOut = double(conversation.reload) / Conversation::pagePause;
    const Look look{0.63, 0.55, 0, mix(colour, colours::black, fadedOut)};
    const TextStyle style{global.cyrillicDialogue ? fntConversationINT : fntConversation};
    drawText(inCapitals(conversation.line1[conversation.current]), at, style, look);
    drawText(inCapitals(conversation.line2[conversation.current]), at + Point{0, lineSpacing}, style, look);
}

} // namespace

void scrDrawDialogueText(const Conversation& conversation, double yoffset) {
    const int page = conversation.current;
    if (!conversation.hasPage(page))
        return;
    // Must come before drawLines, which picks the font by this flag. Nothing here clears it, so
    // later pages without such a capital keep the font.
    if (hasRussianCapital(conversation.line1[page]) || hasRussianCapital(conversation.line2[page]))
        global.cyrillicDialogue = true;

    const Point back{27, view.height - 57 + yoffset};
    const double pulse = dcos(global.dir);
    drawLines(conversation, back, mix(colours::pink, colours::teal, 0.5 + 0.5 * pulse));

    const double lift = 1.5 + 0.5 * dcos(4 * global.dir);
    const Smoothing smooth;
    drawLines(conversation, back - Point{lift, lift}, mix(colours::white, colours::mint, 0.25 - 0.25 * pulse));
}

} // namespace palmora
