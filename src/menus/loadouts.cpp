/*
 * Gives the player one of five guns and lets him swap them at a trestle. Each step the trestle
 * works out which row the living player stands at, a key press takes that row's gun through
 * issueLoadout, and drawing leaves out the row he holds. Nothing is on offer until openWeaponTable
 * has switched the trestle on. The row numbers index the issues array throughout, so its order is
 * also the order of the guns on the table.
 */
#include "menus/loadouts.hpp"

#include "assets/choices.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "enemies/weapons.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"

namespace palmora {
namespace {

struct Issue {
    Sprite onTable;
    Sprite walk;
    int spareRounds;
};

// clang-format off
constexpr Issue issues[loadoutCount] = {
    {sprM16,          sprZazedWalkMachinegun,   20},
    {sprShotgun,      sprZazedWalkShotgun,      10},
    {sprHeavy,        sprZazedWalkHeavy,        0},
    {sprSniperRifle,  sprZazedWalkSniper,       10},
    {sprFlameThrower, sprZazedWalkFlameThrower, 0},
};
// clang-format on

} // namespace

// The row is not checked, so it must lie between 0 and loadoutCount - 1. The spare rounds are set
// even when nobody is alive to hold the gun.
void issueLoadout(int row) {
    global.magammo = issues[row].spareRounds;
    if (objPlayer* soldier = livingPlayer()) {
        soldier->sprite_index = issues[row].walk;
        scrGetAmmo(*soldier);
    }
}

/// The camp's trestle of guns. After the briefing the soldier takes one from its right-hand side.
struct objWeaponTable : Kind<objWeaponTable, objFurniture> {
    static constexpr Traits traits{.sprite = sprWeaponTable, .depth = 2, .solid = true};
    static constexpr int none = -1;
    static constexpr double halfLength = 34;
    static constexpr double rowPitch = 16;

    bool on = false;
    int current = none; ///< The row that he stands at.
    int taken = none;   ///< The row whose gun he holds.
    double dir = 0;
    FIELDS(on, current, taken, dir)

    bool offersWeapon() const { return current != none && current != taken; }

    void create() override {
        image_index = randomIndex(frameCount(sprite_index));
        image_speed = 0;
        global.magammo = 0;
    }

    void step() override {
        // Cleared first, so that a soldier who has walked off or died leaves no offer standing.
        current = none;
        const objPlayer* soldier = livingPlayer();
        if (!on || !soldier)
            return;
        const Point offset = soldier->position() - position();
        // Guns lie 16 units apart from 34 above the centre, and the nearest one counts: an offset
        // of 0 gives 34 / 16 = 2.125, so row 2, and one just under 34 gives 4.25, so row 4.
        if (offset.x > 0 && offset.x < 40 && abs(offset.y) < halfLength)
            current = std::min(roundToInt((offset.y + halfLength) / rowPitch), loadoutCount - 1);
    }

    void keyPressed(Key key) override {
        if (!isOneOf(key, Key::MouseRight, Key::X) || !offersWeapon())
            return;
        // From here offersWeapon is false for this row, so a second press does nothing until he
        // steps to another one. The gun he held before shows on the table again, since drawing
        // skips only the taken row.
        taken = current;
        issueLoadout(taken);
        global.loadout = issues[taken].walk;
        sound_play(sndPickUpWeapon);
        consumePress();
    }

    void draw() override {
        const auto placeOf = [this](int row) { return position() + Point{0, rowPitch * row - halfLength}; };
        drawSpriteWithShadow(sprite_index, image_index, position());
        if (offersWeapon()) {
            const Blending glow(Blend::Add);
            drawCircle(placeOf(current), 16, colours::darkGrey, colours::black);
        }
        for (int row = 0; row < loadoutCount; ++row)
            if (row != taken)
                drawSpriteWithShadow(issues[row].onTable, 0, placeOf(row) + Point{0, row == current ? dcos(dir) : 0});
        dir += 4;
    }
};

bool isWeaponOnOffer() {
    const objWeaponTable* table = first<objWeaponTable>();
    return table && table->offersWeapon();
}

void openWeaponTable() {
    for (objWeaponTable& table : all<objWeaponTable>())
        table.on = true;
}

REGISTER_KINDS(objWeaponTable);

} // namespace palmora
