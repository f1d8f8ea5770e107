/*
 * Registers the kinds of the editor's markers and its blocking window.
 */
#include "editor/markers.hpp"

namespace palmora {

REGISTER_KINDS(objEditorObjects, objEditorEnemy, objEditorPlayer, objEditorCar, objEditorWindow);

} // namespace palmora
