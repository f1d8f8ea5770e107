#pragma once

// Everything that ordinary game code uses.

#include "runtime/assets.hpp"
#include "runtime/audio.hpp"
#include "runtime/draw.hpp"
#include "runtime/kind.hpp"
#include "runtime/room.hpp"
#include "runtime/system.hpp"
#include "runtime/table.hpp"
#include "runtime/world.hpp"
