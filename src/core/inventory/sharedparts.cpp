/*
 * Gives query work one thread per core, clamped to one through four.
 */
#include "core/inventory/sharedparts.h"

#include <algorithm>

namespace tallyvane {

unsigned queryThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

} // namespace tallyvane
