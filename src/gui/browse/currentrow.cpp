/*
 * Gives an empty row and an empty texture path for any kind.
 */
#include "browse/currentrow.h"

namespace tallyvane::gui {

CurrentRow currentRow(int) {
    return {};
}

std::filesystem::path currentTextureFile() {
    return {};
}

} // namespace tallyvane::gui
