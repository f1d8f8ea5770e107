// How a conversation is seen: black bars, a panel that slides in with the speaker's portrait, and two lines of text.

#include "assets/dialogue.hpp"
#include "assets/portraits.hpp"
#include "frame/effector.hpp"
#include "presentation/conversation.hpp"
#include "presentation/dialogue_text.hpp"

#include <cmath>

namespace palmora {
namespace {

// The bars need 45 / 2.5 = 18 frames to arrive.
constexpr double barsOut = 45;
constexpr double barSpeed = 2.5;
// The panel starts once blackx is above this, not at it: six frames give exactly 15, so the panel
// first moves in the seventh, at 17.5.
constexpr double barsBeforePanel = 15;
constexpr double panelOut = 180;
constexpr double panelSpeed = 10;
constexpr double panelLean = 70;
constexpr Point screenSize{480, 256};

/// The bars and their lines are measured in multiples of `blackx`.
struct Style {
    double topBar;
    double bottomBar;
    // In the story style the line lies inside the bar: at full extent it is drawn about 58 above
    // the bottom edge, while the bar reaches up to 63.
    double bottomLine;
    double textOffset;
    bool atGate; ///< The speaker holds still, and may be the gate.
};

constexpr Style storyStyle{0.8, 1.4, 1.3, 10, false};
constexpr Style gateStyle{1, 1.5, 1.5, 0, true};

void slideIn(objEffector& overlay) {
    // Renewed in each frame that shows a conversation, this gives slideOut() its one frame of
    // grace before the bars move.
    overlay.conversationwait = 1;
    overlay.blackx = approach(overlay.blackx, barsOut, barSpeed);
    if (overlay.blackx > barsBeforePanel)
        overlay.phonex = approach(overlay.phonex, panelOut, panelSpeed);
}

/// Between two speakers only the panel leaves. The bars hold for a frame, in case another conversation follows.
void slideOut(objEffector& overlay, bool anotherSpeakerWaits) {
    // Only when the panel is fully away does lastsprite take over the new portrait. That makes the
    // two sprites equal again, which lets drawOverlay() go back to show().
    if (overlay.phonex <= 0 && (anotherSpeakerWaits || overlay.blackx <= 0)) {
        overlay.lastsprite = overlay.sprite;
        return;
    }
    overlay.phonex = approach(overlay.phonex, 0, panelSpeed);
    if (anotherSpeakerWaits)
        return;
    if (overlay.conversationwait > 0)
        --overlay.conversationwait;
    else
        overlay.blackx = approach(overlay.blackx, 0, barSpeed);
}

double panelLeft(const objEffector& overlay) {
    // At phonex 0 the panel's edge sits on the right border of the view; at 180 the panel is fully
    // out.
    return view.width - overlay.phonex;
}

void drawEdgeLine(Point from, double angle) {
    drawSprite(sprPhoneLine, 0, from, {.yscale = 2, .angle = angle});
}

void drawPanel(const objEffector& overlay, double edgeAngle) {
    const Colour glow = mix(colours::mint, colours::pink, 0.5 + 0.5 * dcos(2 * global.dir));
    const Vertex topLeft{{panelLeft(overlay), 0}, glow};
    const Vertex bottomRight{view.size(), colours::black};
    // The two triangles share a diagonal and form a panel whose lower left corner lies 70 further
    // right than the upper one. The glow at the top fades to black at the bottom.
    drawTriangle(topLeft, {{view.width, 0}, glow}, bottomRight);
    drawTriangle(topLeft, {{panelLeft(overlay) + panelLean, view.height}, colours::black}, bottomRight);
    drawEdgeLine(topLeft.position, edgeAngle);
}

void drawBars(double extent, const Style& style) {
    drawRectangle({0, 0, view.width, style.topBar * extent}, colours::black);
    drawEdgeLine({0, style.topBar * extent}, 90);
    drawRectangle({0, view.height - style.bottomBar * extent, view.width, view.height}, colours::black);
    // On a whole pixel: half way between two, the long line would show a step.
    drawEdgeLine({0, std::floor(view.height - style.bottomLine * extent)}, 90);
}

Point portraitPosition(const objEffector& overlay) {
    return {panelLeft(overlay) + 106, view.height / 2};
}

void drawPortrait(const objEffector& overlay, bool sways) {
    const Look look{overlay.image_xscale, overlay.image_yscale, sways ? 4 * dcos(1.67 * global.dir) : 0};
    // This uses lastsprite, not sprite, so the previous speaker's face stays on the panel while it
    // leaves.
    drawSprite(overlay.lastsprite, overlay.index, portraitPosition(overlay) + Point{2, 3}, look.shadow());
    drawSprite(overlay.lastsprite, overlay.index, portraitPosition(overlay), look);
}

/// What the gate swallows passes over the panel, and then behind the far side of its mouth.
void drawSwallowed(const objEffector& overlay) {
    // Instances are placed in the room but the overlay is drawn in the view, hence the view's
    // corner is subtracted from their positions.
    for (const KindId kind : {kindOf<objMoney>, kindOf<objSonSuckedIn>, kindOf<objSpeedLine>})
        for (const Instance& thing : all(kind))
            if (thing.x < panelLeft(overlay) + 112)
                drawSprite(thing.sprite_index, thing.image_index, thing.position() - view.corner(), thing.look());
    // The cover has to follow the swallowed things to hide them, and is left out until the gate
    // stands open.
    if (atLeast(overlay.index, gateOpenFrame))
        drawSprite(sprFaceSonGateCover, overlay.index, portraitPosition(overlay),
                   {overlay.image_xscale, overlay.image_yscale});
}

void show(objEffector& overlay, const Conversation& conversation, const Style& style) {
    // The frame is copied because hide() may have no conversation to ask and still draws the
    // portrait.
    overlay.index = conversation.index;
    slideIn(overlay);
    // The edge line's angle goes with the panel's lean: 70 across over a height of 256 is about
    // 15.3 degrees.
    drawPanel(overlay, 15);
    drawBars(overlay.blackx, style);
    drawPortrait(overlay, !style.atGate);
    if (style.atGate && overlay.sprite == sprFaceSonGate)
        drawSwallowed(overlay);
    // The exact comparison works because approach() ends on barsOut itself. The text therefore
    // appears while the panel is still sliding in.
    if (overlay.blackx == barsOut)
        scrDrawDialogueText(conversation, style.textOffset);
}

void hide(objEffector& overlay, bool anotherSpeakerWaits, const Style& style) {
    slideOut(overlay, anotherSpeakerWaits);
    // The panel comes in after the bars and leaves before them, so without bars there is nothing
    // left to draw.
    if (overlay.blackx <= 0)
        return;
    if (overlay.phonex > 0)
        drawPanel(overlay, 12);
    drawBars(overlay.blackx, style);
    if (overlay.phonex > 0)
        drawPortrait(overlay, true);
}

// A new speaker shows as a sprite that differs from lastsprite, and hide() then runs although a
// conversation exists. From a fully open panel that takes 18 frames to slide out and one more to
// adopt the new portrait, after which show() slides the panel in again.
void drawOverlay(objEffector& overlay, KindId conversationKind, const Style& style) {
    if (!overlay.lastsprite)
        overlay.lastsprite = overlay.sprite;
    const auto* conversation = dynamic_cast<const Conversation*>(first(conversationKind));
    if (conversation && overlay.lastsprite == overlay.sprite)
        show(overlay, *conversation, style);
    else
        hide(overlay, conversation != nullptr, style);
}

} // namespace

Box dialogueArea() {
    if (roomHeight() >= screenSize.y)
        return {0, 0, view.width, view.height};
    // A room 200 high moves the area down by 56, so what is drawn in it appears 56 higher.
    return Box{0, 0, screenSize.x, screenSize.y}.movedBy({0, screenSize.y - roomHeight()});
}

void scrDrawConversation(objEffector& controller) {
    // The projection needs a name to last until the overlay is drawn; an unnamed temporary would
    // end with its own statement.
    const Projection shifted(dialogueArea());
    drawOverlay(controller, kindOf<objConversation>, storyStyle);
}

void scrDrawConversationEditor(objEffector& controller) {
    const Projection shifted(dialogueArea());
    drawOverlay(controller, kindOf<objEditorConversation>, storyStyle);
}

// Unlike the other two, this sets no projection of its own and draws in the one that the caller
// has in place.
void scrDrawConversationLSD(objEffector& controller) {
    drawOverlay(controller, kindOf<objConversation>, gateStyle);
}

} // namespace palmora
