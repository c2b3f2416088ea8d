// Every item of the hardware shop, bought from a rich start right after pointing at it: the price
// shown and charged, the field that receives the caption (and no other), the congratulation, the
// modem's two timer intervals and the hard disk's free space. Each row plays the whole game.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"

namespace {

// What one purchase is expected to show and change. The values are compared with the transcript as
// text, so a caption's case and spacing count: "Quantum 1.0" and "Quantum2.0" differ on purpose.
struct Row {
    const char* control;
    const char* caption;
    int left;
    int top;
    int price;
    const char* field;  // the one field the purchase writes the caption into
    // True when the purchase leaves the congratulation in aska.Label1 and turns the caption of
    // main.SpeedButton1 from "icq" to "!".
    bool note;
    int dialUp;        // internet.Timer1 afterwards: 1 as built unless a modem is bought
    int download;      // download.Timer1 afterwards: 10 as built unless a modem is bought
    const char* free;  // main.free afterwards: "0" at the start unless a hard disk is bought
};

// Captions repeat between groups, such as "286" for both main.comp and hard.now_prs, so the
// control and the field tell the rows apart. Button numbers do not follow the positions on the
// form. In the source "n\\a" is the three characters n\a.
const Row kRows[] = {
    {"BitBtn1", "286", 7, 16, 20, "main.comp", true, 1, 10, "0"},
    {"BitBtn2", "386", 7, 32, 40, "main.comp", false, 1, 10, "0"},
    {"BitBtn3", "486", 7, 48, 50, "main.comp", false, 1, 10, "0"},
    {"BitBtn4", "ibm", 7, 64, 110, "main.comp", false, 1, 10, "0"},
    {"BitBtn5", "Pentium", 71, 16, 150, "main.comp", false, 1, 10, "0"},
    {"BitBtn6", "Pentium2", 71, 32, 200, "main.comp", false, 1, 10, "0"},
    {"BitBtn7", "Pentium3", 71, 48, 250, "main.comp", false, 1, 10, "0"},
    {"BitBtn8", "Server", 71, 64, 300, "main.comp", false, 1, 10, "0"},
    {"BitBtn13", "Samsung14", 7, 16, 50, "hard.now_mon", true, 1, 10, "0"},
    {"BitBtn12", "Samsung17", 7, 32, 100, "hard.now_mon", true, 1, 10, "0"},
    {"BitBtn11", "Panasonic15", 7, 48, 150, "hard.now_mon", false, 1, 10, "0"},
    {"BitBtn14", "ViewSonic 14", 79, 16, 190, "hard.now_mon", false, 1, 10, "0"},
    {"BitBtn9", "ViewSonic17", 79, 32, 200, "hard.now_mon", false, 1, 10, "0"},
    {"BitBtn10", "ViewSonic21", 79, 48, 300, "hard.now_mon", false, 1, 10, "0"},
    {"BitBtn19", "Quantum 1.0", 7, 16, 50, "main.vint", true, 1, 10, "1000"},
    {"BitBtn18", "Quantum2.0", 7, 32, 60, "main.vint", false, 1, 10, "2000"},
    {"BitBtn17", "WD 3.5", 7, 48, 100, "main.vint", false, 1, 10, "3500"},
    {"BitBtn21", "20 gb", 7, 64, 150, "main.vint", false, 1, 10, "20000"},
    {"BitBtn20", "Fujitsu 6.0", 79, 16, 250, "main.vint", false, 1, 10, "6000"},
    {"BitBtn15", "fujitsu 9.0", 79, 32, 150, "main.vint", false, 1, 10, "9000"},
    {"BitBtn16", "Quantum10", 79, 48, 250, "main.vint", false, 1, 10, "10000"},
    {"BitBtn22", "n\\a", 79, 64, 1050, "main.vint", false, 1, 10, "100000"},
    {"BitBtn27", "286", 7, 16, 50, "hard.now_prs", true, 1, 10, "0"},
    {"BitBtn26", "386", 7, 32, 70, "hard.now_prs", false, 1, 10, "0"},
    {"BitBtn25", "486", 7, 48, 100, "hard.now_prs", false, 1, 10, "0"},
    {"BitBtn29", "ibm", 7, 64, 150, "hard.now_prs", false, 1, 10, "0"},
    {"BitBtn28", "pentium", 79, 16, 120, "hard.now_prs", false, 1, 10, "0"},
    {"BitBtn23", "pentium2", 79, 32, 200, "hard.now_prs", false, 1, 10, "0"},
    {"BitBtn24", "pentium3", 79, 48, 500, "hard.now_prs", false, 1, 10, "0"},
    {"BitBtn30", "server", 79, 64, 750, "hard.now_prs", false, 1, 10, "0"},
    {"BitBtn35", "2.400kb", 7, 16, 5, "main.mdm", true, 100, 500, "0"},
    {"BitBtn34", "32kb", 7, 32, 10, "main.mdm", false, 80, 450, "0"},
    {"BitBtn33", "64kb", 7, 48, 40, "main.mdm", false, 70, 350, "0"},
    {"BitBtn37", "33.6kb", 7, 64, 50, "main.mdm", false, 60, 250, "0"},
    {"BitBtn36", "92kb", 79, 16, 100, "main.mdm", false, 50, 250, "0"},
    {"BitBtn31", "ISDN", 79, 32, 250, "main.mdm", false, 40, 150, "0"},
    {"BitBtn32", "TS", 79, 48, 150, "main.mdm", false, 30, 50, "0"},
    {"BitBtn38", "n\\a", 79, 64, 150, "main.mdm", false, 1, 1, "0"},
    {"BitBtn43", "8mb", 7, 16, 5, "main.ozu", true, 1, 10, "0"},
    {"BitBtn42", "12mb", 7, 32, 10, "main.ozu", false, 1, 10, "0"},
    {"BitBtn41", "24mb", 7, 48, 40, "main.ozu", false, 1, 10, "0"},
    {"BitBtn45", "32mb", 7, 64, 50, "main.ozu", false, 1, 10, "0"},
    {"BitBtn44", "64mb", 79, 16, 100, "main.ozu", false, 1, 10, "0"},
    {"BitBtn39", "128mb", 79, 32, 250, "main.ozu", false, 1, 10, "0"},
    {"BitBtn40", "1048mb", 79, 48, 150, "main.ozu", false, 1, 10, "0"},
    {"BitBtn46", "200mb", 79, 64, 150, "main.ozu", false, 1, 10, "0"},
    {"Button1", "Sblaster", 68, 272, 50, "main.snd", false, 1, 10, "0"},
    {"Button2", "CDROOM", 68, 288, 150, "main.cdr", false, 1, 10, "0"},
};

// Has to equal the money that the name typed in scenarioFor brings, because the expected balance
// is this less the price: 100000 - 20 = 99980 for the first row.
constexpr int kRichMoney = 100000;

// The rich start: the administrator's name gives 100000; then the shop, and one purchase.
std::string scenarioFor(const Row& row) {
    // The order matters. The edit box is cleared so that the typed name stands alone, and the
    // message box is answered before the main window is used. The item is printed before it is
    // clicked, which records it as the player finds it; everything printed after the click shows
    // the result of the purchase.
    std::ostringstream s;
    s << "clear form1.Edit1\n"
         "type form1.Edit1 zorvik\n"
         "click form1.Button2\n"
         "click form1.Button1\n"
         "answer OK\n"
         "click main.Button2\n"
      << "print hard." << row.control << "\n"
      << "click hard." << row.control << "\n"
      << "print hard.price\n"
         "state\n"
         "print hard.now_mon\n"
         "print hard.now_prs\n"
         "print aska.Label1\n"
         "print main.SpeedButton1\n"
         "print internet.Timer1\n"
         "print download.Timer1\n";
    return s.str();
}

// Each call builds a new GameRun, so money and equipment bought for one row never reach the next.
// The lines are split here because GameRun takes them one by one.
std::string play(const std::string& scenario) {
    std::vector<std::string> lines;
    std::istringstream in(scenario);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return testing_game::GameRun(std::move(lines)).play();
}

// Answers of `print` and `state` by what they describe: "main.money" -> "\"99980\"" (state),
// "hard.BitBtn1" -> "caption=... top=16" (print). A name printed twice keeps its last answer.
std::map<std::string, std::string> answers(const std::string& transcript) {
    std::map<std::string, std::string> found;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        // Timed lines are events, not answers; kept, they would all land under the key "t".
        if (line.starts_with("t=")) continue;
        // The first space or equals sign ends the name, whichever comes first, so
        // `main.money="99980"` and `hard.BitBtn1 caption=...` split alike and later signs stay in
        // the value. A line with neither becomes both key and value: the cut is npos, and npos + 1
        // wraps to 0.
        const auto cut = line.find_first_of(" =");
        found[line.substr(0, cut)] = line.substr(cut + 1);
    }
    return found;
}

// The timed lines alone: what the player saw happen.
std::string events(const std::string& transcript) {
    std::string timed;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("t=")) timed += line + "\n";
    }
    return timed;
}

// The transcript prints captions and state values in quotes, so expected values get them too.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Doubles each backslash, as the transcript does inside quotes: n\a is expected as n\\a. Only
// backslashes are handled, which is enough for the captions in the table.
std::string escaped(std::string text) {
    // The step of 2 passes both the inserted backslash and the one it doubles. A smaller step
    // would find the same one again and never end.
    for (std::size_t at = 0; (at = text.find('\\', at)) != std::string::npos; at += 2) {
        text.insert(at, "\\");
    }
    return text;
}

// Takes the caption, quotes included, out of a printed answer: `caption="50" enabled=1 ...` gives
// `"50"`. A name that was not printed makes at() throw, which fails the test instead of comparing
// with an empty text.
std::string labelCaption(const std::map<std::string, std::string>& found, const std::string& name) {
    const std::string& line = found.at(name);
    // Looks for the closing quote together with the next property, so spaces or quotes within the
    // caption do not cut it short. The end + 1 below keeps that closing quote.
    const auto end = line.find("\" enabled=");
    return line.substr(0, end + 1).substr(std::string("caption=").size());
}

// Plays one whole game per row and checks the transcript from the outside: first the order of
// events, then the item, the money and the disk space, then every field a purchase could have
// filled, and last the note and the timers. The expectations do not stop the test, so one run
// reports all wrong rows.
TEST(HardCatalogue, EveryItemAtItsPlaceChargesItsPriceAndFillsItsField) {
    // The fields that `state` reports as plain quoted values and that read "нет" until something
    // is bought. The two fields of the shop window are labels that start empty, so they are
    // checked apart.
    const char* const kEquipment[] = {"main.comp", "main.vint", "main.ozu", "main.cdr",
                                      "main.snd",  "main.os",   "main.prg", "main.mdm"};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.control);
        const std::string transcript = play(scenarioFor(row));
        // The shop opens and the purchase closes it: no notice, no error box in between.
        EXPECT_TRUE(events(transcript).ends_with("OK\nt=0 show hard\nt=0 hide hard\n"))
            << transcript;
        const auto found = answers(transcript);
        const std::string caption = quoted(escaped(row.caption));
        // Compares the whole answer, so the item must also be enabled and visible before the
        // purchase, at exactly the row's position.
        EXPECT_EQ(found.at("hard." + std::string(row.control)),
                  "caption=" + caption + " enabled=1 visible=1 left=" + std::to_string(row.left) +
                      " top=" + std::to_string(row.top));
        // The price label is printed after the click, so it must still show the price once the
        // shop has closed.
        EXPECT_EQ(labelCaption(found, "hard.price"), quoted(std::to_string(row.price)));
        EXPECT_EQ(found.at("main.money"), quoted(std::to_string(kRichMoney - row.price)));
        EXPECT_EQ(found.at("main.free"), quoted(row.free));
        for (const char* field : kEquipment) {
            // The row's field must hold the new caption and each other one its starting value,
            // which catches a purchase that writes to a wrong or second field. The std::string
            // makes this a comparison of text; two plain pointers would compare addresses.
            EXPECT_EQ(found.at(field), field == std::string(row.field) ? caption : "\"нет\"")
                << field;
        }
        // For a row that fills a main field, both labels must stay empty; for a monitor row such
        // as "Samsung14", now_mon holds the caption and now_prs stays empty.
        for (const char* field : {"hard.now_mon", "hard.now_prs"}) {
            EXPECT_EQ(labelCaption(found, field),
                      field == std::string(row.field) ? caption : "\"\"")
                << field;
        }
        EXPECT_EQ(labelCaption(found, "aska.Label1"),
                  row.note ? "\"С покупкой вас\"" : "\"Нет сообщений\"");
        EXPECT_EQ(labelCaption(found, "main.SpeedButton1"), row.note ? "\"!\"" : "\"icq\"");
        // A modem changes the intervals only; both timers must still be off after the purchase.
        // For "2.400kb" the answers are "enabled=0 interval=100" here and 500 for the download.
        EXPECT_EQ(found.at("internet.Timer1"), "enabled=0 interval=" + std::to_string(row.dialUp));
        EXPECT_EQ(found.at("download.Timer1"),
                  "enabled=0 interval=" + std::to_string(row.download));
    }
}

}  // namespace
