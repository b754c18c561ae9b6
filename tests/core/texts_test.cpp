/*
 * Checks the tables of window texts and page texts in the three language codes ENG, GER and FRA.
 * keysOf collects one window's texts for a language as control-and-kind pairs and fails on any
 * duplicate, so whole languages can be compared set against set. Single texts are then looked up
 * by window, language, control and kind, or through the page-text functions and statusNotice.
 * Codes outside the three, unknown windows and out-of-range kinds are expected to give empty
 * results, never English.
 */
#include "core/texts/pagetexts.h"
#include "core/texts/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace tallyvane;
using texts::What;

namespace {

using Key = std::pair<std::string, What>;

// A pair already in the set makes emplace return false, and the expectation fails with the
// control's name; the set is still returned, so the comparison between languages goes on.
std::set<Key> keysOf(std::string_view window, std::string_view language) {
    std::set<Key> keys;
    for (const texts::Text& text : texts::textsOf(window, language)) {
        EXPECT_TRUE(keys.emplace(std::string(text.control), text.what).second)
            << window << " " << language << ": " << text.control << " appears twice";
    }
    return keys;
}

} // namespace

TEST(Texts, EveryWindowSetsTheSameTextsInAllThreeLanguages) {
    // Without this an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(texts::allWindows().empty());
    for (const texts::WindowTexts& window : texts::allWindows()) {
        SCOPED_TRACE(std::string(window.window));
        // Each window holds one block per language, three in all.
        ASSERT_EQ(window.blocks.size(), 3u);
        const auto english = keysOf(window.window, "ENG");
        // A non-empty English set keeps two empty sets from comparing equal and passing.
        EXPECT_FALSE(english.empty());
        // Equal sets mean every control and kind of text set in English is also set in German and
        // French, and no language sets one the others lack.
        EXPECT_EQ(keysOf(window.window, "GER"), english);
        EXPECT_EQ(keysOf(window.window, "FRA"), english);
    }
}

TEST(Texts, TheMainWindowHasSeventyNineTextsPerLanguage) {
    for (const char* language : {"ENG", "GER", "FRA"}) {
        // The count is fixed per language, so adding or removing a main-window text in any
        // language means changing 79 here.
        EXPECT_EQ(texts::textsOf("TForm1", language).size(), 79u) << language;
    }
}

TEST(Texts, LanguageCodesAreComparedExactly) {
    // Lower-case, empty and unknown codes all give no texts; codes are not folded to upper case or
    // mapped to a default language.
    EXPECT_TRUE(texts::textsOf("TForm1", "eng").empty());
    EXPECT_TRUE(texts::textsOf("TForm1", "").empty());
    EXPECT_TRUE(texts::textsOf("TForm1", "SPA").empty());
    EXPECT_TRUE(texts::textsOf("TNoSuchWindow", "ENG").empty());
    // A missing entry gives an empty optional rather than an empty string, so the caller can tell
    // it apart from an entry whose text is empty.
    EXPECT_FALSE(texts::lookup("TForm1", "ENG", "BAbout", What::Hint).has_value())
        << "the hint of BAbout keeps its designed text";
}

// Texts whose exact spelling is easy to get wrong: trailing blanks, odd letter case,
// typos that belong to the texts, accents and umlauts.
TEST(Texts, ExactSpellings) {
    // Values must match byte for byte, trailing blanks and letter case included; two cases expect
    // an empty string, which must still be found as an entry.
    const struct {
        const char* window;
        const char* language;
        const char* control;
        What what;
        const char* value;
    } cases[] = {
        {"TForm1", "GER", "RBLSort2", What::Caption, "Nach Skriptdateipfad sortieren "},
        {"TForm1", "GER", "RBGSort2", What::Caption, "Nach GBS-dateipfad sortieren "},
        {"TForm1", "ENG", "LDFiltermodel", What::Caption, "Filter on sdocument name"},
        {"TForm1", "FRA", "LTCount", What::Caption, "Textures trouvés :"},
        {"TForm1", "FRA", "TSModels", What::Caption, "Modèles (3dm)"},
        {"TForm1", "FRA", "TSLUA", What::Caption, "Fichiers de script (LUA)"},
        {"TForm1", "GER", "CBDKVZ", What::Label, "KVZ version"},
        {"TForm1", "FRA", "CBGKVZ", What::Label, "Version KVZ"},
        {"TForm1", "ENG", "BManual", What::Hint, "Open manual"},
        {"TForm1", "GER", "BGErase1", What::Hint, "GBS-suchfilter löschen"},
        {"TForm1", "FRA", "BDErase2", What::Hint, "Effacer le filtre de recherche du chemin"},
        {"TForm1", "FRA", "BLErase2", What::Hint, "Effacer le filtre de recherche de chemin"},
        {"TForm1", "ENG", "DBGTLijst", What::Column1, "Texture filename (bmp - dds - tga - png)"},
        {"TForm1", "GER", "DBGDLijst", What::Column2, "Dateipfad"},
        {"TForm1", "FRA", "RBMRes3", What::Caption, "Tous"},
        {"TForm1", "GER", "BGscan", What::Hint, "Nach GBS-Dateien suchen"},
        {"TAbout", "GER", "TAbout", What::Caption, "Über..."},
        {"TAbout", "FRA", "LAbout4", What::Caption,
         "Ce programme prend en charge les versions KVZ 11 à 17"},
        {"TAbout", "GER", "BClose", What::Hint, "Schließen"},
        {"TAbout", "ENG", "LAbout3", What::Caption, ""},
        {"TConfirmit", "GER", "LTxt", What::Caption, "Möchten Sie das Programm beenden ?"},
        {"TConfirmit", "FRA", "LTxt", What::Caption, "Souhaitez-vous quitter le programme ?"},
        {"TSplash", "FRA", "LAbout1", What::Caption, "Version"},
        {"TSplash", "GER", "LAbout2", What::Caption, ""},
        {"TForm4", "FRA", "TForm4", What::Caption, "Rescan est nécessaire..."},
        {"TForm4", "GER", "BOk", What::Hint, "Ok aber kein erneuter Scan"},
        {"TForm4", "ENG", "BOkrescan", What::Hint, "Ok and rescan"},
        {"TForm2", "GER", "TForm2", What::Caption, "Bitte warten..."},
        {"TForm7", "FRA", "TForm7", What::Caption, "Veuillez patienter..."},
    };
    // ASSERT ends the test at the first text not found, because dereferencing an empty optional on
    // the next line would be undefined.
    for (const auto& c : cases) {
        const auto found = texts::lookup(c.window, c.language, c.control, c.what);
        ASSERT_TRUE(found.has_value()) << c.window << " " << c.language << " " << c.control;
        EXPECT_EQ(*found, c.value) << c.window << " " << c.language << " " << c.control;
    }
}

TEST(PageTexts, EachPageAndLanguageHasItsOwnWords) {
    // The scanning text takes a version string, and each expected text already has that string put
    // in its place.
    const struct {
        const char* language;
        InventoryKind kind;
        const char* rescan;
        const char* scanning; // with "KVZ 17" joined in
        const char* opening;
    } cases[] = {
        {"ENG", InventoryKind::Models, "Please rescan to update the model list",
         "Scanning for KVZ 17 models...", "Opening the image in your default viewer..."},
        {"ENG", InventoryKind::Scripts, "Please rescan to update the LUA-scriptfiles list",
         "Scanning for KVZ 17 LUA-scriptfiles...",
         "Opening the LUA-scriptfile in your default editor..."},
        {"GER", InventoryKind::Textures,
         "Bitte scannen Sie erneut um die Texturliste zu aktualisieren",
         "Nach KVZ 17 texturen scannen...", "Öffnen des Bildes im Standardanzeigeprogramm..."},
        {"GER", InventoryKind::Gbs,
         "Bitte scannen Sie erneut um die Liste der GBS-dateien zu aktualisieren",
         "Nach KVZ 17 GBS-Dateien scannen...", "Öffnen der GBS-Datei in Ihrem Standardeditor..."},
        {"FRA", InventoryKind::Documents,
         "Veuillez rescanner pour mettre à jour la liste de documentation",
         "Recherche de KVZ 17 documentation...",
         "Ouverture de la documentation dans le programme de visualisation par défaut..."},
        {"FRA", InventoryKind::Gbs,
         "Veuillez rescanner pour mettre à jour la liste des fichiers GBS",
         "Recherche de KVZ 17 fichiers GBS...",
         "Ouverture du fichier GBS dans votre éditeur par défaut... "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + kindInfo(c.kind).letter);
        // The three functions take the same language and kind, so every page kind needs a rescan,
        // scanning and opening text in each language; the last French GBS text keeps its trailing
        // blank.
        EXPECT_EQ(texts::rescanRequest(c.language, c.kind), c.rescan);
        EXPECT_EQ(texts::scanningText(c.language, c.kind, "KVZ 17"), c.scanning);
        EXPECT_EQ(texts::openingText(c.language, c.kind), c.opening);
    }
    // sortingText depends only on the language, not on the page kind.
    EXPECT_EQ(texts::sortingText("GER"), "Sortieren der Daten...");
    EXPECT_EQ(texts::sortingText("FRA"), "Trier les données...");
    // For a language outside the three, each page text is an empty string, not English.
    for (const char* language : {"eng", "", "SPA"}) {
        EXPECT_EQ(texts::rescanRequest(language, InventoryKind::Models), "");
        EXPECT_EQ(texts::scanningText(language, InventoryKind::Models, "KVZ 17"), "");
        EXPECT_EQ(texts::sortingText(language), "");
    }
    // Values cast past either end of InventoryKind give empty text as well.
    EXPECT_EQ(texts::openingText("ENG", static_cast<InventoryKind>(5)), "");
    EXPECT_EQ(texts::scanningText("ENG", static_cast<InventoryKind>(-1), "KVZ 17"), "");
}

TEST(PageTexts, TheStatusNoticesRotateInEnglishAndGermanOnly) {
    for (const char* language : {"ENG", "GER"}) {
        SCOPED_TRACE(language);
        // Step 0 gives two blanks and steps 1, 3 and 5 an empty string, so blank steps come
        // between the two notices at steps 2 and 4.
        EXPECT_EQ(texts::statusNotice(language, 0), std::optional<std::string>("  "));
        for (int empty : {1, 3, 5}) {
            EXPECT_EQ(texts::statusNotice(language, empty), std::optional<std::string>(""));
        }
        const auto invitation = texts::statusNotice(language, 2);
        const auto tools = texts::statusNotice(language, 4);
        // ASSERT because both optionals are dereferenced below.
        ASSERT_TRUE(invitation && tools);
        for (const std::string& notice : {*invitation, *tools}) {
            EXPECT_NE(notice.find("tallyvane.example"), std::string::npos) << notice;
            // Each notice must carry the expected site text and no %s marker.
            EXPECT_EQ(notice.find("%s"), std::string::npos) << notice;
        }
        EXPECT_NE(*invitation, *tools);
    }
    // The same step differs between English and German, so the notices are per language and not
    // shared.
    EXPECT_NE(texts::statusNotice("ENG", 2), texts::statusNotice("GER", 2));
    // French gives an empty optional at every step up to kNoticeSteps, which a caller can tell
    // apart from the empty string of a blank step.
    for (int step = 0; step < texts::kNoticeSteps; ++step) {
        EXPECT_FALSE(texts::statusNotice("FRA", step).has_value()) << step;
    }
}
