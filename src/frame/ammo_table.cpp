/*
 * Fills the global ammunition values from what the player, and then the partner, holds. showGunOf
 * finds the holder's sprite in a table of guns and copies the row's capacity and symbol along with
 * the holder's own rounds. scrGetAmmoDraw sets defaults, applies the player's gun, adjusts the
 * result for certain sprites and lets the partner come last, so the order of these steps matters.
 */
#include "assets/figures.hpp"
#include "frame/globals.hpp"
#include "frame/hud.hpp"
#include "player/partner.hpp"
#include "player/player.hpp"

namespace palmora {
namespace {

// Equals the capacity in the playerGuns row that lists the same sprites, so loaded and spare
// rounds are counted in one unit. Change both together.
constexpr int roundsInPairOfGuns = 64;

// A capacity belongs to a set of sprites, not to a weapon: sprZebraWalkKalashnikov has 24 and
// sprRatWalkKalashnikov 30. A player sprite that is in no row leaves the count at -1.
struct HeldGun {
    int capacity;
    int symbol;
    // The list owns nothing and refers to an array that lives as long as the constant table it is
    // written in. A HeldGun that copies a shorter-lived list would be left dangling.
    std::initializer_list<Sprite> sprites;
};

// clang-format off
constexpr HeldGun playerGuns[] = {
    {15, AmmoSymbol::Bullets, {sprZebraWalk9mm, sprZebraAttack9mm, sprBearWalk9mm, sprBearAttack9mm, sprHenchmanWalk9mm,
        sprHenchmanAttack9mm, sprCopWalk9mm, sprCopAttack9mm, sprPigWalk9mm, sprPigAttack9mm, sprWriter2Walk9mm,
        sprWriter2Attack9mm}},
    {30, AmmoSymbol::Bullets, {sprZebraWalkUzi, sprZebraAttackUzi, sprBearWalkUzi, sprBearAttackUzi, sprSonWalkUzi,
        sprSonAttackUzi, sprHenchmanWalkUzi, sprHenchmanAttackUzi, sprCopWalkUzi, sprCopAttackUzi, sprRatWalkUzi,
        sprRatAttackUzi, sprRatWalkSilencedUzi, sprRatAttackSilencedUzi, sprWriter2WalkUzi, sprWriter2AttackUzi,
        sprCobraWalkUzi, sprCobraAttackUzi, sprCobraWalkMP5, sprCobraAttackMP5}},
    {30, AmmoSymbol::Bullets, {sprRatWalkKalashnikov, sprRatAttackKalashnikov, sprWriter2WalkKalashnikov,
        sprWriter2AttackKalashnikov, sprCobraWalkKalashnikov, sprCobraAttackKalashnikov}},
    {24, AmmoSymbol::Bullets, {sprZebraWalkKalashnikov, sprZebraAttackKalashnikov, sprBearWalkKalashnikov,
        sprBearAttackKalashnikov, sprSonWalkKalashnikov, sprSonAttackKalashnikov}},
    {20, AmmoSymbol::Bullets, {sprZebraWalkM16, sprZebraAttackM16, sprBearWalkM16, sprBearAttackM16, sprRatWalkM16,
        sprRatAttackM16, sprWriter2WalkM16, sprWriter2AttackM16, sprCobraWalkM16, sprCobraAttackM16}},
    {12, AmmoSymbol::Bullets, {sprZebraWalkSilencer, sprZebraAttackSilencer, sprBearWalkSilencer, sprBearAttackSilencer,
        sprSonWalkSilencer, sprSonAttackSilencer, sprHenchmanWalkSilencer, sprHenchmanAttackSilencer,
        sprRatWalkSilencer, sprRatAttackSilencer, sprWriter2WalkSilencer, sprWriter2AttackSilencer,
        sprCobraWalkSilencer, sprCobraAttackSilencer, sprCopWalkSilencer}},
    {6, AmmoSymbol::Shells, {sprZebraWalkShotgun, sprZebraAttackShotgun, sprBearWalkShotgun, sprBearAttackShotgun,
        sprSonWalkShotgun, sprSonAttackShotgun, sprSonWalkShotgunLSD, sprSonAttackShotgunLSD, sprHenchmanWalkShotgun,
        sprHenchmanAttackShotgun, sprCopWalkShotgun, sprCopAttackShotgun, sprCopTurnShotgun, sprZazedWalkShotgun,
        sprZazedAttackShotgun, sprPigWalkShotgun, sprRatWalkShotgun, sprWriter2WalkShotgun, sprCobraWalkShotgun}},
    {6, AmmoSymbol::Bullets, {sprPigAttackShotgun, sprRatAttackShotgun, sprWriter2AttackShotgun,
        sprCobraAttackShotgun}},
    {6, AmmoSymbol::Bullets, {sprSonWalkMagnum, sprSonAttackMagnum, sprSonWalkMagnumLSD, sprSonAttackMagnumLSD,
        sprWriterWalkMagnum}},
    {2, AmmoSymbol::Shells, {sprZebraWalkDoubleBarrel, sprZebraAttackDoubleBarrel1, sprZebraAttackDoubleBarrel2,
        sprBearWalkDoubleBarrel, sprBearAttackDoubleBarrel1, sprBearAttackDoubleBarrel2}},
    {2, AmmoSymbol::Bullets, {sprPigWalkDoubleBarrel, sprPigAttackDoubleBarrel1, sprPigAttackDoubleBarrel2,
        sprRatWalkDoubleBarrel, sprRatAttackDoubleBarrel1, sprRatAttackDoubleBarrel2, sprWriter2WalkDoubleBarrel,
        sprWriter2AttackDoubleBarrel1, sprWriter2AttackDoubleBarrel2, sprCobraWalkDoubleBarrel,
        sprCobraAttackDoubleBarrel1, sprCobraAttackDoubleBarrel2}},
    {20, AmmoSymbol::Bullets, {sprSonWalkFamae, sprCopWalkFamae, sprCopAttackFamae}},
    {5, AmmoSymbol::Bullets, {sprSonAttackFamae}},
    {32, AmmoSymbol::Bullets, {sprSonWalkMendoza, sprSonAttackMendoza, sprCopWalkMendoza, sprCopAttackMendoza}},
    {64, AmmoSymbol::Bullets, {sprBearWalkSpecial, sprBearReloadWeapons, sprBearTurnSpecial, sprSonWalkSpecial,
        sprSonTurnSpecial, sprSonReloadSpecial}},
    {20, AmmoSymbol::Belt, {sprZazedWalkMachinegun, sprZazedAttackMachinegun}},
    {40, AmmoSymbol::Belt, {sprZazedWalkHeavy, sprZazedAttackHeavy}},
    {10, AmmoSymbol::Belt, {sprZazedWalkSniper, sprZazedAttackSniper}},
    {100, AmmoSymbol::Fuel, {sprZazedWalkFlameThrower}},
    {100, AmmoSymbol::Fuel, {sprZazedAttackFlameThrower}},
};

constexpr HeldGun partnerGuns[] = {
    {15, AmmoSymbol::Bullets, {sprSwanWalk9mm, sprSwanAttack9mm}},
    {30, AmmoSymbol::Bullets, {sprSwanWalkUzi, sprSwanAttackUzi}},
    {6, AmmoSymbol::Shells, {sprSwanWalkShotgun, sprSwanAttackShotgun}},
    {20, AmmoSymbol::Bullets, {sprSwanWalkM16, sprSwanAttackM16}},
    {24, AmmoSymbol::Bullets, {sprSwanWalkKalashnikov, sprSwanAttackKalashnikov}},
    {12, AmmoSymbol::Bullets, {sprSwanWalkSilencer, sprSwanAttackSilencer}},
    {2, AmmoSymbol::Shells, {sprSwanWalkDoubleBarrel, sprSwanAttackDoubleBarrel1, sprSwanAttackDoubleBarrel2}},
};
// clang-format on

void showGunOf(const Actor& holder, std::span<const HeldGun> guns) {
    // The first row with the sprite wins. Without a match the globals stay as they were, and
    // scrGetAmmoDraw relies on this for both its defaults and the partner.
    for (const HeldGun& gun : guns) {
        if (contains(gun.sprites, holder.sprite_index.get())) {
            global.maxammo = gun.capacity;
            global.ammotype = gun.symbol;
            // Copied without a clamp, so it can exceed maxammo.
            global.ammo = holder.ammo;
            return;
        }
    }
}

} // namespace

void scrGetAmmoDraw() {
    const objPlayer* player = first<objPlayer>();
    if (!player)
        return;
    // Stays at -1 if the player's sprite shows no listed gun, which sets that case apart from an
    // empty gun at 0. The capacity and magammo are not reset here and keep their former values.
    global.ammo = -1;
    global.ammotype = AmmoSymbol::Bullets;
    showGunOf(*player, playerGuns);

    const Sprite held = player->sprite_index;
    // While this sprite shows, a tenth of the holder's rounds is reported, so 1000 becomes 100
    // against the capacity of 100. The walk sprite reports them undivided. This has to follow
    // showGunOf, which writes the full number.
    if (held == sprZazedAttackFlameThrower)
        global.ammo /= 10;
    // Spare rounds, so 2 mags give 128. Other sprites leave magammo untouched.
    if (isOneOf(held, sprBearWalkSpecial, sprBearReloadWeapons, sprBearTurnSpecial))
        global.magammo = player->mags * roundsInPairOfGuns;

    // Runs last, so a partner with a listed gun replaces the player's capacity, symbol and rounds.
    // If his sprite is in no row, the player's values stand.
    if (const objPlayerSwanGun* partner = first<objPlayerSwanGun>())
        showGunOf(*partner, partnerGuns);
}

} // namespace palmora
