#include "assets/combat.hpp"
#include "combat/gore_layer.hpp"
#include "combat/launch.hpp"

// Stains of blood and of water, from the moment they are thrown until the gore layer takes them.

namespace palmora {

/// A round splash of blood.
struct objSplat : Kind<objSplat, objBlood> {};
/// A streak of blood.
struct objSmudge : Kind<objSmudge, objBlood> {};
/// A big stain that wells up where it is made.
struct objBigBlood : Kind<objBigBlood, objBlood> {};

// The same three in water.
struct objWaterSplat : Kind<objWaterSplat, objWater> {};
struct objWaterSmudge : Kind<objWaterSmudge, objWater> {};
struct objBigWater : Kind<objBigWater, objWater> {};

/// A drop thrown by a stain as it lands.
struct objTinyBlood : Kind<objTinyBlood> {
    static constexpr Traits traits{.sprite = sprTinyBlood, .depth = goreDepth};

    void create() override {
        image_index = randomIndex(6);
        image_speed = 0;
        image_blend = bloodTint;
        friction = random(0.5, 1.5);
    }
    void step() override {
        if (speed == 0)
            destroy();
        if (oneIn(10))
            speed = 0;
    }
};

namespace {

enum class Form { Splat, Smudge, Big };

struct Stain {
    KindId kind;
    Form form;
    int variants;
    std::array<Sprite, 4> sprites;
};
// clang-format off
constexpr Stain stains[] = {
    {kindOf<objSplat>,       Form::Splat,  4, {sprSplat1, sprSplat2, sprSplat3, sprSplat4}},
    {kindOf<objSmudge>,      Form::Smudge, 3, {sprSmudge1, sprSmudge2, sprSmudge3}},
    {kindOf<objBigBlood>,    Form::Big,    2, {sprBigBlood1, sprBigBlood2}},
    {kindOf<objWaterSplat>,  Form::Splat,  4, {sprWaterSplat1, sprWaterSplat2, sprWaterSplat3, sprWaterSplat4}},
    {kindOf<objWaterSmudge>, Form::Smudge, 3, {sprWaterSmudge1, sprWaterSmudge2, sprWaterSmudge3}},
    {kindOf<objBigWater>,    Form::Big,    2, {sprBigWater1, sprBigWater2}},
};

struct RedVariant {
    Sprite dark;
    Sprite red;
};
constexpr RedVariant redVariants[] = {
    {sprSplat1,    sprSplat1Red},
    {sprSplat2,    sprSplat2Red},
    {sprSplat3,    sprSplat3Red},
    {sprSplat4,    sprSplat4Red},
    {sprSmudge1,   sprSmudge1Red},
    {sprSmudge2,   sprSmudge2Red},
    {sprSmudge3,   sprSmudge3Red},
    {sprBigBlood1, sprBigBlood1Red},
    {sprBigBlood2, sprBigBlood2Red},
};
// clang-format on

/// The drops and specks that fly on when blood lands: all round a splat, ahead of a smudge.
void spatter(const Instance& stain, Form form) {
    const double spread = form == Form::Splat ? 180 : 30;
    for (int n = randomCount(3, 4); n > 0; --n)
        spray(kindOf<objTinyBlood>, stain.position(), stain.image_angle, spread, 3, 5);
    for (int n = form == Form::Splat ? randomCount(5, 7) : randomCount(4, 4); n > 0; --n) {
        const double heading = around(stain.image_angle, spread);
        paintBloodSpeck(stain.position() + polar(random(7, 17), heading), heading);
    }
}

} // namespace

void Decal::create() {
    image_speed = 0;
    if (is<objBlood>())
        image_blend = bloodTint;
    const Stain* stain = findRow(stains, &Stain::kind, kind());
    if (!stain)
        return;

    sprite_index = stain->sprites[randomIndex(stain->variants)];
    if (stain->form == Form::Smudge) {
        setScale(random(0.9, 1.1));
    } else {
        setScale(random(0.8, 1.2));
        image_angle = random(360);
    }
    if (stain->form != Form::Big) {
        friction = 0.15;
        alarm[0] = random(stain->form == Form::Smudge ? 1 : 0, 15);
    }
}

void Decal::step() {
    const Stain* stain = findRow(stains, &Stain::kind, kind());
    if (!stain || speed > 0)
        return;
    const bool big = stain->form == Form::Big;
    if (!big && image_index == 0 && is<objBlood>())
        spatter(*this, stain->form);
    if (image_index < (big ? 2 : frameCount(sprite_index) - 1))
        image_index += big ? 0.15 : 0.25;
    else
        done = true;
}

Sprite scrRed(Sprite decal) {
    const RedVariant* row = findRow(redVariants, &RedVariant::dark, decal);
    return row ? row->red : decal;
}

REGISTER_KINDS(objBlood, objSplat, objSmudge, objBigBlood, objWater, objWaterSplat, objWaterSmudge, objBigWater,
               objTinyBlood);

} // namespace palmora
