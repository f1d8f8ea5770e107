/*
 * Holds the fixed wording and sprites of the chapter shelf, in one table for boxes and one for
 * scenes. A row's position is its number, so moving a row changes what that number means
 * everywhere. The firstScene of a box links the tables: Act Two starts at 5 and fills scenes 5 to
 * 8, one for each of its tapesInAct tapes. Rows without a fifth value get an empty tapeLayers.
 */
#include "menus/tape_labels.hpp"

#include "assets/shelf.hpp"

namespace palmora {
namespace {

// clang-format off
constexpr BoxLabel boxes[boxCount] = {
    {"Pilot",         "TWILIGHT HUNTER", 0,  sprTwilightHunter},
    {"Act One",       "EXPOSITION",      1,  sprAct1BoxLayers, sprAct1CoverLayers},
    {"Act Two",       "RISING",          5,  sprAct2BoxLayers, sprAct2CoverLayers},
    {"Act Three",     "CLIMAX",          9,  sprAct3BoxLayers, sprAct3CoverLayers},
    {"Act Four",      "FALLING",         13, sprAct4BoxLayers, sprAct4CoverLayers},
    {"Act Five",      "INTERMISSION",    17, sprAct5BoxLayers, sprAct5CoverLayers},
    {"Act Six",       "CATASTROPHE",     21, sprAct6BoxLayers, sprAct6CoverLayers},
    {"Feature Film",  "APOCALYPSE",      25, sprApocalypse},
    {"Bonus Content", "THE ABYSS",       26, sprShelter},
};

// Row 0 must stay the pilot and row 25 the feature film, as pilotScene and featureFilmScene name
// them by number. The number is also the frame of the song's cassette, so the sprite's frames
// follow this order. Surplus rows do not compile, but missing ones would be left with empty texts.
constexpr SceneLabel scenes[sceneCount] = {
    {"Pilot",          "TWILIGHT HUNTER", "Bilge Radio - Hog Tide"},
    {"1st Scene",      "DOWN UNDER",      "Turnstile Choir - Heads On"},
    {"2nd Scene",      "HOMICIDE",        "Dade Vellum - Closing Time"},
    {"3rd Scene",      "HARD NEWS",       "Tin Egret - Stop the Presses"},
    {"4th Scene",      "FINAL CUT",       "Bilge Radio - Front Desk"},
    {"5th Scene",      "FIRST TRIAL",     "Ilsa Brinewater - House Edge"},
    {"6th Scene",      "MOVING UP",       "Turnstile Choir - Top Floor, Please"},
    {"7th Scene",      "NO MERCY",        "Marakov Youth Band - One Last Job"},
    {"8th Scene",      "EXECUTION",       "Turnstile Choir - Collector's Item"},
    {"9th Scene",      "AMBUSH",          "Tin Egret - Green on the Map"},
    {"10th Scene",     "INTO THE PIT",    "Turnstile Choir - Storm Drain"},
    {"11th Scene",     "DEAD AHEAD",      "Dade Vellum - Dead Reckoning"},
    {"12th Scene",     "DEATH WISH",      "Turnstile Choir - Wages"},
    {"13th Scene",     "SUBWAY",          "Ilsa Brinewater - Last Train"},
    {"14th Scene",     "STRONGHOLD",      "Tin Egret - Green on the Map"},
    {"15th Scene",     "WITHDRAWAL",      "Bilge Radio - Fumes"},
    {"16th Scene",     "CASUALTIES",      "Tin Egret - Critical Mass"},
    {"17th Scene",     "FIRST BLOOD",     "?? - ??"},
    {"18th Scene",     "DEMOLITION",      "Bilge Radio - Pest Control"},
    {"19th Scene",     "HOUSE CALL",      "Bilge Radio - Pest Control"},
    {"20th Scene",     "RELEASE",         "Ilsa Brinewater - Cover Charge"},
    {"21st Scene",     "SEIZURE",         "Ilsa Brinewater - Cover Charge"},
    {"22nd Scene",     "BLOOD MONEY",     "Marakov Youth Band - Time Lock"},
    {"23rd Scene",     "CAUGHT",          "?? - ??"},
    {"24th Scene",     "TAKE OVER",       "Marakov Youth Band - Orchid House"},
    {"Feature Film",   "APOCALYPSE",      "Marakov Youth Band - Own Merchandise"},
    {"Bonus Content",  "THE ABYSS",       "?? - ??"},
};
// clang-format on

} // namespace

// The index is not checked: it must lie from 0 to boxCount - 1. The reference stays good for the
// whole run, since the table is constant.
const BoxLabel& boxLabel(int box) {
    return boxes[box];
}

// Takes 0 to sceneCount - 1, likewise unchecked.
const SceneLabel& sceneLabel(int scene) {
    return scenes[scene];
}

} // namespace palmora
