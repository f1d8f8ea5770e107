#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A box on the chapter shelf. The shelf places it and says when it is chosen; it pulls out, opens and ejects its tape
/// by itself.
struct TapeBox : Extends<TapeBox> {
    enum class Level { Closed, Opening, Open, Ejecting };

    static constexpr double fullyOut = 32;
    static constexpr double fullyOpen = 4;

    double myx = 0; ///< Its place in the row.
    bool active = false;
    int select = 0;  ///< The chosen tape.
    int change = 0;  ///< The step to another tape, taken once this one is back in.
    double dist = 0; ///< How far the tape is pulled out.
    Level level = Level::Closed;
    double factor = 1;    ///< How much it wobbles.
    double addx = 0;      ///< How far the box has slid off its tape.
    double vhsfactor = 1; ///< How thick the tape is drawn.
    double index1 = 0;    ///< The frame of the opening case.
    double index2 = 0;    ///< The frame of the cassette in it.
    bool open = true;     ///< False while the case is being shut.
    double coverx = 0;    ///< How far the case has been thrown aside.
    double dir = 0;
    FIELDS(myx, active, select, change, dist, level, factor, addx, vhsfactor, index1, index2, open, coverx, dir)

    void create() override;
    void keyPressed(Key key) override;
    void draw() override;

    bool isReadyToPlay() const { return level == Level::Open && atLeast(index2, fullyOpen); }

protected:
    struct Picture {
        Sprite sprite;
        int frame;
    };

    virtual void drawStack() const = 0;
    virtual Picture frontOfTape() const = 0;
    virtual Sprite openCase() const;

    /// One slice of the stack. The slices lie half a pixel apart and grow lighter toward the front.
    void drawLayer(Picture picture, Point offset, double height) const;
    double tilt() const { return 5 * factor * dcos(dir); }

private:
    bool isTapeOut() const { return active && dist == fullyOut; }
    void drawCase(double scale, bool withCassette) const;
    void swingCase();
    void eject();
    void slideTape();
    void unpack();
    void pack();
};

/// An act: a slipcase of four tapes.
struct objVHSBox : Kind<objVHSBox, TapeBox> {
    Sprite sprite; ///< The layers of its tapes.
    FIELDS(sprite)

    void keyPressed(Key key) override;

private:
    void drawStack() const override;
    Picture frontOfTape() const override;
};

} // namespace palmora
