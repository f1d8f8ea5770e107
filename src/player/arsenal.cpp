/*
 * Says how each playable figure looks and fights with each item in hand. Constant tables pair an
 * item with a walk sprite and, where he can attack, an attack sprite and a swing or a gun;
 * arsenals ties each table to a kind of actor. holdFor goes from an actor and an item to a row,
 * holdShownBy from a sprite back to a row, and emptyHanded to the sprite for bare hands. Searches
 * through the rows take the first that fits, so their order carries meaning. The rows returned are
 * constants and stay valid for the whole run.
 */
#include "player/arsenal.hpp"

#include "assets/combat.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

// clang-format off

// ---- Swings. What a row leaves out is as Swing has it. ----

constexpr Swing punch        {.reload = 25};
// C++ wants the named fields in the order in which Swing declares them. The tiger's fists have a
// reload of 20 against punch's 25, and switch flips off.
constexpr Swing tigerPunch   {.reload = 20, .flips = false};
// Has the lowest reload of the swings, 16. Seven tables use it as it is, and cobra takes its
// oneSided form, so a change here reaches all of those knives.
constexpr Swing stab         {.reload = 16, .frameSpeed = 0.6};
// Serves the soldier's plain knife and also the five rows that show him with a knife and a gun
// together, so a change here touches six rows.
constexpr Swing soldierStab  {.reload = 22, .frameSpeed = 0.5, .flips = false};
// Holds the same values as punch but is a constant of its own, so either can be tuned alone. It
// serves pipes, clubs and a few other items; the son's club is an exception and takes heavySwing.
constexpr Swing quickSwing   {.reload = 25};
// Not for bats alone: the butcher's bare hands, the son's machete and both writers' chains use it
// too, and change with it.
constexpr Swing fullSwing    {.reload = 30};
// Has the highest reload of the swings, 32. It goes with the chains of zebra, bear, cop and
// henchman, and with the son's club, stick and sword.
constexpr Swing heavySwing   {.reload = 32};
// Differs from fullSwing only in firstFrame, which is 3 here and 4 in butcherBat. Only the
// butcher's table uses these two.
constexpr Swing butcherSwing {.reload = 30, .firstFrame = 3};
constexpr Swing butcherBat   {.reload = 30, .firstFrame = 4};
constexpr Swing bottle       {.reload = 22, .flips = false};
// Belongs to a cobra row whose item is nothing, so it is found by sprite and not by item.
constexpr Swing brokenBottle {.reload = 18, .flips = false};
// The one swing that names a sound instead of leaving it as Swing has it.
constexpr Swing chainsaw     {.reload = 20, .sound = sndChainsawAttack};

// ---- Guns. What a row leaves out is as Firearm has it. ----

constexpr Firearm shotgun           {.sound = sndShotgun,     .reload = 30, .shell = sprShotgunShell, .pellets = 8};
// The same as shotgun but for a frameSpeed of 0.3. cobra, rat and lethalWriter use it in place of
// shotgun.
constexpr Firearm slowShotgun       {.sound = sndShotgun,     .reload = 30, .shell = sprShotgunShell, .pellets = 8,
                                     .frameSpeed = 0.3};
// Against shotgun it has 12 pellets for 8 and a reload of 12 for 30, sets shake to 8, and names no
// shell. The rows that use it give a second attack sprite as well.
constexpr Firearm doubleBarrel      {.sound = sndShotgun,     .reload = 12, .pellets = 12, .shake = 8};
constexpr Firearm pistol            {.sound = snd9mm,         .reload = 14, .shell = sprUziShell};
// Has a reload of 12 against pistol's 14 and turns alerts off, which leaves it equal to silencer
// in all but the sound.
constexpr Firearm writerPistol      {.sound = snd9mm,         .reload = 12, .shell = sprUziShell, .alerts = false};
constexpr Firearm silencer          {.sound = sndSilencer,    .reload = 12, .shell = sprUziShell, .alerts = false};
// For the henchman and the son: silencer with a reload of 14 instead of 12.
constexpr Firearm slowSilencer      {.sound = sndSilencer,    .reload = 14, .shell = sprUziShell, .alerts = false};
// Three of the lethal writer's guns set rightOfAim to 7: this one, writerM16 and
// writerKalashnikov. His pistol, uzi and shotguns leave it as Firearm has it.
constexpr Firearm writerSilencer    {.sound = sndSilencer,    .reload = 12, .shell = sprUziShell, .alerts = false,
                                     .rightOfAim = 7};
// The only gun that turns flashes off, and used by the son alone. The magnum rows of both writers
// name no gun at all.
constexpr Firearm magnum            {.sound = sndMagnum,      .reload = 14, .flashes = false};
constexpr Firearm uzi               {.sound = sndUzi,         .reload = 3,  .shell = sprUziShell};
// Three of the son's guns set spread to 3: this one, sonMendoza and sonKalashnikov. His famae is
// the constant that the cop uses too, so tuning it changes both.
constexpr Firearm sonUzi            {.sound = sndUzi,         .reload = 3,  .shell = sprUziShell, .spread = 3,
                                     .shake = 3};
// Has the sound and shell of mp5, but a reload of 5 instead of 3. cobra and rat use it for objUzi.
constexpr Firearm barkingUzi        {.sound = snd9mm,         .reload = 5,  .shell = sprUziShell};
constexpr Firearm writerUzi         {.sound = sndUzi,         .reload = 5,  .shell = sprUziShell};
constexpr Firearm silencedUzi       {.sound = sndSilencer,    .reload = 5,  .shell = sprUziShell};
constexpr Firearm mp5               {.sound = snd9mm,         .reload = 3,  .shell = sprUziShell};
constexpr Firearm famae             {.sound = sndFamae,       .reload = 3,  .shell = sprUziShell};
constexpr Firearm mendoza           {.sound = sndMendoza,     .reload = 5,  .shell = sprUziShell};
constexpr Firearm sonMendoza        {.sound = sndMendoza,     .reload = 5,  .shell = sprUziShell, .spread = 3};
// The sound does not follow from the name: this gun plays sndUzi, while sndM16 goes with the
// soldier's machineGun.
constexpr Firearm m16               {.sound = sndUzi,         .reload = 3,  .shell = sprM16Shell};
constexpr Firearm writerM16         {.sound = sndUzi,         .reload = 3,  .shell = sprM16Shell, .rightOfAim = 7};
constexpr Firearm kalashnikov       {.sound = sndKalashnikov, .reload = 6,  .shell = sprM16Shell};
constexpr Firearm writerKalashnikov {.sound = sndKalashnikov, .reload = 6,  .shell = sprM16Shell, .rightOfAim = 7};
constexpr Firearm sonKalashnikov    {.sound = sndKalashnikov, .reload = 6,  .shell = sprUziShell, .spread = 3};
constexpr Firearm machineGun        {.sound = sndM16,         .reload = 3,  .shell = sprM16Shell, .spread = 4};
// The only gun that sets extraReload. Its slowest and fastest span 15 to 19.
constexpr Firearm heavyMachineGun   {.sound = sndHeavy,       .reload = 4,  .shell = sprM16Shell, .spread = 2,
                                     .slowest = 15, .fastest = 19, .extraReload = 2};
// Nothing is left to vary here: spread is 0, and slowest and fastest are both 32.
constexpr Firearm sniperRifle       {.sound = sndSniper,      .reload = 3,  .shell = sprM16Shell, .spread = 0,
                                     .frameSpeed = 0.35, .slowest = 32, .fastest = 32, .bulletLength = 2};
// Keeps the reload, shell and pellets of shotgun, and adds a frameSpeed and tripFlames.
constexpr Firearm tripShotgun       {.sound = sndLSDShotgun,  .reload = 30, .shell = sprShotgunShell, .pellets = 8,
                                     .frameSpeed = 0.35, .tripFlames = 8};
// The reload is 30 against magnum's 14, and flashes stays as Firearm has it.
constexpr Firearm tripMagnum        {.sound = sndLSDMagnum,   .reload = 30, .shell = sprUziShell, .frameSpeed = 0.35,
                                     .tripFlames = 3};

// ---- Who holds what: item, walk sprite, attack sprite, use. The first row is his empty hands. ----

constexpr KindId nothing{};

// A row may name either form of an item: the one for objButterfly also serves objKnife, and the
// one for objDoubleBarrel also objShotgunWall, because holdFor compares items through plainItem. A
// second row under the other name would never be reached by item.
constexpr Hold zebra[] = {
    {nothing,                 sprZebraWalkUnarmed,      sprZebraAttackPunch,         punch},
    {kindOf<objButterfly>,    sprZebraWalkKnife,        sprZebraAttackKnife,         stab},
    {kindOf<objBat>,          sprZebraWalkBat,          sprZebraAttackBat,           fullSwing},
    {kindOf<objClub>,         sprZebraWalkClub,         sprZebraAttackClub,          quickSwing},
    {kindOf<objPipe>,         sprZebraWalkPipe,         sprZebraAttackPipe,          quickSwing},
    {kindOf<objChain>,        sprZebraWalkChain,        sprZebraAttackChain,         heavySwing},
    {kindOf<obj9mm>,          sprZebraWalk9mm,          sprZebraAttack9mm,           pistol},
    {kindOf<objSilencer>,     sprZebraWalkSilencer,     sprZebraAttackSilencer,      silencer},
    {kindOf<objUzi>,          sprZebraWalkUzi,          sprZebraAttackUzi,           uzi},
    {kindOf<objShotgun>,      sprZebraWalkShotgun,      sprZebraAttackShotgun,       shotgun},
    {kindOf<objDoubleBarrel>, sprZebraWalkDoubleBarrel, sprZebraAttackDoubleBarrel1, doubleBarrel,
     sprZebraAttackDoubleBarrel2},
    {kindOf<objM16>,          sprZebraWalkM16,          sprZebraAttackM16,           m16},
    {kindOf<objKalashnikov>,  sprZebraWalkKalashnikov,  sprZebraAttackKalashnikov,   kalashnikov},
};

// Row for row the same items and uses as zebra; only the sprites differ. A change meant for both
// has to be made in both.
constexpr Hold bear[] = {
    {nothing,                 sprBearWalkUnarmed,      sprBearAttackPunch,         punch},
    {kindOf<objButterfly>,    sprBearWalkKnife,        sprBearAttackKnife,         stab},
    {kindOf<objBat>,          sprBearWalkBat,          sprBearAttackBat,           fullSwing},
    {kindOf<objClub>,         sprBearWalkClub,         sprBearAttackClub,          quickSwing},
    {kindOf<objPipe>,         sprBearWalkPipe,         sprBearAttackPipe,          quickSwing},
    {kindOf<objChain>,        sprBearWalkChain,        sprBearAttackChain,         heavySwing},
    {kindOf<obj9mm>,          sprBearWalk9mm,          sprBearAttack9mm,           pistol},
    {kindOf<objSilencer>,     sprBearWalkSilencer,     sprBearAttackSilencer,      silencer},
    {kindOf<objUzi>,          sprBearWalkUzi,          sprBearAttackUzi,           uzi},
    {kindOf<objShotgun>,      sprBearWalkShotgun,      sprBearAttackShotgun,       shotgun},
    {kindOf<objDoubleBarrel>, sprBearWalkDoubleBarrel, sprBearAttackDoubleBarrel1, doubleBarrel,
     sprBearAttackDoubleBarrel2},
    {kindOf<objM16>,          sprBearWalkM16,          sprBearAttackM16,           m16},
    {kindOf<objKalashnikov>,  sprBearWalkKalashnikov,  sprBearAttackKalashnikov,   kalashnikov},
};

// With this single row, holdFor gives him his fists when the item is nothing, and null for any
// real item.
constexpr Hold tiger[] = {
    {nothing, sprTigerWalkUnarmed, sprTigerAttackPunch1, tigerPunch, sprTigerAttackPunch2},
};

// There is no row for bare hands, so emptyHanded gives an empty Sprite. holdFor turns this figure
// away before it reads the table, so the row is reached through holdShownBy.
constexpr Hold chainsawSwan[] = {
    {kindOf<objChainsaw>, sprSwanWalkChainsaw, sprSwanAttackChainsaw, chainsaw},
};

// The first row gives only a walk sprite, so bare hands have no attack here. Bats, knives and the
// like have no row, and holdFor returns null for them.
constexpr Hold gunPartner[] = {
    {nothing,                 sprSwan2WalkUnarmed},
    {kindOf<obj9mm>,          sprSwanWalk9mm,          sprSwanAttack9mm,           pistol},
    {kindOf<objSilencer>,     sprSwanWalkSilencer,     sprSwanAttackSilencer,      silencer},
    {kindOf<objUzi>,          sprSwanWalkUzi,          sprSwanAttackUzi,           uzi},
    {kindOf<objShotgun>,      sprSwanWalkShotgun,      sprSwanAttackShotgun,       shotgun},
    {kindOf<objDoubleBarrel>, sprSwanWalkDoubleBarrel, sprSwanAttackDoubleBarrel1, doubleBarrel,
     sprSwanAttackDoubleBarrel2},
    {kindOf<objM16>,          sprSwanWalkM16,          sprSwanAttackM16,           m16},
    {kindOf<objKalashnikov>,  sprSwanWalkKalashnikov,  sprSwanAttackKalashnikov,   kalashnikov},
};

// Bare hands use fullSwing here and not punch. oneSided is called on a constant, so it yields a
// variant for its own row and leaves butcherSwing, and with it the stick, as it was.
constexpr Hold butcher[] = {
    {nothing,                 sprPigWalkUnarmed,      sprPigAttackPunch,         fullSwing},
    {kindOf<objBat>,          sprPigWalkBat,          sprPigAttackBat,           butcherBat},
    {kindOf<objStick>,        sprPigWalkStick,        sprPigAttackStick,         butcherSwing},
    {kindOf<objHammer>,       sprPigWalkHammer,       sprPigAttackHammer,        butcherSwing.oneSided()},
    {kindOf<objTaser>,        sprPigWalkTaser,        sprPigAttackTaser,         butcherSwing.oneSided()},
    {kindOf<obj9mm>,          sprPigWalk9mm,          sprPigAttack9mm,           pistol},
    {kindOf<objShotgun>,      sprPigWalkShotgun,      sprPigAttackShotgun,       shotgun},
    {kindOf<objDoubleBarrel>, sprPigWalkDoubleBarrel, sprPigAttackDoubleBarrel1, sprPigAttackDoubleBarrel2},
};

/// He can carry the silenced pistol, but will not fire it.
constexpr Hold cop[] = {
    {nothing,              sprCopWalkUnarmed, sprCopAttackPunch,    punch},
    {kindOf<objButterfly>, sprCopWalkKnife,   sprCopAttackKnife,    stab},
    {kindOf<objBat>,       sprCopWalkBat,     sprCopAttackBat,      fullSwing},
    {kindOf<objPipe>,      sprCopWalkPipe,    sprCopAttackPipe,     quickSwing},
    {kindOf<objChain>,     sprCopWalkChain,   sprCopAttackChain,    heavySwing},
    {kindOf<objStick>,     sprCopWalkStick,   sprCopAttackStick,    quickSwing},
    {kindOf<objMachete>,   sprCopWalkMachete, sprCopAttackMachette, quickSwing},
    {kindOf<obj9mm>,       sprCopWalk9mm,     sprCopAttack9mm,      pistol},
    {kindOf<objUzi>,       sprCopWalkUzi,     sprCopAttackUzi,      uzi},
    {kindOf<objShotgun>,   sprCopWalkShotgun, sprCopAttackShotgun,  shotgun},
    {kindOf<objFamae>,     sprCopWalkFamae,   sprCopAttackFamae,    famae},
    {kindOf<objMendoza>,   sprCopWalkMendoza, sprCopAttackMendoza,  mendoza},
    {kindOf<objSilencer>,  sprCopWalkSilencer},
};

// Two rows have nothing as their item. By item the first is found, his bare hands; the bag is
// reached only by its sprite, through holdShownBy. With the bag row on top, both holdFor and
// emptyHanded would show him carrying it.
constexpr Hold henchman[] = {
    {nothing,              sprHenchmanWalkUnarmed,  sprHenchmanAttackPunch,    punch},
    {kindOf<objButterfly>, sprHenchmanWalkKnife,    sprHenchmanAttackKnife,    stab},
    {kindOf<objBat>,       sprHenchmanWalkBat,      sprHenchmanAttackBat,      fullSwing},
    {kindOf<objPipe>,      sprHenchmanWalkPipe,     sprHenchmanAttackPipe,     quickSwing},
    {kindOf<objChain>,     sprHenchmanWalkChain,    sprHenchmanAttackChain,    heavySwing},
    {kindOf<obj9mm>,       sprHenchmanWalk9mm,      sprHenchmanAttack9mm,      pistol},
    {kindOf<objSilencer>,  sprHenchmanWalkSilencer, sprHenchmanAttackSilencer, slowSilencer},
    {kindOf<objUzi>,       sprHenchmanWalkUzi,      sprHenchmanAttackUzi,      uzi},
    {kindOf<objShotgun>,   sprHenchmanWalkShotgun,  sprHenchmanAttackShotgun,  shotgun},
    {nothing,              sprHenchmanWalkBag},
};

// The broken bottle and the suitcase have nothing as their item, just like bare hands, so only
// holdShownBy finds them. Bare hands must stay the first row for holdFor and emptyHanded to come
// out right.
constexpr Hold cobra[] = {
    {nothing,                 sprCobraWalkUnarmed,      sprCobraAttackPunch,         punch.oneSided()},
    {kindOf<objKnife>,        sprCobraWalkKnife,        sprCobraAttackKnife,         stab.oneSided()},
    {kindOf<objBat>,          sprCobraWalkBat,          sprCobraAttackBat,           fullSwing.oneSided()},
    {kindOf<objClub>,         sprCobraWalkClub,         sprCobraAttackClub,          quickSwing.oneSided()},
    {kindOf<objBottle>,       sprCobraWalkBottle,       sprCobraAttackBottle,        bottle},
    {nothing,                 sprCobraWalkBottleBroken, sprCobraAttackBottleBroken,  brokenBottle},
    {kindOf<objSilencer>,     sprCobraWalkSilencer,     sprCobraAttackSilencer,      silencer},
    {kindOf<objUzi>,          sprCobraWalkUzi,          sprCobraAttackUzi,           barkingUzi},
    {kindOf<objMP5>,          sprCobraWalkMP5,          sprCobraAttackMP5,           mp5},
    {kindOf<objShotgun>,      sprCobraWalkShotgun,      sprCobraAttackShotgun,       slowShotgun},
    {kindOf<objDoubleBarrel>, sprCobraWalkDoubleBarrel, sprCobraAttackDoubleBarrel1, doubleBarrel,
     sprCobraAttackDoubleBarrel2},
    {kindOf<objM16>,          sprCobraWalkM16,          sprCobraAttackM16,           m16},
    {kindOf<objKalashnikov>,  sprCobraWalkKalashnikov,  sprCobraAttackKalashnikov,   kalashnikov},
    {nothing,                 sprCobraWalkSuitcase},
};

// objUzi and objSilencedUzi each need a row, since plainItem does not join them. Pipes and chains
// have none, so holdFor returns null for those.
constexpr Hold rat[] = {
    {nothing,                 sprRatWalkUnarmed,      sprRatAttackPunch,         punch},
    {kindOf<objKnife>,        sprRatWalkKnife,        sprRatAttackKnife,         stab},
    {kindOf<objBat>,          sprRatWalkBat,          sprRatAttackBat,           fullSwing},
    {kindOf<objClub>,         sprRatWalkClub,         sprRatAttackClub,          quickSwing},
    {kindOf<objSilencer>,     sprRatWalkSilencer,     sprRatAttackSilencer,      silencer},
    {kindOf<objUzi>,          sprRatWalkUzi,          sprRatAttackUzi,           barkingUzi},
    {kindOf<objSilencedUzi>,  sprRatWalkSilencedUzi,  sprRatAttackSilencedUzi,   silencedUzi},
    {kindOf<objShotgun>,      sprRatWalkShotgun,      sprRatAttackShotgun,       slowShotgun},
    {kindOf<objDoubleBarrel>, sprRatWalkDoubleBarrel, sprRatAttackDoubleBarrel1, doubleBarrel,
     sprRatAttackDoubleBarrel2},
    {kindOf<objM16>,          sprRatWalkM16,          sprRatAttackM16,           m16},
    {kindOf<objKalashnikov>,  sprRatWalkKalashnikov,  sprRatAttackKalashnikov,   kalashnikov},
};

// Some items swing differently in his hands: his club uses heavySwing where the zebra's uses
// quickSwing, and his machete fullSwing where the cop's uses quickSwing. There is no row for
// objBat, so holdFor returns null for it.
constexpr Hold son[] = {
    {nothing,                sprSonWalkUnarmed,     sprSonAttackPunch,       punch},
    {kindOf<objButterfly>,   sprSonWalkKnife,       sprSonAttackKnife,       stab},
    {kindOf<objClub>,        sprSonWalkClub,        sprSonAttackClub,        heavySwing},
    {kindOf<objPipe>,        sprSonWalkPipe,        sprSonAttackPipe,        quickSwing},
    {kindOf<objStick>,       sprSonWalkStick,       sprSonAttackStick,       heavySwing},
    {kindOf<objMachete>,     sprSonWalkMachette,    sprSonAttackMachette,    fullSwing},
    {kindOf<objSword>,       sprSonWalkSword,       sprSonAttackSword,       heavySwing.oneSided()},
    {kindOf<objSilencer>,    sprSonWalkSilencer,    sprSonAttackSilencer,    slowSilencer},
    {kindOf<objMagnum>,      sprSonWalkMagnum,      sprSonAttackMagnum,      magnum},
    {kindOf<objUzi>,         sprSonWalkUzi,         sprSonAttackUzi,         sonUzi},
    {kindOf<objShotgun>,     sprSonWalkShotgun,     sprSonAttackShotgun,     shotgun},
    {kindOf<objKalashnikov>, sprSonWalkKalashnikov, sprSonAttackKalashnikov, sonKalashnikov},
    {kindOf<objFamae>,       sprSonWalkFamae,       sprSonAttackFamae,       famae},
    {kindOf<objMendoza>,     sprSonWalkMendoza,     sprSonAttackMendoza,     sonMendoza},
};

// Stands alone and does not extend son: an item without a row here, such as objUzi, is refused
// although son has one. Bare hands have no attack.
constexpr Hold tripSon[] = {
    {nothing,            sprSonWalkUnarmedLSD},
    {kindOf<objAxe>,     sprSonWalkAxeLSD,     sprSonAttackAxeLSD,     quickSwing},
    {kindOf<objShotgun>, sprSonWalkShotgunLSD, sprSonAttackShotgunLSD, tripShotgun},
    {kindOf<objMagnum>,  sprSonWalkMagnumLSD,  sprSonAttackMagnumLSD,  tripMagnum},
};

/// He can carry the magnum, but will not fire it. Other guns he unloads: see disarm.cpp.
constexpr Hold writer[] = {
    {nothing,           sprWriterWalkUnarmed, sprWriterAttackPunch, punch},
    {kindOf<objBat>,    sprWriterWalkBat,     sprWriterAttackBat,   fullSwing},
    {kindOf<objClub>,   sprWriterWalkClub,    sprWriterAttackClub,  quickSwing},
    {kindOf<objPipe>,   sprWriterWalkPipe,    sprWriterAttackPipe,  quickSwing},
    {kindOf<objChain>,  sprWriterWalkChain,   sprWriterAttackChain, fullSwing},
    {kindOf<objMagnum>, sprWriterWalkMagnum,  sprWriterAttackMagnum},
};

// Takes the place of writer while isLethal holds. The magnum row repeats the writer's, sprites
// included. holdShownBy meets the writer's row first, and as both say the same, the answer does
// not depend on which one it finds.
constexpr Hold lethalWriter[] = {
    {nothing,                 sprWriter2WalkUnarmed,      sprWriter2AttackPunch,         punch},
    {kindOf<objBat>,          sprWriter2WalkBat,          sprWriter2AttackBat,           fullSwing},
    {kindOf<objClub>,         sprWriter2WalkClub,         sprWriter2AttackClub,          quickSwing},
    {kindOf<objPipe>,         sprWriter2WalkPipe,         sprWriter2AttackPipe,          quickSwing},
    {kindOf<objChain>,        sprWriter2WalkChain,        sprWriter2AttackChain,         fullSwing},
    {kindOf<objKnife>,        sprWriter2WalkKnife,        sprWriter2AttackKnife,         stab},
    {kindOf<obj9mm>,          sprWriter2Walk9mm,          sprWriter2Attack9mm,           writerPistol},
    {kindOf<objSilencer>,     sprWriter2WalkSilencer,     sprWriter2AttackSilencer,      writerSilencer},
    {kindOf<objUzi>,          sprWriter2WalkUzi,          sprWriter2AttackUzi,           writerUzi},
    {kindOf<objShotgun>,      sprWriter2WalkShotgun,      sprWriter2AttackShotgun,       slowShotgun},
    {kindOf<objDoubleBarrel>, sprWriter2WalkDoubleBarrel, sprWriter2AttackDoubleBarrel1, doubleBarrel,
     sprWriter2AttackDoubleBarrel2},
    {kindOf<objM16>,          sprWriter2WalkM16,          sprWriter2AttackM16,           writerM16},
    {kindOf<objKalashnikov>,  sprWriter2WalkKalashnikov,  sprWriter2AttackKalashnikov,   writerKalashnikov},
    {kindOf<objMagnum>,       sprWriterWalkMagnum,        sprWriterAttackMagnum},
};

/// Whichever gun he has falls as a shotgun.
constexpr Hold soldier[] = {
    {nothing,            sprZazedWalkUnarmed},
    {kindOf<objKnife>,   sprZazedWalkKnife,             sprZazedAttackKnife,             soldierStab},
    {kindOf<objShotgun>, sprZazedWalkMachinegun,        sprZazedAttackMachinegun,        machineGun},
    {kindOf<objShotgun>, sprZazedWalkShotgun,           sprZazedAttackShotgun,           shotgun},
    {kindOf<objShotgun>, sprZazedWalkHeavy,             sprZazedAttackHeavy,             heavyMachineGun},
    {kindOf<objShotgun>, sprZazedWalkSniper,            sprZazedAttackSniper,            sniperRifle},
    {kindOf<objShotgun>, sprZazedWalkFlameThrower,      sprZazedAttackFlameThrower},
    {kindOf<objShotgun>, sprZazedWalkKnifeMachinegun,   sprZazedAttackKnifeMachinegun,   soldierStab},
    {kindOf<objShotgun>, sprZazedWalkKnifeShotgun,      sprZazedAttackKnifeShotgun,      soldierStab},
    {kindOf<objShotgun>, sprZazedWalkKnifeHeavy,        sprZazedAttackKnifeHeavy,        soldierStab},
    {kindOf<objShotgun>, sprZazedWalkKnifeSniper,       sprZazedAttackKnifeSniper,       soldierStab},
    {kindOf<objShotgun>, sprZazedWalkKnifeFlameThrower, sprZazedAttackKnifeFlameThrower, soldierStab},
};

// clang-format on

struct Arsenal {
    KindId holder;
    // A view of one of the tables above and not a copy. They are constants that last for the whole
    // run, so the view stays valid.
    std::span<const Hold> holds;
};

// objWriter stands here twice. holdsOf returns lethalWriter without looking here, so that row is
// for holdShownBy, which walks this list and would otherwise not find the sprites that only
// lethalWriter has. A table left out of this list is invisible to a search by sprite.
constexpr Arsenal arsenals[] = {
    {kindOf<objPlayerZebra>, zebra},
    {kindOf<objPlayerBear>, bear},
    {kindOf<objPlayerTiger>, tiger},
    {kindOf<objPlayerSwanChainsaw>, chainsawSwan},
    {kindOf<objPlayerSwanGun>, gunPartner},
    {kindOf<objPigButcher>, butcher},
    {kindOf<objCop>, cop},
    {kindOf<objPlayerHenchman>, henchman},
    {kindOf<objPlayerCobra>, cobra},
    {kindOf<objRat>, rat},
    {kindOf<objSon>, son},
    {kindOf<objSonLSD>, tripSon},
    {kindOf<objWriter>, writer},
    {kindOf<objWriter>, lethalWriter},
    {kindOf<objZazed>, soldier},
};

std::span<const Hold> holdsOf(const Actor& holder) {
    // The kind is tested first, because the cast is valid only for an actor that really is an
    // objPlayer.
    if (holder.is<objWriter>() && static_cast<const objPlayer&>(holder).isLethal())
        return lethalWriter;
    const Arsenal* arsenal = findRow(arsenals, &Arsenal::holder, holder.kind());
    // An actor without a table gets an empty span, so callers can loop over the result without a
    // test for null.
    return arsenal ? arsenal->holds : std::span<const Hold>{};
}

} // namespace

// Brings two forms of one weapon together: the butterfly counts as the knife, and objShotgunWall
// as the double barrel. Other items, nothing included, come back unchanged.
KindId plainItem(KindId item) {
    if (item == kindOf<objButterfly>)
        return kindOf<objKnife>;
    return item == kindOf<objShotgunWall> ? kindOf<objDoubleBarrel> : item;
}

// Searches the tables of all figures, with no actor to narrow it down, so a sprite that stands in
// two rows gives the one that comes first in arsenals. Walking and attacking sprites both lead to
// their row. Null means that no row shows the sprite.
const Hold* holdShownBy(Sprite sprite) {
    for (const Arsenal& arsenal : arsenals)
        for (const Hold& hold : arsenal.holds)
            if (hold.walk == sprite || hold.attacksWith(sprite))
                return &hold;
    return nullptr;
}

// Null means that this actor has no way to hold the item. Both sides go through plainItem: a knife
// offered to the zebra matches his objButterfly row, since both become objKnife. When the item is
// nothing, the row for bare hands is found.
const Hold* holdFor(const Actor& holder, KindId item) {
    // For the soldier an item could not pick the right row in any case: ten of his rows share
    // objShotgun, and the first would win each time. These two figures get null even when the item
    // is nothing.
    if (isOneOf(holder.kind(), kindOf<objZazed>, kindOf<objPlayerSwanChainsaw>)) // They bring their own.
        return nullptr;
    for (const Hold& hold : holdsOf(holder))
        if (plainItem(hold.item) == plainItem(item))
            return &hold;
    return nullptr;
}

// Reads the first row directly and not through holdFor, so the soldier gets sprZazedWalkUnarmed
// although holdFor turns him away.
Sprite emptyHanded(const Actor& holder) {
    const std::span<const Hold> holds = holdsOf(holder);
    // The test for empty comes first, since an empty span has no front. A first row with a real
    // item, as in chainsawSwan, means there is no look for bare hands, and the Sprite is empty.
    return holds.empty() || holds.front().item ? Sprite{} : holds.front().walk;
}

} // namespace palmora
