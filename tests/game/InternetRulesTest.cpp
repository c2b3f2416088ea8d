// The connection rule and the hacking money test on fields that only a damaged saved game can
// hold: an odd or empty modem slot, money that is no number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "shell/Tmain.h"

namespace {

using testing_game::play;

std::vector<std::string> startThen(std::vector<std::string> commands) {
    std::vector<std::string> lines = testing_game::kStart;
    lines.insert(lines.end(), commands.begin(), commands.end());
    return lines;
}

const std::string kOpening =
    "t=0 sound \"intro.wav\"\n"
    "t=0 music play\n"
    "t=0 show form1\n"
    "t=0 hide form1\n"
    "t=0 show main\n";

TEST(InternetConnection, OnlyTheTextNetMeansNoModem) {
    struct Case {
        const char* modem;
        bool refused;
    };
    const Case cases[] = {
        {"нет", true}, {"", false}, {"Нет", false}, {"нет ", false}, {"ISDN", false}};
    for (const Case& c : cases) {
        std::string transcript =
            play(startThen({"click main.Button5", "wait 100"}),
                 [&c](game::Game& g) { g.get<game::Tmain>().mdm.setCaption(c.modem); });
        std::string expected =
            c.refused ? kOpening + "t=0 message error \"Error\" \"Приобретите модем\" OK\n"
                      : kOpening +
                            "t=0 show internet\n"
                            "t=100 message information \"Information\" \"Вы законнектились на "
                            "33,6\" OK\n";
        EXPECT_EQ(transcript, expected) << "modem \"" << c.modem << "\"";
    }
}

// A modem named in the slot without a purchase in this run keeps the dial-up at its first pace.
TEST(InternetConnection, ModemWithoutPurchaseDialsAtOneMillisecond) {
    std::string transcript =
        play(startThen({"click main.Button5", "wait 99", "print internet.Gauge1",
                        "print internet.Label1", "wait 1", "print internet.Timer1"}),
             [](game::Game& g) { g.get<game::Tmain>().mdm.setCaption("TS"); });
    EXPECT_EQ(transcript,
              kOpening +
                  "t=0 show internet\n"
                  "internet.Gauge1 caption=\"\" enabled=1 visible=1 left=8 top=14 position=99 "
                  "max=100\n"
                  "internet.Label1 caption=\"internet ok\" enabled=1 visible=1 left=2 top=15\n"
                  "t=100 message information \"Information\" \"Вы законнектились на 33,6\" OK\n"
                  "internet.Timer1 enabled=0 interval=1\n");
}

const std::vector<std::string> kToTargets = {"click main.Button5", "wait 100", "answer OK",
                                             "click internet.Button2"};

// The bank's money test fails on a money text that is no number: the error box, and no hack.
TEST(HackMoneyNoNumber, BankTargetStopsAtTheTest) {
    std::vector<std::string> lines = startThen(kToTargets);
    lines.insert(lines.end(), {"click internet.Button6", "answer OK", "wait 1000",
                               "print main.money", "print internet"});
    std::string transcript = play(lines, [](game::Game& g) {
        g.get<game::Tmain>().mdm.setCaption("ISDN");
        g.get<game::Tmain>().money.setCaption("12abc");
    });
    EXPECT_EQ(transcript,
              kOpening +
                  "t=0 show internet\n"
                  "t=100 message information \"Information\" \"Вы законнектились на 33,6\" OK\n"
                  "t=100 message error \"zubrix\" \"'12abc' is not a valid integer value.\" OK\n"
                  "main.money caption=\"12abc\" enabled=1 visible=1 left=289 top=16\n"
                  "internet caption=\"internet\" visible=1 left=158 top=192 width=540 "
                  "height=194\n");
}

// A hack that completes on such a money text pays nothing: the bar is back at 0, the timer is
// off and the window stays open until the player closes it.
TEST(HackMoneyNoNumber, CompletingHackPaysNothingAndStaysOpen) {
    std::vector<std::string> lines = startThen(kToTargets);
    lines.insert(lines.end(), {"click internet.Button7", "wait 1000", "answer OK", "wait 500",
                               "print hack.ProgressBar1", "print hack.Timer1", "print hack",
                               "print main.money"});
    std::string transcript = play(lines, [](game::Game& g) {
        g.get<game::Tmain>().mdm.setCaption("ISDN");
        g.get<game::Tmain>().money.setCaption("abc");
    });
    EXPECT_EQ(transcript,
              kOpening +
                  "t=0 show internet\n"
                  "t=100 message information \"Information\" \"Вы законнектились на 33,6\" OK\n"
                  "t=100 show hack\n"
                  "t=1100 message error \"zubrix\" \"'abc' is not a valid integer value.\" OK\n"
                  "hack.ProgressBar1 caption=\"\" enabled=1 visible=1 left=60 top=21 position=0 "
                  "max=100\n"
                  "hack.Timer1 enabled=0 interval=10\n"
                  "hack caption=\"hack\" visible=1 left=186 top=162 width=323 height=73\n"
                  "main.money caption=\"abc\" enabled=1 visible=1 left=289 top=16\n");
}

}  // namespace
