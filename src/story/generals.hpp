#pragma once

#include "player/player.hpp"

// The generals who brief the sergeant in camp. While one of them is about, the soldier keeps his finger off the
// trigger, and the jungle's edges lead on only by the way the briefing sends him.

namespace palmora {

/// Any general of the story.
struct objGeneral : Kind<objGeneral> {};

/// The general in the first camp: the sergeant steps up beside the gun table, hears the plan, and the table opens.
struct objGeneralTalk1 : Kind<objGeneralTalk1, objGeneral> {
    static constexpr double stripWidth = 80;  ///< Where he is briefed: right of the table's origin ...
    static constexpr double stripHeight = 24; ///< ... and just above it.

    bool talked = false; ///< The briefing has been asked for.
    double dir = 0;      ///< The marker's bob.
    FIELDS(talked, dir)

    void create() override;
    void step() override;
    void animationEnd() override;
    void draw() override;
};

/// The general in the camp of the casualties: he turns to the sergeant, opens the table, and talks a long while.
struct objGeneralStand : Kind<objGeneralStand, objGeneral> {
    static constexpr int talkEnd = 19;
    static constexpr double reach = 64;

    int current = 0; ///< The next message; talkEnd once all have been asked.
    FIELDS(current)

    void create() override { image_speed = 0; }
    void step() override;
};

/// The general as the sergeant sees him come out of the flash in the tent: large and white, shrinking to himself.
struct objGeneralCrazy : Kind<objGeneralCrazy, Actor> {
    static constexpr double appearingScale = 1.5;

    void create() override;
    void draw() override;
};

/// The sergeant on the ground in the tent, posed by its scene.
struct objZazedSitGround : Kind<objZazedSitGround, objPlayer> {
    void create() override;
};

} // namespace palmora
