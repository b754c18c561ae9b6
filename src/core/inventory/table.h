// Inventory tables: the records one scan found, kept as an immutable generation.
//
// A scan builds a table with InventoryTableBuilder and hands it out as
// std::shared_ptr<const InventoryTable>. Nothing changes a built table; a rescan
// builds a new generation, so a query snapshot taken earlier keeps its rows.
//
// Field texts live in one character arena; every row holds an (offset, length) pair
// per field, and rows of one folder share their folder texts. A text cut to the field's
// width keeps its whole text beside the arena (rare: only such texts are copied).
#pragma once

#include "core/inventory/growbuffer.h"
#include "core/platform/prefetch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// The two record layouts: the model layout (models, textures) and the document layout
// (documentation, scripts, GBS files).
enum class RecordLayout { Model, Document };

// Every stored field is cut to its first 500 characters (characters, not bytes).
inline constexpr std::size_t kFieldCharacters = 500;

// Field names in their order: Modelname, Path, Directory, Link or Docname, Directory, Link.
std::span<const std::string_view> fieldNames(RecordLayout layout);

// Position of a field by name (compared without regard to ASCII letter case); -1 when
// the layout has no such field.
int fieldIndex(RecordLayout layout, std::string_view name);

// Where one field text lies in a table's arena.
struct FieldRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool operator==(const FieldRef&) const = default;
};

// The whole text of a text that was cut to the field's width, by where the cut text
// lies in the arena.
struct CutText {
    std::uint32_t offset = 0;
    std::string whole;
};

class InventoryTable {
public:
    static constexpr std::size_t kMaxFields = 4;

    RecordLayout layout() const { return layout_; }
    std::size_t fieldCount() const { return fieldCount_; }
    std::size_t rowCount() const { return fieldCount_ == 0 ? 0 : refs_.size() / fieldCount_; }
    bool empty() const { return refs_.empty(); }

    // The stored text of one field of one row (row and field counted from 0).
    std::string_view value(std::size_t row, std::size_t field) const {
        const FieldRef r = refs_[row * fieldCount_ + field];
        return textOf(arena_).substr(r.offset, r.length);
    }

    // The whole text of one field of one row: the stored text, or for a text cut to its
    // first 500 characters the text as it was before. What matches files (compare) reads
    // this; the lists and exports show the stored text.
    std::string_view wholeValue(std::size_t row, std::size_t field) const;

    // Hints that a row will be read soon: the processor fetches the row's references, or
    // (once those are there) the start of its texts, while other work goes on. Reading a
    // table in a sorted order jumps all over its memory.
    void fetchReferences(std::size_t row) const {
        platform::prefetchForRead(refs_.data() + row * fieldCount_);
    }
    void fetchTexts(std::size_t row) const {
        for (std::size_t field = 0; field < fieldCount_; ++field) {
            platform::prefetchForRead(arena_.data() + refs_[row * fieldCount_ + field].offset);
        }
    }

    // The upper-cased text of one field (the shared single-character case mapping).
    // The column is upper-cased once, on first use, and kept with the table.
    std::string_view upperValue(std::size_t row, std::size_t field) const;

    // The whole upper-cased column at once, for loops over every row.
    class TextColumn {
    public:
        TextColumn(std::string_view arena, std::span<const FieldRef> refs)
            : arena_(arena), refs_(refs) {}
        std::string_view operator[](std::size_t row) const {
            return arena_.substr(refs_[row].offset, refs_[row].length);
        }
        // Where the rows' texts lie in one character store (rows may share a text), in row
        // order: no row's text starts before the text of the row before it. The store
        // goes on for at least kReadAhead bytes after the end of every text, so a search
        // may read blocks of bytes reaching that far past a text.
        std::string_view arena() const { return arena_; }
        static constexpr std::size_t kReadAhead = 128;
        FieldRef ref(std::size_t row) const { return refs_[row]; }

    private:
        std::string_view arena_;
        std::span<const FieldRef> refs_;
    };
    TextColumn upperColumnOf(std::size_t field) const;

    // For each row, the capital letters A to Z its upper-cased text of the field holds
    // (bit 0 for A, bit 25 for Z): a filter on one letter reads these instead of the
    // texts. Worked out once, on first use.
    std::span<const std::uint32_t> upperLetters(std::size_t field) const;

    // For each row, the rank of the field's stored value among all values of that field
    // in byte-wise unsigned order: equal texts have equal ranks. Computed once, on first
    // use; comparing ranks gives the same answers as comparing the texts.
    const std::vector<std::uint32_t>& sortRanks(std::size_t field) const;

    // The positions of all rows in the order a query without a condition lists them when
    // it sorts by the field. The query's sort computes it (it decides where equal values
    // end up) the first time it is asked for; the table keeps it, so a list whose filter
    // is cleared again needs no sort.
    using RowOrder = std::vector<std::uint32_t>;
    const RowOrder& unfilteredOrder(std::size_t field, const std::function<RowOrder()>& make) const;

    // Sum of the lengths of all field texts, as if every text were stored on its own.
    std::size_t textBytes() const;

    // An empty table of the given layout.
    static std::shared_ptr<const InventoryTable> emptyTable(RecordLayout layout);

    // cutTexts: the whole texts of the cut ones, in the order of their offsets.
    InventoryTable(RecordLayout layout, GrowBuffer<char> arena, GrowBuffer<FieldRef> refs,
                   std::vector<CutText> cutTexts = {});
    InventoryTable(const InventoryTable&) = delete;
    InventoryTable& operator=(const InventoryTable&) = delete;

private:
    struct UpperColumn {
        GrowBuffer<char> arena;
        std::vector<FieldRef> refs;
    };
    const UpperColumn& upperColumn(std::size_t field) const;

    RecordLayout layout_;
    std::size_t fieldCount_;
    GrowBuffer<char> arena_;
    GrowBuffer<FieldRef> refs_;     // row-major: row * fieldCount_ + field
    std::vector<CutText> cutTexts_; // ordered by offset

    // Caches filled on first use; the table stays logically unchanged.
    mutable std::array<std::once_flag, kMaxFields> upperOnce_;
    mutable std::array<UpperColumn, kMaxFields> upper_;
    mutable std::array<std::once_flag, kMaxFields> lettersOnce_;
    mutable std::array<std::vector<std::uint32_t>, kMaxFields> letters_;
    mutable std::array<std::once_flag, kMaxFields> rankOnce_;
    mutable std::array<std::vector<std::uint32_t>, kMaxFields> ranks_;
    mutable std::array<std::once_flag, kMaxFields> orderOnce_;
    mutable std::array<RowOrder, kMaxFields> order_;
};

// Fills a new table generation row by row.
class InventoryTableBuilder {
public:
    explicit InventoryTableBuilder(RecordLayout layout);

    RecordLayout layout() const { return layout_; }
    std::size_t fieldCount() const { return fieldCount_; }

    // Stores a text (cut to its first 500 characters) and returns where it lies; the
    // same reference may serve several rows. A cut text's whole text is kept as well
    // (InventoryTable::wholeValue).
    FieldRef addText(std::string_view text);

    // Appends one row from references made by addText; missing trailing fields stay
    // empty.
    void appendRow(std::span<const FieldRef> fields);

    // Appends one row from texts; missing trailing fields stay empty.
    void appendRow(std::initializer_list<std::string_view> texts);
    // Appends whole rows: fieldCount() references each.
    void appendRows(std::span<const FieldRef> rows);
    // Makes room for this many rows in all.
    void reserveRows(std::size_t rows);

    std::size_t rowCount() const { return refs_.size() / fieldCount_; }

    // Hands out the finished generation; the builder is empty afterwards.
    std::shared_ptr<const InventoryTable> build();

private:
    RecordLayout layout_;
    std::size_t fieldCount_;
    GrowBuffer<char> arena_;
    GrowBuffer<FieldRef> refs_;
    std::vector<CutText> cutTexts_;
};

} // namespace tallyvane
