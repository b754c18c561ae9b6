/*
 * Finds a text by plain linear search. lookup asks textsOf for one window's block in one language,
 * and textsOf walks the list that allWindows builds from the tables named in kWindows. Each search
 * returns its first match, so a repeated window key, language code or control/what pair hides the
 * ones after it. allWindows copies the table objects from the other files into a function-local
 * static array once, on its first call.
 */
#include "core/texts/texts.h"

#include "core/texts/windowtables.h"

#include <array>
#include <functional>

namespace tallyvane::texts {

namespace {

// Every window with texts; a new window adds its line here.
const std::array<std::reference_wrapper<const WindowTexts>, 16> kWindows = {
    kMainWindowTexts,  kSplashTexts,       kAboutTexts,          kConfirmitTexts,
    kPreferencesTexts, kColorChoiceTexts,  kErrorNoticeTexts,    kExportColumnTexts,
    kWorkbookTexts,    kRescanPromptTexts, kScanWaitTexts,       kOpenWaitTexts,
    kModelInfoTexts,   kTextureInfoTexts,  kPictureMessageTexts, kOpenMessageTexts,
};

} // namespace

// The copy happens on the first call, not at static initialisation, and the static guarantees it
// runs once; callers get a span over that array for the program's lifetime.
std::span<const WindowTexts> allWindows() {
    static const auto list = [] {
        std::array<WindowTexts, kWindows.size()> out{};
        for (std::size_t i = 0; i < kWindows.size(); ++i) {
            out[i] = kWindows[i].get();
        }
        return out;
    }();
    return list;
}

// A window whose key matches but has no block for the language does not end the search: later
// entries with the same key are still tried before the empty span is returned.
std::span<const Text> textsOf(std::string_view window, std::string_view language) {
    for (const WindowTexts& w : allWindows()) {
        if (w.window != window) {
            continue;
        }
        for (const Block& block : w.blocks) {
            if (block.language == language) {
                return block.texts;
            }
        }
    }
    return {};
}

std::optional<std::string_view> lookup(std::string_view window, std::string_view language,
                                       std::string_view control, What what) {
    // An unknown window or code gives an empty span, so the loop never runs and the result is
    // nullopt.
    for (const Text& text : textsOf(window, language)) {
        if (text.control == control && text.what == what) {
            return text.value;
        }
    }
    return std::nullopt;
}

} // namespace tallyvane::texts
