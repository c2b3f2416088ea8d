// The saved game's lines as the main window's save buffer holds them: a first line kept from the
// buffer as it was (the file's own header), then the money, the free space, the job, the wage
// timer's interval and the eight equipment slots. A save writes them, a load reads them back;
// the file's bytes (Windows-1251, CR LF) are the text files' business (state/TextFile.h).
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"

namespace game {

// The lines a save writes: `header`, then the state's twelve values.
std::vector<std::string> savedLines(const std::string& header, const GameState& state);

// Sets the state from a save's lines, in their order; a line the file did not have reads as the
// empty text. An interval that is no number stops the load there (the number text's
// forms::Failure), the money, the free space and the job already read.
void loadSavedLines(const std::vector<std::string>& lines, GameState& state);

}  // namespace game
