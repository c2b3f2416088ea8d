/*
 * Turns controls, message boxes and dialogs into the JSON text that the page parses. Each describe
 * function chains calls on a Json writer, which appends members to one string in call order and
 * gets its braces from text(). Nested values such as fonts, bounds and menus are first built as
 * finished JSON strings and go in through raw(), while plain texts pass through quoted(). No state
 * is kept between calls: ids come from the caller, through idOf or as a number.
 */
#include "web/Json.h"

#include <cstdio>

namespace web {

using forms::Control;
using forms::Kind;

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xD0 would be negative and pass the test for
        // control bytes below; the cast makes it 208.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + '"';
}

// body_ holds the members without the braces, so an empty body_ means that this member is the
// first and needs no comma. Repeated names are not noticed: both members would be written.
void Json::key(std::string_view name) {
    if (!body_.empty()) body_ += ',';
    body_ += quoted(name);
    body_ += ':';
}

Json& Json::field(std::string_view name, std::string_view text) {
    key(name);
    body_ += quoted(text);
    return *this;
}

Json& Json::field(std::string_view name, long long number) {
    key(name);
    body_ += std::to_string(number);
    return *this;
}

// Kept apart from field() because a bool given to field() would be promoted to int and written as
// 1 or 0.
Json& Json::flag(std::string_view name, bool on) {
    key(name);
    body_ += on ? "true" : "false";
    return *this;
}

// The value goes in as it stands, so it must be one complete JSON value: a broken one would make
// JSON.parse fail for the whole batch the page receives.
Json& Json::raw(std::string_view name, std::string_view json) {
    key(name);
    body_ += json;
    return *this;
}

namespace {

// The enum's number is the index, so the names must stand in the order in which Kind declares its
// values; a kind added in the middle needs its name at the same place.
const char* kindName(Kind kind) {
    static const char* const kNames[] = {
        "Form",        "Panel",       "GroupBox", "Label",       "Link",      "Button",
        "SpeedButton", "RadioButton", "Edit",     "Memo",        "StatusBar", "Gauge",
        "ProgressBar", "TrackBar",    "Image",    "MediaPlayer", "Timer",     "MenuItem"};
    return kNames[static_cast<int>(kind)];
}

// A colour as CSS writes it; the system colours as the classic desktop paints them.
std::string css(forms::Color color) {
    // The system colours must be caught by name: the code after the switch would print their low
    // 24 bits as an ordinary colour.
    switch (color) {
        case forms::clWindowText:
            return "#000000";
        case forms::clBtnFace:
        case forms::clMenu:
            return "#c0c0c0";
        case forms::clWindow:
            return "#ffffff";
        case forms::clNone:
            return "transparent";
        default:
            break;
    }
    char text[8];
    // The mask leaves at most six hex digits, which with the # and the closing zero fill the eight
    // bytes exactly. Leading zeros are kept, so 0x80 gives #000080.
    std::snprintf(text, sizeof text, "#%06x", color & 0xFFFFFFu);
    return text;
}

std::string fontOf(const forms::Font& f) {
    return Json()
        .field("family", f.family)
        .field("size", f.height)
        .flag("bold", f.bold)
        .flag("italic", f.italic)
        .flag("underline", f.underline)
        .flag("strike", f.strikeOut)
        .field("color", css(f.color))
        .text();
}

// The last two numbers are the size, not the far corner: left 10, top 20, width 75 and height 25
// give [10,20,75,25].
std::string rectOf(const forms::Rect& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.width) + "," + std::to_string(r.height) + "]";
}

// The items must already be JSON, so texts go through quoted() first. A length above 1 means that
// something follows the bracket and a comma is due; no items give [].
std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1) out += ',';
        out += item;
    }
    return out + "]";
}

// Calls itself for the submenus, so the result nests as deep as the menu does, and an item without
// children gets an empty array. Children are described before idOf is asked for the item itself,
// so ids given out on first request are lower for the children.
std::string menuOf(const forms::MenuItem& item, const IdOf& idOf) {
    std::vector<std::string> items;
    items.reserve(item.items().size());
    for (const forms::MenuItem* child : item.items()) items.push_back(menuOf(*child, idOf));
    return Json()
        .field("id", idOf(item))
        .field("path", item.form().name() + '.' + item.name())
        .field("caption", item.caption())
        .field("shortcut", item.shortcut())
        .flag("enabled", item.enabled())
        .flag("visible", item.visible())
        .flag("checked", item.checked())
        .raw("items", list(items))
        .text();
}

const char* borderName(forms::Border border) {
    switch (border) {
        case forms::Border::Single:
            return "single";
        case forms::Border::Dialog:
            return "dialog";
        default:
            return "sizeable";
    }
}

void describeForm(Json& j, const forms::Form& form, const IdOf& idOf) {
    j.field("clientWidth", form.clientWidth())
        .field("clientHeight", form.clientHeight())
        .field("border", borderName(form.border()))
        .flag("stayOnTop", form.stayOnTop())
        .flag("modal", form.isModal());
    if (form.mainMenu()) j.raw("menu", menuOf(*form.mainMenu(), idOf));
}

// Adds the members that only some kinds have, after the common ones. The casts are unchecked and
// rely on kind() telling the real class, so a new case must cast to a class that all its kinds
// share, as Range is for the gauge, progress bar and track bar. Kinds without a case add nothing.
void describeKind(Json& j, const Control& c, const IdOf& idOf) {
    switch (c.kind()) {
        case Kind::Form:
            describeForm(j, static_cast<const forms::Form&>(c), idOf);
            break;
        case Kind::Button:
        case Kind::SpeedButton: {
            const auto& b = static_cast<const forms::Button&>(c);
            j.flag("default", b.isDefault()).field("glyph", b.glyph());
            break;
        }
        case Kind::RadioButton:
            j.flag("checked", static_cast<const forms::RadioButton&>(c).checked());
            break;
        case Kind::Memo: {
            const auto& m = static_cast<const forms::Memo&>(c);
            j.flag("readOnly", m.readOnly()).flag("scrollBar", m.scrollBar());
            break;
        }
        case Kind::StatusBar: {
            const auto& bar = static_cast<const forms::StatusBar&>(c);
            std::vector<std::string> panels;
            panels.reserve(static_cast<std::size_t>(bar.panelCount()));
            for (int i = 0; i < bar.panelCount(); ++i) {
                panels.push_back(Json()
                                     .field("text", bar.panelText(i))
                                     .field("width", bar.panelWidth(i))
                                     .text());
            }
            j.raw("panels", list(panels));
            break;
        }
        case Kind::Gauge:
        case Kind::ProgressBar:
        case Kind::TrackBar: {
            const auto& r = static_cast<const forms::Range&>(c);
            j.field("position", r.position()).field("min", r.min()).field("max", r.max());
            break;
        }
        case Kind::Image:
            j.field("picture", static_cast<const forms::Image&>(c).picture());
            break;
        case Kind::Link:
            j.field("address", static_cast<const forms::Link&>(c).address());
            break;
        default:
            break;
    }
}

const char* alignName(forms::Align a) {
    return a == forms::Align::Right ? "right" : a == forms::Align::Center ? "center" : "left";
}

}  // namespace

// The path of a form is its own name, that of any other control is FORM.NAME, the shape in which
// the page names controls in its input lines. Parent 0 means none, so idOf must not give 0 to a
// control.
std::string describeControl(const Control& c, const IdOf& idOf) {
    Json j;
    j.field("id", idOf(c))
        .field("kind", kindName(c.kind()))
        .field("name", c.name())
        .field("path", &c.form() == &c ? c.name() : c.form().name() + '.' + c.name())
        .field("parent", c.parent() ? idOf(*c.parent()) : 0)
        .field("caption", c.caption())
        .raw("bounds", rectOf(c.bounds()))
        .flag("visible", c.visible())
        .flag("enabled", c.enabled())
        .raw("font", fontOf(c.font()))
        .field("color", css(c.color()))
        .flag("ownColor", c.hasOwnColor())
        .field("align", alignName(c.alignment()))
        .flag("wordWrap", c.wordWrap())
        .flag("autoSize", c.autoSize())
        .field("hint", c.hint());
    if (c.popupMenu()) j.raw("popup", menuOf(*c.popupMenu(), idOf));
    describeKind(j, c, idOf);
    return j.text();
}

namespace {
const char* iconName(forms::MessageIcon icon) {
    return icon == forms::MessageIcon::Information ? "information"
           : icon == forms::MessageIcon::Error     ? "error"
                                                   : "none";
}
}  // namespace

// The id is the caller's and must be the one its closing note repeats, or the page could not match
// the two.
std::string describeBox(const forms::MessageBox& box, int id) {
    std::vector<std::string> buttons;
    buttons.reserve(box.buttons.size());
    for (forms::MsgButton b : box.buttons) buttons.push_back(quoted(forms::buttonName(b)));
    return Json()
        .field("kind", "Box")
        .field("id", id)
        .field("icon", iconName(box.icon))
        .field("title", box.title)
        .field("text", box.text)
        .raw("buttons", list(buttons))
        .field("defaultButton", forms::buttonName(box.defaultButton))
        .field("escapeButton", forms::buttonName(box.escapeButton))
        .text();
}

// The members are the same for each kind of dialog, so a font dialog carries the files too. The
// kind's number picks its name, which ties kKinds to the enum's order.
std::string describeDialog(const forms::Dialog& dialog, int id,
                           const std::vector<std::string>& files) {
    static const char* const kKinds[] = {"open", "save", "font", "color"};
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const std::string& file : files) names.push_back(quoted(file));
    return Json()
        .field("kind", "Dialog")
        .field("id", id)
        .field("dialog", kKinds[static_cast<int>(dialog.kind)])
        .field("title", dialog.title)
        .field("filter", dialog.filter)
        .raw("files", list(names))
        .raw("font", fontOf(dialog.font))
        .field("color", css(dialog.color))
        .text();
}

}  // namespace web
