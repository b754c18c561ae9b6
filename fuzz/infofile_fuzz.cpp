// Feeds arbitrary bytes to the model information file reader: the keys of section
// "FileInfo", the icon number and the text shown in the information window.
#include "core/inventory/modelinfo.h"
#include "core/platform/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tallyvane::ModelInfo info = tallyvane::parseModelInfo(bytes);
    for (const std::string* name :
         {&info.nameGer, &info.nameEng, &info.nameFra, &info.namePol, &info.creator}) {
        if (name->size() > 4 * 2047) { // at most 2047 characters of at most four bytes
            __builtin_trap();
        }
    }
    (void)info.displayName("GER");
    // Whatever the file holds, the window gets well-formed UTF-8.
    if (!tallyvane::platform::isValidUtf8(tallyvane::informationText(bytes))) {
        __builtin_trap();
    }
    (void)tallyvane::iconNumber(std::string(bytes));
    return 0;
}
