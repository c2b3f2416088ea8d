// The main window: the state fields of the game, the six command buttons and the messenger
// button, the main and popup menus, the status bar with its hover hints, the running line, and the
// timers of the game clock (wage, mood, messenger schedule: GameClock.h, with the ends of the game
// they decide). Its menus also save and load the game (SavedGame.h) and change how it looks and
// sounds.
#pragma once

#include <array>
#include <string>

#include "forms/Application.h"
#include "forms/Form.h"
#include "game/GameState.h"
#include "shell/GameClock.h"

namespace game {

class Windows;

class Tmain : public forms::Form {
public:
    explicit Tmain(Windows& windows);

    forms::MenuItem MainMenu1{*this, "MainMenu1"};
    forms::MenuItem N3{*this, "N3", &MainMenu1};
    forms::MenuItem StayOnTop1{*this, "StayOnTop1", &N3};
    forms::MenuItem N32{*this, "N32", &N3};
    forms::MenuItem N11{*this, "N11", &N3};
    forms::MenuItem N14{*this, "N14", &N3};
    forms::MenuItem N20{*this, "N20", &N3};
    forms::MenuItem N33{*this, "N33", &N3};
    forms::MenuItem N15{*this, "N15", &N3};
    forms::MenuItem N1{*this, "N1", &MainMenu1};
    forms::MenuItem N4{*this, "N4", &N1};
    forms::MenuItem N5{*this, "N5", &N1};
    forms::MenuItem N16{*this, "N16", &N1};
    forms::MenuItem N17{*this, "N17", &N1};
    forms::MenuItem N35{*this, "N35", &N1};
    forms::MenuItem N22{*this, "N22", &N1};
    forms::MenuItem N24{*this, "N24", &MainMenu1};
    forms::MenuItem N25{*this, "N25", &N24};
    forms::MenuItem N26{*this, "N26", &N24};
    forms::MenuItem N27{*this, "N27", &N24};
    forms::MenuItem N28{*this, "N28", &N24};
    forms::MenuItem N10{*this, "N10", &MainMenu1};
    forms::MenuItem N12{*this, "N12", &N10};
    forms::MenuItem N13{*this, "N13", &N10};
    forms::MenuItem N6{*this, "N6", &MainMenu1};
    forms::MenuItem N29{*this, "N29", &N6};
    forms::MenuItem N34{*this, "N34", &N6};
    forms::MenuItem N31{*this, "N31", &N6};
    forms::MenuItem N36{*this, "N36", &N6};
    forms::MenuItem N7{*this, "N7", &N6};
    forms::MenuItem N2{*this, "N2", &N6};
    forms::MenuItem N30{*this, "N30", &MainMenu1};

    forms::MenuItem PopupMenu1{*this, "PopupMenu1"};
    forms::MenuItem N23{*this, "N23", &PopupMenu1};
    forms::MenuItem N18{*this, "N18", &PopupMenu1};
    forms::MenuItem N19{*this, "N19", &PopupMenu1};
    forms::MenuItem N21{*this, "N21", &PopupMenu1};

    forms::Panel Panel1{this, "Panel1"};
    forms::SpeedButton SpeedButton1{&Panel1, "SpeedButton1"};
    forms::Label Label1{&Panel1, "Label1"};
    forms::Label Label16{&Panel1, "Label16"};
    forms::Label free{&Panel1, "free"};
    forms::Label Label18{&Panel1, "Label18"};
    forms::Label Label10{&Panel1, "Label10"};
    forms::Label work{&Panel1, "work"};
    forms::Label Label13{&Panel1, "Label13"};
    forms::Label money{&Panel1, "money"};
    forms::Label Label12{&Panel1, "Label12"};
    forms::Button Button1{&Panel1, "Button1"};
    forms::Button Button2{&Panel1, "Button2"};
    forms::Button Button3{&Panel1, "Button3"};
    forms::Button Button5{&Panel1, "Button5"};
    forms::Button Button6{&Panel1, "Button6"};
    forms::Button Button4{&Panel1, "Button4"};
    forms::GroupBox GroupBox1{&Panel1, "GroupBox1"};
    forms::Label Label2{&GroupBox1, "Label2"};
    forms::Label comp{&GroupBox1, "comp"};
    forms::Label Label3{&GroupBox1, "Label3"};
    forms::Label vint{&GroupBox1, "vint"};
    forms::Label Label4{&GroupBox1, "Label4"};
    forms::Label ozu{&GroupBox1, "ozu"};
    forms::Label Label5{&GroupBox1, "Label5"};
    forms::Label cdr{&GroupBox1, "cdr"};
    forms::Label Label6{&GroupBox1, "Label6"};
    forms::Label snd{&GroupBox1, "snd"};
    forms::Label Label7{&GroupBox1, "Label7"};
    forms::Label os{&GroupBox1, "os"};
    forms::Label Label8{&GroupBox1, "Label8"};
    forms::Label prg{&GroupBox1, "prg"};
    forms::Label Label9{&GroupBox1, "Label9"};
    forms::Label mdm{&GroupBox1, "mdm"};
    forms::Label Label17{&Panel1, "Label17"};
    forms::Label Label19{&Panel1, "Label19"};
    forms::Label Label20{&Panel1, "Label20"};
    forms::StatusBar StatusBar1{&Panel1, "StatusBar1"};
    forms::Memo Memo1{&Panel1, "Memo1"};
    forms::MediaPlayer MediaPlayer1{&Panel1, "MediaPlayer1", forms::MediaPlayer::Channel::Music};
    forms::Memo Memo2{this, "Memo2"};

    forms::Timer Timer1{*this, "Timer1", 1000, false, [this] { Timer1Timer(); }};
    forms::Timer Timer2{*this, "Timer2", 5000, true, [this] { Timer2Timer(); }};
    forms::Timer Timer3{*this, "Timer3", 90, false, [this] { Timer3Timer(); }};
    forms::Timer Timer4{*this, "Timer4", 1, true, [this] { Timer4Timer(); }};

    forms::Dialog FontDialog1;
    forms::Dialog ColorDialog1;
    forms::Dialog OpenDialog1;
    forms::Dialog SaveDialog1;

    // The game's state, held by this window's fields and its wage timer.
    GameState& state() { return state_; }
    // The pause: the wage (with a job), the mood and the music stop, or run again.
    void pauseClock(bool paused);

    // Creation, activation, closing; the game clock (wage, mood, running line, messenger
    // schedule). The other handlers stand in the window's table of handlers.
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void FormClose(forms::CloseAction& action);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

private:
    void designPanel();
    void designEquipment();
    void designMenus();
    void designDialogs();
    void bindHandlers();
    void hint(const char* text);
    void openHardware();
    void checkMillion();  // pointing at the panel with a million
    void loadFromMenu();
    void standardSize();
    void toggleStayOnTop();
    void toggleRunningLine();
    void loadRunningLine();
    void toggleMusic();

    // Save: the buffer's header line and the twelve current values into Memo1, then the save
    // dialog and the file. Load: the open dialog's file into Memo1 and the fields. A file read
    // or written in full is told to the platform (the window's file dialogs open in its folder).
    void saveGame();
    void loadGame(const std::string& fileName);

    Windows& windows_;
    GameState state_{money, free, work, comp, vint, ozu, cdr, snd, os, prg, mdm, Label19, Timer1};
    GameClock clock_{windows_, *this, state_, Timer2, MediaPlayer1};
};

}  // namespace game
