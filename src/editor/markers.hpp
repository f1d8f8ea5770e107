#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

// What the editor places besides walls and tiles. They carry only what the level files need: a sprite, a frame, an
// angle and the kind that they stand for, and they do nothing but show themselves.

struct EditorMarker : Extends<EditorMarker, Instance> {
    KindId object; ///< The kind that the level will hold in its place.
    FIELDS(object)

    void create() override { image_speed = 0; }
};

/// A furnishing as the editor lays it out.
struct objEditorObjects : Kind<objEditorObjects, EditorMarker> {};
/// An enemy as the editor lays it out; its sprite is the weapon he will carry.
struct objEditorEnemy : Kind<objEditorEnemy, EditorMarker> {};
/// Where the level's character will start.
struct objEditorPlayer : Kind<objEditorPlayer, EditorMarker> {};
/// Where the level's vehicle will stand.
struct objEditorCar : Kind<objEditorCar, EditorMarker> {};

/// A window of the editor that holds every other control still while it is open.
struct objEditorWindow : Kind<objEditorWindow> {};

} // namespace palmora
