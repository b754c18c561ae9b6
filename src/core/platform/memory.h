// How the process's memory allocator treats large blocks.
#pragma once

#include <cstddef>

namespace tallyvane::platform {

// Keeps freed blocks of up to `bytes` (as far as the allocator allows) in the process for
// reuse instead of handing them back to the system at once, so decoding picture after
// picture does not map and clear fresh pages every time.
void keepLargeBlocksForReuse(std::size_t bytes);

} // namespace tallyvane::platform
