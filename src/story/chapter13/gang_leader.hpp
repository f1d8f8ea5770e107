#pragma once

#include "assets/figures.hpp"
#include "enemies/enemy.hpp"

namespace palmora {

/// The Wreckers' leader, found painting the concourse wall. He says his piece, then walks the waypoints of the room;
/// whoever he sees, he bangs his pipe on the nearest metal and the whole floor comes running.
struct objGangLeader : Kind<objGangLeader, objEnemy> {
    static constexpr Traits traits{.sprite = sprGangLeaderGrafitti, .mask = sprMask};
    static constexpr double pace = 0.75;
    static constexpr int lookEvery = 5;

    bool init = false; ///< Two steps after his creation.
    int current = 0;   ///< The waypoint he walks to.
    int wait = 160;    ///< The intro's delay.
    bool talked = false;
    double legindex = 0;
    FIELDS(init, current, wait, talked, legindex)

    void create() override;
    void timer(int) override;
    void step() override;
    void animationEnd() override;
    void draw() override;

    bool takeBlow(double direction) override;
    void shotBy(Instance& bullet) override;

private:
    void introduce();
    void bang();
    void walk();
    /// Without waypoints in the room he stands where he is.
    void walkOn();
    void dropBelongings() const;
    void knockOut(double direction);
    void die(Sprite corpse, double direction, double speed, int points, bool weighsOnWriter);
    /// Taken out in the middle of his speech, he lets go of the writer he was holding.
    void endIntro() const;
};

/// The leader's sunglasses, which spin off across the floor when he falls.
struct objGangLeaderGlasses : Kind<objGangLeaderGlasses> {
    void create() override;
    void step() override;
};

} // namespace palmora
