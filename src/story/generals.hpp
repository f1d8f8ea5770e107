#pragma once

#include "catalog/catalog.hpp"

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

} // namespace palmora
