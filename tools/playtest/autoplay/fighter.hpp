#pragma once

#include "playtest/autoplay/hands.hpp"

namespace palmora::playtest {

/// Clears a floor: shoots what it can see, runs at the rest, picks up better weapons and finishes the fallen.
class Fighter {
public:
    explicit Fighter(Hands& hands) : hands_(hands) {}

    /// Picks new habits, so that it does not die the same death for ever. After a run of deaths that each came soon
    /// after coming back, the next life begins by letting the floor come to it for a while, the longer the more of
    /// them there were.
    void startAfresh(int deathsOnArrival = 0);
    /// Plays one frame. Answers false if there is nobody that it can get at.
    bool fight(const objPlayer& player);

private:
    /// Something to walk to, and how long the walk is.
    struct Errand {
        const Instance* target = nullptr;
        double walk = 1e9;
    };

    Errand nearestOf(KindId family, double reach, const std::function<bool(const Instance&)>& wanted) const;
    /// Standing on top of a man with a gun in hand, gets a step away from him first.
    void stepBack(const objPlayer& player, const Instance& enemy);
    void shoot(const objPlayer& player, const Instance& enemy);
    void charge(const objPlayer& player, const Instance& enemy);
    void finishOff(const objPlayer& player, const Instance& body);
    void fetch(const objPlayer& player, const Instance& item);
    bool hasStalled();
    /// Stands its ground and only looks, unless it is under fire, has a gun in its hands or an enemy at arm's length.
    bool holdsBack(const objPlayer& player);
    /// Whom to go looking for. In most lives it begins with somebody at random, which takes it in by another door.
    const Instance& quarry(const objPlayer& player, const Instance& nearest);
    /// Lets a gunman who is too far to run at come round a corner instead. Answers whether it is doing so.
    bool ambush(const objPlayer& player);

    Hands& hands_;
    double detourForGun_ = 0;
    double longestRush_ = 0;
    std::optional<Point> cover_;
    int framesToLurk_ = 0;
    int firstQuarry_ = 0;
    Ref<> quarry_;
    int foesLeft_ = 0;
    int framesWithoutProgress_ = 0;
    int framesToHoldBack_ = 0;
};

} // namespace palmora::playtest
