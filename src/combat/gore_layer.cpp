/*
 * Turns blood, water and debris that have come to rest into a flat picture, and destroys the
 * instances so that they cost nothing more. During a step objGore stamps what has settled, and at
 * the end of the step it bakes the notes. When a room ends, that visit's picture passes to an
 * objSurfaceReturn in the room, which owns it, while the persistent layer keeps only weak
 * pointers. Drawing goes from earlier visits to the current one, and then to blood that still
 * moves.
 */
#include "combat/gore_layer.hpp"

#include "assets/combat.hpp"
#include "combat/floor_picture.hpp"
#include "combat/launch.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"

#include <memory>
#include <utility>

namespace palmora {

namespace {

/// Debris that is baked as it lies, in this order.
constexpr KindId debris[] = {
    kindOf<objShard>,
    kindOf<objTVShards>,
    kindOf<objPlasticShard>,
    kindOf<objTVBigParts>,
    kindOf<objComputerMonitorGreyParts>,
    kindOf<objComputerMonitorBlackParts>,
    kindOf<objShell>,
    kindOf<objWoodDebris>,
    kindOf<objBrains>,
    kindOf<objIntestine>,
    kindOf<objHeadPiece>,
};

Look tinted(const Instance& instance, Colour tint) {
    Look look = instance.look();
    look.colour = tint;
    return look;
}

} // namespace

/// The blood of earlier visits, left in a room for as long as the room is kept. The gore layer draws it.
struct objSurfaceReturn : Kind<objSurfaceReturn> {
    // Shared so that the layer can watch it through a weak pointer and empty it, while the keeper
    // alone decides how long it lives.
    std::shared_ptr<FloorPicture> picture = std::make_shared<FloorPicture>();
};

/// A ready-made picture of a whole floor's blood, at the gore layer's resolution. The layer bakes it at its next step.
struct objFloorBlood : Kind<objFloorBlood> {
    static constexpr Traits traits{.depth = goreDepth};
    static constexpr double shrink = 1.0 / FloorPicture::resolution;

    void draw() override { drawSprite(sprite_index, 0, {}, {shrink, shrink, 0, bloodTint}); }

    // The sprite and its position are in the picture's pixels, so both are halved into room units.
    // Baking doubles them again, and at a scale of 1 the art lands pixel for pixel.
    void bakeInto(FloorPicture& floor) {
        // Without a sprite it stays in the room and is tried again at the next step.
        if (!sprite_index.get())
            return;
        floor.stamp(sprite_index, image_index, position() * shrink,
                    {image_xscale * shrink, image_yscale * shrink, image_angle, image_blend, image_alpha});
        destroy();
    }
};

/// Bakes everything that comes to rest into a picture of the floor, and draws that with the blood that still moves.
struct objGore : Kind<objGore> {
    static constexpr Traits traits{.depth = goreDepth, .persistent = true};

    FloorPicture surf; ///< This visit's. No checkpoint holds it: a load starts it afresh.
    // Lets the pictures be emptied from any room without keeping them alive.
    std::vector<std::weak_ptr<FloorPicture>> leftInRooms;

    void create() override {
        surf = {};
        global.loaded = false;
    }

    void step() override {
        if (global.loaded)
            settleAfterLoad();
        bakeStains();
        // Stamps are drawn in the order they are noted, so this picture covers stains that settled
        // in the same step, and debris covers both.
        for (objFloorBlood& picture : all<objFloorBlood>())
            picture.bakeInto(surf);
        for (const KindId kind : debris)
            bakeDebris(kind);
    }
    // One bake for all that was noted in the step, which switches the drawing target once for each
    // patch touched.
    void endStep() override { surf.bake(); }

    void draw() override {
        drawBakedGore();
        for (const Instance& stain : all<objBlood>())
            drawSprite(scrRed(stain.sprite_index), stain.image_index, stain.position(), tinted(stain, bloodTint));
        for (const Instance& pool : all(kindOf<objBloodPool>))
            drawSprite(pool.sprite_index, pool.image_index, pool.position(), tinted(pool, bloodTint));
    }

    void roomEnd() override {
        // The layer outlives the room, so its picture has to be emptied here or it would show up
        // in the next one.
        FloorPicture visit = std::exchange(surf, {});
        // With a load pending, this visit's picture is dropped. An empty one would only create a
        // keeper for nothing.
        if (!global.loaded && !visit.empty())
            keeperOfThisRoom().picture->absorb(std::move(visit));
    }

private:
    objSurfaceReturn& keeperOfThisRoom() {
        if (objSurfaceReturn* keeper = first<objSurfaceReturn>())
            return *keeper;
        objSurfaceReturn& keeper = spawn<objSurfaceReturn>({});
        // Drops the entries of rooms that are no longer kept, so the list doesn't grow with them.
        std::erase_if(leftInRooms, [](const auto& picture) { return picture.expired(); });
        leftInRooms.push_back(keeper.picture);
        return keeper;
    }

    static void settleAfterLoad() {
        scrRestartMusic();
        global.loaded = false;
    }

    // The slight shift makes the first stamp of a stain stick out from under the second, which is
    // what forms its rim.
    void stampJittered(const Instance& stain, Colour tint) {
        surf.stamp(stain.sprite_index, stain.image_index, around(stain.position(), 1), tinted(stain, tint));
    }

    /// All the dark rims go down before any of the red, so that stains run together.
    void bakeStains() {
        // The first of two stamps for each drop. It isn't destroyed yet, because the last loop
        // needs it again.
        for (const Instance& drop : all(kindOf<objTinyBlood>))
            stampJittered(drop, bloodTint);
        for (objWater& stain : all<objWater>()) {
            if (stain.done) {
                stampJittered(stain, colours::white);
                stain.destroy();
            }
        }
        // Nothing is destroyed in this pass either, since the next one lays the red over the same
        // stains.
        for (const objBlood& stain : all<objBlood>())
            if (stain.done)
                stampJittered(stain, bloodTint);
        for (objBlood& stain : all<objBlood>()) {
            if (stain.done) {
                // Placed exactly, without the shift, so that it covers the middle of the dark
                // stamp.
                surf.stamp(scrRed(stain.sprite_index), stain.image_index, stain.position(), tinted(stain, bloodTint));
                stain.destroy();
            }
        }
        for (Instance& drop : all(kindOf<objTinyBlood>)) {
            stampJittered(drop, bloodTint);
            drop.destroy();
        }
    }

    void bakeDebris(KindId kind) {
        for (Instance& piece : all(kind)) {
            if (piece.speed != 0)
                continue;
            // Debris that isn't a Fragment is baked as soon as it stops. A wait of 3 is counted
            // down over three steps at rest, and the piece is baked on the fourth.
            if (auto* fragment = dynamic_cast<Fragment*>(&piece); fragment && fragment->wait > 0) {
                --fragment->wait;
                continue;
            }
            surf.stamp(piece.sprite_index, piece.image_index, piece.position(), piece.look());
            piece.destroy();
        }
    }
};

void paintBloodSpeck(Point at, double angle) {
    if (objGore* gore = first<objGore>())
        gore->surf.stamp(sprBloodSpeck, randomIndex(10), at, {.angle = angle});
}

void drawBakedGore(Point corner, Tint colour, double alpha) {
    // The older picture goes first, so that fresh blood lies over it.
    if (const objSurfaceReturn* earlier = first<objSurfaceReturn>())
        earlier->picture->draw(corner, colour, alpha);
    if (const objGore* gore = first<objGore>())
        gore->surf.draw(corner, colour, alpha);
}

void scrResetGore() {
    if (objGore* gore = first<objGore>())
        gore->surf = {};
}

void scrClearBlood() {
    objGore* gore = first<objGore>();
    if (!gore)
        return;
    // Empties the shared picture instead of dropping the pointer, so a keeper that still exists
    // holds a valid, empty one.
    for (const auto& left : gore->leftInRooms)
        if (const std::shared_ptr<FloorPicture> picture = left.lock())
            *picture = {};
}

REGISTER_KINDS(objGore, objSurfaceReturn, objFloorBlood);

} // namespace palmora
