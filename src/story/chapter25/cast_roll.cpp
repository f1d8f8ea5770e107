#include "story/chapter25/cast_roll.hpp"

#include "assets/fonts.hpp"
#include "catalog/catalog.hpp"

namespace palmora {

using namespace colours;

namespace {

struct Player {
    std::string_view part, name;
};

// clang-format off
constexpr Player cast[] = {
    {"The Son",        "LEV MARAKOV"},
    {"The Butcher",    "ZORADU VIRUZ"},
    {"The Zebra",      "COREY"},
    {"The Tiger",      "TONY"},
    {"The Swan",       "ALEX"},
    {"Her Twin",       "ASH"},
    {"The Bear",       "MARK"},
    {"The Detective",  "EMMETT SARROW"},
    {"The Repo Man",   "JAKE TOLLIVER"},
    {"The Obituarist", "ANSEL ROOKE"},
    {"The Collector",  "OSIP"},
    {"The Sergeant",   "ZAZED"},
    {"The Veteran",    "QUILLON"},
    {"The Informant",  "MR. PELL"},
    {"The Secretary",  "MR. VOSS"},
    {"The Director",   "ODILE MARSH"},
    {"The Co-Star",    "VESSA LORNE"},
    {"The General",    "HARROW"},
    {"The Rifleman",   "DEACON"},
    {"The Orderly",    "BISCUIT"},
    {"The Wife",       "JUNE ROOKE"},
    {"The Wrecker",    "MAGPIE"},
    {"The Driver",     "TULL"},
    {"The Shipper",    "AURELIO BASTIDAS"},
    {"The Firebug",    "WICK"},
    {"The Weatherman", "DUDAVOV"},
};
// clang-format on

/// And last, alone, the one that everyone was waiting for.
constexpr Player storm{"The Hurricane", "KESTRUNE"};

constexpr double bar = 40; ///< The height of the credits' bars, which the names pass behind.
constexpr double fadeSpan = 24;
constexpr double halfLetter = 6; ///< So that a line is gone before any of it reaches a bar.
constexpr double rise = 0.4;
constexpr double lineGap = 15;
constexpr double headingGap = 30, stormGap = 45;
constexpr double gutter = 6; ///< Either side of the middle, between part and name.
constexpr double letterScale = 0.5;

double stormLine() {
    return headingGap + lineGap * (std::ssize(cast) - 1) + stormGap;
}

/// Fully there in the middle, and gone at the bars.
double visibility(double y) {
    return clamp((min(y - bar, view.height - bar - y) - halfLetter) / fadeSpan, 0, 1);
}

void drawLine(const Player& player, double y, double pulse) {
    const double alpha = visibility(y);
    if (alpha <= 0)
        return;
    const double middle = view.width / 2;
    const Look look{letterScale, letterScale, 0, Tint::vertical(mix(yellow, white, pulse), orange), alpha};
    drawText(player.part, {middle - gutter, y}, {fntCreditsSmall, HAlign::Right, VAlign::Middle}, look);
    const Look name{letterScale, letterScale, 0,
                    Tint::vertical(mix(mint, white, 0.5 + 0.3 * pulse), mix(mint, blue, 0.4)), alpha};
    drawText(player.name, {middle + gutter, y}, {fntCreditsSmall, HAlign::Left, VAlign::Middle}, name);
}

} // namespace

int castRollFrames() {
    return static_cast<int>((view.height - bar + stormLine() + bar) / rise) + 1;
}

void drawCastRoll(int frame) {
    const double top = view.height - bar - frame * rise;
    const double pulse = 0.5 + 0.5 * dcos(frame * 2.0);
    if (const double alpha = visibility(top); alpha > 0)
        drawText("Cast", {view.width / 2, top}, {fntCreditsSmall, HAlign::Centre, VAlign::Middle},
                 {letterScale, letterScale, 0, Tint::vertical(white, mix(yellow, orange, pulse)), alpha});
    for (int i = 0; i < std::ssize(cast); ++i)
        drawLine(cast[i], top + headingGap + lineGap * i, pulse);
    drawLine(storm, top + stormLine(), pulse);
}

} // namespace palmora
