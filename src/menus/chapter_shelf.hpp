#pragma once

#include "menus/menu_overlay.hpp"
#include "menus/tape_box.hpp"
#include "menus/tape_labels.hpp"

namespace palmora {

/// The chapter select: a row of tape boxes before the town at sundown.
struct objBoxSelector : Kind<objBoxSelector> {
    static constexpr Traits traits{.depth = 100};

    enum class Level { Browsing, Chosen, Prompt };
    enum class Layer { None = -2, Prompt, Scene, Part };

    /// What this run of the game has scored in a scene, as it stood when the shelf was shown.
    struct Scribble {
        bool made = false; ///< Nothing is shown for a scene that has not been scored.
        int highscore = 0;
        int time = 0; ///< In steps.
        RECORD_FIELDS(made, highscore, time)
    };

    std::array<Ref<TapeBox>, boxCount> box;
    int current = 0;
    Level level = Level::Browsing;
    bool change = false; ///< The texts are sliding out, to be swapped.
    double titlex = 0;   ///< They come in from 0 to 1 and go out from 1 to 2.
    int title = 0;       ///< The box whose name is on show.
    Layer drawpart = Layer::Part;
    double statx = 1;   ///< How far the statistics have slid out.
    double removex = 0; ///< How far the other boxes are pushed away.
    double myx = 0;     ///< The offset of the whole row.
    bool intro = true;  ///< The scene is to start with its story.
    std::array<Scribble, sceneCount> value{};
    bool fade = false;
    double amount = 0; ///< The strength of the scanlines, up to 180.
    double dir = 0;
    FIELDS(box, current, level, change, titlex, title, drawpart, statx, removex, myx, intro, value, fade, amount, dir)

    void create() override;
    void keyPressed(Key key) override;
    void step() override;
    void draw() override;

    /// The opened tape has been shut again.
    void leavePrompt();

    TapeBox& currentBox() const { return *box[current].get(); }
    int scene() const { return boxLabel(current).firstScene + currentBox().select; }

private:
    void turnTo(Level next);
    void move(int step);
    void confirm();
    void goBack();
    void leave();
    void slidePanels();
    void placeBoxes();
    void swapTexts();

    Surface lettering_;
};

/// The keys that the shelf and its boxes both answer.
bool isShelfConfirm(Key key);
bool isShelfBack(Key key);

} // namespace palmora
