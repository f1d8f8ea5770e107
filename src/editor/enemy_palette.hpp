#pragma once

#include "catalog/catalog.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace palmora {

// The editor's enemies: six groups by seven behaviours. A cell names the kind that the level will hold and the walk
// sprite it starts with, which is the weapon it carries. Which groups may be placed depends on who plays the level.

namespace editor {

inline constexpr int groupCount = 6;
inline constexpr int behaviourCount = 7;
inline constexpr int lastGroup = groupCount - 1;
/// Behaviours 0 to 2 carry guns, 3 and 4 melee weapons, 5 is the fat one and 6 the dog.
inline constexpr int lastGunBehaviour = 2;
inline constexpr int lastMeleeBehaviour = 4;

struct Behaviour {
    std::string_view label;
    std::string_view description;
};
extern const std::array<Behaviour, behaviourCount> behaviours;
extern const std::array<std::string_view, groupCount> groupNames;

struct Weapon {
    std::string_view label;
    Sprite sprite;
};

/// One group's kinds, starting sprites, weapons and legs.
struct EnemyGroup {
    std::array<KindId, behaviourCount> kinds;
    std::array<Sprite, behaviourCount> start;
    std::vector<Weapon> guns;
    std::vector<Weapon> melee;
    /// Held with the palette; nothing places them.
    std::vector<std::string_view> idleLabels;
    std::vector<std::string_view> idleSprites;
    int idles = 0;
    Sprite legs;
};
extern const std::array<EnemyGroup, groupCount> groups;

} // namespace editor

/// The groups a level played by that character may meet; none for a number outside 0 to 8. The settings window
/// keeps its own copy until its choice is confirmed.
std::array<bool, editor::groupCount> scrEnemiesAvailable(int character);

/// The weapon list of the settings' weapon choice, by group and kind (0 guns, 1 melee); empty outside them.
std::vector<editor::Weapon> scrEditorInitWeapons(int group, int kind);

/// The palette's current choice, and what each cell places next.
struct EnemyPalette {
    std::array<std::array<Sprite, editor::behaviourCount>, editor::groupCount> enemy{};
    int currentetype = 0; ///< The group.
    int currentenemy = 0; ///< The behaviour.
    int enemyindex = 0;
    Sprite enemysprite;
    RECORD_FIELDS(enemy, currentetype, currentenemy, enemyindex, enemysprite)

    Sprite current() const { return enemy[currentetype][currentenemy]; }
    KindId currentKind() const { return editor::groups[currentetype].kinds[currentenemy]; }
};

/// Fills the palette and sets its start: only the gang, static, with an Uzi. Also sets the editor's filter.
void scrEditorInitEnemies(EnemyPalette& palette);
/// Rewrites the editor's filter, global.available, for the character.
void scrEditorEnemiesAvailable(int character);
/// Moves the current group to an available one, forward (1) or backward (any other value); at most six steps, and
/// back where it started when none is.
void scrEditorCorrectEnemyType(EnemyPalette& palette, int direction);
/// Removes the placed enemies of every group that is not available. Fat enemies and dogs stay.
void scrEditorRemoveUnavailableEnemies();
/// Each removes the placed enemies that carry one of its group's guns or melee weapons.
void scrEditorRemoveMafia();
void scrEditorRemoveGang();
void scrEditorRemoveColombians();
void scrEditorRemovePolice();
void scrEditorRemoveSoldiers();
void scrEditorRemoveGuards();

} // namespace palmora
