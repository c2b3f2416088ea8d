#include "shell/GameClock.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Addresses.h"
#include "game/Windows.h"
#include "state/Fields.h"
#include "state/NumberText.h"

namespace game {

using state::addNumber;
using state::readNumber;
using state::textIs;

namespace {

struct ScheduleRow {
    std::string_view amount;
    std::string_view note;  // empty: the mark alone
};

// The messenger schedule, tested in this order on every tick of Timer4. The last two notes
// count down to the 1000 of the congratulation: at 950 and at 990, short of 999, whose extra
// dollar would make the 1000 itself and so take the congratulation away from the wage tick.
constexpr std::array<ScheduleRow, 18> kSchedule{{
    {"100", "Типа добро пожайловать в ICQ"},
    {"150", "Вы должны срочно замылить авторы комментарий"},
    {"250", "Хорошо играете:-)"},
    {"300", "Warning virus!!!"},
    {"350", kVisitAuthorNote},
    {"400", "Вы можете играть в установленные игры."},
    {"450", "Чем больше скорость модема тем больше скорость скачивания"},
    {"500", "Слишком не увлекайтесь"},
    {"550", "БАНК-это круто!!!"},
    {"600", "Хочешь заработать-хакай сайты!"},
    {"650", "У вас 650 долларов :-)"},
    {"700", "Типа привет всем от Bryks Zorvik я"},
    {"750", "Пожайлуста выкройте минутку напишите мне PLZ"},
    {"800", "UPGRADE!!!"},
    {"850", ""},
    {"900", "После каждой аси-+1$ :-)"},
    {"950", "PRELAST ICQ"},
    {"990", "LAST ICQ :-("},
}};

// The shortest and the longest amount of the schedule: money of another length matches none.
constexpr std::size_t kShortestAmount =
    std::min_element(kSchedule.begin(), kSchedule.end(), [](const auto& a, const auto& b) {
        return a.amount.size() < b.amount.size();
    }) -> amount.size();
constexpr std::size_t kLongestAmount =
    std::max_element(kSchedule.begin(), kSchedule.end(), [](const auto& a, const auto& b) {
        return a.amount.size() < b.amount.size();
    }) -> amount.size();

}  // namespace

void GameClock::wageTick() {
    addNumber(state_.money, 1);
    if (textIs(state_.money, "1000"))
        windows_.app().information("Поздравляем вы перевалили за 1000");
    if (readNumber(state_.money) <= 10) {
        addNumber(state_.money, 100);
        windows_.app().platform().sendCommand("Set cdaudio door open wait");
        windows_.app().information("Типа киньте в CD-ROOM 50$ и нажмите OK");
        windows_.app().platform().sendCommand("Set cdaudio door close wait");
    }
    if (readNumber(state_.money) == 0) {
        windows_.app().information("Вы в натуре задолжали банку миллион $ и типа повесились.");
        windows_.app().information(std::string("Последнюю версию программы ищите ") +
                                   kLatestVersionPage);
        windows_.endProgram();
    }
}

void GameClock::pause(bool paused) {
    if (!state_.work.caption().empty()) state_.wage.setTimerEnabled(!paused);
    moodTimer_.setTimerEnabled(!paused);
    if (paused) {
        music_.pause();
    } else {
        music_.play();
    }
}

void GameClock::moodTick() {
    state::subtractNumber(state_.mood, 1);
    if (readNumber(state_.mood) == 0) {
        windows_.app().information("У вас настроение на нули и вы типа повесились!!!");
        mainWindow_.close();
    }
}

void GameClock::scheduleTick() {
    const std::size_t length = state_.money.caption().size();
    if (length < kShortestAmount || length > kLongestAmount) return;
    for (const ScheduleRow& row : kSchedule) {
        if (!textIs(state_.money, row.amount)) continue;
        windows_.postNote(row.note);
        addNumber(state_.money, 1);
    }
}

}  // namespace game
