// Plain value types shared by the window layer and its platforms: geometry, colours, fonts,
// message box kinds and answers, and the exceptions that carry failures and the end of the program.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace forms {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Geometry is worked out in 64 bits and brought back to the range of int at the end: the player
// may give a window any size at all, its most negative one included.
constexpr int saturated(std::int64_t v) {
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int>(v);
}

// A colour is 0xRRGGBB, or one of the system colours below, which the platform resolves.
using Color = std::uint32_t;
inline constexpr Color kSystemColor = 0x80000000u;
inline constexpr Color clWindowText = kSystemColor | 1;
inline constexpr Color clBtnFace = kSystemColor | 2;
inline constexpr Color clMenu = kSystemColor | 3;
inline constexpr Color clWindow = kSystemColor | 4;
inline constexpr Color clNone = kSystemColor | 5;
inline constexpr Color clRed = 0xFF0000;
inline constexpr Color clBlue = 0x0000FF;
inline constexpr Color clTeal = 0x008080;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;

inline constexpr int kDefaultCharset = 1;
inline constexpr int kRussianCharset = 204;

struct Font {
    std::string family = "MS Sans Serif";
    int height = 11;  // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Color color = clWindowText;
    int charset = kDefaultCharset;

    bool operator==(const Font&) const = default;
};

enum class MessageIcon { Information, Error, None };

// What a media player asks of the platform's sound.
enum class MediaOp { Open, Play, Pause, Resume, Stop };

// Message box buttons, in the order they are shown. Also the answers of a box.
enum class MsgButton { None, OK, Yes, No, Cancel };

// Modal results of forms, as the toolkit numbers them.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A failure that no rule handles: its text is shown in the error box, with a full stop added,
// and the running handler stops at that step.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text) : std::runtime_error(text), text_(text) {}
    // The whole text: what() ends at a NUL byte the text may hold (from a file, say).
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Thrown when the program ends (the main form closed): unwinds every nested loop at once.
// Deliberately not a std::exception, so that no ordinary handler swallows it.
struct ProgramEnded {};

// What a platform keeps for a control, a message box or a dialog: an object of the platform's
// own class derived from this one (its widget, ...), owned by the platform.
class PlatformView {
public:
    virtual ~PlatformView() = default;

protected:
    PlatformView() = default;
    PlatformView(const PlatformView&) = default;
    PlatformView& operator=(const PlatformView&) = default;
};

}  // namespace forms
