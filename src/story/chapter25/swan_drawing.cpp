#include "assets/chapter25.hpp"
#include "story/chapter25/swan.hpp"

#include <cmath>

// The swan is drawn twice in each step: by its own handlers, and again into the trip's trail. Both drawings move its
// animation on (the necks' wave, the blink, the pop-in flash), so the trail makes it writhe faster.

namespace palmora {

using namespace colours;

namespace {

constexpr double waveStepPerLink = 20;
constexpr double burstDivisor = 2;
constexpr double flashFade = 0.025;
constexpr double blinkRate = 0.5;
constexpr double blinkFrames = 8;
constexpr double shudderPerScale = 8;

/// How much of the head's bend a link at that distance from it takes. A neck whose head lies on its anchor has no
/// length to share out, and does not bend.
double bendShare(double fromLinkToHead, double divisor, double wholeLength) {
    if (wholeLength <= 0)
        return 0;
    return min(1, fromLinkToHead / (divisor * wholeLength));
}

void drawLink(const NeckLink& link) {
    drawSprite(sprSwanNeck, link.frame, link.at, {.xscale = link.xscale, .angle = link.angle});
}

void drawNeck(const Instance& body, SwanHead& head) {
    const bool bursting = head.init;
    walkNeck(head, head.anchorOn(body), bursting ? burstDivisor : head.swayDivisor(),
             bursting ? std::optional<int>(head.times) : std::nullopt, drawLink);
    if (!head.dead)
        head.dir += head.phaseAdvance();
}

/// A bright copy laid over it, fading as it settles to its size.
void drawFlash(Instance& thing, Point at, Colour colour) {
    const Blending glow(Blend::Add);
    const Fog flat(colour);
    drawSprite(thing.sprite_index, thing.image_index, at, thing.look());
}

void shrinkAfterFlash(Instance& thing) {
    thing.image_xscale = thing.image_xscale - flashFade;
    thing.image_yscale = thing.image_yscale - flashFade;
}

/// While it dies it flickers between white, yellow and green.
Colour dyingFlash(double swell) {
    const Colour sickly = mix(yellow, lime, random(1));
    return mix(black, mix(white, sickly, random(1)), swell * 0.5);
}

void drawSwanBody(objSwanBossBody& body) {
    const double swell = body.image_xscale - 1;
    const bool dying = body.state == objSwanBossBody::State::Dying;
    const double shudder = dying ? swell * shudderPerScale : 0;
    body.myx = shudder > 0 ? random(-shudder, shudder) : 0;
    body.myy = shudder > 0 ? random(-shudder, shudder) : 0;
    const Point at = body.position() + Point{body.myx, body.myy};
    drawSprite(body.sprite_index, body.image_index, at, body.look());

    if (objSwanChainsawHead* head = first<objSwanChainsawHead>())
        drawNeck(body, *head);
    if (objSwanGunHead* head = first<objSwanGunHead>())
        drawNeck(body, *head);

    if (swell <= 0)
        return;
    if (dying) {
        drawFlash(body, at, dyingFlash(swell));
        return;
    }
    drawFlash(body, at, mix(black, white, swell * 2));
    shrinkAfterFlash(body);
}

void drawSwanHead(SwanHead& head) {
    drawSprite(head.sprite_index, head.image_index, head.position(), head.look());
    if (below(head.blink, blinkFrames)) {
        drawSprite(sprSwanEyesBlink, head.blink, head.position(), head.look());
        head.blink += blinkRate;
    }
    if (const double swell = head.image_xscale - 1; swell > 0) {
        drawFlash(head, head.position(), mix(black, white, swell * 2));
        shrinkAfterFlash(head);
    }
}

void drawWholeSwan() {
    if (objSwanBossBody* body = first<objSwanBossBody>())
        drawSwanBody(*body);
    if (objSwanChainsawHead* head = first<objSwanChainsawHead>())
        drawSwanHead(*head);
    if (objSwanGunHead* head = first<objSwanGunHead>())
        drawSwanHead(*head);
    for (const Instance& bullet : all(kindOf<objSwanBullet>))
        drawSprite(bullet.sprite_index, bullet.image_index, bullet.position(), bullet.look());
    for (const Instance& shadow : all(kindOf<objSwanShadow>))
        drawSprite(shadow.sprite_index, shadow.image_index, shadow.position(), shadow.look());
}

} // namespace

int walkNeck(const SwanHead& head, Point anchor, double divisor, std::optional<int> burstLinks,
             const std::function<void(const NeckLink&)>& visit) {
    const Point tip = head.position();
    const double length = distance(anchor, tip);
    const int linkLimit = static_cast<int>(std::ceil(length / swanLinkLength)) + 4;
    const auto goesOn = [&](Point at, int links) {
        if (burstLinks)
            return links < *burstLinks;
        return distance(at, tip) > swanLinkLength && links < linkLimit;
    };

    Point at = anchor;
    double phase = head.dir;
    int links = 0;
    while (goesOn(at, links)) {
        const double share = bendShare(distance(at, tip), divisor, length);
        const double angle = directionTo(at, tip) + head.sway * dcos(phase) * share;
        const bool last = burstLinks && links == *burstLinks - 1;
        visit({.at = at, .angle = angle, .frame = last ? 2 : links == 0 ? 1 : 0});
        at = at + polar(swanLinkLength, angle);
        if (!head.dead)
            phase += waveStepPerLink;
        ++links;
    }
    if (!burstLinks)
        visit({.at = at, .angle = directionTo(at, tip), .xscale = distance(at, tip) / swanLinkLength});
    return links;
}

void objSwanBossBody::draw() {
    drawSwanBody(*this);
}

void SwanHead::draw() {
    drawSwanHead(*this);
}

void scrLSDDrawSwanBoss() {
    drawWholeSwan();
}

void scrLSDDrawSwanBossNew() {
    drawWholeSwan();
}

} // namespace palmora
