/*
 * Plays a scene in two halves, parted by `on`. Until that is set, step() takes the player over
 * near the door and walks him to a mark, where freeze() captures the frame, hides the rest of the
 * room and starts the siren. From then on draw() shows the captured still and raises amount, which
 * step() reads to feed the smoke and, in a run of the story, to leave at 1. The scene's clock
 * therefore runs in draw(), and smoke and exit wait on it.
 */
#include "story/chapter16/bomb.hpp"

#include <cmath>

#include "assets/chapter16.hpp"
#include "assets/frame.hpp"
#include "assets/sounds.hpp"
#include "frame/effector.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "player/player.hpp"
#include "runtime/draw.hpp"
#include "runtime/input.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr int blastTimer = 0;
constexpr double smokeFrames = 10;

/// What stays on show while the picture is frozen: the controls of a touch screen, and the level controller that
/// draws the fades.
bool staysOnShow(const Instance& instance) {
    // The bomb itself has to stay visible, since its draw() is what shows the still.
    return instance.is<obj_mobile_buttons>() || instance.is<obj_mobile_stick>() || instance.is<objEffector>() ||
           instance.is<objNuclearBomb>();
}

Point portSize() {
    return view.size() * frameScale;
}

} // namespace

void objNuclearBomb::create() {
    surf = Surface(portSize().x, portSize().y);
}

bool objNuclearBomb::isRunning() {
    const objNuclearBomb* bomb = first<objNuclearBomb>();
    return bomb && bomb->on;
}

void objNuclearBomb::step() {
    if (!on) {
        walkToTheDoor();
        return;
    }
    if (amount > 0.5)
        billowSmoke();
    if (amount >= 1 && global.storyrun)
        leave();
}

/// At the door he stops, and the song goes with each step he takes toward it.
void objNuclearBomb::walkToTheDoor() {
    objPlayer* player = livingPlayer();
    if (!player || player->x >= doorway)
        return;
    lockPlayerFacing(180);
    player->image_angle = 180;
    if (player->x > stopsAt) {
        // Over the 16 pixels from doorway to stopsAt the volume falls from 1 to 0: at x 56 it is
        // (56 - 48) / 16 = 0.5.
        scrSongVolume((player->x - stopsAt) / 16);
        player->x = player->x - 0.5;
        player->image_index = player->image_index + 0.1;
        player->legindex += 0.2;
        return;
    }
    scrSongVolume(0);
    freeze();
}

void objNuclearBomb::freeze() {
    // The picture is taken first; the instances are then hidden so that they are not drawn again
    // along with the still.
    surf = frameSurface().capture();
    for (Instance& instance : allInstances())
        if (instance.sprite_index.get() && !staysOnShow(instance))
            instance.visible = false;
    on = true;
    sound_play(sndBombAlarm);
    alarm[blastTimer] = blastDelay;
}

// At one draw a step, amount is near 180 * 0.0025 = 0.45 by now, so the blast is heard shortly
// before the smoke starts at 0.5.
void objNuclearBomb::timer(int) {
    sound_play(sndNuclearBlast);
}

/// The smoke feeds back on itself: each step the picture so far is laid over itself again, a little larger and
/// higher, and fresh puffs are drawn in at its foot.
void objNuclearBomb::billowSmoke() {
    if (amount > 0.7)
        add2 += 0.05;
    add += 0.0025;
    const Point size = portSize();
    // surf is both source and target, so it is read from a copy taken before the drawing into it
    // begins.
    surf1 = surf.capture();
    const DrawingInto into(surf);
    const int puffs = static_cast<int>(std::round(4 + add2 * 10));
    for (int puff = 0; puff < puffs; ++puff) {
        const double scale = (0.5 + random(0.5)) * 3 + add2 * 0.1;
        drawSprite(sprNuclearSmoke, std::floor(random(smokeFrames)), {add2 * add2 * add2 * 100, random(size.y)},
                   {.xscale = scale, .yscale = scale, .angle = random(360)});
    }
    const Smoothing smooth;
    const Blending glow(Blend::Add);
    // With add at 1.1 the copy is a tenth wider and 5 pixels taller, and lies 2.5 pixels higher,
    // give or take a pixel of jitter.
    const Point shift{-1 + random(2) + (add - 1) * add * 10, -1 + random(2) - (add - 1) * 25};
    const Point stretched{size.x * add, size.y * (1 + (add - 1) * 50 / size.y)};
    const Colour dusk = hsv(random(30), random(255), 25);
    drawSurfaceStretched(surf1, {shift.x, shift.y, stretched.x, stretched.y}, dusk);
}

void objNuclearBomb::keyPressed(Key key) {
    if (on && (key == Key::R || key == Key::Escape))
        leave();
}

/// On into the next scene in a run of the story; otherwise the game starts again.
void objNuclearBomb::leave() {
    objEffector* controller = effector();
    // Key presses and step() can call this repeatedly; a fade already under way is left alone, or
    // amount would be set back to 0 each time.
    if (!controller || controller->fade)
        return;
    if (global.storyrun) {
        requestNextStoryRoom();
        return;
    }
    controller->restart = true;
    controller->fade = true;
    controller->amount = 0;
}

void objNuclearBomb::draw() {
    if (!on)
        return;
    const Box whole{view.x - 10, view.y - 10, view.width + 20, view.height + 20};
    {
        const Blending light(Blend::Add);
        const Colour left = mix(colours::black, colours::white, std::min(1.0, amount * 2));
        const Colour right = mix(colours::black, colours::white, amount);
        drawRectangle(whole, Tint::horizontal(left, right));
    }
    const double reach = (add - 1) * 6;
    const Point shake{random(-reach, reach), random(-reach, reach)};
    const Look third{.xscale = 1.0 / frameScale, .yscale = 1.0 / frameScale};
    drawSurface(surf, view.corner() + shake, third);
    {
        const Fog white(colours::white);
        Look burnt = third;
        // Squared, the white comes in slowly: 0.25 at half way, 1 at the end. It shares the
        // still's shake, so the two stay aligned.
        burnt.alpha = amount * amount;
        drawSurface(surf, view.corner() + shake, burnt);
    }
    amount = std::min(1.0, amount + whiteRate);

    const ViewCoordinates screen;
    const Blending darken(Blend::Subtract);
    drawSpriteTiled(sprNoise, 0, {-random(32), -random(32)});
    const Colour edge =
        mix(colours::grey, mix(rgb(0, 255, 180), rgb(0, 0, 128), 0.1 + random(0.4)), 0.15 + random(0.15));
    drawCircle(view.size() * 0.5, 370 + random(34), colours::black, edge);
}

REGISTER_KINDS(objNuclearBomb);

} // namespace palmora
