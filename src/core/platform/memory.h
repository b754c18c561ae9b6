// How the process's memory allocator treats large blocks.
#pragma once

#include <cstddef>

namespace tallyvane::platform {

// Keeps freed blocks of up to `bytes` (as far as the allocator allows) in the process for
// reuse instead of handing them back to the system at once, so decoding picture after
// picture does not map and clear fresh pages every time.
void keepLargeBlocksForReuse(std::size_t bytes);

// Resizes a block made by this function (nullptr: none yet) from oldBytes to newBytes,
// keeping its first min(oldBytes, newBytes) bytes; newBytes 0 frees it. Large blocks are
// mapped from the system directly where it can move and extend them without copying (on
// Linux), so a block that grows step by step is not copied and the memory it already
// holds is not cleared again. Throws std::bad_alloc when the memory is not there.
void* resizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes);

} // namespace tallyvane::platform
