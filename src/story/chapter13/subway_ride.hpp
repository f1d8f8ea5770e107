#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The beggar who works the last train. He begs his way down the car, and at the writer's seat he puts on the
/// weathercock and gives the forecast.
struct objSubwayHobo : Kind<objSubwayHobo> {
    /// The stored numbers are the stages; several stages only ask for the next message.
    enum class State {
        WalkToPassenger,
        BegPassenger,
        WalkToWriter,
        HoldOutCup,
        Beg,
        Answer,
        PutOnMask,
        WriterAsks,
        TakeOffMask,
        WriterAnswers,
        WifeAnswers,
        WriterPromises,
        MaskBackOn,
        WriterDoubts,
        LastWord,
        BackToAisle,
        WalkOut,
    };

    State state = State::WalkToPassenger;
    int wave = 0; ///< Times he has shaken the cup at the passenger.
    double legindex = 0;
    double starty = 0; ///< The aisle he walks along.
    int wait = 120;
    FIELDS(state, wave, legindex, starty, wait)

    void create() override;
    void step() override;
    void draw() override;

private:
    void advance() { state = static_cast<State>(static_cast<int>(state) + 1); }
    void walkLeft();
    /// Shakes the cup between frames 3 and 4.25; answers true when a shake has ended.
    bool shakeCup();
    void flashLightning();

    void walkToPassenger();
    void begPassenger();
    void walkToWriter();
    void holdOutCup();
    void beg();
    void answer();
    void putOnMask();
    void ask(int message);
    void takeOffMask();
    void maskBackOn();
    void lastWord();
    void backToAisle();
    void walkOut();
};

/// Rooke on the bench of the car, his notebook on his knee. He holds the view on the car.
struct objWriterSubway : Kind<objWriterSubway> {
    void create() override;
    void step() override;
    void draw() override;
};

/// A passenger on the last train, headphones on, who does not look up.
struct objBoy2Subway : Kind<objBoy2Subway> {
    void create() override;
    void draw() override;
};

} // namespace palmora
