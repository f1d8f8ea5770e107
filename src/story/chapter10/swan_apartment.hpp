#pragma once

#include "catalog/catalog.hpp"

// The twins' flat. The detective knocks, and the player is Ash until she has let him in and he has had his say.

namespace palmora {

/// Ash in her robe, before the knock hands her the scene.
struct objSwanTowel : Kind<objSwanTowel> {
    int state = 0;
    FIELDS(state)

    void create() override;
    void draw() override;
};

/// Something of the twins' lying on the floor, which has to be out of sight before the door opens.
struct objSwanClothes : Kind<objSwanClothes> {
    bool on = false; ///< It can be picked up.
    double dir = 0;  ///< The bob and the marker's.
    FIELDS(on, dir)

    void create() override;
    void keyPressed(Key key) override;
    void timer(int) override { destroy(); }
    void draw() override;
};

/// What Ash goes to the door in, offered once the floor is clear.
struct objSwanOutfit : Kind<objSwanOutfit> {
    bool on = false;
    double dir = 0;
    FIELDS(on, dir)

    void create() override;
    void keyPressed(Key key) override;
    void draw() override;
};

/// The knock at the twins' door, the tidying up, and the talk inside.
struct objSwanAparment : Kind<objSwanAparment> {
    static constexpr int firstTalkEnd = 3;
    static constexpr int secondTalkEnd = 10;
    static constexpr int secondTalkOffset = 4; ///< From the stage to its message.

    enum class State {
        Waiting,
        Knocking,
        FirstTalk, ///< From here to Tidying, 2 past the next message.
        Tidying = 2 + firstTalkEnd,
        Dressing,
        SecondTalk, ///< From here to Leaving, 4 past the next message.
        Leaving = secondTalkEnd + secondTalkOffset,
        Done
    };

    State state = State::Waiting;
    FIELDS(state)

    void step() override;

private:
    void playHiding();
    void knock();
    void hand();
    void firstTalk(int next);
    void tidy();
    void openUp();
    void secondTalk(int next);
    void handBack();
};

} // namespace palmora
