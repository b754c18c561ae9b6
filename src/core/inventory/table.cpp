/*
 * Keeps scanned records as 32-bit offset and length references into one character arena. The
 * builder fills the arena and references, then freezes them into a table with build(). Texts cut
 * to the field width keep their whole text in a side list sorted by offset, which wholeValue
 * searches. Each derived column (upper-cased texts, letter masks, sort ranks, unfiltered orders)
 * is built once per field under a once_flag, so concurrent readers share one result. The
 * upper-case, letter and rank passes reuse the previous row's result when a row repeats its
 * reference, as rows of one folder do.
 */
#include "core/inventory/table.h"

#include "core/inventory/sharedparts.h"
#include "core/inventory/textrank.h"
#include "core/platform/text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tallyvane {

namespace {

constexpr std::array<std::string_view, 4> kModelFields = {"Modelname", "Path", "Directory", "Link"};
constexpr std::array<std::string_view, 3> kDocumentFields = {"Docname", "Directory", "Link"};

// Appends text to an arena and returns where it lies; the arena's offsets are 32-bit.
FieldRef appendToArena(GrowBuffer<char>& arena, std::string_view text) {
    // The check runs before the append, so every end offset fits in 32 bits; e.g. an arena of
    // 4,294,967,000 bytes rejects a 400-byte text (4,294,967,400 is past the limit).
    if (arena.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("The inventory is too large to be held in memory");
    }
    // The offset is the arena size before the append, which is where the text starts.
    const FieldRef ref{static_cast<std::uint32_t>(arena.size()),
                       static_cast<std::uint32_t>(text.size())};
    arena.append(std::span<const char>(text.data(), text.size()));
    return ref;
}

} // namespace

std::span<const std::string_view> fieldNames(RecordLayout layout) {
    if (layout == RecordLayout::Model) {
        return kModelFields;
    }
    return kDocumentFields;
}

// Linear search over at most four names; e.g. "path" in the document layout gives -1.
int fieldIndex(RecordLayout layout, std::string_view name) {
    const auto names = fieldNames(layout);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (platform::equalsNoCase(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

InventoryTable::InventoryTable(RecordLayout layout, GrowBuffer<char> arena,
                               GrowBuffer<FieldRef> refs, std::vector<CutText> cutTexts)
    : layout_(layout), fieldCount_(fieldNames(layout).size()), arena_(std::move(arena)),
      refs_(std::move(refs)), cutTexts_(std::move(cutTexts)) {}

std::string_view InventoryTable::wholeValue(std::size_t row, std::size_t field) const {
    const FieldRef r = refs_[row * fieldCount_ + field];
    // A cut text holds 500 characters, so at least as many bytes; only those are looked
    // up. Cut texts never share an offset: each holds bytes of its own.
    if (r.length >= kFieldCharacters && !cutTexts_.empty()) {
        const auto it = std::lower_bound(
            cutTexts_.begin(), cutTexts_.end(), r.offset,
            [](const CutText& cut, std::uint32_t offset) { return cut.offset < offset; });
        // With no matching entry, the stored text is the whole text, as for a long text that was
        // never cut.
        if (it != cutTexts_.end() && it->offset == r.offset) {
            return it->whole;
        }
    }
    return value(row, field);
}

// No references, so rowCount() is 0 and empty() is true.
std::shared_ptr<const InventoryTable> InventoryTable::emptyTable(RecordLayout layout) {
    return std::make_shared<const InventoryTable>(layout, GrowBuffer<char>(),
                                                  GrowBuffer<FieldRef>());
}

const InventoryTable::UpperColumn& InventoryTable::upperColumn(std::size_t field) const {
    // Concurrent first callers wait for one build; if the build throws, the exception reaches the
    // caller and the flag stays unset.
    std::call_once(upperOnce_[field], [this, field] {
        UpperColumn& column = upper_[field];
        const std::size_t rows = rowCount();
        column.refs.resize(rows);
        FieldRef previous{};
        std::string upper;
        for (std::size_t row = 0; row < rows; ++row) {
            const FieldRef ref = refs_[row * fieldCount_ + field];
            // Rows of one folder share their folder texts: upper-case those once.
            if (row > 0 && ref == previous) {
                // Copying the reference keeps repeated rows equal in the upper column, which is
                // what lets upperLetters find the same runs.
                column.refs[row] = column.refs[row - 1];
                continue;
            }
            previous = ref;
            upper.clear();
            // Upper-cases the stored text, not the whole text of a cut field.
            platform::appendUpper(upper, textOf(arena_).substr(ref.offset, ref.length));
            column.refs[row] = appendToArena(column.arena, upper);
        }
        // kReadAhead zero bytes after the last text extend the read-ahead guarantee to the final
        // row; earlier rows are followed by later texts plus this padding.
        const std::array<char, TextColumn::kReadAhead> padding{};
        column.arena.append(padding);
        column.arena.shrinkToFit();
    });
    return upper_[field];
}

std::string_view InventoryTable::upperValue(std::size_t row, std::size_t field) const {
    const UpperColumn& column = upperColumn(field);
    const FieldRef r = column.refs[row];
    return textOf(column.arena).substr(r.offset, r.length);
}

InventoryTable::TextColumn InventoryTable::upperColumnOf(std::size_t field) const {
    const UpperColumn& column = upperColumn(field);
    return TextColumn(textOf(column.arena), column.refs);
}

std::span<const std::uint32_t> InventoryTable::upperLetters(std::size_t field) const {
    std::call_once(lettersOnce_[field], [this, field] {
        // Reads the upper column, so the first call here also builds that column.
        const UpperColumn& column = upperColumn(field);
        std::vector<std::uint32_t>& letters = letters_[field];
        letters.resize(column.refs.size());
        for (std::size_t row = 0; row < letters.size(); ++row) {
            const FieldRef ref = column.refs[row];
            if (row > 0 && ref == column.refs[row - 1]) {
                letters[row] = letters[row - 1]; // the rows of a folder share its text
                continue;
            }
            std::uint32_t held = 0;
            for (const char c : textOf(column.arena).substr(ref.offset, ref.length)) {
                // Subtracting 'A' and casting to unsigned makes bytes below 'A' wrap to huge
                // values, so one comparison keeps only A to Z; e.g. 'C' sets bit 2, while '1'
                // wraps and is ignored.
                const auto letter = static_cast<unsigned>(c - 'A');
                held |= letter < 26 ? std::uint32_t{1} << letter : 0;
            }
            letters[row] = held;
        }
    });
    return letters_[field];
}

const InventoryTable::RowOrder&
InventoryTable::unfilteredOrder(std::size_t field, const std::function<RowOrder()>& make) const {
    // Only the first caller's make runs; later callers get the stored order and their make is
    // never called.
    std::call_once(orderOnce_[field], [&] { order_[field] = make(); });
    return order_[field];
}

const std::vector<std::uint32_t>& InventoryTable::sortRanks(std::size_t field) const {
    std::call_once(rankOnce_[field], [this, field] {
        // Rows of one folder share their folder texts: rank each run of rows with the
        // same stored text once.
        const std::size_t rows = rowCount();
        std::vector<std::string_view> texts;
        std::vector<std::uint32_t> runOfRow(rows);
        for (std::size_t row = 0; row < rows; ++row) {
            const FieldRef ref = refs_[row * fieldCount_ + field];
            // A run starts wherever the reference differs from the row above; e.g. rows 0 to 2
            // sharing one Directory and row 3 with another give two texts and runOfRow 0, 0, 0, 1.
            if (row == 0 || !(ref == refs_[(row - 1) * fieldCount_ + field])) {
                texts.push_back(value(row, field));
            }
            runOfRow[row] = static_cast<std::uint32_t>(texts.size() - 1);
        }
        // Ranks are taken over stored values, so two cut texts that differ only after their first
        // 500 characters rank equal.
        const std::vector<std::uint32_t> runRanks = rankTexts(texts, queryThreads());
        std::vector<std::uint32_t>& ranks = ranks_[field];
        ranks.resize(rows);
        for (std::size_t row = 0; row < rows; ++row) {
            // Each row takes the rank of its run.
            ranks[row] = runRanks[runOfRow[row]];
        }
    });
    return ranks_[field];
}

std::size_t InventoryTable::textBytes() const {
    std::size_t total = 0;
    // A shared text counts once per row; e.g. a 40-byte Directory used by 3 rows adds 120 although
    // the arena holds it once.
    for (const FieldRef& r : refs_) {
        total += r.length;
    }
    return total;
}

InventoryTableBuilder::InventoryTableBuilder(RecordLayout layout)
    : layout_(layout), fieldCount_(fieldNames(layout).size()) {}

FieldRef InventoryTableBuilder::addText(std::string_view text) {
    const std::string_view kept = platform::firstCharacters(text, kFieldCharacters);
    const FieldRef ref = appendToArena(arena_, kept);
    // The sizes differ only when characters were dropped; e.g. 600 ASCII characters keep 500, and
    // the whole 600-byte text is recorded.
    if (kept.size() != text.size()) {
        // Offsets grow with every append, so pushing in call order keeps cutTexts_ sorted, as the
        // binary search in wholeValue needs.
        cutTexts_.push_back({ref.offset, std::string(text)});
    }
    return ref;
}

void InventoryTableBuilder::appendRow(std::span<const FieldRef> fields) {
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        // Short rows are padded with an empty reference (offset 0, length 0) and extra fields are
        // ignored, so each row takes exactly fieldCount_ references.
        refs_.push_back(i < fields.size() ? fields[i] : FieldRef{});
    }
}

void InventoryTableBuilder::appendRows(std::span<const FieldRef> rows) {
    // Drops a trailing partial row; e.g. 10 references with 4 fields append 8, which is two rows.
    refs_.append(rows.first(rows.size() - rows.size() % fieldCount_));
}

void InventoryTableBuilder::reserveRows(std::size_t rows) {
    // The count is in rows, so the space reserved is that many times the number of fields.
    refs_.reserve(rows * fieldCount_);
}

void InventoryTableBuilder::appendRow(std::initializer_list<std::string_view> texts) {
    std::array<FieldRef, InventoryTable::kMaxFields> refs{};
    std::size_t i = 0;
    for (const std::string_view text : texts) {
        // Texts past the layout's fields are neither stored in the arena nor added to the row.
        if (i == fieldCount_) {
            break;
        }
        refs[i++] = addText(text);
    }
    // Slots with no text stay as FieldRef{}, so missing trailing fields read as empty.
    appendRow(std::span<const FieldRef>(refs.data(), fieldCount_));
}

std::shared_ptr<const InventoryTable> InventoryTableBuilder::build() {
    arena_.shrinkToFit();
    refs_.shrinkToFit();
    // std::exchange leaves cutTexts_ empty, so a later build does not carry these cut texts again.
    return std::make_shared<const InventoryTable>(layout_, std::move(arena_), std::move(refs_),
                                                  std::exchange(cutTexts_, {}));
}

} // namespace tallyvane
