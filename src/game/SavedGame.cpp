#include "game/SavedGame.h"

#include "state/NumberText.h"

namespace game {

namespace {

// A line of the save buffer; a line the file did not have reads as the empty text.
const std::string& lineAt(const std::vector<std::string>& lines, std::size_t index) {
    static const std::string kMissing;
    return index < lines.size() ? lines[index] : kMissing;
}

}  // namespace

std::vector<std::string> savedLines(const std::string& header, const GameState& state) {
    std::vector<std::string> lines{header, state.money.caption(), state.free.caption(),
                                   state.work.caption(), state::toText(state.wage.interval())};
    for (const forms::Label* slot : state.equipment()) lines.push_back(slot->caption());
    return lines;
}

void loadSavedLines(const std::vector<std::string>& lines, GameState& state) {
    state.money.setCaption(lineAt(lines, 1));
    state.free.setCaption(lineAt(lines, 2));
    state.work.setCaption(lineAt(lines, 3));
    state.wage.setInterval(state::toInt(lineAt(lines, 4)));
    std::size_t index = 5;
    for (forms::Label* slot : state.equipment()) slot->setCaption(lineAt(lines, index++));
}

}  // namespace game
