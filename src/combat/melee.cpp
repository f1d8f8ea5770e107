/*
 * Classifies melee swings by the sprite being shown: constant lists group the sprites by harm, and
 * one table ties each list to its Melee value. A single lookup in that table serves the public
 * functions, so to this code a swing lasts just as long as its sprite is shown. One function takes
 * a sprite from the caller, while the other two read the player's current one. Reach and harm are
 * separate answers, and neither implies the other.
 */
#include "combat/melee.hpp"

#include "assets/figures.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

// clang-format off
constexpr Sprite bluntSwings[] = {
    sprPigAttackHammer, sprPigAttackBat, sprPigAttackStick,
    sprTigerAttackPunch1, sprTigerAttackPunch2,
    sprZebraAttackClub, sprZebraAttackBat, sprZebraAttackChain, sprZebraAttackPipe,
    sprBearAttackClub, sprBearAttackBat, sprBearAttackChain, sprBearAttackPipe,
    sprCobraAttackClub, sprCobraAttackBat,
    sprCopAttackPipe, sprCopAttackBat, sprCopAttackChain, sprCopAttackStick,
    sprHenchmanAttackBat, sprHenchmanAttackChain, sprHenchmanAttackPipe,
    sprSonAttackClub, sprSonAttackPipe, sprSonAttackStick,
    sprRatAttackClub, sprRatAttackBat,
    sprWriter2AttackBat, sprWriter2AttackPipe, sprWriter2AttackClub, sprWriter2AttackChain,
};
constexpr Sprite cuttingSwings[] = {
    sprZebraAttackKnife, sprBearAttackKnife, sprHenchmanAttackKnife, sprCobraAttackKnife, sprCopAttackKnife,
    sprSonAttackKnife, sprRatAttackKnife, sprWriter2AttackKnife, sprCobraAttackBottleBroken, sprSonAttackAxeLSD,
    sprZazedAttackKnife, sprZazedAttackKnifeFlameThrower, sprZazedAttackKnifeSniper, sprZazedAttackKnifeMachinegun,
    sprZazedAttackKnifeHeavy, sprZazedAttackKnifeShotgun,
};
constexpr Sprite severingSwings[] = {
    sprSwanAttackChainsaw, sprSonAttackMachette, sprCopAttackMachette, sprSonAttackSword,
};
constexpr Sprite knockDownSwings[] = {
    sprZebraAttackPunch, sprBearAttackPunch, sprCopAttackPunch, sprCobraAttackPunch, sprHenchmanAttackPunch,
    sprRatAttackPunch, sprWriterAttackPunch, sprWriter2AttackPunch, sprSonAttackPunch, sprCobraAttackBottle,
};
constexpr Sprite electricSwings[] = {
    sprPigAttackTaser,
};
constexpr Sprite hurtingSwings[] = {
    sprWriterAttackBat, sprWriterAttackPipe, sprWriterAttackClub, sprWriterAttackChain,
};

/// The enemies' swings, and the butcher's punch, which has rules of its own.
constexpr Sprite otherSwings[] = {
    sprPigAttackPunch,
    sprEGangAttackBat, sprEGangAttackPipe, sprEGangAttackKnife, sprEGangAttackChain, sprEGangFatAttack,
    sprEMafiaAttackBat, sprEMafiaAttackPipe, sprEMafiaAttackKnife, sprEMafiaAttackClub, sprEMafiaAttackClubLSD,
    sprEMafiaFatAttack, sprFatMafiaLSDAttack,
    sprColombianAttackMachette, sprColombianAttackPipe, sprColombianAttackKnife, sprColombianDodgerAttack,
    sprSoldierAttackMachete, sprFatSoldierAttackKnife,
    sprPoliceAttackStick, sprFatPoliceAttack, sprGuardAttackStick,
};
// clang-format on

struct Swings {
    // None marks a swing that is recognised but has no ordinary harm, which differs from a sprite
    // with no row.
    Melee harm;
    std::span<const Sprite> sprites;
};
constexpr Swings swings[] = {
    {Melee::Blunt, bluntSwings},         {Melee::Cut, cuttingSwings},       {Melee::Sever, severingSwings},
    {Melee::KnockDown, knockDownSwings}, {Melee::Electric, electricSwings}, {Melee::Hurt, hurtingSwings},
    {Melee::None, otherSwings},
};

constexpr double swingReach = 12;

// The first row that lists the sprite wins, so a sprite put in two lists would get the harm of the
// earlier one. The result points into the constant table, and is null for a sprite that is no
// swing.
const Swings* findSwing(Sprite sprite) {
    for (const Swings& row : swings)
        if (contains(row.sprites, sprite))
            return &row;
    return nullptr;
}

} // namespace

bool scrIsAttacking(Sprite sprite) {
    return findSwing(sprite) != nullptr;
}

Melee scrGetMelee() {
    const objPlayer* player = first<objPlayer>();
    if (!player)
        return Melee::None;
    // This must come before the lookup, because knockDownSwings also lists the sprite: with Fists
    // the punch is Blunt, and with another style it falls through to KnockDown.
    if (player->sprite_index.get() == sprSonAttackPunch && player->style == SonStyle::Fists)
        return Melee::Blunt;
    const Swings* row = findSwing(player->sprite_index);
    // None has two sources here, a missing row and the otherSwings row. For sprPigAttackPunch the
    // result is None although scrIsAttacking is true.
    return row ? row->harm : Melee::None;
}

bool swingReaches(const Instance& target) {
    const objPlayer* player = livingPlayer();
    // The null test goes first because the rest reads the player. Harm is not asked, so a swing
    // whose harm is None can still reach.
    return player && player->overlaps(target, player->position() + polar(swingReach, player->dir)) &&
           scrIsAttacking(player->sprite_index);
}

} // namespace palmora
