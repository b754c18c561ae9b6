/*
 * Interns texts: each distinct text is appended once to chars_, followed by a NUL, and gets the
 * next id in spans_. slots_ is an open-addressing table with linear probing that maps hashes to id
 * + 1, where 0 marks a free slot. intern probes for an equal text and, on a miss, stores the new
 * id in the free slot where the probe stopped. Its size stays a power of two and at most half
 * full, so every probe reaches a free slot.
 */
#include "core/export/textpool.h"

#include <cstring>
#include <functional>
#include <stdexcept>

namespace tallyvane::automation {

namespace {

std::uint32_t hashOf(std::string_view text) {
    const std::size_t h = std::hash<std::string_view>{}(text);
    // Folds the size_t hash into the 32 bits that Span stores.
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

} // namespace

TextPool::TextPool() {
    chars_.push_back('\0');
    // Id 0 is the empty text at offset 0, whose NUL is the first character of chars_.
    spans_.push_back({0, 0, hashOf({})});
    rehash(1024);
}

void TextPool::rehash(std::size_t slotCount) {
    slots_.assign(slotCount, 0);
    // slotCount must be a power of two for the mask to work: 1024, then each doubling.
    const std::size_t mask = slotCount - 1;
    for (std::uint32_t id = 0; id < spans_.size(); ++id) {
        std::size_t i = spans_[id].hash & mask;
        while (slots_[i] != 0) {
            i = (i + 1) & mask;
        }
        slots_[i] = id + 1;
    }
}

std::uint32_t TextPool::intern(std::string_view text) {
    const std::uint32_t hash = hashOf(text);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i] != 0) {
        const std::uint32_t id = slots_[i] - 1;
        const Span& s = spans_[id];
        if (s.hash == hash && s.length == text.size() &&
            std::memcmp(chars_.data() + s.offset, text.data(), text.size()) == 0) {
            return id;
        }
        i = (i + 1) & mask;
    }
    // Keeps id + 1 below the 32-bit maximum, so it never wraps to 0, the free mark. A text's
    // length must fit Span::length.
    if (spans_.size() >= 0xFFFFFFFEu || text.size() > 0xFFFFFFFFu) {
        throw std::length_error("too many texts");
    }
    const auto id = static_cast<std::uint32_t>(spans_.size());
    spans_.push_back({chars_.size(), static_cast<std::uint32_t>(text.size()), hash});
    // Appending may move chars_, which is why views from text() last only until the next intern.
    chars_.append(text);
    chars_.push_back('\0');
    slots_[i] = id + 1;
    // Doubles once the table is more than half full, e.g. at the 513th text in 1024 slots.
    if (spans_.size() * 2 > slots_.size()) {
        rehash(slots_.size() * 2);
    }
    return id;
}

} // namespace tallyvane::automation
