/*
 * Answers what a widget property holds before anything sets it: a few rules that depend on the
 * widget's kind come first, then the list of text properties, which start empty, then the numbers
 * every widget shares, and 0 for any other name.
 */
#include "platform/defaults.h"

namespace ws {
namespace {

struct Default {
    std::string_view prop;
    long value;
};

// Numbers every widget has.
constexpr Default kCommon[] = {
    {"x", 0}, {"y", 0}, {"width", 100}, {"height", 30}, {"vis", 0}, {"det", 1}, {"value", 0},
    {"orientation", 1}, {"shadowType", 0}, {"alignmentH", 2}, {"alignmentV", 2},
};

// Properties that hold texts: empty while unset.
constexpr std::string_view kTexts[] = {
    "titleString", "labelString", "menuItems", "shortcut", "upward", "downward", "return",
    "tab", "dirName", "maskFileName", "hatchColor",
};

bool isLabelLike(Kind k) { return k == Kind::Label || k == Kind::Field || k == Kind::Button || k == Kind::Pulldown; }

}  // namespace

// The kind rules are checked before the shared table, so a Label's "shadowType" is 3 while the
// table's 0 still holds for Field, Button and Pulldown. A Field's "maxLength" gives 64, and an
// unknown name such as "foo" gives 0.
WSCvariant defaultValue(Kind kind, std::string_view prop, const std::string& instanceName) {
    if (prop == "name") return WSCvariant(instanceName);
    if (prop == "maxLength" && isLabelLike(kind)) return WSCvariant(64L);
    if (prop == "enableFep" && kind == Kind::Field) return WSCvariant(1L);
    if (prop == "exit" && (kind == Kind::MainWindow || kind == Kind::Window)) return WSCvariant(1L);
    if (prop == "shadowType" && kind == Kind::Label) return WSCvariant(3L);
    for (std::string_view t : kTexts)
        if (t == prop) return WSCvariant("");
    for (const Default& d : kCommon)
        if (d.prop == prop) return WSCvariant(d.value);
    return WSCvariant(0L);
}

}  // namespace ws
