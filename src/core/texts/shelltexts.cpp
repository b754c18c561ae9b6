// Texts of the splash window, the about window and the exit confirmation window.
#include "core/texts/windowtables.h"

namespace tallyvane::texts {

namespace {

// Short aliases keep each row on one line. Every row of the three windows below is a caption,
// except the About window's close-button row, which is a hint.
constexpr What C = What::Caption;
constexpr What H = What::Hint;

// The splash window sets these once, at its creation.
constexpr Text kSplashEnglish[] = {{"LAbout1", C, "Version"}, {"LAbout2", C, ""}};
// The German and French splash rows repeat the English ones word for word, so the splash shows the
// same words whichever of the three codes is active.
constexpr Text kSplashGerman[] = {{"LAbout1", C, "Version"}, {"LAbout2", C, ""}};
constexpr Text kSplashFrench[] = {{"LAbout1", C, "Version"}, {"LAbout2", C, ""}};
// textsOf compares these codes exactly, so a language code not listed here gives this window no
// texts at all.
constexpr Block kSplashBlocks[] = {
    {"ENG", kSplashEnglish},
    {"GER", kSplashGerman},
    {"FRA", kSplashFrench},
};

// The "TAbout" row is the window's title: its control name equals the window key given to
// kAboutTexts below.
constexpr Text kAboutEnglish[] = {
    {"TAbout", C, "About..."},
    {"LAbout1", C, "Version"},
    {"LAbout3", C, ""},
    {"LAbout4", C, "This program supports KVZ versions 11 up to 17"},
    {"LAbout5", C, "Visit my website :"},
    {"BClose", H, "Close"},
};
constexpr Text kAboutGerman[] = {
    {"TAbout", C, "Über..."},
    {"LAbout1", C, "Version"},
    {"LAbout3", C, ""},
    {"LAbout4", C, "Dieses Programm unterstützt die KVZ-Versionen 11 bis 17"},
    {"LAbout5", C, "Besuche meine Website :"},
    {"BClose", H, "Schließen"},
};
constexpr Text kAboutFrench[] = {
    {"TAbout", C, "Sur..."},
    {"LAbout1", C, "Version"},
    {"LAbout3", C, ""},
    {"LAbout4", C, "Ce programme prend en charge les versions KVZ 11 à 17"},
    {"LAbout5", C, "Visitez mon site web :"},
    {"BClose", H, "Fermer"},
};
constexpr Block kAboutBlocks[] = {
    {"ENG", kAboutEnglish},
    {"GER", kAboutGerman},
    {"FRA", kAboutFrench},
};

// The exit confirmation has one label per language and no title row, so a lookup of its title
// returns nothing.
constexpr Text kConfirmitEnglish[] = {{"LTxt", C, "Would you like to exit the program ?"}};
constexpr Text kConfirmitGerman[] = {{"LTxt", C, "Möchten Sie das Programm beenden ?"}};
constexpr Text kConfirmitFrench[] = {{"LTxt", C, "Souhaitez-vous quitter le programme ?"}};
constexpr Block kConfirmitBlocks[] = {
    {"ENG", kConfirmitEnglish},
    {"GER", kConfirmitGerman},
    {"FRA", kConfirmitFrench},
};

} // namespace

// The first string is the key textsOf compares with the window argument, and it has to match
// exactly; texts.cpp must also list these objects for them to be found.
const WindowTexts kSplashTexts = {"TSplash", kSplashBlocks};
const WindowTexts kAboutTexts = {"TAbout", kAboutBlocks};
const WindowTexts kConfirmitTexts = {"TConfirmit", kConfirmitBlocks};

} // namespace tallyvane::texts
