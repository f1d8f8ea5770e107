/*
 * Runs the boxes of the chapter shelf as small state machines that advance inside draw(), one step
 * for each time they are drawn. keyPressed() only changes level, open or change; slideTape(),
 * unpack(), pack() and swingCase() then carry the box there over many frames. Opening leads to
 * Open, and shutting the case leads back to Closed, while Ejecting is entered from outside. Act
 * boxes and single films share all of this and differ in how they draw their stack and covers.
 */
#include "menus/tape_box.hpp"

#include "assets/shelf.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "menus/chapter_shelf.hpp"

namespace palmora {
namespace {

constexpr int layersInTape = 5;
// Four tapes of five slices each, and one slice of the box alone at either end, make 22.
constexpr int layersInBox = tapesInAct * layersInTape + 2;
constexpr Point layerStep{-0.5, -0.5};
constexpr double slideSpeed = 3.2;
constexpr double boxSpeed = 28;
constexpr double boxAway = 280;

void swapShelfTexts() {
    for (objBoxSelector& shelf : all<objBoxSelector>())
        shelf.change = true;
}

} // namespace

void TapeBox::create() {
    myx = x;
    // A random start keeps the boxes from wobbling in step.
    dir = random(360);
    image_speed = 0;
}

// Only a tape that is fully out listens. Backing out of Opening lets pack() undo whatever unpack()
// has done so far, but from Open the case must first swing shut, so level stays as it is until
// swingCase() has finished.
void TapeBox::keyPressed(Key key) {
    if (!isTapeOut())
        return;
    if (isShelfConfirm(key) && level == Level::Closed)
        level = Level::Opening;
    else if (isShelfBack(key) && level == Level::Opening)
        level = Level::Closed;
    else if (isShelfBack(key) && level == Level::Open)
        open = false;
}

void TapeBox::draw() {
    if (level == Level::Open) {
        drawCase(image_xscale, true);
        swingCase();
    } else if (level == Level::Ejecting) {
        drawCase(1, false);
        eject();
    } else {
        drawStack();
    }
    dir += 2;
    slideTape();
    // While ejecting, eject() drives the scale toward 2 instead.
    if (level != Level::Ejecting)
        setScale(approach(image_xscale, active ? 1.25 : 1, 0.025));
}

Sprite TapeBox::openCase() const {
    return sprAct1CoverOpen;
}

void TapeBox::drawLayer(Picture picture, Point offset, double height) const {
    drawSprite(picture.sprite, picture.frame, position() + offset,
               {image_xscale, image_yscale, tilt(), mix(colours::silver, colours::white, height)});
}

/// The case's sprite shows only its inside. Until the lid stands on edge, its outside is the tape's own cover.
void TapeBox::drawCase(double scale, bool withCassette) const {
    const Point at = position() + Point{dist - coverx, 0};
    const Look look{scale, scale, image_angle};
    drawSprite(openCase(), index1, at, look);
    if (withCassette)
        drawSprite(sprAct1VHSTape, index2, at, look);
    // The lid is foreshortened by its cosine: at index1 0 it is full width, at 1 about 0.71, and
    // at 2 it stands on edge and is no longer drawn.
    const double lid = dcos(180 * index1 / fullyOpen);
    if (lid <= 0)
        return;
    const Picture front = frontOfTape();
    // Scaling works about the sprite's origin, so the narrowing cover is moved back by what its
    // left side lost. That keeps the hinge edge in one place.
    const Point towardHinge = polar(-spriteInfo(front.sprite).origin.x * scale * (1 - lid), image_angle);
    drawSprite(front.sprite, front.frame, at + towardHinge,
               {scale * lid, scale, image_angle, mix(colours::grey, colours::white, lid)});
}

void TapeBox::swingCase() {
    const double before = index2;
    index1 = approach(index1, open ? fullyOpen : 0, 0.25);
    index2 = approach(index2, open ? fullyOpen : 0, 0.25);
    // True only on the step where the case leaves 0 or comes back to it, so each swing sounds
    // once.
    if ((before == 0) != (index2 == 0))
        sound_play(open ? sndVHSOpen : sndVHSClose);
    if (!open && index1 == 0) {
        // Set back to true so that the case swings open the next time the level reaches Open.
        open = true;
        level = Level::Closed;
    }
    const objBoxSelector* shelf = first<objBoxSelector>();
    if (index1 == fullyOpen && shelf && shelf->drawpart > objBoxSelector::Layer::Prompt)
        swapShelfTexts();
}

void TapeBox::eject() {
    // The turn brings the tape back over the box's own place: with dist 32, scale 2 and angle -90
    // the offset is 32 - 32 = 0.
    drawSprite(sprAct1VHSTape, index2, position() + Point{dist + 16 * image_xscale * dsin(image_angle), 0}, look());
    coverx += 10;
    if (above(index1, 0)) {
        index1 = approach(index1, 0, 0.2);
        if (!above(index1, 0))
            sound_play(sndVHSClose);
    }
    setScale(approach(image_xscale, 2, 0.01));
    image_angle = approach(image_angle, -90, 2);
}

void TapeBox::slideTape() {
    if (active && change == 0) {
        // The jump from 30 on lands exactly on fullyOut, which isTapeOut() compares with ==. Nine
        // steps reach 28.8, and the tenth gives 32.
        dist = dist + slideSpeed < 30 ? dist + slideSpeed : fullyOut;
        if (isTapeOut() && level == Level::Opening)
            unpack();
        else if (isTapeOut() && level == Level::Closed)
            pack();
        return;
    }
    dist -= slideSpeed;
    if (above(dist, 0))
        return;
    dist = 0;
    // The tape changes only now, while it is hidden in the box. On a box that is no longer active
    // the pending step is dropped.
    if (active)
        select = stepThrough(select, change, tapesInAct);
    change = 0;
}

// One stage at a time: the wobble settles in 10 steps, the box slides off in 10, and the tape
// flattens in 20. The wobble must go first, because only at a tilt of 0 does the box's slide leave
// the tape where it is.
void TapeBox::unpack() {
    if (above(factor, 0))
        factor = approach(factor, 0, 0.1);
    else if (addx < boxAway)
        addx += boxSpeed;
    else if (above(vhsfactor, 0))
        vhsfactor = approach(vhsfactor, 0, 0.05);
    else
        level = Level::Open;
}

// Runs the stages of unpack() backward from wherever they stand. It also runs in each frame that a
// closed tape rests fully out, so leavePrompt() is called again and again and must bear that.
void TapeBox::pack() {
    if (below(vhsfactor, 1)) {
        vhsfactor = approach(vhsfactor, 1, 0.1);
        return;
    }
    for (objBoxSelector& shelf : all<objBoxSelector>())
        shelf.leavePrompt();
    if (addx > 0)
        addx -= boxSpeed;
    else
        factor = approach(factor, 1, 0.1);
}

void objVHSBox::keyPressed(Key key) {
    const int step =
        isOneOf(key, Key::W, Key::D, Key::Up, Key::Right) - isOneOf(key, Key::S, Key::A, Key::Down, Key::Left);
    if (step == 0)
        return Base::keyPressed(key);
    // A step still pending blocks another one, so quick presses do not add up.
    if (!active || level != Level::Closed || change != 0)
        return;
    change = step;
    swapShelfTexts();
}

void objVHSBox::drawStack() const {
    for (int layer = 0; layer < layersInBox; ++layer) {
        const double height = layer / (layersInBox - 1.0);
        const Point offset = layerStep * layer - Point{addx, 0};
        drawLayer({sprite_index, layer}, offset, height);
        if (layer == 0 || layer == layersInBox - 1)
            continue;
        // Layers 1 to 20 hold the tapes, five to each: with select 1, layers 6 to 10 are pulled
        // out and show frames 5 to 9.
        if ((layer - 1) / layersInTape != select) {
            drawLayer({sprite, layer - 1}, offset, height);
            continue;
        }
        // The addx in polar() cancels the box's slide, so an untilted tape stays dist away from
        // its place. As vhsfactor falls to 0 the slices gather on one spot and all turn to full
        // brightness.
        const Point pulled = layerStep * (layer * vhsfactor) - Point{addx, 0} + polar(dist + addx, tilt());
        drawLayer({sprite, layer - 1}, pulled, lerp(1, height, vhsfactor));
    }
}

TapeBox::Picture objVHSBox::frontOfTape() const {
    return {sprite, (select + 1) * layersInTape - 1};
}

/// A film that fills one tape.
struct objTwilightVHS : Kind<objTwilightVHS, TapeBox> {
    void drawStack() const override {
        const Point pulled = polar(dist + addx, 5 * factor) - Point{addx, 0};
        for (int layer = 0; layer < layersInTape; ++layer)
            drawLayer({sprite_index, layer}, pulled + layerStep * (layer * vhsfactor), layer / (layersInTape - 1.0));
    }

    Picture frontOfTape() const override { return {sprite_index, layersInTape - 1}; }
    Sprite openCase() const override { return sprite_index == sprTwilightHunter ? sprTwilightOpen : Base::openCase(); }
};

REGISTER_KINDS(objVHSBox, objTwilightVHS);

} // namespace palmora
