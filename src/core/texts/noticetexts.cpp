// Texts of the export commands: the progress window and the error notice window ("TForm6")
// of the formatted export.
#include "core/texts/exporttexts.h"
#include "core/texts/windowtables.h"

namespace tallyvane::texts {

namespace {

// Every entry of the notice tables is a caption.
constexpr What C = What::Caption;

// The notice's caption, under the window name TForm6, and its label text; each \r\n pair ends a
// line, so the doubled pairs leave a blank line between the three sentences.
constexpr Text kNoticeEnglish[] = {
    {"TForm6", C, "An error occurred..."},
    {"LText", C,
     "Something went wrong...\r\n\r\nCreating a formatted layout is not possible.\r\n\r\n"
     "Please change the export setting in the program settings"},
};
constexpr Text kNoticeGerman[] = {
    {"TForm6", C, "Ein Fehler ist aufgetreten..."},
    {"LText", C,
     "Etwas ist schief gelaufen......\r\n\r\nDas Erstellen eines formatierten Layouts ist nicht "
     "möglich.\r\n\r\nBitte ändere die Exporteinstellung in den Programmeinstellungen "},
};
constexpr Text kNoticeFrench[] = {
    {"TForm6", C, "Une erreur s'est produite..."},
    {"LText", C,
     "Quelque chose s'est mal passé...\r\n\r\nLa création d'une mise en page formatée n'est pas "
     "possible.\r\n\r\nVeuillez modifier le paramètre d'exportation dans les paramètres du "
     "programme"},
};
// Notice texts by language code, two keys in each language.
constexpr Block kNoticeBlocks[] = {
    {"ENG", kNoticeEnglish},
    {"GER", kNoticeGerman},
    {"FRA", kNoticeFrench},
};

// One language's progress texts, kept apart from the Block tables because progressText joins a
// count between before and after.
struct ProgressTexts {
    std::string_view language;
    std::string_view csvCaption;
    std::string_view workbookCaption;
    std::string_view before; // the text before the count
    std::string_view after;  // and after it
};

// The German before is empty, so the count leads: "37/412 Datensätze exportieren...".
constexpr ProgressTexts kProgress[] = {
    {"ENG", "Exporting to CSV...", "Exporting to Excel...", "Exporting ", " records..."},
    {"GER", "In CSV exportieren...", "Nach Excel exportieren...", "", " Datensätze exportieren..."},
    {"FRA", "Exporter au format CSV...", "Exporter vers Excel...", "Exportation de ",
     " enregistrements..."},
};

// Exact, case-sensitive match of the language code, in table order; any other code gives nullptr,
// which both callers turn into an empty result.
const ProgressTexts* progressTexts(std::string_view language) {
    for (const ProgressTexts& texts : kProgress) {
        if (texts.language == language) {
            return &texts;
        }
    }
    return nullptr;
}

} // namespace

const WindowTexts kErrorNoticeTexts = {"TForm6", kNoticeBlocks};

std::string_view progressCaption(std::string_view language, ExportKind command) {
    const ProgressTexts* texts = progressTexts(language);
    if (texts == nullptr) {
        return {};
    }
    // Workbook, the only other kind, gets the Excel caption.
    return command == ExportKind::Csv ? texts->csvCaption : texts->workbookCaption;
}

std::string progressText(std::string_view language, std::string_view count) {
    const ProgressTexts* texts = progressTexts(language);
    if (texts == nullptr) {
        return {};
    }
    // With FRA and "37/412" this builds "Exportation de 37/412 enregistrements..."; the count is
    // joined as given, without blanks added.
    std::string text(texts->before);
    text += count;
    text += texts->after;
    return text;
}

} // namespace tallyvane::texts
