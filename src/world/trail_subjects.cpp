/*
 * Draws the trip's figures and debris into whatever target and projection the caller has set up,
 * in a fixed order that stands in for depth, since a later call covers an earlier one. The entry
 * point at the bottom runs the helpers above it. Several of them also advance state, such as the
 * rainbow's phase, the son's counters and the dogs' sprites, so the number of calls sets the pace
 * of those animations.
 */
#include "world/trail_subjects.hpp"

#include "combat/gore_layer.hpp"
#include "combat/launch.hpp"
#include "enemies/drawing.hpp"
#include "player/characters/trip_son.hpp"
#include "player/death.hpp"
#include "story/chapter25/swan.hpp"
#include "story/trip_bosses.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

namespace {

/// Just their sprites, family by family.
template <class... Families>
void drawPlain() {
    // Families are drawn in the order they are listed, so a later one lies over an earlier one.
    for (const KindId family : {kindOf<Families>...})
        for (const Instance& instance : all(family))
            instance.drawSelf();
}

/// Through their own handlers, which thus run twice in a frame.
template <class... Families>
void drawAgain() {
    for (const KindId family : {kindOf<Families>...})
        for (Instance& instance : all(family))
            instance.draw();
}

void drawRainbow(objRainbow& rainbow) {
    constexpr Colour bands[] = {red, orange, yellow, lime, mint, blue, pink};
    constexpr double bandWidth = 16;
    const Blending light(Blend::Add);
    const Colour haze = mix(mint, purple, pulse(0.1 * rainbow.dir));
    for (int i = 0; i < std::ssize(bands); ++i) {
        const auto glow = [&](double lead) {
            // Between 90 and 100 percent black, so one call adds at most a tenth of the colour.
            // Each band runs 20 degrees ahead of its left neighbour.
            return mix(mix(bands[i], haze, 0.35), black, 0.95 + 0.05 * dcos(rainbow.dir + lead + 20 * i));
        };
        const double left = rainbow.x1 + bandWidth * i;
        drawRectangle({left, rainbow.y1, left + bandWidth, rainbow.y2}, {black, black, glow(0), glow(90)});
        const double rayX = left + random(bandWidth);
        // A share of the coordinate y2, not of the rainbow's height: with y2 at 200 the ray ends
        // between 80 and 140.
        const double rayTop = rainbow.y2 * random(0.4, 0.7);
        drawLine({rayX, rainbow.y2}, {rayX, rayTop}, mix(glow(0), black, random(0.7, 0.8)), black);
    }
    rainbow.dir += 4;
}

void drawTheDead(bool wholeRoom) {
    if (wholeRoom) {
        drawPlain<objMafiaMovingCorpse>();
        drawAgain<objMafiaCorpse>();
    }
    for (objPlayerDead& body : all<objPlayerDead>()) {
        body.drawSelf();
        // The cast is null for other deaths, and the dog may be absent.
        if (const objPlayerDieDog* meal = body.as<objPlayerDieDog>(); meal && meal->dog && wholeRoom)
            drawSprite(meal->sprite, meal->index, meal->position(), meal->look());
    }
    for (Instance& corpse : all(kindOf<objDeadBody>))
        corpse.visible = false;
    // The player's body is drawn a second time here, so that it ends up above the pieces and the
    // other bodies.
    drawPlain<objBodyPiece, objDeadBody, objPlayerDead>();
}

void drawEnemies() {
    drawAgain<objEMafia>(); // Only they know which way they face. The bouncer is one of them.
    for (objDog& dog : all<objDog>()) {
        const bool running = dog.speed > 1 || dog.onPath();
        // Chosen anew in each call. At a speed of exactly 1 a dog off any path still walks.
        dog.sprite_index = !exists<objLSD>() ? sprDogRun : running ? sprDogRunLSD : sprDogWalkLSD;
        drawBody(dog, dog.direction);
    }
}

/// His shotgun, dull for half of his stagger and in running colours for the other.
void drawGunColours(objSonLSD& son, Sprite gun, Look look) {
    // Full colour at a walkdir of 0, about 0.41 at 180, and none from 240 to 1200, where the
    // cosine is at most 0.5.
    son.amount = max(0, -1 + 2 * dcos(0.25 * son.walkdir));
    const auto sheen = [&](double hue, double rate) {
        return mix(Colour{32, 32, 32}, hsv(hue, random(254 * pulse(rate * son.walkdir)), 255), son.amount);
    };
    const Colour stock = sheen(son.h1, 3.25);
    look.colour = Tint::horizontal(stock, sheen(son.h2, 4));
    // The limits keep both hues at 254 or less: 250 becomes 254, and 251 starts again at 0.
    son.h1 = son.h1 < 251 ? son.h1 + 4 : 0;
    son.h2 = son.h2 < 248 ? son.h2 + 7 : 0;
    drawSprite(gun, son.image_index, son.position(), look);
}

void drawSon(objSonLSD& son) {
    if (son.aimon)
        son.dir = directionTo(son.position(), global.aim());
    Look look = son.look();
    look.angle = son.legdir;
    drawSprite(sprSonLegsLSD, son.legindex, son.position(), look);
    // Set only after the legs are drawn, so the flip applies to the torso and the gun alone.
    look.yscale = son.left;
    look.angle = son.dir;
    drawSprite(son.sprite_index, son.image_index, son.position(), look);

    if (son.reload > 0)
        son.reload -= 1;
    // Stops at 3 or below without reaching 0: 10 goes to 7, 4 and then 1.
    if (son.light > 3)
        son.light -= 3;
    if (son.sprite_index.get() == sprSonWalkShotgunLSD)
        drawGunColours(son, sprSonShotgunLSD, look);
    else if (son.sprite_index.get() == sprSonAttackShotgunLSD)
        drawGunColours(son, sprSonShotgunAttackLSD, look);
}

void drawTiger(const objTigerAttack& tiger) {
    const auto drawAt = [&](Point at, const Look& body, double headTurn = 0) {
        drawSprite(tiger.sprite_index, tiger.image_index, at, body);
        drawSprite(tiger.head, tiger.index, at, swollen(body, 0, headTurn));
    };
    if (tiger.dead) {
        // The fog is confined to this block, so the shadow and the body below keep their own
        // colours.
        const Fog flat(white);
        drawAt(around(tiger.position(), tiger.shake), swollen(tiger.look(), 0.2 * tiger.shake));
    }
    Look shadow = tiger.look().shadow();
    shadow.alpha *= tiger.image_alpha;
    // The higher he is, the farther the shadow falls: a height of 20 puts it 10 right and 20 down.
    drawSprite(tiger.sprite_index, tiger.image_index, tiger.position() + Point{0.5, 1} * tiger.height, shadow);
    drawAt(tiger.position(), tiger.look());
    if (tiger.dead) {
        const Fog flat(randomHue(25.5 * (10 - tiger.shake)));
        Look burning = swollen(tiger.look(), 0.1 * tiger.shake);
        // The glow stays opaque even when the body's own alpha is lower.
        burning.alpha = 1;
        drawAt(tiger.position(), burning, 2 * tiger.shake);
    }
}

void drawSmokeAt(double depth) {
    // Smoke takes a depth of 1 or -1 when it is created, so the two calls below cover all of it,
    // one under the tiger and one over him.
    for (const Instance& smoke : all(kindOf<objLSDSmoke>))
        if (smoke.depth == depth)
            smoke.drawSelf();
}

} // namespace

void drawTrailSubjects(bool wholeRoom) {
    for (objRainbow& rainbow : all<objRainbow>())
        drawRainbow(rainbow);
    drawBakedGore();
    drawPlain<objLSDBushVines, objShard, objZebraShard, objZebraParts, objSwanChunks, objSwanBrainChunk, objIntestine,
              objBrains>();
    drawTheDead(wholeRoom);
    drawEnemies();
    for (objSonLSD& son : all<objSonLSD>())
        drawSon(son);
    drawPlain<objZebraBoss>();
    drawSmokeAt(1);
    for (const objTigerAttack& tiger : all<objTigerAttack>())
        drawTiger(tiger);
    drawPlain<objTigerHead>();
    if (wholeRoom)
        scrLSDDrawSwanBoss();
    else
        scrLSDDrawSwanBossNew();
    drawSmokeAt(-1);
    drawPlain<objLSDBush>();
    drawAgain<objPalmTreeLSD, objBigTreeLSD>();
    drawPlain<objLSDParticle, objSwanShadowDive>();
}

} // namespace palmora
