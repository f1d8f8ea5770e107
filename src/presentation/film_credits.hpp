#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The cards of the credits, one after another: each comes in, lands with a flash, stands and leaves.
struct CreditCards {
    /// A card's travel when it is out of sight: three quarters of the view.
    static constexpr double away = 360;
    static constexpr int last = 6; ///< It is empty.

    int current = 0;
    double textx = away; ///< Positive while the card comes in, negative while it leaves.
    bool next = false;   ///< It is leaving.
    int wait = 0;        ///< Frames of the pause after it has left.
    double whitealpha = 0;
    RECORD_FIELDS(current, textx, next, wait, whitealpha)

    void comeIn(double pace);
    /// Answers true once the card is out of sight and has been so for that many frames.
    bool leave(double pace, int pause);
    void bringIn(int card);
};

/// The base of the trip screen, over which the credits roll at the end of the story. Set `on` to start them.
struct CreditsHost : Extends<CreditsHost> {
    static constexpr int standingFrames = 480;

    bool on = false;
    double blacky = 0; ///< The height of the bars.
    double dir = 0;    ///< The phase of the trip's colours and of the credits'.
    int creditswait = standingFrames;
    CreditCards cards;
    FIELDS(on, blacky, dir, creditswait, cards)

    /// Makes the roll ready on the last roof, wherever the host was created.
    void roomStart() override;
};

void scrInitCredits(CreditsHost& host);
/// Draws one frame of the roll in view coordinates, and moves it on.
void scrDrawCredits(CreditsHost& host);

} // namespace palmora
