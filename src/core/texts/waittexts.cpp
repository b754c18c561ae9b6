// Texts of the rescan prompt ("TForm4"), the scan wait window ("TForm2") and the open wait
// window ("TForm7"), and the page-dependent texts they and the status bar show.
#include "core/program/programinfo.h"
#include "core/texts/pagetexts.h"
#include "core/texts/windowtables.h"

#include <array>
#include <span>

namespace tallyvane::texts {

namespace {

// Aliases keep the rows short; no text in these window tables is a column or label.
constexpr What C = What::Caption;
constexpr What H = What::Hint;

// The "TForm4" row is the window's title, because its control name equals the window key. The two
// buttons carry only hints and no captions.
constexpr Text kRescanEnglish[] = {
    {"TForm4", C, "Rescan needed..."},
    {"BOk", H, "Ok but no rescan"},
    {"BOkrescan", H, "Ok and rescan"},
};
constexpr Text kRescanGerman[] = {
    {"TForm4", C, "Erneuter Scan erforderlich..."},
    {"BOk", H, "Ok aber kein erneuter Scan"},
    {"BOkrescan", H, "Ok und erneut scannen"},
};
constexpr Text kRescanFrench[] = {
    {"TForm4", C, "Rescan est nécessaire..."},
    {"BOk", H, "Ok mais pas de rescan"},
    {"BOkrescan", H, "Ok et rescan"},
};
constexpr Block kRescanBlocks[] = {
    {"ENG", kRescanEnglish},
    {"GER", kRescanGerman},
    {"FRA", kRescanFrench},
};

// The scan wait and open wait windows use identical words but keep separate tables, because each
// is found under its own key, "TForm2" or "TForm7".
constexpr Text kScanWaitEnglish[] = {{"TForm2", C, "Please wait..."}};
constexpr Text kScanWaitGerman[] = {{"TForm2", C, "Bitte warten..."}};
constexpr Text kScanWaitFrench[] = {{"TForm2", C, "Veuillez patienter..."}};
constexpr Block kScanWaitBlocks[] = {
    {"ENG", kScanWaitEnglish},
    {"GER", kScanWaitGerman},
    {"FRA", kScanWaitFrench},
};

constexpr Text kOpenWaitEnglish[] = {{"TForm7", C, "Please wait..."}};
constexpr Text kOpenWaitGerman[] = {{"TForm7", C, "Bitte warten..."}};
constexpr Text kOpenWaitFrench[] = {{"TForm7", C, "Veuillez patienter..."}};
constexpr Block kOpenWaitBlocks[] = {
    {"ENG", kOpenWaitEnglish},
    {"GER", kOpenWaitGerman},
    {"FRA", kOpenWaitFrench},
};

// The message when a file handed to the system cannot be opened (%1: the file).
constexpr Text kOpenMessageEnglish[] = {{"NotOpened", C, "The file \"%1\" could not be opened."}};
// "%1" stays in the stored text; nothing in this file replaces it with the file name.
constexpr Text kOpenMessageGerman[] = {
    {"NotOpened", C, "Die Datei \"%1\" konnte nicht geöffnet werden."}};
constexpr Text kOpenMessageFrench[] = {
    {"NotOpened", C, "Le fichier \"%1\" n'a pas pu être ouvert."}};
// Registered under "OpenMessages", which no window carries, so callers look it up with that key as
// the window argument.
constexpr Block kOpenMessageBlocks[] = {
    {"ENG", kOpenMessageEnglish},
    {"GER", kOpenMessageGerman},
    {"FRA", kOpenMessageFrench},
};

using PageTexts = std::array<std::string_view, 5>;

// One text per inventory kind for one language. The index into pages is the slot slotOf returns.
struct LanguagePages {
    std::string_view language;
    PageTexts pages;
};

// The five entries per language are read at the slot slotOf gives, so their order has to follow
// the InventoryKind numbering. By their words, that order is models, textures, documentation, LUA
// scripts, GBS files.
constexpr LanguagePages kRescanRequests[] = {
    {"ENG",
     {"Please rescan to update the model list", "Please rescan to update the texture list",
      "Please rescan to update the documentation list",
      "Please rescan to update the LUA-scriptfiles list", "Please rescan to update the GBS list"}},
    {"GER",
     {"Bitte scannen Sie erneut um die Modellliste zu aktualisieren",
      "Bitte scannen Sie erneut um die Texturliste zu aktualisieren",
      "Bitte scannen Sie erneut um die Dokumentenliste zu aktualisieren",
      "Bitte scannen Sie erneut um die Liste der LUA-Skriptdateien zu aktualisieren",
      "Bitte scannen Sie erneut um die Liste der GBS-dateien zu aktualisieren"}},
    {"FRA",
     {"Veuillez rescanner pour mettre à jour la liste des modèles",
      "Veuillez rescanner pour mettre à jour la liste des textures",
      "Veuillez rescanner pour mettre à jour la liste de documentation",
      "Veuillez rescanner pour mettre à jour la liste des fichiers de script LUA",
      "Veuillez rescanner pour mettre à jour la liste des fichiers GBS"}},
};

// The scanning texts: the words before the version text, and after it.
struct ScanningWords {
    std::string_view language;
    std::string_view before;
    PageTexts after;
};

// scanningText puts the version between before and after. For example, ENG with version "17" and
// the second slot gives "Scanning for 17 textures...".
constexpr ScanningWords kScanning[] = {
    {"ENG",
     "Scanning for ",
     {" models...", " textures...", " documentation...", " LUA-scriptfiles...", " GBS-files..."}},
    {"GER",
     "Nach ",
     {" modellen scannen...", " texturen scannen...", " Dokumentation scannen...",
      " LUA-Script-Dateien scannen...", " GBS-Dateien scannen..."}},
    {"FRA",
     "Recherche de ",
     {" modèles...", " textures...", " documentation...", " fichiers LUA-Script...",
      " fichiers GBS..."}},
};

// The first two slots hold the same sentence per language, since both open an image in the default
// viewer.
constexpr LanguagePages kOpening[] = {
    {"ENG",
     {"Opening the image in your default viewer...", "Opening the image in your default viewer...",
      "Opening the documentation in your default viewer...",
      "Opening the LUA-scriptfile in your default editor...",
      "Opening the GBS-file in your default editor..."}},
    {"GER",
     {"Öffnen des Bildes im Standardanzeigeprogramm...",
      "Öffnen des Bildes im Standardanzeigeprogramm...",
      "Öffnen der Dokumentation im Standardanzeigeprogramm...",
      "Öffnen der LUA-Skriptdatei in Ihrem Standardeditor...",
      "Öffnen der GBS-Datei in Ihrem Standardeditor..."}},
    {"FRA",
     {"Ouvrir l'image dans le programme de visualisation par défaut...",
      "Ouvrir l'image dans le programme de visualisation par défaut...",
      "Ouverture de la documentation dans le programme de visualisation par défaut...",
      "Ouverture du fichier de script LUA dans votre éditeur par défaut...",
      "Ouverture du fichier GBS dans votre éditeur par défaut... "}},
};

struct LanguageText {
    std::string_view language;
    std::string_view text;
};

// Sorting has one text per language, with no per-kind variant.
constexpr LanguageText kSorting[] = {
    {"ENG", "Sorting the data..."},
    {"GER", "Sortieren der Daten..."},
    {"FRA", "Trier les données..."},
};

// The two notices name the website; "%s" stands for its address without the scheme.
constexpr LanguageText kInvitation[] = {
    {"ENG", "Visit my website %s and discover my free models and the models in my shop"},
    {"GER", "Besuchen Sie meine Website %s und entdecken Sie meine kostenlosen Modelle und die "
            "Modelle in meinem Shop"},
};
// Only English and German carry the two website notices. statusNotice checks the code against
// those two first, so entryFor always finds a row in these tables there.
constexpr LanguageText kFreeTools[] = {
    {"ENG", "More tools are waiting for you on my website %s, free of charge"},
    {"GER", "Weitere Werkzeuge finden Sie kostenlos auf meiner Website %s"},
};

// Returns the first entry whose code equals language exactly, or nullptr. Callers pass Entry
// explicitly, because a plain array argument cannot deduce std::span<const Entry>.
template <class Entry>
const Entry* entryFor(std::span<const Entry> entries, std::string_view language) {
    for (const Entry& entry : entries) {
        if (entry.language == language) {
            return &entry;
        }
    }
    return nullptr;
}

// The kind's slot in the per-tab tables; nothing for a kind made from an unchecked number.
std::optional<std::size_t> slotOf(InventoryKind kind) {
    // Going through int catches kinds made by casting an out-of-range number. For example, a kind
    // cast from -1 gives nothing, and one from 2 gives slot 2.
    const int number = static_cast<int>(kind);
    if (number < 0 || number >= static_cast<int>(kKindCount)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(number);
}

std::string withWebsite(std::string_view pattern) {
    std::string_view address = kWebsiteAddress;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (address.starts_with(scheme)) {
            address.remove_prefix(scheme.size());
        }
    }
    std::string text(pattern);
    // The 2 is the length of "%s", so exactly the placeholder is replaced.
    if (const auto at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, address);
    }
    return text;
}

} // namespace

const WindowTexts kRescanPromptTexts = {"TForm4", kRescanBlocks};
const WindowTexts kScanWaitTexts = {"TForm2", kScanWaitBlocks};
const WindowTexts kOpenWaitTexts = {"TForm7", kOpenWaitBlocks};
const WindowTexts kOpenMessageTexts = {"OpenMessages", kOpenMessageBlocks};

// Returns an empty view both for an unknown language and for an out-of-range kind; the caller
// cannot tell the two apart.
std::string_view rescanRequest(std::string_view language, InventoryKind kind) {
    const auto* entry = entryFor<LanguagePages>(kRescanRequests, language);
    const auto slot = slotOf(kind);
    return entry != nullptr && slot ? entry->pages[*slot] : std::string_view();
}

// Returns an empty string in the same two failing cases. Otherwise it joins the three parts, e.g.
// GER, "17", slot 1 gives "Nach 17 texturen scannen...".
std::string scanningText(std::string_view language, InventoryKind kind, std::string_view version) {
    const auto* entry = entryFor<ScanningWords>(kScanning, language);
    const auto slot = slotOf(kind);
    if (entry == nullptr || !slot) {
        return {};
    }
    std::string text(entry->before);
    text += version;
    text += entry->after[*slot];
    return text;
}

// An unknown language gives an empty view, not English.
std::string_view sortingText(std::string_view language) {
    const auto* entry = entryFor<LanguageText>(kSorting, language);
    return entry != nullptr ? entry->text : std::string_view();
}

// Same lookup as rescanRequest, over the opening texts.
std::string_view openingText(std::string_view language, InventoryKind kind) {
    const auto* entry = entryFor<LanguagePages>(kOpening, language);
    const auto slot = slotOf(kind);
    return entry != nullptr && slot ? entry->pages[*slot] : std::string_view();
}

// step selects the text: 0 gives two spaces, 2 the invitation, 4 the free-tools notice, and any
// other step an empty string. FRA and unknown codes give nullopt, which differs from an empty
// string.
std::optional<std::string> statusNotice(std::string_view language, int step) {
    if (language != "ENG" && language != "GER") {
        return std::nullopt;
    }
    switch (step) {
    case 0:
        return std::string("  ");
    case 2:
        return withWebsite(entryFor<LanguageText>(kInvitation, language)->text);
    case 4:
        return withWebsite(entryFor<LanguageText>(kFreeTools, language)->text);
    default:
        return std::string();
    }
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 folders could not be read...". Any
// code other than GER or FRA, unknown ones included, gets English.
std::string unreadableFoldersNotice(std::string_view language, std::size_t count) {
    const std::string n = std::to_string(count);
    const bool one = count == 1;
    if (language == "GER") {
        return n + (one ? " Ordner konnte nicht gelesen werden (keine Berechtigung); die Liste "
                          "enthält nicht, was darin liegt"
                        : " Ordner konnten nicht gelesen werden (keine Berechtigung); die Liste "
                          "enthält nicht, was darin liegt");
    }
    if (language == "FRA") {
        return n + (one ? " dossier n'a pas pu être lu (pas d'autorisation) ; la liste ne "
                          "contient pas ce qu'il renferme"
                        : " dossiers n'ont pas pu être lus (pas d'autorisation) ; la liste ne "
                          "contient pas ce qu'ils renferment");
    }
    return n + (one ? " folder could not be read (no permission); the list lacks what is in it"
                    : " folders could not be read (no permission); the list lacks what is in "
                      "them");
}

// Unlike the table lookups, an unknown code falls back to English here. detail follows the prefix
// as given, even when it is empty.
std::string registryNotReadNotice(std::string_view language, std::string_view detail) {
    std::string text;
    if (language == "GER") {
        text = "Keine Version gefunden: ";
    } else if (language == "FRA") {
        text = "Aucune version trouvée : ";
    } else {
        text = "No version found: ";
    }
    text += detail;
    return text;
}

} // namespace tallyvane::texts
