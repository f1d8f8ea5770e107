#include "frame/overlays.hpp"

#include "assets/fonts.hpp"
#include "combat/executions/first_aid.hpp"
#include "frame/banners.hpp"
#include "frame/effector.hpp"
#include "frame/hud.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"
#include "frame/tutorial.hpp"
#include "frame/videotape.hpp"
#include "menus/choice_menus.hpp"
#include "player/berserk.hpp"
#include "player/death.hpp"
#include "presentation/conversation.hpp"
#include "story/chapter23/golf_carts.hpp"
#include "story/chapter4/revenge.hpp"
#include "story/henchman_couch.hpp"
#include "story/vehicle.hpp"
#include "world/room_light.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr double fadeInRate = 5;
constexpr double promptRisen = 64;
constexpr double promptHidden = -32;
constexpr std::string_view restartText = "PRESS R TO RESTART";

bool scrCheckRestart() {
    return exists<objPlayerDead>() && !inRoom(rmHighwayNight, rmNightmareFloor6);
}

/// Scenes and menus keep an unseen body in the player's place; that is no death.
bool sceneHoldsTheBody() {
    return exists<objMaskMenu, objDirector, objDirectorWalk>() || isGolfCartBringingHimIn();
}

bool isRestartOffered() {
    if (!scrCheckRestart() || sceneHoldsTheBody() || exists<objCobraMaskMenu>())
        return false;
    // The repo man's fall on the lab's top floor ends his story there: R does nothing, so nothing may offer it.
    if (isWoundedCobraAwaitingDrag())
        return false;
    for (const objHenchmanCouch& couch : all<objHenchmanCouch>())
        if (couch.isOpening())
            return false;
    for (const objGirlRevenge& girl : all<objGirlRevenge>())
        if (girl.holdsTheBody())
            return false;
    for (const objCar& vehicle : all<objCar>())
        if (!global.editor && vehicle.done != objCar::Arrival::Over)
            return false;
    return true;
}

/// The prompt that rises into the view's lower left corner: the restart offer, or what a scene holds the player for.
void drawPrompt(objEffector& controller, std::string_view text) {
    constexpr TextStyle style{fntRestart, HAlign::Centre, VAlign::Middle};
    if (controller.text_y < promptRisen)
        controller.text_y += 4;
    const double width = textWidth(text, fntRestart);
    const double middle = view.height + 32 - controller.text_y;
    const double phase = controller.coldir;
    const Point at{64 + width / 2, middle - 1 + dcos(3 * phase)};

    drawRectangle({56, middle - 14, 72 + width, middle + 14}, black);
    drawText(text, at, style, {.angle = 2 * dcos(4 * phase - 20), .colour = mix(orange, maroon, pulse(2.71 * phase))});
    drawText(text, at - Point{0, 1}, style,
             {.angle = 2 * dcos(4 * phase), .colour = mix(mint, pink, pulse(3.21 * phase))});
}

void drawHud(objEffector& controller, bool withSpareAmmo) {
    if (withSpareAmmo)
        scrZazedDrawAmmo(controller);
    else
        scrDrawAmmo(controller);
}

void drawBanners() {
    scrDrawFloorCleared();
    scrDrawLevelCleared();
}

/// The fade-in advances here, once for each drawing; the fade-out in the controller's end step.
void drawFade(objEffector& controller, bool musicFades) {
    if (controller.fade) {
        if (musicFades && controller.amount > 0)
            scrSongVolume(controller.amount / objEffector::fullPicture);
    } else if (controller.amount >= objEffector::fullPicture) {
        return;
    } else if (controller.wait > 0) {
        --controller.wait;
    } else {
        controller.amount += fadeInRate;
    }
    drawFadeVeil(controller.amount, controller.fade);
}

void drawTopLayers(objEffector& controller, bool musicFades) {
    drawFade(controller, musicFades);
    controller.coldir += 1;
    if (above(controller.whitealpha, 0)) {
        const Blending lighten(Blend::Add);
        drawRectangle(wholeView(), mix(black, white, controller.whitealpha));
        controller.whitealpha -= 0.1;
    }
    scrDrawNoise(controller);
}

void drawPlainOverlays(objEffector& controller) {
    scrDrawJungleSun();
    // The writer's rage reddens the floor he sees; the prompt, the panels, the banners and the dialogue stay legible
    // above it.
    scrDrawWriterBerserk(controller.kills, controller.killamount);
    // The caves' darkness lies over the room only: the heads-up display, the prompts and the lines are drawn on it.
    scrDrawCaveLight();
    controller.drawrestart = isRestartOffered();
    const std::string waiting = firstAidPrompt();
    if (controller.drawrestart && global.hud)
        drawPrompt(controller, restartText);
    else if (!waiting.empty() && global.hud)
        drawPrompt(controller, waiting);
    else
        controller.text_y = promptHidden;
    drawGrain();
    drawVignette();

    if (global.hud && !inRoom(rmPigApartment1, rmPigApartment2, rmTalkShow, rmPoliceStationFloor2MovieSet)) {
        drawHud(controller, exists<objZazed, objPlayerBear>());
        scrDrawTutorial(controller);
    }
    drawBanners();
    if (global.editor)
        scrDrawConversationEditor(controller);
    else
        scrDrawConversation(controller);

    const Projection shifted(dialogueArea());
    scrDrawMaskMenu();
    scrDrawWeaponMask();
    scrDrawCobraMaskMenu();
    scrDrawSonStyleMenu();
    drawTopLayers(controller, controller.newsong || controller.restart || controller.stopsong);
}

/// What the trip's and the storm's overlays begin with.
void drawUnderEffect(objEffector& controller, bool restartOffered, Blend grain) {
    if (restartOffered)
        drawPrompt(controller, restartText);
    const double hue = random(255);
    drawGrain(grain, hsv(hue, random(255), 255));
    drawVignette();
    drawHud(controller, exists<objZazed>());
}

/// And what they end with.
void drawOverEffect(objEffector& controller) {
    scrDrawMaskMenu();
    scrDrawCobraMaskMenu();
    drawTopLayers(controller, controller.newsong || controller.restart);
}

} // namespace

void drawOverlays(objEffector& controller) {
    const ViewCoordinates screen;
    if (!exists<objLSD, objStorm>())
        drawPlainOverlays(controller);
    if (controller.scratch > 0) {
        drawTapeGlitch(controller.scratch);
        controller.scratch -= 2;
    }
}

void scrLSDDrawHUD() {
    objEffector* controller = effector();
    if (!controller)
        return;
    const ViewCoordinates screen;
    controller->drawrestart = tripOffersRestart();
    drawUnderEffect(*controller, controller->drawrestart, Blend::Add);
    drawBanners();
    scrDrawTutorial(*controller);
    if (inRoom(rmLSDGate))
        scrDrawConversationLSD(*controller);
    else
        scrDrawConversation(*controller);
    drawOverEffect(*controller);
}

void scrStormDrawHUD() {
    objEffector* controller = effector();
    if (!controller)
        return;
    const ViewCoordinates screen;
    drawUnderEffect(*controller, stormOffersRestart(), Blend::Subtract);
    scrDrawTutorial(*controller);
    drawBanners();
    scrDrawConversation(*controller);
    drawOverEffect(*controller);
}

bool tripOffersRestart() {
    return exists<objPlayerDead>() && !sceneHoldsTheBody();
}

bool stormOffersRestart() {
    const Instance* body = first(kindOf<objPlayerDead>);
    return body && body->visible && !sceneHoldsTheBody();
}

} // namespace palmora
