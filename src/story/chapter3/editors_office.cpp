/*
 * Runs the editor and his money case, which share nothing but the player they watch. The editor's
 * sprite is his state: talking, hands up or dead. Entering the strip in front of him raises his
 * hands, going back below it lowers them, and a bullet counts only in between. The case opens by
 * nearness and is then taken with the throw control.
 */
#include "assets/cobra.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "frame/sound.hpp"
#include "player/controls.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// The Courier's editor, on the telephone until someone comes through his door. He can be shot only with his hands up.
struct objNewsPaperEditor : Kind<objNewsPaperEditor> {
    static constexpr Traits traits{.sprite = sprEditorTalk};
    static constexpr Box inFront{384, -beyond, 416, 200};

    void create() override {
        image_speed = 0;
        alarm[0] = 100 + random(100);
    }

    void timer(int) override {
        // The alarm may go off after he has raised his hands or died, and those poses must not
        // start running by themselves.
        if (sprite_index == sprEditorTalk)
            image_speed = 0.15;
    }

    void step() override {
        constexpr double handsUp = 4;

        if (sprite_index == sprEditorTalk && isPlayerInside(inFront))
            takePose(*this, sprEditorGiveUp);
        if (sprite_index != sprEditorGiveUp)
            return;
        // Only the height counts for leaving, so stepping sideways out of the strip at y 150 keeps
        // his hands up, while y 201 lets them sink. If the player returns before frame 0, they
        // rise again from where they are.
        const bool alone = playerPosition().y > inFront.bottom;
        if (playTo(*this, alone ? 0 : handsUp, 0.25) && alone)
            sprite_index = sprEditorTalk;
    }

    void shot(Instance& bullet) {
        if (sprite_index != sprEditorGiveUp)
            return;
        // Final, as step, timer and shot each test for another sprite.
        sprite_index = sprEditorDead;
        scrBloodShot(position(), 2, bullet.direction);
    }
    static void collisions(Collisions<objNewsPaperEditor>& on) { on.touching<objBullet>(&objNewsPaperEditor::shot); }

    void draw() override {
        drawSprite(sprEditorLegs, image_index, position(), look());
        drawSelf();
    }
};

/// The editor's case. It springs open as the player comes near, and can be taken once the floor is quiet.
struct objMoneyCase : Kind<objMoneyCase> {
    static constexpr Traits traits{.sprite = sprMoneyCase, .depth = 1};
    static constexpr double reach = 40;
    static constexpr double wideOpen = 6;

    double dir = 90; ///< The bobbing of the open case.
    FIELDS(dir)

    void create() override { image_speed = 0; }

    void step() override {
        // Once the lid has begun to move it opens fully, even if the player walks off.
        if (image_index > 0 || isPlayerWithin(reach, position()))
            playTo(*this, wideOpen, 0.25);
    }

    void keyPressed(Key key) override {
        objPlayer* cobra = livingPlayer();
        if (!isThrowControl(key) || !cobra || enemiesRemain() || exists<objEBullet>() ||
            !isPlayerWithin(reach, position()))
            return;
        destroy();
        sound_play(sndPickUpWeapon);
        cobra->sprite_index = sprCobraWalkSuitcase;
        cobra->image_speed = 0;
    }

    void draw() override {
        Point lift{1, 1};
        if (image_index >= wideOpen) {
            // Starts from 0 at 90 degrees, peaks at 2 pixels and lands again after 45 draws of 4
            // degrees.
            lift = {0, abs(2 * dcos(dir))};
            dir += 4;
        }
        drawShadow({});
        drawSprite(sprite_index, image_index, position() - lift, look());
    }
};

REGISTER_KINDS(objNewsPaperEditor, objMoneyCase);

} // namespace palmora
