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

struct Behaviour {
    Arms arms;
    Rest rest;
    Chase chase = Chase::Brief; ///< With a gun.
    Brawl brawl = streetBrawl;  ///< With a melee weapon.
};

constexpr Behaviour sentry{Arms::Gun, Rest::Post};
constexpr Behaviour patroller{Arms::Gun, Rest::Patrol};
constexpr Behaviour wanderer{Arms::Gun, Rest::Wander};
constexpr Behaviour meleePatroller{Arms::Melee, Rest::Patrol};
constexpr Behaviour meleeWanderer{Arms::Melee, Rest::Wander};
constexpr Behaviour policeSentry{Arms::Gun, Rest::Post, Chase::Cautious};
constexpr Behaviour policeWanderer{Arms::Gun, Rest::Wander, Chase::Dogged};
constexpr Behaviour policeMeleePatroller{.arms = Arms::Melee, .rest = Rest::Patrol, .brawl = policeBrawl};
constexpr Behaviour policeMeleeWanderer{.arms = Arms::Melee, .rest = Rest::Wander, .brawl = policeBrawl};

void enlist(objEnemy& enemy, const Behaviour& behaviour) {
    startResting(enemy, behaviour.rest);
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
    } else if (behaviour.arms == Arms::Gun) {
        fightWithGun(enemy, player.position(), behaviour.rest, behaviour.chase);
    } else {
        fightHandToHand(enemy, player, behaviour.rest, behaviour.brawl);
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
struct objColombianMeleeRandom : Member<objColombianMeleeRandom, objColombian, meleeWanderer> {};
REGISTER_KINDS(objColombianStatic, objColombianPatrol, objColombianRandom, objColombianMeleePatrol,
               objColombianMeleeRandom);

struct objEPoliceStatic : Member<objEPoliceStatic, objPolice, policeSentry> {};
struct objEPolicePatrol : Member<objEPolicePatrol, objPolice, patroller> {};
struct objEPoliceRandom : Member<objEPoliceRandom, objPolice, policeWanderer> {};
struct objEPoliceMeleePatrol : Member<objEPoliceMeleePatrol, objPolice, policeMeleePatroller> {};
struct objEPoliceMeleeRandom : Member<objEPoliceMeleeRandom, objPolice, policeMeleeWanderer> {};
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
