// The job search: eight jobs, unlocked by the computers owned in this run. A job is the pace of
// the main window's wage timer; taking one (selecting its option) sets that pace at once.
#pragma once

#include <array>
#include <string_view>

#include "forms/Form.h"

namespace game {

class Windows;

class TForm4 : public forms::Form {
public:
    explicit TForm4(Windows& windows);

    forms::Panel Panel1{this, "Panel1"};
    forms::Label Label1{&Panel1, "Label1"};
    forms::GroupBox GroupBox1{&Panel1, "GroupBox1"};
    // In tab order; on the screen the jobs stand in the order of the job table.
    forms::RadioButton RadioButton1{&GroupBox1, "RadioButton1"};
    forms::RadioButton RadioButton2{&GroupBox1, "RadioButton2"};
    forms::RadioButton RadioButton3{&GroupBox1, "RadioButton3"};
    forms::RadioButton RadioButton4{&GroupBox1, "RadioButton4"};
    forms::RadioButton RadioButton5{&GroupBox1, "RadioButton5"};
    forms::RadioButton RadioButton8{&GroupBox1, "RadioButton8"};
    forms::RadioButton RadioButton9{&GroupBox1, "RadioButton9"};
    forms::RadioButton RadioButton10{&GroupBox1, "RadioButton10"};
    forms::Button BitBtn2{&Panel1, "BitBtn2"};
    forms::Button BitBtn1{&Panel1, "BitBtn1"};

    // The job unlock rule of the main window's job button: enables the jobs of the computer
    // owned now, and never disables one.
    void unlockJobs();

    // One job: its one binding point. The option with its design values, the game's name of its
    // click handler (run only when the option becomes the selected one) and the wage timer's pace.
    struct Job {
        forms::RadioButton& option;
        std::string_view onClick;
        std::string_view caption;
        int top;
        int width;
        int interval;  // of the wage timer, in ms: one dollar a tick
    };

private:
    void quitJob();
    void takeJob(const Job& job);

    Windows& windows_;
    std::array<Job, 8> jobs_;
};

}  // namespace game
