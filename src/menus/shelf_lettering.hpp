#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Every text of the chapter shelf, where its slides have brought it.
void drawShelfTexts(const objBoxSelector& shelf);
/// Beside the song's credit.
void drawSongCassette(const objBoxSelector& shelf);

/// If the mouse has just moved onto an answer of the prompt: whether that answer keeps the story.
std::optional<bool> introPointedAt();

} // namespace palmora
