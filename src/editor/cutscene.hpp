#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Runs a custom floor's cutscene.
struct objEditorCutscene : Kind<objEditorCutscene> {
    struct Cutscene {
        bool is_playing = false;
        RECORD_FIELDS(is_playing)
    };

    Cutscene cutscene;
    FIELDS(cutscene)
};

} // namespace palmora
