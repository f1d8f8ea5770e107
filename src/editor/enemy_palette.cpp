/*
 * Holds the tables behind the enemy palette and the rules for which groups may be placed. A
 * group's index, 0 to 5, means the same group in every table here, and a behaviour's index the
 * same column. The filter global.available holds one flag per group: scrEditorInitEnemies and
 * scrEditorEnemiesAvailable write it, scrEditorCorrectEnemyType moves the palette by it, and
 * scrEditorRemoveUnavailableEnemies clears placed markers by it. Writing the filter for a
 * character neither moves the palette nor removes a marker, so those calls come after it.
 */
#include "editor/enemy_palette.hpp"

#include "assets/figures.hpp"
#include "frame/globals.hpp"
#include "runtime/table.hpp"

#include <algorithm>

namespace palmora {

namespace editor {

// Labels repeat because columns 1 and 3 both patrol and columns 2 and 4 both wander. Only the
// index tells the gun carrier from the melee one, so code must not look a behaviour up by its
// label.
const std::array<Behaviour, behaviourCount> behaviours = {{
    {"STATIC", "Stands still until player is seen"},
    {"PATROL", "Turns 90 degrees left when path is blocked"},
    {"RANDOM", "Walks around randomly, occasionally stops"},
    {"PATROL", "Turns 90 degrees left when path is blocked"},
    {"RANDOM", "Walks around randomly, occasionally stops"},
    {"FAT", "Turns 90 degrees left when path is blocked"},
    {"DOG", "Follows left wall, turns around corners"},
}};

// The order here is the order of groups, weaponLists, the availability flags and the table of
// removals. Moving one name means moving the same entry in all of them.
const std::array<std::string_view, groupCount> groupNames = {"MAFIA",  "GANG",    "COLOMBIAN",
                                                             "POLICE", "SOLDIER", "GUARD"};

// The Colombians borrow the mafia's fat man, the guards the police's, and both melee soldiers wander.
const std::array<EnemyGroup, groupCount> groups = {{
    {
        .kinds = {kindOf<objEMafiaStatic>, kindOf<objEMafiaPatrol>, kindOf<objEMafiaRandom>,
                  kindOf<objEMafiaMeleePatrol>, kindOf<objEMafiaMeleeRandom>, kindOf<objEMafiaFat>,
                  kindOf<objDogPatrol>},
        .start = {sprEMafiaWalkM16, sprEMafiaWalkShotgun, sprEMafiaWalkDoubleBarrel, sprEMafiaWalkBat,
                  sprEMafiaWalkClub, sprEMafiaFatWalk, sprDogWalk},
        .guns = {{"M16", sprEMafiaWalkM16},
                 {"Kalashnikov", sprEMafiaWalkKalashnikov},
                 {"Shotgun", sprEMafiaWalkShotgun},
                 {"DoubleBarrel", sprEMafiaWalkDoubleBarrel},
                 {"Silencer", sprEMafiaWalkSilencer}},
        .melee = {{"Bat", sprEMafiaWalkBat},
                  {"Club", sprEMafiaWalkClub},
                  {"Knife", sprEMafiaWalkKnife},
                  {"Pipe", sprEMafiaWalkPipe}},
        .idleLabels = {"Phone", "Smoke", "Pipe", "Sit"},
        .idleSprites = {"sprEMafiaIdlePhone", "sprEMafiaIdleSmoke", "sprEMafiaIdlePipe", "sprEMafiaIdleSit"},
        .idles = 3,
        .legs = sprEMafiaLegs,
    },
    {
        .kinds = {kindOf<objEGangStatic>, kindOf<objEGangPatrol>, kindOf<objEGangRandom>, kindOf<objEGangMeleePatrol>,
                  kindOf<objEGangMeleeRandom>, kindOf<objEGangFat>, kindOf<objDogPatrol>},
        .start = {sprEGangWalkUzi, sprEGangWalkShotgun, sprEGangWalk9mm, sprEGangWalkBat, sprEGangWalkPipe,
                  sprEGangFatWalk, sprDogWalk},
        .guns = {{"Uzi", sprEGangWalkUzi}, {"Shotgun", sprEGangWalkShotgun}, {"9mm", sprEGangWalk9mm}},
        .melee = {{"Bat", sprEGangWalkBat},
                  {"Chain", sprEGangWalkChain},
                  {"Knife", sprEGangWalkKnife},
                  {"Pipe", sprEGangWalkPipe}},
        .idleLabels = {"Knife", "Smoke", "Pipe"},
        .idleSprites = {"sprEGangIdleKnife", "sprEGangIdleSmoke", "sprEGangIdlePipe"},
        .idles = 2,
        .legs = sprEGangLegs,
    },
    {
        .kinds = {kindOf<objColombianStatic>, kindOf<objColombianPatrol>, kindOf<objColombianRandom>,
                  kindOf<objColombianMeleePatrol>, kindOf<objColombianMeleeRandom>, kindOf<objEMafiaFat>,
                  kindOf<objDogPatrol>},
        .start = {sprColombianWalkSilencer, sprColombianWalkShotgun, sprColombianWalkFamae, sprColombianWalkMachete,
                  sprColombianWalkKnife, sprEMafiaFatWalk, sprDogWalk},
        .guns = {{"Famae", sprColombianWalkFamae},
                 {"Mendoza", sprColombianWalkMendoza},
                 {"Shotgun", sprColombianWalkShotgun},
                 {"Silencer", sprColombianWalkSilencer}},
        .melee = {{"Machete", sprColombianWalkMachete},
                  {"Pipe", sprColombianWalkPipe},
                  {"Knife", sprColombianWalkKnife}},
        .idleLabels = {"Pipe"},
        .idleSprites = {"sprColombianIdlePipe"},
        .idles = 0,
        .legs = sprColombianLegs,
    },
    {
        .kinds = {kindOf<objEPoliceStatic>, kindOf<objEPolicePatrol>, kindOf<objEPoliceRandom>,
                  kindOf<objEPoliceMeleePatrol>, kindOf<objEPoliceMeleeRandom>, kindOf<objFatPolice>,
                  kindOf<objDogPatrol>},
        .start = {sprPoliceWalkShotgun, sprPoliceWalkShotgun, sprPoliceWalk9mm, sprPoliceWalkStick, sprPoliceWalkStick,
                  sprFatPoliceWalk, sprDogWalk},
        .guns = {{"9mm", sprPoliceWalk9mm}, {"Shotgun", sprPoliceWalkShotgun}},
        .melee = {{"Baton", sprPoliceWalkStick}},
        .idleLabels = {"Talk"},
        .idleSprites = {"sprPoliceTalk"},
        .idles = 0,
        .legs = sprPoliceLegs,
    },
    {
        .kinds = {kindOf<objSoldierStatic>, kindOf<objSoldierPatrol>, kindOf<objSoldierRandom>,
                  kindOf<objSoldierMeleeRandom>, kindOf<objSoldierMeleeRandom>, kindOf<objSoldierFatGun>,
                  kindOf<objDogPatrol>},
        .start = {sprSoldierWalkKalashnikov, sprSoldierWalkKalashnikov, sprSoldierWalkKalashnikov,
                  sprSoldierWalkMachete, sprSoldierWalkMachete, sprFatSoldierWalkGun, sprDogWalk},
        .guns = {{"Kalashnikov", sprSoldierWalkKalashnikov}},
        .melee = {{"Machete", sprSoldierWalkMachete}},
        .idleLabels = {"Poncho", "Smoke"},
        .idleSprites = {"sprSoldierIdleRain", "sprSoldierIdlePonchoSmoke"},
        .idles = 0,
        .legs = sprSoldierLegs,
    },
    {
        .kinds = {kindOf<objGuardStatic>, kindOf<objGuardPatrol>, kindOf<objGuardRandom>, kindOf<objGuardMeleePatrol>,
                  kindOf<objGuardMeleeRandom>, kindOf<objFatPolice>, kindOf<objDogPatrol>},
        .start = {sprGuardWalkMagnum, sprGuardWalkShotgun, sprGuardWalkShotgun, sprGuardWalkStick, sprGuardWalkStick,
                  sprFatPoliceWalk, sprDogWalk},
        .guns = {{"Magnum", sprGuardWalkMagnum}, {"Shotgun", sprGuardWalkShotgun}},
        .melee = {{"Baton", sprGuardWalkStick}},
        .idleLabels = {"TALK"},
        .idleSprites = {"sprPoliceTalk"},
        .idles = -1,
        .legs = sprGuardLegs,
    },
}};

namespace {

// One row per character number, with a flag at each group's index. The row for character 4 has its
// flags at 2 and 5, so that level may hold COLOMBIAN and GUARD enemies and no others.
struct Availability {
    int character;
    std::array<bool, groupCount> groups;
};
// Who meets whom, by the story the character comes from.
constexpr Availability availability[] = {
    {0, {false, true, false, false, false, false}}, {1, {false, true, false, false, false, false}},
    {2, {true, true, false, false, false, false}},  {3, {false, false, false, false, true, false}},
    {4, {false, false, true, false, false, true}},  {5, {true, false, false, false, false, false}},
    {6, {true, false, false, false, false, false}}, {7, {false, false, false, true, false, false}},
    {8, {false, true, false, false, false, false}},
};

/// The weapon choice's own lists: another order for some groups, and "Double Barrel" with a blank.
const std::array<std::array<std::vector<Weapon>, 2>, groupCount> weaponLists = {{
    {{{{"M16", sprEMafiaWalkM16},
       {"Shotgun", sprEMafiaWalkShotgun},
       {"Double Barrel", sprEMafiaWalkDoubleBarrel},
       {"Kalashnikov", sprEMafiaWalkKalashnikov},
       {"Silencer", sprEMafiaWalkSilencer}},
      {{"Bat", sprEMafiaWalkBat},
       {"Club", sprEMafiaWalkClub},
       {"Knife", sprEMafiaWalkKnife},
       {"Pipe", sprEMafiaWalkPipe}}}},
    {{{{"Uzi", sprEGangWalkUzi}, {"Shotgun", sprEGangWalkShotgun}, {"9mm", sprEGangWalk9mm}},
      {{"Bat", sprEGangWalkBat},
       {"Chain", sprEGangWalkChain},
       {"Knife", sprEGangWalkKnife},
       {"Pipe", sprEGangWalkPipe}}}},
    {{{{"Famae", sprColombianWalkFamae},
       {"Mendoza", sprColombianWalkMendoza},
       {"Shotgun", sprColombianWalkShotgun},
       {"Silencer", sprColombianWalkSilencer}},
      {{"Knife", sprColombianWalkKnife}, {"Machete", sprColombianWalkMachete}, {"Pipe", sprColombianWalkPipe}}}},
    {{{{"Shotgun", sprPoliceWalkShotgun}, {"9mm", sprPoliceWalk9mm}}, {{"Baton", sprPoliceWalkStick}}}},
    {{{{"Kalashnikov", sprSoldierWalkKalashnikov}}, {{"Machete", sprSoldierWalkMachete}}}},
    {{{{"Shotgun", sprGuardWalkShotgun}, {"Magnum", sprGuardWalkMagnum}}, {{"Baton", sprGuardWalkStick}}}},
}};

// The sprite a marker wears is the only record of its weapon that is looked at here. Fat and dog
// sprites stand in neither weapon list of a group, so markers wearing them never match.
bool carriesOneOf(const Instance& marker, const std::vector<Weapon>& weapons) {
    return std::ranges::any_of(weapons,
                               [&](const Weapon& weapon) { return marker.sprite_index.get() == weapon.sprite; });
}

} // namespace

} // namespace editor

// Looks the character up in the availability table and hands back a copy of its flags, leaving
// global.available alone. Character 2 gives MAFIA and GANG.
std::array<bool, editor::groupCount> scrEnemiesAvailable(int character) {
    const editor::Availability* row = findRow(editor::availability, &editor::Availability::character, character);
    // A character without a row gets a value-initialised array, which is six times false: no group
    // at all.
    return row ? row->groups : std::array<bool, editor::groupCount>{};
}

// Returns a copy, so a caller may reorder or trim its list without touching the table. Group 3
// with kind 1 gives the single entry Baton.
std::vector<editor::Weapon> scrEditorInitWeapons(int group, int kind) {
    // Both indexes are checked first because operator[] of std::array does not check them. Group 6
    // or kind 2 would read past the table.
    if (group < 0 || group > editor::lastGroup || (kind != 0 && kind != 1))
        return {};
    return editor::weaponLists[group][kind];
}

// The order of the steps matters: the cells are filled before current() reads one, and the filter
// is set before the correction reads it.
void scrEditorInitEnemies(EnemyPalette& palette) {
    for (int group = 0; group < editor::groupCount; ++group)
        palette.enemy[group] = editor::groups[group].start;
    // All flags are cleared before the gang's is set, so nothing is left over from a character
    // chosen earlier.
    global.available = {};
    global.available[1] = true;
    palette.enemyindex = 0;
    palette.currentenemy = 0;
    palette.currentetype = 0;
    // The palette stands on group 0, which the filter has just closed. One step forward brings it
    // to group 1, which is open, and the walk ends there.
    scrEditorCorrectEnemyType(palette, 1);
    // This is a copy of the cell, so it has to be taken after the correction. Taken earlier it
    // would be the mafia's M16 sprite while the palette already stood on the gang.
    palette.enemysprite = palette.current();
}

// Replaces the whole filter. A character without a row closes every group, and the palette's
// current group stays as it was until it is corrected.
void scrEditorEnemiesAvailable(int character) {
    global.available = scrEnemiesAvailable(character);
}

// Does nothing when the current group is already open. The group must be from 0 to 5 on entry,
// since it indexes the flags unchecked; the steps keep it in that range.
void scrEditorCorrectEnemyType(EnemyPalette& palette, int direction) {
    const int start = palette.currentetype;
    // Going back adds 5 and takes the remainder by 6, which is one step down without a negative
    // number: 0 becomes 5, and 5 becomes 10 % 6 = 4. The count of steps ends the loop when no flag
    // is set.
    for (int steps = 0; steps < editor::groupCount && !global.available[palette.currentetype]; ++steps)
        palette.currentetype = (palette.currentetype + (direction == 1 ? 1 : editor::lastGroup)) % editor::groupCount;
    if (!global.available[palette.currentetype])
        palette.currentetype = start;
}

namespace {

// Goes by the weapon sprite and not by the marker's behaviour. It reads the lists in groups, not
// weaponLists, so a weapon added to the settings' list alone would leave its markers standing when
// the group is removed.
void removeGroup(int group) {
    const editor::EnemyGroup& row = editor::groups[group];
    for (Instance& marker : all(kindOf<objEditorEnemy>))
        if (editor::carriesOneOf(marker, row.guns) || editor::carriesOneOf(marker, row.melee))
            marker.destroy();
}

} // namespace

// The number passed by this function and the five after it is the group's index in groups, 0 to 5
// in the order of groupNames.
void scrEditorRemoveMafia() {
    removeGroup(0);
}
void scrEditorRemoveGang() {
    removeGroup(1);
}
void scrEditorRemoveColombians() {
    removeGroup(2);
}
void scrEditorRemovePolice() {
    removeGroup(3);
}
void scrEditorRemoveSoldiers() {
    removeGroup(4);
}
void scrEditorRemoveGuards() {
    removeGroup(5);
}

// Works from the filter as it stands, so the filter must be rewritten for the new character first.
void scrEditorRemoveUnavailableEnemies() {
    // A removal's place in this table is its group's index. After the filter is set for character
    // 3 only flag 4 is true, so every removal runs except the soldiers'.
    constexpr void (*removals[])() = {scrEditorRemoveMafia,  scrEditorRemoveGang,     scrEditorRemoveColombians,
                                      scrEditorRemovePolice, scrEditorRemoveSoldiers, scrEditorRemoveGuards};
    for (int group = 0; group < editor::groupCount; ++group)
        if (!global.available[group])
            removals[group]();
}

} // namespace palmora
