#include "platform/memory.h"

namespace tallyvane::platform {

// The Windows heap keeps freed blocks for reuse by itself.
void keepLargeBlocksForReuse(std::size_t) {}

} // namespace tallyvane::platform
