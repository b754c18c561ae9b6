// Texts of the preferences window and of the colour choice its colour pickers open.
#include "core/texts/windowtables.h"

namespace tallyvane::texts {

namespace {

// This window uses all three kinds: the language and skin combo boxes get a Label, while the
// colour combo boxes and the three buttons get only a Hint.
constexpr What C = What::Caption;
constexpr What H = What::Hint;
constexpr What L = What::Label;

// LKatalog holds the text shown without a catalogue root; with one, the window shows the
// root in parentheses instead. LExcelversion holds the text before the year.
constexpr Text kEnglish[] = {
    {"TForm3", C, "Program settings"},
    {"CBLanguage", L, "Language"},
    {"CBSkin", L, "Windows environment"},
    {"BDiscard", H, "Discard changes and close"},
    {"BAccept", H, "Accept changes and close"},
    {"BResetcolor", H, "Reset all colors"},
    {"CBRowcolor1", H, "Select color"},
    {"CBRowcolor2", H, "Select color"},
    {"CBTxtcolor1", H, "Select color"},
    {"CBTxtcolor2", H, "Select color"},
    {"LRowcolor1", C, "Row color 1"},
    {"LRowcolor2", C, "Row color 2"},
    {"LTxtcolor1", C, "Text color 1"},
    {"LTxtcolor2", C, "Text color 2"},
    {"LExcelversion", C, "You are using Excel version "},
    {"LExport1", C, "Export"},
    {"RBExport1", C, "Use formatted layout for Excel export (Excel is installed)"},
    {"RBExport2", C, "Use simple layout for Excel export (Excel is not installed)"},
    {"LCBKatalog", C, "Use KVZ-DeridaDurived images if available"},
    {"LCBHints", C, "Use hints"},
    {"LCBUsecolors", C, "Use colors for rows"},
    {"LCBUseScreenColors", C, "Use alternate row colors on screen"},
    {"LCBLInkcol", C, "Use also row color for image link"},
    {"LCBExit", C, "Confirm the program exit"},
    {"LKatalog", C, "(Path not available)"},
};
// German settings: the same 25 keys in the same order as the English table. LExcelversion ends in
// a blank in every language, so the year can be appended directly.
constexpr Text kGerman[] = {
    {"TForm3", C, "Programmeinstellungen"},
    {"CBLanguage", L, "Sprache"},
    {"CBSkin", L, "Windows-Umgebung"},
    {"BDiscard", H, "Änderungen verwerfen und schließen"},
    {"BAccept", H, "Änderungen akzeptieren und schließen"},
    {"BResetcolor", H, "Alle Farben zurücksetzen"},
    {"CBRowcolor1", H, "Wähle Farbe"},
    {"CBRowcolor2", H, "Wähle Farbe"},
    {"CBTxtcolor1", H, "Wähle Farbe"},
    {"CBTxtcolor2", H, "Wähle Farbe"},
    {"LRowcolor1", C, "Zeilenfarbe 1"},
    {"LRowcolor2", C, "Zeilenfarbe 2"},
    {"LTxtcolor1", C, "Textfarbe 1"},
    {"LTxtcolor2", C, "Textfarbe 2"},
    {"LExcelversion", C, "Sie verwenden die Excel-Version "},
    {"LExport1", C, "Exportieren"},
    {"RBExport1", C, "Formatiertes Layout für Excel-Export verwenden (Excel ist installiert)"},
    {"RBExport2", C, "Einfaches Layout für Excel-Export verwenden (Excel ist nicht installiert)"},
    {"LCBKatalog", C, "Bilder aus dem Deridadurived verwenden (falls vorhanden)"},
    {"LCBHints", C, "Hinweise verwenden"},
    {"LCBUsecolors", C, "Farben für Zeilen verwenden"},
    {"LCBUseScreenColors", C, "Alternative Zeilenfarben auf dem Bildschirm verwenden"},
    {"LCBLInkcol", C, "Verwende auch die Zeilenfarbe für den Bildlink"},
    {"LCBExit", C, "Das Ende des Programms bestätigen"},
    {"LKatalog", C, "(Pfad nicht verfügbar)"},
};
// French settings, again the same 25 keys and order, including the trailing blank of
// LExcelversion.
constexpr Text kFrench[] = {
    {"TForm3", C, "Paramètres du programme"},
    {"CBLanguage", L, "Langue"},
    {"CBSkin", L, "Environnement Windows"},
    {"BDiscard", H, "Ignorer les modifications et fermer"},
    {"BAccept", H, "Accepter les modifications et fermer"},
    {"BResetcolor", H, "Réinitialiser toutes les couleurs"},
    {"CBRowcolor1", H, "Choisissez la couleur"},
    {"CBRowcolor2", H, "Choisissez la couleur"},
    {"CBTxtcolor1", H, "Choisissez la couleur"},
    {"CBTxtcolor2", H, "Choisissez la couleur"},
    {"LRowcolor1", C, "Couleur de ligne 1"},
    {"LRowcolor2", C, "Couleur de ligne 2"},
    {"LTxtcolor1", C, "Couleur du texte 1"},
    {"LTxtcolor2", C, "Couleur du texte 2"},
    {"LExcelversion", C, "Vous utilisez la version Excel "},
    {"LExport1", C, "Exporter"},
    {"RBExport1", C,
     "Utiliser une mise en page formatée pour l'exportation Excel (Excel est installé)"},
    {"RBExport2", C,
     "Utiliser une mise en page simple pour lexportation Excel (Excel n'est pas installé)"},
    {"LCBKatalog", C, "Utiliser les images de l’KVZ-DeridaDurived si disponible"},
    {"LCBHints", C, "Utiliser des conseils"},
    {"LCBUsecolors", C, "Utiliser des couleurs pour les lignes"},
    {"LCBUseScreenColors", C, "Utiliser des couleurs de lignes alternatives à l'écran"},
    {"LCBLInkcol", C, "Utilisez également la couleur de la ligne pour le lien de l'image"},
    {"LCBExit", C, "Confirmer la sortie du programme"},
    {"LKatalog", C, "(Chemin d’accès n’est pas disponible)"},
};
// Settings texts by language code.
constexpr Block kBlocks[] = {
    {"ENG", kEnglish},
    {"GER", kGerman},
    {"FRA", kFrench},
};

// The colour choice: the named colours of the platform in three groups, the custom
// colours and the button that mixes a new one.
constexpr Text kChoiceEnglish[] = {
    {"TColorChoice", C, "Select color"},
    {"LStandard", C, "Standard colors"},
    {"LExtended", C, "Extended colors"},
    {"LSystem", C, "System colors"},
    {"LCustom", C, "Custom colors"},
    {"BDefine", C, "Define custom color..."},
    {"BCancel", C, "Cancel"},
};
// German colour-choice texts, laid out two per line but with the same seven keys in the same order
// as the English table; the buttons here take captions, not hints.
constexpr Text kChoiceGerman[] = {
    {"TColorChoice", C, "Wähle Farbe"},    {"LStandard", C, "Standardfarben"},
    {"LExtended", C, "Erweiterte Farben"}, {"LSystem", C, "Systemfarben"},
    {"LCustom", C, "Eigene Farben"},       {"BDefine", C, "Eigene Farbe festlegen..."},
    {"BCancel", C, "Abbrechen"},
};
// French colour-choice texts; the window caption repeats the hint of the colour combo boxes in the
// settings table.
constexpr Text kChoiceFrench[] = {
    {"TColorChoice", C, "Choisissez la couleur"},
    {"LStandard", C, "Couleurs standard"},
    {"LExtended", C, "Couleurs étendues"},
    {"LSystem", C, "Couleurs système"},
    {"LCustom", C, "Couleurs personnalisées"},
    {"BDefine", C, "Définir une couleur personnalisée..."},
    {"BCancel", C, "Annuler"},
};
// Colour-choice texts by language code.
constexpr Block kChoiceBlocks[] = {
    {"ENG", kChoiceEnglish},
    {"GER", kChoiceGerman},
    {"FRA", kChoiceFrench},
};

} // namespace

// Each table is published under the key of its window's caption: TForm3 here and TColorChoice for
// the colour choice.
const WindowTexts kPreferencesTexts = {"TForm3", kBlocks};
const WindowTexts kColorChoiceTexts = {"TColorChoice", kChoiceBlocks};

} // namespace tallyvane::texts
