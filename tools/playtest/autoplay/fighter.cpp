#include "playtest/autoplay/fighter.hpp"

#include "assets/figures.hpp"
#include "combat/weapon.hpp"
#include "enemies/enemy.hpp"
#include "frame/globals.hpp"
#include "player/arsenal.hpp"

#include <algorithm>

namespace palmora::playtest {

namespace {

constexpr double gunRange = 230;
constexpr double swingRange = 40;
constexpr double pickUpRange = 12;
constexpr double detourForMeleeWeapon = 160;
/// Closer than this, a shot leaves the muzzle beyond the man it is aimed at, and he may not see the player either.
constexpr double pointBlank = 10;

/// What something is worth in the hand.
enum class Arms { Fists, Melee, Gun };

Arms armsOf(const Hold* hold, int ammo) {
    if (hold && hold->swing)
        return hold->item ? Arms::Melee : Arms::Fists;
    return ammo > 0 ? Arms::Gun : Arms::Fists;
}

/// His own empty hands, when they have neither a blow nor a gun, fire nothing, whatever rounds the count kept from a
/// gun taken out of them: the zebras' white flash takes the son on without his magnum, and its rounds still stand in
/// his count. Something carried in both hands, as the suitcase, is not his empty hands.
bool holdsNothingToFire(const objPlayer& player, const Hold* shown) {
    return shown && shown == holdFor(player, KindId{}) && !shown->swing && !shown->gun;
}

Arms armsOf(const objPlayer& player) {
    if (player.is<objPlayerSwanChainsaw>())
        return Arms::Melee;
    const Hold* shown = holdShownBy(player.sprite_index);
    if (holdsNothingToFire(player, shown))
        return Arms::Fists;
    return armsOf(shown, player.ammo);
}

Arms armsOf(const objPlayer& player, const Instance& item) {
    const Hold* hold = holdFor(player, plainItem(item.kind()));
    const bool usable = hold && (hold->swing || hold->gun);
    return usable ? armsOf(hold, static_cast<const objWeapon&>(item).ammo) : Arms::Fists;
}

/// The son on the trip has no blow of his own: with empty hands he has to find something to strike with first.
bool cannotStrikeBareHanded(const objPlayer& player, Arms arms) {
    const Hold* bare = holdFor(player, KindId{});
    return arms == Arms::Fists && bare && !bare->swing && !bare->gun;
}

/// A collector with the takings in both hands can pick nothing else up.
bool hasHandsFull(const objPlayer& player) {
    return player.sprite_index == sprHenchmanWalkBag;
}

/// The soldier with his gun and his spare rounds spent.
bool isOutOfRounds(const objPlayer& player) {
    return player.kind() == kindOf<objZazed> && player.ammo <= 0 && global.magammo <= 0;
}

/// After a call on the walkie-talkie the soldier walks empty-handed, and has no knife to draw.
bool hasKnifeToDraw(const objPlayer& player) {
    const Hold* held = holdShownBy(player.sprite_index);
    return player.sprite_index != sprZazedWalkUnarmed && !(held && held->swing);
}

bool holdsEmptyGun(const objPlayer& player) {
    const Hold* hold = holdShownBy(player.sprite_index);
    return hold && hold->gun && hold->item && player.ammo <= 0;
}

/// The soldier's right button draws his knife rather than throwing the gun: while he has rounds to reload with, an
/// empty clip is no reason to press it.
bool isWorthLettingGo(const objPlayer& player) {
    return holdsEmptyGun(player) && !(player.kind() == kindOf<objZazed> && global.magammo > 0);
}

/// The soldier's gun with his knife drawn over it; an empty gun reloads only once he has put the knife away.
bool hasKnifeOverEmptyGun(const objPlayer& player) {
    const Hold* held = holdShownBy(player.sprite_index);
    const bool knifeOverGun = held && held->swing && scrIsGun(held->item);
    return player.kind() == kindOf<objZazed> && knifeOverGun && player.ammo <= 0 && global.magammo > 0;
}

bool isHeavy(const Instance& enemy) {
    return isOneOf(enemy.kind(), kindOf<objEGangFat>, kindOf<objEMafiaFat>, kindOf<objFatPolice>);
}

/// Whether running at him with what the player holds would only get the player killed.
bool shrugsOffBlows(const objPlayer& player, const Instance& enemy) {
    if (player.is<objPlayerTiger>() || player.is<objPlayerSwanChainsaw>())
        return false;
    if (enemy.is<objDog>())
        return armsOf(player) == Arms::Fists;
    return !player.is<objPigButcher>() && isHeavy(enemy);
}

/// The most pressing of those in plain sight: whoever has seen the player comes first.
const Instance* mostPressing(const objPlayer& player) {
    const Instance* worst = nullptr;
    double nearest = gunRange;
    for (const objEnemy& enemy : all<objEnemy>()) {
        const double gap = distance(player.position(), enemy.position()) * (enemy.seen == Sight::Hidden ? 1 : 0.7);
        if (gap < nearest && isClearShot(player.position(), enemy.position())) {
            worst = &enemy;
            nearest = gap;
        }
    }
    return worst;
}

bool isUnderFire(Point place) {
    for (const objEnemy& enemy : all<objEnemy>()) {
        const bool hunting = enemy.ammo > 0 && enemy.alert != Alert::AtRest;
        if (hunting && distance(place, enemy.position()) < sightRange && isClearShot(enemy.position(), place))
            return true;
    }
    return false;
}

/// Out of every gunman's line, shoulders and all.
bool isWellCovered(Point place) {
    constexpr double shoulder = 6;
    for (const Point offset : {Point{}, {shoulder, 0}, {-shoulder, 0}, {0, shoulder}, {0, -shoulder}})
        if (isUnderFire(place + offset))
            return false;
    return true;
}

} // namespace

void Fighter::startAfresh(int deathsOnArrival) {
    constexpr int holdBackPerDeath = stepsPerSecond / 2;
    constexpr int mostDeathsThatCount = 8;
    const int deaths = std::min(deathsOnArrival, mostDeathsThatCount);
    framesToHoldBack_ = deaths > 0 ? hands_.roll(holdBackPerDeath * deaths) : 0;
    detourForGun_ = 60 + hands_.roll(500);
    longestRush_ = 50 + hands_.roll(40);
    firstQuarry_ = hands_.roll(1000);
    quarry_ = {};
    cover_.reset();
    framesWithoutProgress_ = 0;
}

bool Fighter::hasStalled() {
    constexpr int patience = 40 * stepsPerSecond;
    const int foes = count<objEnemy>() + count<objKnockedOut>();
    framesWithoutProgress_ = foes < foesLeft_ ? 0 : framesWithoutProgress_ + 1;
    foesLeft_ = foes;
    return framesWithoutProgress_ / patience % 2 == 1;
}

Fighter::Errand Fighter::nearestOf(KindId family, double reach,
                                   const std::function<bool(const Instance&)>& wanted) const {
    Errand best;
    for (const Instance& candidate : all(family))
        if (const auto walk = hands_.map.distanceTo(candidate.position(), reach);
            walk && *walk < best.walk && wanted(candidate))
            best = {&candidate, *walk};
    return best;
}

bool Fighter::holdsBack(const objPlayer& player) {
    if (framesToHoldBack_ <= 0)
        return false;
    --framesToHoldBack_;
    if (isUnderFire(player.position()))
        return false;
    const Instance* inSight = mostPressing(player);
    if (inSight && (armsOf(player) == Arms::Gun || distance(player.position(), inSight->position()) < 2 * swingRange))
        return false;
    if (inSight)
        hands_.aim(player, inSight->position());
    return true;
}

bool Fighter::fight(const objPlayer& player) {
    if (holdsBack(player))
        return true;
    const auto anyone = [](const Instance&) { return true; };
    const Arms arms = armsOf(player);
    // The soldier draws his knife, since he picks nothing up; once the post is quiet he has put his gun away.
    if (isOutOfRounds(player) && exists<objEnemy>() && hasKnifeToDraw(player)) {
        hands_.tap(Key::MouseRight, 10);
        return true;
    }
    // With rounds to spare, the knife goes away again so that the empty gun is reloaded.
    if (hasKnifeOverEmptyGun(player))
        hands_.tap(Key::MouseRight, 10);
    const Instance* inSight = mostPressing(player);
    const Errand anyEnemy = nearestOf(kindOf<objEnemy>, swingRange / 2, anyone);
    if (hasStalled() && anyEnemy.target) {
        // With the last round spent on a floor that needs one, the only way on is to die and begin again.
        hands_.walk(player, anyEnemy.target->position());
        return true;
    }
    if (inSight && player.is<objPlayerSwanChainsaw>())
        hands_.press(Key::X); // The partner's gun.
    if (inSight && arms == Arms::Gun) {
        shoot(player, *inSight);
        return true;
    }

    const bool unarmed = cannotStrikeBareHanded(player, arms);
    if (arms != Arms::Gun && !unarmed && ambush(player))
        return true;

    const Errand enemy = nearestOf(kindOf<objEnemy>, swingRange / 2, [&](const Instance& candidate) {
        return arms == Arms::Gun || !shrugsOffBlows(player, candidate);
    });
    const Errand body = nearestOf(kindOf<objKnockedOut>, 8, anyone);
    const Errand item = nearestOf(kindOf<objWeapon>, pickUpRange, [&](const Instance& candidate) {
        return candidate.speed < 1 && !hasHandsFull(player) && armsOf(player, candidate) > arms;
    });
    const bool threatened = inSight && !shrugsOffBlows(player, *inSight);
    const double detour =
        item.target && armsOf(player, *item.target) == Arms::Gun ? detourForGun_ : detourForMeleeWeapon;

    if (isWorthLettingGo(player) && !item.target && inSight) {
        hands_.aim(player, inSight->position());
        hands_.tap(Key::MouseRight, 4);
    } else if (item.target &&
               (unarmed || (item.walk < (threatened ? enemy.walk / 3 : detour) && item.walk < body.walk + 30))) {
        fetch(player, *item.target);
    } else if (unarmed) {
        return false;
    } else if (body.target && body.walk < enemy.walk + (threatened ? -50 : 100)) {
        finishOff(player, *body.target);
    } else if (enemy.target) {
        charge(player, threatened || enemy.walk < longestRush_ ? *enemy.target : quarry(player, *enemy.target));
    } else if (item.target) {
        fetch(player, *item.target);
    } else if (anyEnemy.target) {
        charge(player, *anyEnemy.target);
    } else {
        return false;
    }
    return true;
}

const Instance& Fighter::quarry(const objPlayer& player, const Instance& nearest) {
    if (firstQuarry_ % 3 != 0) {
        int skipped = firstQuarry_ / 3 % count<objEnemy>();
        for (const objEnemy& enemy : all<objEnemy>())
            if (skipped-- == 0 && !shrugsOffBlows(player, enemy))
                quarry_ = enemy;
        firstQuarry_ = 0;
    }
    const Instance* chosen = quarry_.get();
    return chosen && hands_.map.distanceTo(chosen->position(), swingRange / 2) ? *chosen : nearest;
}

bool Fighter::ambush(const objPlayer& player) {
    const Errand nearest = nearestOf(kindOf<objEnemy>, swingRange / 2, [](const Instance&) { return true; });
    const bool nearestInSight = nearest.target && isClearShot(player.position(), nearest.target->position());
    if (nearest.walk < (nearestInSight ? longestRush_ : swingRange / 2))
        return false;

    if (isUnderFire(player.position())) {
        if (!cover_ || isUnderFire(*cover_) || stepCount() % 10 == 0)
            cover_ = hands_.map.nearestPlace(min(nearest.walk, 120), isWellCovered);
        framesToLurk_ = 60 + hands_.roll(120);
    } else if (--framesToLurk_ <= 0) {
        cover_.reset();
    }
    if (!cover_)
        return false;
    hands_.aim(player, nearest.target ? nearest.target->position() : *cover_);
    hands_.walk(player, *cover_);
    return true;
}

void Fighter::stepBack(const objPlayer& player, const Instance& enemy) {
    const auto isClear = [&](Point place) { return distance(place, enemy.position()) > 2 * pointBlank; };
    if (const auto room = hands_.map.nearestPlace(4 * pointBlank, isClear))
        hands_.walk(player, *room);
}

void Fighter::shoot(const objPlayer& player, const Instance& enemy) {
    const double gap = distance(player.position(), enemy.position());
    if (gap < pointBlank)
        return stepBack(player, enemy);
    hands_.aim(player, enemy.position());
    const double offAim = abs(wrap(directionTo(player.position(), enemy.position()) - player.dir + 180, 360) - 180);
    if (gap * dsin(min(offAim, 90)) < 8)
        hands_.press(Key::MouseLeft);
    // A heavy keeps coming while he bleeds, so give ground to one who is running.
    if (isHeavy(enemy) && max(enemy.speed, enemy.onPath() ? enemy.path_speed : 0) > 1 && gap < 120) {
        const auto isSafer = [&](Point place) {
            return distance(place, enemy.position()) > gap + 0.6 * distance(place, player.position()) + 16;
        };
        if (const auto retreat = hands_.map.nearestPlace(160, isSafer))
            return hands_.walk(player, *retreat);
    }
    // From afar the shot may keep striking a door post that the line of sight just clears.
    if (gap > 100 || framesWithoutProgress_ % 120 > 60)
        hands_.walk(player, enemy.position(), swingRange / 2);
}

void Fighter::charge(const objPlayer& player, const Instance& enemy) {
    if (armsOf(player) == Arms::Gun && distance(player.position(), enemy.position()) < pointBlank)
        return stepBack(player, enemy);
    hands_.aim(player, enemy.position());
    hands_.walk(player, enemy.position(), swingRange / 2);
    if (distance(player.position(), enemy.position()) < swingRange)
        hands_.press(isWorthLettingGo(player) ? Key::MouseRight : Key::MouseLeft);
}

void Fighter::finishOff(const objPlayer& player, const Instance& body) {
    hands_.aim(player, body.position());
    hands_.walk(player, body.position());
    if (player.overlaps(body))
        hands_.tap(Key::Space, 2);
}

void Fighter::fetch(const objPlayer& player, const Instance& item) {
    hands_.aim(player, item.position());
    hands_.walk(player, item.position(), pickUpRange);
    if (distance(player.position(), item.position()) < pickUpRange + 8)
        hands_.tap(Key::MouseRight, 6);
}

} // namespace palmora::playtest
