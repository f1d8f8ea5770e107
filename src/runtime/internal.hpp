#pragma once

#include "runtime/draw_list.hpp"

#include "runtime/assets.hpp"
#include "runtime/game.hpp"
#include "runtime/kind.hpp"

#include <unordered_map>

// How the runtime's own files reach each other. Nothing outside src/runtime/ includes this.

namespace palmora::internal {

const GameDescription& game();
const Host& host();
/// The frame that is being put together.
FrameOutput& output();

const KindInfo& kindInfo(KindId kind);
void seedRandom(std::uint64_t seed);

// Assets
struct Glyph {
    AtlasPicture picture;
    double advance = 0;
};
struct FontInfo {
    std::string name;
    double height = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};
void loadAssets();
const FontInfo& fontInfo(Font font);
/// The page of a sprite's frame that stands for a surface rather than for an atlas page.
inline constexpr int capturedPage = -2;
Sprite addCapturedSprite(const Surface& surface);
void removeCapturedSprite(Sprite sprite);
const Surface& capturedSurface(Sprite sprite);

// Input
void resetInput();
/// Turns what was fed since the last frame into this frame's state.
void latchInput();
void runKeyHandlers();

// Stepping
void rememberPositions();
void runTimers();
void moveInstances();
void runCollisions();
void animateInstances();

// Rooms
void forgetRooms();
void enterFirstRoom();
void changeRoomIfAsked();
void scrollBackgrounds();
struct Scenery;
Scenery& scenery();

// Drawing
void resetCanvas();
void runDrawPass();
/// Takes out of a finished frame the work whose pixels nothing shows: clears that are painted over before anything
/// reads them, and blending under what is opaque. The picture stays the same to the pixel.
void spareFill(DrawList& frame);

// Audio
void resetAudio();
void advanceAudio();

// System
void resetSystem();
void beginFrame();
void dropDelayedCalls();
void runDelayedCalls();
/// Answers once for each request.
bool takeRestartRequest();
void resetSaveArea();

} // namespace palmora::internal
