/*
 * Draws enemies as a body over a separate pair of legs, which can point different ways. The legs
 * follow the movement, while the body follows either the same heading or the enemy's aim.
 */
#include "enemies/drawing.hpp"

#include "enemies/pursuit.hpp"

namespace palmora {

namespace {

void drawWalker(const objEnemy& enemy, Sprite legs, double facing) {
    if (enemy.speed > 0 || enemy.onPath())
        drawLegs(enemy, legs);
    drawBody(enemy, facing);
}

} // namespace

void drawBody(const Actor& figure, double facing) {
    Look look = figure.look();
    look.yscale = figure.left;
    look.angle = facing;
    drawSpriteWithShadow(figure.sprite_index, figure.image_index, figure.position(), look);
}

void drawLegs(const Instance& figure, Sprite legs) {
    Look look = figure.look();
    // Doubling the index runs the legs at twice the body's pace: body frame 3 goes with leg frame
    // 6. Full alpha keeps them opaque even if the body is not.
    look.angle = figure.direction;
    look.alpha = 1;
    drawSprite(legs, figure.image_index * 2, figure.position(), look);
}

void drawBrawler(const objEnemy& enemy, Sprite legs) {
    drawWalker(enemy, legs, enemy.direction);
}

void scrDrawEnemy(objEnemy& enemy, Sprite legs) {
    if (!isNearView(enemy))
        return;
    // In the remaining cases, such as standing still or seeing the player from a path, the aim
    // stays as it was last set.
    if (enemy.onPath() ? !hasPlayerInSight(enemy) : enemy.speed > 0 && enemy.alert == Alert::AtRest)
        enemy.angle = enemy.direction;
    drawWalker(enemy, legs, enemy.angle);
}

bool isNearView(const Instance& figure) {
    constexpr double margin = 10;
    const SpriteInfo& sprite = spriteInfo(figure.sprite_index);
    const Point offset = figure.position() - view.centre();
    // The full sprite size is added, not half of it, which leaves room for turned figures. A
    // sprite 32 wide counts as near up to 42 pixels beyond the edge.
    return abs(offset.x) < view.width / 2 + sprite.width + margin &&
           abs(offset.y) < view.height / 2 + sprite.height + margin;
}

} // namespace palmora
