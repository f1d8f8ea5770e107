#include "assets/building.hpp"
#include "world/glass.hpp"

namespace palmora {

/// A glazed gap in a wall, whose frame matches the nearest wall.
struct Window : Extends<Window, objGlassPanel> {
protected:
    void matchWall(Sprite plain, Sprite brick, Sprite otherwise) {
        const Instance* wall = nearest(kindOf<objWall>, position());
        const KindId material = wall ? wall->kind() : KindId{};
        if (isOneOf(material, kindOf<objEditorWallV>, kindOf<objEditorWallH>))
            sprite_index = plain;
        else if (isOneOf(material, kindOf<objEditorBrickWallV>, kindOf<objEditorBrickWallH>))
            sprite_index = brick;
        else
            sprite_index = otherwise;
    }

    void drawWithGlint(const Box& glass) const {
        drawShadow({2, 2});
        drawSelf();
        if (intact())
            drawReflection(glass.movedBy(position()));
    }
};

/// A window that runs down from its position.
struct objWoodWindowV : Kind<objWoodWindowV, Window> {
    void create() override {
        Base::create();
        matchWall(sprWindowV, sprBrickWindowV, sprWoodWindowV);
    }
    void draw() override { drawWithGlint({3, 1, 5, 31}); }
    std::optional<Sheet> sheet() const override { return Sheet{.vertical = true}; }
};

/// A window that runs right from its position.
struct objWoodWindowH : Kind<objWoodWindowH, Window> {
    void create() override {
        Base::create();
        matchWall(sprWindowH, sprBrickWindowH, sprWoodWindowH);
    }
    void draw() override { drawWithGlint({2, 3, 30, 5}); }
    std::optional<Sheet> sheet() const override { return Sheet{.vertical = false}; }
};

REGISTER_KINDS(objWoodWindowV, objWoodWindowH);

} // namespace palmora
