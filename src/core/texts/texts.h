// Every interface text of the program. Each window has one block of texts per language
// code ("ENG", "GER", "FRA"); a text is addressed by the control's name and what of the
// control it is (its caption, its hint, a list column title, its caption label).
//
// Adding a window's texts: write its three blocks in a file of this folder (see
// mainwindowtexts.cpp), declare its WindowTexts in windowtables.h and list it in texts.cpp.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tallyvane::texts {

// What of a control a text is.
enum class What {
    Caption, // a label's or button's text, a tab's caption; for the window itself its title
    Hint,    // the tool tip
    Column1, // the title of a list's first column
    Column2, // the title of a list's second column
    Column3, // the title of a list's (or an export's) third column
    Column4, // the title of an export's fourth column
    Label,   // the caption label bound to the control (the label above a selector)
};

struct Text {
    std::string_view control; // the control's name, or the window's class name for its title
    What what;
    std::string_view value;
};

struct Block {
    std::string_view language;
    std::span<const Text> texts;
};

struct WindowTexts {
    std::string_view window; // the window's object name: "TForm1", "TAbout" ...
    std::span<const Block> blocks;
};

// The windows that have texts.
std::span<const WindowTexts> allWindows();

// The texts of a window in a language: the block whose code equals the language exactly;
// empty for an unknown window or code.
std::span<const Text> textsOf(std::string_view window, std::string_view language);

// One text, or nothing when the table has none.
std::optional<std::string_view> lookup(std::string_view window, std::string_view language,
                                       std::string_view control, What what);

} // namespace tallyvane::texts
