#include "core/query/query.h"

#include "core/inventory/kinds.h"
#include "core/platform/text.h"
#include "core/query/like.h"
#include "core/query/rowsort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <future>
#include <numeric>
#include <span>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TALLYVANE_SEARCH_SSE2 1
#endif

namespace tallyvane {

namespace {

// Needles up to this long are compared 16 positions at a time; longer ones (rare in a
// filter) with a plain search of each text.
constexpr std::size_t kShortNeedle = 32;

// A needle of 1 ... kShortNeedle bytes, ready to be compared with 16 positions at once.
class ShortNeedle {
public:
    explicit ShortNeedle(std::string_view text) : size_(text.size()) {
        std::array<char, kShortNeedle> padded{};
        std::copy(text.begin(), text.end(), padded.begin());
#ifdef TALLYVANE_SEARCH_SSE2
        first_ = _mm_set1_epi8(text.front());
        second_ = _mm_set1_epi8(text[size_ > 1 ? 1 : 0]);
        last_ = _mm_set1_epi8(text.back());
        low_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded.data()));
        high_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded.data() + 16));
        whole_ = size_ == 32 ? ~0u : (1u << size_) - 1;
#endif
        bytes_ = padded;
    }

    // Bit k set where the needle starts at p + k, for k from 0 to 15. Reads up to
    // p[46], whatever the needle's length.
    unsigned startsAmong16(const char* p) const {
#ifdef TALLYVANE_SEARCH_SSE2
        const __m128i a = load(p);
        const __m128i b = load(p + size_ - 1);
        auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first_), _mm_cmpeq_epi8(b, last_))));
        if (size_ <= 2) {
            return hits;
        }
        hits &= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(p + 1), second_)));
        if (size_ == 3) {
            return hits;
        }
        // The first, second and last characters agree: compare all of them.
        for (unsigned left = hits; left != 0; left &= left - 1) {
            const int k = std::countr_zero(left);
            const auto equal =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(p + k), low_))) |
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(p + k + 16), high_)))
                    << 16;
            if ((equal & whole_) != whole_) {
                hits &= ~(1u << k);
            }
        }
        return hits;
#else
        unsigned hits = 0;
        for (int k = 0; k < 16; ++k) {
            if (std::memcmp(p + k, bytes_.data(), size_) == 0) {
                hits |= 1u << k;
            }
        }
        return hits;
#endif
    }

    // Whether text[0, length) contains the needle. Reads up to 47 bytes past the text.
    bool foundIn(const char* text, std::size_t length) const {
        if (size_ > length) {
            return false;
        }
        const std::size_t starts = length - size_ + 1;
        for (std::size_t at = 0; at < starts; at += 16) {
            unsigned hits = startsAmong16(text + at);
            if (starts - at < 16) {
                hits &= (1u << (starts - at)) - 1;
            }
            if (hits != 0) {
                return true;
            }
        }
        return false;
    }

private:
#ifdef TALLYVANE_SEARCH_SSE2
    static __m128i load(const char* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    __m128i first_, second_, last_, low_, high_;
    unsigned whole_ = 0;
#endif
    std::size_t size_;
    std::array<char, kShortNeedle> bytes_{};
};

static_assert(InventoryTable::TextColumn::kReadAhead >= 63 + 47);

// Where a needle starts in a stretch of text: bit p % 64 of word p / 64 for position p.
// Marked 64 positions at a time, so the text must be followed by 63 + 47 more readable
// bytes; positions near the end are marked as the bytes after it have them, and a caller
// asks only about positions whose needle lies inside the text it means.
class Occurrences {
public:
    Occurrences(const char* text, std::size_t length, const ShortNeedle& needle)
        : words_((length + 63) / 64 + 1, 0) {
        for (std::size_t word = 0; word + 1 < words_.size(); ++word) {
            const char* at = text + 64 * word;
            std::uint64_t marks = 0;
            for (int block = 0; block < 4; ++block) {
                marks |= static_cast<std::uint64_t>(needle.startsAmong16(at + 16 * block))
                         << (16 * block);
            }
            words_[word] = marks;
        }
    }

    // Not 0 when the needle starts at any of the positions first ... first + count - 1
    // (count at least 1).
    std::uint64_t among(std::size_t first, std::size_t count) const {
        while (count > 64) {
            if (marksFrom(first) != 0) {
                return 1;
            }
            first += 64;
            count -= 64;
        }
        return marksFrom(first) & (~std::uint64_t{0} >> (64 - count));
    }

private:
    // The 64 marks from position first on, out of two words (the last word is always
    // there).
    std::uint64_t marksFrom(std::size_t first) const {
        const std::size_t word = first / 64;
        const unsigned shift = first % 64;
        return (words_[word] >> shift) | ((words_[word + 1] << 1) << (63 - shift));
    }

    std::vector<std::uint64_t> words_;
};

// The rows among candidates[from, to) (or the rows from to to, when candidates is null)
// whose text contains needle, in order.
//
// A column keeps its rows' texts in row order, so the rows of a part lie in one stretch
// of it. Where they are many for that stretch (every row, or at least one in eight of
// the rows there), the stretch is marked in one go, reading it straight through, and
// each row looks at its own marks; otherwise each row's text is searched where it lies,
// once for rows in a row that share it (the rows of a folder share their folder text).
std::vector<std::uint32_t> rowsContaining(const InventoryTable::TextColumn& column,
                                          std::size_t from, std::size_t to, std::string_view needle,
                                          const std::vector<std::uint32_t>* candidates) {
    std::vector<std::uint32_t> kept(to - from);
    if (from == to) {
        return kept;
    }
    const auto rowAt = [candidates](std::size_t i) {
        return candidates ? (*candidates)[i] : static_cast<std::uint32_t>(i);
    };
    const char* arena = column.arena().data();
    std::size_t count = 0;
    if (needle.size() > kShortNeedle) {
        for (std::size_t i = from; i < to; ++i) {
            const std::uint32_t row = rowAt(i);
            kept[count] = row;
            count += column[row].find(needle) != std::string_view::npos ? 1 : 0;
        }
        kept.resize(count);
        return kept;
    }
    const ShortNeedle shortNeedle(needle);
    const std::uint32_t firstRow = rowAt(from);
    const std::uint32_t lastRow = rowAt(to - 1);
    if ((to - from) * 8 >= std::size_t{lastRow} - firstRow + 1) {
        const std::size_t begin = column.ref(firstRow).offset;
        const FieldRef lastRef = column.ref(lastRow);
        const std::size_t end = std::max<std::size_t>(begin, lastRef.offset + lastRef.length);
        const Occurrences marks(arena + begin, end - begin, shortNeedle);
        for (std::size_t i = from; i < to; ++i) {
            const std::uint32_t row = rowAt(i);
            const FieldRef ref = column.ref(row);
            // Counted without a branch on the answer, which a filter like "A" makes
            // unforeseeable.
            std::uint64_t found = 0;
            if (ref.length >= needle.size() && ref.offset >= begin &&
                ref.offset + ref.length <= end) {
                found = marks.among(ref.offset - begin, ref.length - needle.size() + 1);
            } else if (ref.length >= needle.size()) {
                found = shortNeedle.foundIn(arena + ref.offset, ref.length) ? 1 : 0;
            }
            kept[count] = row;
            count += static_cast<std::size_t>(found != 0);
        }
    } else {
        FieldRef searched{};
        bool contains = false;
        for (std::size_t i = from; i < to; ++i) {
            const std::uint32_t row = rowAt(i);
            const FieldRef ref = column.ref(row);
            if (i == from || !(ref == searched)) {
                searched = ref;
                contains = shortNeedle.foundIn(arena + ref.offset, ref.length);
            }
            kept[count] = row;
            count += contains ? 1 : 0;
        }
    }
    kept.resize(count);
    return kept;
}

// The rows among candidates[from, to) (or the rows from to to) whose letter set holds
// the letter (bit of the capital letter).
std::vector<std::uint32_t> rowsWithLetter(std::span<const std::uint32_t> letters, std::size_t from,
                                          std::size_t to, std::uint32_t letter,
                                          const std::vector<std::uint32_t>* candidates) {
    std::vector<std::uint32_t> kept(to - from);
    std::size_t count = 0;
    for (std::size_t i = from; i < to; ++i) {
        const std::uint32_t row = candidates ? (*candidates)[i] : static_cast<std::uint32_t>(i);
        kept[count] = row;
        count += (letters[row] & letter) != 0 ? 1 : 0;
    }
    kept.resize(count);
    return kept;
}

// The rows among all rows or candidates that one search keeps (search(from, to) for the
// positions from to to), in parts side by side when they are many.
template <typename Search>
std::vector<std::uint32_t> searchInParts(std::size_t rows,
                                         const std::vector<std::uint32_t>* candidates,
                                         const Search& search) {
    constexpr std::size_t kRowsPerPart = 65536;
    const std::size_t count = candidates ? candidates->size() : rows;
    const std::size_t parts = std::min<std::size_t>(queryThreads(), count / kRowsPerPart);
    if (parts <= 1) {
        return search(0, count);
    }
    const auto bound = [&](std::size_t part) { return count * part / parts; };
    std::vector<std::future<std::vector<std::uint32_t>>> running;
    for (std::size_t part = 1; part < parts; ++part) {
        running.push_back(std::async(std::launch::async,
                                     [&, part] { return search(bound(part), bound(part + 1)); }));
    }
    std::vector<std::uint32_t> kept = search(0, bound(1));
    for (auto& part : running) {
        const std::vector<std::uint32_t> more = part.get();
        kept.insert(kept.end(), more.begin(), more.end());
    }
    return kept;
}

// The rows among all rows or candidates whose upper-cased text of the field contains
// needle. A single capital letter is looked up in the rows' letter sets.
std::vector<std::uint32_t> rowsContaining(const InventoryTable& table, std::size_t field,
                                          std::string_view needle,
                                          const std::vector<std::uint32_t>* candidates) {
    if (needle.size() == 1 && needle.front() >= 'A' && needle.front() <= 'Z') {
        const std::span<const std::uint32_t> letters = table.upperLetters(field);
        const std::uint32_t letter = std::uint32_t{1} << (needle.front() - 'A');
        return searchInParts(table.rowCount(), candidates, [&](std::size_t from, std::size_t to) {
            return rowsWithLetter(letters, from, to, letter, candidates);
        });
    }
    const InventoryTable::TextColumn column = table.upperColumnOf(field);
    return searchInParts(table.rowCount(), candidates, [&](std::size_t from, std::size_t to) {
        return rowsContaining(column, from, to, needle, candidates);
    });
}

// Every row of a table of `rows` rows, in table order.
std::vector<std::uint32_t> allRows(std::size_t rows) {
    std::vector<std::uint32_t> all(rows);
    std::iota(all.begin(), all.end(), std::uint32_t{0});
    return all;
}

// The rows (table positions, in table order) sorted by the field's values.
std::vector<std::uint32_t> sortedByField(const InventoryTable& table, std::size_t field,
                                         std::vector<std::uint32_t> rows) {
    if (rows.size() < 2) {
        return rows;
    }
    quicksortRowsByKey(rows, table.sortRanks(field), queryThreads());
    return rows;
}

[[noreturn]] void syntaxError(const SqlToken& at) {
    throw QueryError(queryErrorMessage("syntax error", at));
}

std::size_t columnOf(const InventoryTable& table, const SqlToken& name) {
    const int field = fieldIndex(table.layout(), name.text);
    if (field < 0) {
        syntaxError(name);
    }
    return static_cast<std::size_t>(field);
}

} // namespace

std::string_view RowView::value(std::size_t field) const {
    if (table_ == nullptr || field >= table_->fieldCount()) {
        return {};
    }
    return table_->value(row_, field);
}

std::string_view RowView::wholeValue(std::size_t field) const {
    if (table_ == nullptr || field >= table_->fieldCount()) {
        return {};
    }
    return table_->wholeValue(row_, field);
}

std::string_view RowView::value(std::string_view fieldName) const {
    if (table_ == nullptr) {
        return {};
    }
    const int field = fieldIndex(table_->layout(), fieldName);
    if (field < 0) {
        throw std::invalid_argument("Field '" + std::string(fieldName) + "' not found");
    }
    return table_->value(row_, static_cast<std::size_t>(field));
}

Snapshot evaluateStatement(std::string_view statement,
                           std::shared_ptr<const InventoryTable> table) {
    const SqlStatement parsed = parseStatement(statement);
    if (!platform::equalsNoCase(parsed.table.text, kTableAlias)) {
        syntaxError(parsed.table);
    }
    struct Condition {
        std::size_t field;
        LikePattern pattern;
    };
    std::vector<Condition> conditions;
    for (const SqlPredicate& p : parsed.conditions) {
        Condition c{columnOf(*table, p.column), LikePattern(p.pattern)};
        if (!c.pattern.matchesEverything()) {
            conditions.push_back(std::move(c));
        }
    }
    const std::size_t orderField =
        parsed.orderBy ? columnOf(*table, *parsed.orderBy) : table->fieldCount();

    const std::size_t rows = table->rowCount();
    if (conditions.empty() && orderField < table->fieldCount()) {
        // The whole table in a column's order is the same every time: sorted once per
        // table generation and column.
        std::vector<std::uint32_t> order = table->unfilteredOrder(
            orderField, [&] { return sortedByField(*table, orderField, allRows(rows)); });
        return Snapshot(std::move(table), std::move(order));
    }

    // Each condition in turn thins out the rows the ones before it kept, in table order.
    std::vector<std::uint32_t> kept;
    if (conditions.empty()) {
        kept = allRows(rows);
    }
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const LikePattern& pattern = conditions[i].pattern;
        if (const auto needle = pattern.containedText()) {
            kept = rowsContaining(*table, conditions[i].field, *needle, i == 0 ? nullptr : &kept);
            continue;
        }
        const InventoryTable::TextColumn column = table->upperColumnOf(conditions[i].field);
        if (i == 0) {
            for (std::size_t row = 0; row < rows; ++row) {
                if (pattern.matches(column[row])) {
                    kept.push_back(static_cast<std::uint32_t>(row));
                }
            }
        } else {
            std::erase_if(kept, [&](std::uint32_t row) { return !pattern.matches(column[row]); });
        }
    }

    if (orderField < table->fieldCount()) {
        kept = sortedByField(*table, orderField, std::move(kept));
    }
    return Snapshot(std::move(table), std::move(kept));
}

void prepareForQueries(const std::shared_ptr<const InventoryTable>& table) {
    if (!table || table->empty()) {
        return;
    }
    const auto names = fieldNames(table->layout());
    // The name and the path (or folder) columns: what the filters test and sort by.
    std::vector<std::function<void()>> parts;
    for (std::size_t field = 0; field < 2 && field < names.size(); ++field) {
        parts.emplace_back([&table, field] {
            table->upperColumnOf(field);
            if (field == 0) {
                table->upperLetters(field); // for a first letter typed into the name filter
            }
        });
        const std::string statement =
            "SELECT * FROM " + std::string(kTableAlias) + " ORDER BY " + std::string(names[field]);
        parts.emplace_back([&table, statement] { evaluateStatement(statement, table); });
    }
    if (queryThreads() <= 1) {
        for (const auto& part : parts) {
            part();
        }
        return;
    }
    std::vector<std::future<void>> running;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        running.push_back(std::async(std::launch::async, parts[i]));
    }
    parts.front()();
    for (auto& part : running) {
        part.get();
    }
}

Query::Query(RecordLayout layout)
    : layout_(layout), table_(InventoryTable::emptyTable(layout)),
      statement_(
          kindInfo(layout == RecordLayout::Model ? InventoryKind::Models : InventoryKind::Documents)
              .initialStatement) {}

void Query::setTable(std::shared_ptr<const InventoryTable> table) {
    if (!table || table->layout() != layout_) {
        throw std::invalid_argument("The table does not have the query's record layout");
    }
    table_ = std::move(table);
}

void Query::setStatement(std::string statement) {
    close();
    statement_ = std::move(statement);
}

void Query::open() {
    close();
    snapshot_ = evaluateStatement(statement_, table_);
    open_ = true;
    recNo_ = snapshot_.empty() ? 0 : 1;
    notify(QueryEvent::Opened);
}

void Query::close() {
    if (!open_) {
        return;
    }
    open_ = false;
    snapshot_ = Snapshot();
    recNo_ = 0;
    notify(QueryEvent::Closed);
}

bool Query::setRecNo(std::size_t recNo) {
    if (!open_ || recNo == 0 || recNo > snapshot_.size() || recNo == recNo_) {
        return false;
    }
    recNo_ = recNo;
    notify(QueryEvent::CurrentRowChanged);
    return true;
}

bool Query::first() {
    return setRecNo(1);
}

bool Query::last() {
    return setRecNo(snapshot_.size());
}

bool Query::next() {
    return setRecNo(recNo_ + 1);
}

bool Query::prior() {
    return recNo_ > 1 && setRecNo(recNo_ - 1);
}

bool Query::moveTo(std::size_t recNo) {
    return setRecNo(recNo);
}

RowView Query::currentRow() const {
    return rowAt(recNo_);
}

RowView Query::rowAt(std::size_t recNo) const {
    if (!open_ || recNo == 0 || recNo > snapshot_.size()) {
        return {};
    }
    return snapshot_.row(recNo - 1);
}

std::string_view Query::fieldValue(std::string_view fieldName) const {
    if (tallyvane::fieldIndex(layout_, fieldName) < 0) {
        throw std::invalid_argument("Field '" + std::string(fieldName) + "' not found");
    }
    return currentRow().value(fieldName);
}

std::string_view Query::fieldValue(std::size_t field) const {
    return currentRow().value(field);
}

std::span<const std::string_view> Query::fieldNames() const {
    return tallyvane::fieldNames(layout_);
}

Query::ListenerId Query::addListener(Listener listener) {
    const ListenerId id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Query::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Query::notify(QueryEvent event) {
    // A copy, so that a listener may add or remove listeners while being told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        listener(event);
    }
}

} // namespace tallyvane
