#pragma once

#include "catalog/catalog.hpp"

// What stands on the chapter shelf. Scenes are numbered as scrStartLevel numbers its chapters.

namespace palmora {

inline constexpr int boxCount = 9;
inline constexpr int tapesInAct = 4;
inline constexpr int sceneCount = 27;
inline constexpr int pilotScene = 0;
inline constexpr int featureFilmScene = 25;

struct BoxLabel {
    std::string_view partsubtitle, parttitle;
    int firstScene;
    Sprite layers;
    Sprite tapeLayers = {}; ///< None for a single tape.
};
const BoxLabel& boxLabel(int box);

struct SceneLabel {
    std::string_view levelsubtitle, leveltitle, song;
};
const SceneLabel& sceneLabel(int scene);

} // namespace palmora
