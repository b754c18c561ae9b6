// Texts kept once each in one block of characters and found again by their content:
// the cell texts of the built-in spreadsheet engine, where paths repeat row after row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::automation {

class TextPool {
public:
    TextPool(); // id 0 is the empty text

    // The id of the text, adding it when it is new.
    std::uint32_t intern(std::string_view text);

    // The text of an id; a NUL follows it. Valid until the next intern.
    std::string_view text(std::uint32_t id) const {
        const Span& s = spans_[id];
        return {chars_.data() + s.offset, s.length};
    }

    std::size_t size() const { return spans_.size(); }

private:
    struct Span {
        std::uint64_t offset;
        std::uint32_t length;
        std::uint32_t hash;
    };

    void rehash(std::size_t slotCount);

    std::string chars_;                // every text, each followed by a NUL
    std::vector<Span> spans_;          // by id
    std::vector<std::uint32_t> slots_; // open addressing: id + 1, or 0 when free
};

} // namespace tallyvane::automation
