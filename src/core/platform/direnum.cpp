/*
 * Appends each entry's name to one shared string and records its offset and length, which name(i)
 * later slices back out.
 */
#include "core/platform/direnum.h"

namespace tallyvane::platform {

void FolderListing::add(std::string_view name, EntryKind kind, std::uint8_t flags) {
    entries_.push_back({static_cast<std::uint32_t>(names_.size()),
                        static_cast<std::uint32_t>(name.size()), kind, flags});
    names_.append(name);
}

} // namespace tallyvane::platform
