#include "playtest/autoplay/routes/walker.hpp"

#include "runtime/snapshot.hpp"

// The first act's scenes: the tutorial's film set to the police station (chapters 0 to 4).

namespace palmora::playtest {

namespace {

/// The couple have to see him before there is anyone to fight, and the last girl has to be finished.
void endFilm(const Walker& walker) {
    if (walker.walkTo(first(kindOf<objEnemyCrawl>)))
        walker.hands.tap(Key::Space);
    else
        walker.walkTo(first(kindOf<objVictim45Idle>));
}

/// Sal and the box are both within reach from the spot below the box.
void fetchPizza(const Walker& walker) {
    const Instance* box = first(kindOf<objPizzaPickUp>);
    if (!box)
        return crossLevel(walker);
    walker.walkTo(box->position() + Point{0, 24});
    if (distance(walker.player.position(), box->position()) < 36)
        walker.hands.tap(Key::MouseLeft);
}

void orderCoffee(const Walker& walker) {
    const Instance* waitress = first(kindOf<objDinerWaitress>);
    if (global.done || !waitress) {
        walker.getIntoCar();
        return;
    }
    const Point atCounter = waitress->position() + Point{-44, 0};
    walker.walkTo(atCounter);
    if (distance(walker.player.position(), atCounter) < 12)
        walker.hands.tap(Key::MouseLeft);
}

/// The telephone first, and then the door.
void answerKnock(const Walker& walker) {
    Instance* phone = first(kindOf<objPigPhone>);
    if (phone && findField(*phone, "on")->read().integer() == 1)
        walker.use(phone, 30);
    else
        walker.walkTo(first(kindOf<objPoliceKnock>));
}

void breakOut(const Walker& walker) {
    if (!walker.walkTo(first(kindOf<objPoliceInterrogation>)))
        crossLevel(walker);
}

/// The keys, and then straight up against the door.
void openLastCell(const Walker& walker) {
    constexpr Point lock{657, 365};
    if (walker.use(first(kindOf<objKeys>), 16))
        return;
    if (distance(walker.player.position(), lock) > 18)
        walker.walkTo(lock + Point{0, 8});
    else
        walker.hands.press(Key::W);
}

/// The top floor's lifts go straight down to the lobby.
void fetchCase(const Walker& walker) {
    const Instance* money = first(kindOf<objMoneyCase>);
    if (!walker.walkTo(money))
        walker.takeExitTo(rmNewsPaperFloor1);
    else if (distance(walker.player.position(), money->position()) < 36)
        walker.hands.tap(Key::MouseRight);
}

void haggleOverTattoo(const Walker& walker) {
    Instance* tattooist = first(kindOf<objTattooerTalk>);
    if (tattooist && findField(*tattooist, "talked")->read().integer() == 0)
        walker.use(tattooist, 56);
    else
        walker.getIntoCar();
}

// clang-format off
constexpr Route routes[] = {
    {rmTutorialFloor2, endFilm},
    {rmPizzaPlace, fetchPizza},
    {rmDiner, orderCoffee},
    {rmPigApartment2, answerKnock},
    {rmPoliceStationFloor1, breakOut},
    {rmPoliceStationFloor2Part2, openLastCell},
    {rmCobraApartment1, answerPhone},
    {rmCobraApartmentExit1, leaveBlock},
    {rmNewsPaperFloor3, fetchCase},
    {rmTattoo, haggleOverTattoo},
};
// clang-format on

} // namespace

std::span<const Route> actOneRoutes() {
    return routes;
}

} // namespace palmora::playtest
