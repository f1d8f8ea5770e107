#pragma once

#include "catalog/catalog.hpp"
#include "runtime/surface.hpp"

namespace palmora {

/// The core that was sold off the island, going up a year later down the road from the soldier's store. When he walks
/// to the door the picture stops, the siren winds up, and the blast burns it out into white and smoke.
///
/// In a run of the story, R, the pause button (a touch player has no R) or the end of the white-out lead on to the
/// next scene. Started from the chapter select without the story, R and the pause button start the game again.
struct objNuclearBomb : Kind<objNuclearBomb> {
    static constexpr double doorway = 64; ///< Where the sergeant is taken over ...
    static constexpr double stopsAt = 48; ///< ... and where the picture stops.
    static constexpr int blastDelay = 180;
    static constexpr double whiteRate = 0.0025;

    bool on = false;
    double amount = 0; ///< How far the picture has burnt out to white.
    double add = 1;    ///< How far the smoke stretches.
    double add2 = 0;   ///< How much smoke there is.
    double vol = 1;
    FIELDS(on, amount, add, add2, vol)
    Surface surf, surf1; ///< The still picture, and the copy that the smoke is fed back from.

    void create() override;
    void step() override;
    void timer(int) override;
    void keyPressed(Key key) override;
    void draw() override;

    /// Whether the room's blast is running, during which the pause button is the way out.
    static bool isRunning();

private:
    void walkToTheDoor();
    void freeze();
    void billowSmoke();
    void leave();
};

} // namespace palmora
