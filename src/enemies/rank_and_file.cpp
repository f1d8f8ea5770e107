// The ordinary enemies: one kind for each family (families.cpp) and behaviour, all run by the same code.

#include "assets/figures.hpp"
#include "enemies/brawling.hpp"
#include "enemies/drawing.hpp"
#include "enemies/families.hpp"
#include "enemies/gunplay.hpp"
#include "enemies/pursuit.hpp"
#include "enemies/unarmed.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

enum class Arms { Gun, Melee };

// The set-up routines. Those of one behaviour give the same fields, whichever family runs them.

void scrInitGangStatic(objEnemy& enemy) {
    startResting(enemy, Rest::Post);
}
void scrInitGangPatrol(objEnemy& enemy) {
    startResting(enemy, Rest::Patrol);
}
void scrInitGangRandom(objEnemy& enemy) {
    startResting(enemy, Rest::Wander);
}
void scrInitSoldierStatic(objEnemy& enemy) {
    scrInitGangStatic(enemy);
}
void scrInitSoldierPatrol(objEnemy& enemy) {
    scrInitGangPatrol(enemy);
}
void scrInitSoldierRandom(objEnemy& enemy) {
    scrInitGangRandom(enemy);
}
void scrInitSoldierRandomMelee(objEnemy& enemy) {
    scrInitSoldierRandom(enemy);
}

// The step routines of an armed enemy. The police have four of their own.

void scrSoldierStaticStep(objEnemy& gunman, objPlayer& player) {
    fightWithGun(gunman, player.position(), Rest::Post, Chase::Brief);
}
void scrSoldierPatrolStep(objEnemy& gunman, objPlayer& player) {
    fightWithGun(gunman, player.position(), Rest::Patrol, Chase::Brief);
}
void scrSoldierRandomStep(objEnemy& gunman, objPlayer& player) {
    fightWithGun(gunman, player.position(), Rest::Wander, Chase::Brief);
}
void scrEGangStaticStep(objEnemy& gunman, objPlayer& player) {
    fightWithGun(gunman, player.position(), Rest::Post, Chase::Cautious);
}
void scrEGangRandomStep(objEnemy& gunman, objPlayer& player) {
    fightWithGun(gunman, player.position(), Rest::Wander, Chase::Dogged);
}
void scrSoldierPatrolMeleeStep(objEnemy& brawler, objPlayer& player) {
    fightHandToHand(brawler, player, Rest::Patrol, streetBrawl);
}
void scrSoldierRandomMeleeStep(objEnemy& brawler, objPlayer& player) {
    fightHandToHand(brawler, player, Rest::Wander, streetBrawl);
}
void scrEGangPatrolMeleeStep(objEnemy& brawler, objPlayer& player) {
    fightHandToHand(brawler, player, Rest::Patrol, policeBrawl);
}
void scrEGangRandomMeleeStep(objEnemy& brawler, objPlayer& player) {
    fightHandToHand(brawler, player, Rest::Wander, policeBrawl);
}

using SetUp = void (*)(objEnemy&);
using StepRoutine = void (*)(objEnemy&, objPlayer&);

/// One behaviour, as the families run it: the gang, the mob and the police take one set-up and the cartel, the troops
/// and the guards the other; the police take steps of their own.
struct Behaviour {
    Arms arms;
    Rest rest;
    SetUp setUp, drilledSetUp;
    StepRoutine step, policeStep;
};

constexpr Arms gun = Arms::Gun;
constexpr Arms melee = Arms::Melee;
constexpr Rest post = Rest::Post;
constexpr Rest patrol = Rest::Patrol;
constexpr Rest wander = Rest::Wander;

// The kinds take their behaviour as a template argument, which must name a whole object, so each row has a name.
// clang-format off
//                              arms   rest    set-up: gang, mob, police / cartel, troops, guards   step: all but the police / police
constexpr Behaviour sentry{        gun,   post,   scrInitGangStatic, scrInitSoldierStatic,      scrSoldierStaticStep,      scrEGangStaticStep};
constexpr Behaviour patroller{     gun,   patrol, scrInitGangPatrol, scrInitSoldierPatrol,      scrSoldierPatrolStep,      scrSoldierPatrolStep};
constexpr Behaviour wanderer{      gun,   wander, scrInitGangRandom, scrInitSoldierRandom,      scrSoldierRandomStep,      scrEGangRandomStep};
constexpr Behaviour meleePatroller{melee, patrol, scrInitGangPatrol, scrInitSoldierPatrol,      scrSoldierPatrolMeleeStep, scrEGangPatrolMeleeStep};
constexpr Behaviour meleeWanderer{ melee, wander, scrInitGangRandom, scrInitSoldierRandom,      scrSoldierRandomMeleeStep, scrEGangRandomMeleeStep};
/// The cartel has a name of its own for the same set-up.
constexpr Behaviour cartelMeleeWanderer{melee, wander, scrInitGangRandom, scrInitSoldierRandomMelee, scrSoldierRandomMeleeStep, scrEGangRandomMeleeStep};
// clang-format on

bool isDrilled(const objEnemy& enemy) {
    return enemy.is<objColombian>() || enemy.is<objSoldier>() || enemy.is<objGuard>();
}

void enlist(objEnemy& enemy, const Behaviour& behaviour) {
    (isDrilled(enemy) ? behaviour.drilledSetUp : behaviour.setUp)(enemy);
    const Family& family = *familyOf(enemy);
    const std::span<const Sprite> weapons = behaviour.arms == Arms::Gun ? family.guns : family.meleeWeapons;
    enemy.sprite_index = weapons[randomIndex(static_cast<int>(weapons.size()))];
    scrGetAmmo(enemy);
}

/// Guards take the son for a customer for as long as he keeps his hands to himself.
bool isFooled(const objEnemy& enemy, const objPlayer& player) {
    return enemy.is<objGuard>() && player.is<objSon>() && player.style == SonStyle::Peaceful;
}

void act(objEnemy& enemy, const Behaviour& behaviour) {
    // A gunman on patrol trusts to his turns alone.
    if (behaviour.arms == Arms::Melee || behaviour.rest != Rest::Patrol)
        bounceAround(enemy);
    if (freezeWithoutPlayer(enemy))
        return;

    objPlayer& player = *first<objPlayer>();
    if (isFooled(enemy, player)) {
        if (behaviour.rest == Rest::Patrol)
            scrPatrol(enemy);
        animate(enemy);
    } else if (scrIsUnarmed(enemy.sprite_index)) {
        scrGoGetWeapon(enemy, player.position());
    } else {
        (enemy.is<objPolice>() ? behaviour.policeStep : behaviour.step)(enemy, player);
    }
    scrMoveSolidOff();
}

void drawInUniform(objEnemy& enemy, Arms arms) {
    const Sprite legs = enemy.isExactly<objGuardMeleeRandom>() ? sprGuardLegs : familyOf(enemy)->legs;
    if (arms == Arms::Gun)
        scrDrawEnemy(enemy, legs);
    else
        drawBrawler(enemy, legs);
}

} // namespace

/// A member of a family, with a weapon drawn by lot from those that it carries.
template <class Self, class Parent, const Behaviour& behaviour>
struct Member : Kind<Self, Roamer<Parent>> {
    void create() override {
        Parent::create();
        enlist(*this, behaviour);
    }
    void timer(int) override { scrERandomTurn(*this); }
    void step() override { act(*this, behaviour); }
    void draw() override { drawInUniform(*this, behaviour.arms); }
};

struct objEGangStatic : Member<objEGangStatic, objEGang, sentry> {};
struct objEGangPatrol : Member<objEGangPatrol, objEGang, patroller> {};
struct objEGangRandom : Member<objEGangRandom, objEGang, wanderer> {};
struct objEGangMeleePatrol : Member<objEGangMeleePatrol, objEGang, meleePatroller> {};
struct objEGangMeleeRandom : Member<objEGangMeleeRandom, objEGang, meleeWanderer> {};
REGISTER_KINDS(objEGangStatic, objEGangPatrol, objEGangRandom, objEGangMeleePatrol, objEGangMeleeRandom);

struct objEMafiaStatic : Member<objEMafiaStatic, objEMafia, sentry> {};
struct objEMafiaPatrol : Member<objEMafiaPatrol, objEMafia, patroller> {};
struct objEMafiaRandom : Member<objEMafiaRandom, objEMafia, wanderer> {};
struct objEMafiaMeleePatrol : Member<objEMafiaMeleePatrol, objEMafia, meleePatroller> {};
struct objEMafiaMeleeRandom : Member<objEMafiaMeleeRandom, objEMafia, meleeWanderer> {};
REGISTER_KINDS(objEMafiaStatic, objEMafiaPatrol, objEMafiaRandom, objEMafiaMeleePatrol, objEMafiaMeleeRandom);

struct objColombianStatic : Member<objColombianStatic, objColombian, sentry> {};
struct objColombianPatrol : Member<objColombianPatrol, objColombian, patroller> {};
struct objColombianRandom : Member<objColombianRandom, objColombian, wanderer> {};
struct objColombianMeleePatrol : Member<objColombianMeleePatrol, objColombian, meleePatroller> {};
struct objColombianMeleeRandom : Member<objColombianMeleeRandom, objColombian, cartelMeleeWanderer> {};
REGISTER_KINDS(objColombianStatic, objColombianPatrol, objColombianRandom, objColombianMeleePatrol,
               objColombianMeleeRandom);

struct objEPoliceStatic : Member<objEPoliceStatic, objPolice, sentry> {};
struct objEPolicePatrol : Member<objEPolicePatrol, objPolice, patroller> {};
struct objEPoliceRandom : Member<objEPoliceRandom, objPolice, wanderer> {};
struct objEPoliceMeleePatrol : Member<objEPoliceMeleePatrol, objPolice, meleePatroller> {};
struct objEPoliceMeleeRandom : Member<objEPoliceMeleeRandom, objPolice, meleeWanderer> {};
REGISTER_KINDS(objEPoliceStatic, objEPolicePatrol, objEPoliceRandom, objEPoliceMeleePatrol, objEPoliceMeleeRandom);

struct objSoldierStatic : Member<objSoldierStatic, objSoldier, sentry> {};
struct objSoldierPatrol : Member<objSoldierPatrol, objSoldier, patroller> {};
struct objSoldierRandom : Member<objSoldierRandom, objSoldier, wanderer> {};
struct objSoldierMeleeRandom : Member<objSoldierMeleeRandom, objSoldier, meleeWanderer> {};
REGISTER_KINDS(objSoldierStatic, objSoldierPatrol, objSoldierRandom, objSoldierMeleeRandom);

struct objGuardStatic : Member<objGuardStatic, objGuard, sentry> {};
struct objGuardPatrol : Member<objGuardPatrol, objGuard, patroller> {};
struct objGuardRandom : Member<objGuardRandom, objGuard, wanderer> {};
struct objGuardMeleePatrol : Member<objGuardMeleePatrol, objGuard, meleePatroller> {};
struct objGuardMeleeRandom : Member<objGuardMeleeRandom, objGuard, meleeWanderer> {};
REGISTER_KINDS(objGuardStatic, objGuardPatrol, objGuardRandom, objGuardMeleePatrol, objGuardMeleeRandom);

} // namespace palmora
