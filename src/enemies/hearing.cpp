#include "enemies/hearing.hpp"

#include "assets/figures.hpp"
#include "enemies/enemy.hpp"
#include "enemies/walking.hpp"

#include <algorithm>

namespace palmora {

namespace {

constexpr double earshot = 210;
constexpr std::size_t listeners = 3;

/// They keep their posts whatever the noise. A standing police officer does not.
constexpr KindId deaf[] = {
    kindOf<objEGangStatic>,
    kindOf<objGuardStatic>,
    kindOf<objColombianStatic>,
    kindOf<objSoldierStatic>,
    kindOf<objEMafiaStatic>,
    kindOf<objEGangIdleMoney>,
    kindOf<objEGangIdlePipe>,
    kindOf<objEGangIdleKnife>,
    kindOf<objEGangIdleSmoke>,
    kindOf<objSoldierIdleRain>,
    kindOf<objSoldierIdlePonchoSmoke>,
    kindOf<objEMafiaIdlePhoneSilencer>,
};
constexpr KindId deafToGunshots[] = {kindOf<objColombianIdlePipe>, kindOf<objSoldierHiding>,
                                     kindOf<objColombianHiding>};

enum class Noise { Gunshot, Blast };

bool canHear(const objEnemy& enemy, Noise noise) {
    if (contains(deaf, enemy.kind()) || enemy.sprite_index.get() == sprEGangWalkUnarmed)
        return false;
    return noise == Noise::Blast || !contains(deafToGunshots, enemy.kind());
}

/// One who is already alert uses up his place among the nearest; those equally far share one.
void callNearest(Noise noise, Point at, Point goal) {
    std::vector<double> distances;
    for (const objEnemy& enemy : all<objEnemy>())
        if (canHear(enemy, noise))
            distances.push_back(distance(enemy.position(), at));
    if (distances.empty())
        return;
    std::sort(distances.begin(), distances.end());
    const double farthest = distances[std::min(listeners, distances.size()) - 1];

    for (objEnemy& enemy : all<objEnemy>()) {
        const double away = distance(enemy.position(), at);
        if (away <= farthest && away < earshot && enemy.alert == Alert::AtRest && canHear(enemy, noise))
            scrChase(enemy, goal);
    }
}

/// Where he stands, moved off any wall that he leans on, so that a route can end there.
Point clearOfWalls(const Instance& figure) {
    constexpr Point sides[] = {{9, 0}, {-9, 0}, {0, 9}, {0, -9}};
    Point spot = figure.position();
    for (const Point side : sides)
        if (!figure.placeFree(spot + side))
            spot = spot - side;
    return spot;
}

} // namespace

void scrHearPlayer(const Instance& source) {
    const Instance* player = first(kindOf<objPlayer>);
    const Instance& noisy = player ? *player : source;
    callNearest(Noise::Gunshot, noisy.position(), clearOfWalls(noisy));
}

void scrHearSomething(Point at) {
    callNearest(Noise::Blast, at, at);
}

} // namespace palmora
