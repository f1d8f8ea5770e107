#pragma once

#include "assets/figures.hpp"
#include "story/generals.hpp"

// 1985, the island. The squad plays cards on the beach while the general drinks at the bar; after the hotel has
// fallen, a lieutenant of the fresh troops sees them off the lawn, and they watch it being shelled from the dock.

namespace palmora {

/// Deacon and Biscuit at their card table on the beach. They hold the soldier for their talk as he arrives.
struct objSquadCards : Kind<objSquadCards> {
    static constexpr int lastMessage = 9;
    static constexpr int released = 11;
    static constexpr double seat = 32; ///< How far each of them sits from the table's middle.

    int state = 0; ///< The next message; 10 once the last is asked, 11 once he is let go.
    FIELDS(state)

    void create() override;
    void step() override;
    void draw() override;
};

/// The general at the beach bar, drinking between briefings. A soldier who steps up to the bar gets his orders, and
/// then the weapon table.
struct objGeneralDrink : Kind<objGeneralDrink, objGeneral> {
    static constexpr int firstMessage = 10;
    static constexpr int asked = 7; ///< The last order has been given.
    static constexpr int done = 8;

    int state = 0; ///< The next message less 10, up to 7; 8 once the table is open.
    FIELDS(state)

    void create() override;
    void step() override;
    void timer(int) override;
    void animationEnd() override;
    void draw() override;

private:
    void panToWhoeverSpeaks() const;
};

/// The lieutenant of the fresh troops on the hotel's lawn. He talks to the soldier who comes near, and then sends
/// the squad off.
struct objUSASoldier : Kind<objUSASoldier> {
    static constexpr Traits traits{.sprite = sprLieutenant};
    static constexpr int messages = 6;
    static constexpr double reach = 80;

    int state = 0; ///< The next message; 6 once all are asked.
    FIELDS(state)

    void create() override;
    void step() override;
    void draw() override;
};

/// The squad's talk on the dock while the hotel burns, and the way on to the score screen.
struct objHotelAftermath : Kind<objHotelAftermath> {
    static constexpr int messages = 8;

    int state = 0; ///< The next message; 8 once the last is asked.
    FIELDS(state)

    void create() override;
    void step() override;

private:
    void panToWhoeverSpeaks() const;
};

} // namespace palmora
