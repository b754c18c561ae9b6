#include "export/captions.h"

#include <array>

namespace tallyvane {

namespace {

// One caption in the three languages.
struct Caption {
    std::string_view eng;
    std::string_view ger;
    std::string_view fra;

    std::string_view in(std::string_view language) const {
        if (language == "GER") {
            return ger;
        }
        if (language == "FRA") {
            return fra;
        }
        return eng;
    }
};

// The first column, per tab in page order.
constexpr std::array<Caption, kKindCount> kNameCaptions = {{
    {"Model filename (3dm)", "Modelldateiname (3dm)", "Nom de fichier du mod\xC3\xA8le (3dm)"},
    {"Texture filename (bmp - dds - tga - png)", "Texturdateiname (bmp - dds - tga - png)(3dm)",
     "Nom de fichier de texture (bmp - dds - tga - png)"},
    {"Document filename (pdf)", "Dokumentdateiname (pdf)", "Nom de fichier du document (pdf)"},
    {"Script filename (LUA)", "Skriptdateiname (LUA)", "Nom de fichier de script (LUA)"},
    {"GBS-filename (GBS)", "GBS-Dateiname (GBS)", "Nom de fichier GBS (GBS)"},
}};
// The workbook command names the French scripts column differently.
constexpr std::string_view kScriptsWorkbookFra = "Nom de fichier du document (LUA)";

constexpr Caption kResourcePath = {"Resource path", "Ressourcenpfad", "Chemin de la ressource"};
constexpr Caption kFilePath = {"File path", "Dateipfad", "Chemin du fichier"};
constexpr Caption kImageLink = {"Image link", "Bildlink", "Lien image"};

// The link column of the document tabs, per tab from Documentation on.
constexpr std::array<Caption, 3> kLinkCaptions = {{
    {"Document link", "Dokumentlink", "Lien vers le document"},
    {"Scriptfile link", "Skriptdatei-Link", "Lien vers le fichier de script"},
    {"GBS-file link", "GBS-Datei-Link", "Lien vers le fichier GBS"},
}};

void setCaption(std::vector<ExportColumn>& columns, std::size_t i, std::string_view text) {
    if (i < columns.size()) {
        columns[i].caption = std::string(text);
    }
}

} // namespace

std::vector<ExportColumn> initialExportColumns(ExportCommand command, RecordLayout layout) {
    if (command == ExportCommand::Csv) {
        if (layout == RecordLayout::Model) {
            return {{"Modelname", "Model filename (3dm)"},
                    {"Path", "Resource path"},
                    {"Directory", "Directory"},
                    {"Link", "Link"}};
        }
        return {{"Docname", "Model filename (3dm)"}, {"Directory", "Directory"}, {"Link", "Link"}};
    }
    if (layout == RecordLayout::Model) {
        return {{"Modelname", "Modelname", true, 75},
                {"Path", "Path", true, 75},
                {"Directory", "Directory", true, 85},
                {"Link", "Link", true, 150}};
    }
    return {{"Docname", "Docname", true, 75},
            {"Directory", "Directory", true, 85},
            {"Link", "Link", true, 150}};
}

void applyExportCaptions(std::vector<ExportColumn>& columns, InventoryKind kind,
                         std::string_view language, ExportCommand command, bool useCatalogue) {
    const auto page = static_cast<std::size_t>(kindInfo(kind).pageIndex);
    std::string_view name = kNameCaptions[page].in(language);
    if (kind == InventoryKind::Scripts && command == ExportCommand::Workbook && language == "FRA") {
        name = kScriptsWorkbookFra;
    }
    setCaption(columns, 0, name);
    if (kindInfo(kind).layout == RecordLayout::Model) {
        setCaption(columns, 1, kResourcePath.in(language));
        setCaption(columns, 2, kFilePath.in(language));
        if (useCatalogue) {
            setCaption(columns, 3, kImageLink.in(language));
        }
        return;
    }
    const Caption& directory = command == ExportCommand::Csv ? kResourcePath : kFilePath;
    setCaption(columns, 1, directory.in(language));
    setCaption(columns, 2, kLinkCaptions[page - 2].in(language));
}

} // namespace tallyvane
