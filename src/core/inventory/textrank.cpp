#include "core/inventory/textrank.h"

#include "core/inventory/sharedparts.h"

#include <algorithm>
#include <cstring>

namespace tallyvane {

namespace {

// The sort compares texts eight characters at a time: an item carries the eight bytes
// from the depth its range has reached as one number, so a partition compares numbers
// and reads a text only when its range moves eight characters on.
struct Item {
    std::uint64_t chunk; // text[depth ... depth + 7] big-endian, zeros past the end
    const unsigned char* text;
    std::uint32_t length;
    std::uint32_t index;
};

constexpr std::size_t kChunk = 8;

std::uint64_t chunkAt(const Item& item, std::size_t depth) {
    unsigned char bytes[kChunk] = {};
    if (depth < item.length) {
        std::memcpy(bytes, item.text + depth, std::min(kChunk, item.length - depth));
    }
    std::uint64_t chunk = 0;
    for (const unsigned char byte : bytes) {
        chunk = (chunk << 8) | byte;
    }
    return chunk;
}

// The characters of an item left from depth on.
std::size_t remaining(const Item& item, std::size_t depth) {
    return item.length - std::min<std::size_t>(depth, item.length);
}

// Compares two items that agree on their first depth characters: below 0, 0 or above.
int compareFrom(const Item& a, const Item& b, std::size_t depth) {
    if (a.chunk != b.chunk) {
        return a.chunk < b.chunk ? -1 : 1;
    }
    const std::size_t la = remaining(a, depth);
    const std::size_t lb = remaining(b, depth);
    if (la > kChunk && lb > kChunk) {
        const std::size_t from = depth + kChunk;
        const int c = std::memcmp(a.text + from, b.text + from, std::min(la, lb) - kChunk);
        if (c != 0) {
            return c;
        }
    }
    // Equal chunks: the text that ends first (its chunk padded with zeros) comes first.
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

struct Task {
    std::size_t begin;
    std::size_t end;
    std::size_t depth; // characters all items of the range share; chunks are from here
};

// Ranges at least this large go to the shared list, where another thread may take them.
constexpr std::size_t kShareItems = 8192;

// Sorts the task's range and every range it splits into, except large ones that share()
// takes (it returns false to keep one here). same[i] is set where item i ends up equal
// to item i - 1.
template <typename Share>
void multikeySort(Item* items, unsigned char* same, Task first, std::vector<Task>& tasks,
                  Share&& share) {
    tasks.push_back(first);
    const auto push = [&](Task task) {
        if (task.end - task.begin >= 2 && !(task.end - task.begin >= kShareItems && share(task))) {
            tasks.push_back(task);
        }
    };
    while (!tasks.empty()) {
        const Task t = tasks.back();
        tasks.pop_back();
        if (t.end - t.begin < 16) {
            std::sort(items + t.begin, items + t.end,
                      [&](const Item& a, const Item& b) { return compareFrom(a, b, t.depth) < 0; });
            for (std::size_t i = t.begin + 1; i < t.end; ++i) {
                same[i] = compareFrom(items[i - 1], items[i], t.depth) == 0 ? 1 : 0;
            }
            continue;
        }
        const std::uint64_t a = items[t.begin].chunk;
        const std::uint64_t b = items[(t.begin + t.end) / 2].chunk;
        const std::uint64_t c = items[t.end - 1].chunk;
        const std::uint64_t pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        // Three ways: below the pivot chunk, equal to it, above it.
        std::size_t lt = t.begin;
        std::size_t i = t.begin;
        std::size_t gt = t.end;
        while (i < gt) {
            const std::uint64_t chunk = items[i].chunk;
            if (chunk < pivot) {
                std::swap(items[lt++], items[i++]);
            } else if (chunk > pivot) {
                std::swap(items[i], items[--gt]);
            } else {
                ++i;
            }
        }
        push({t.begin, lt, t.depth});
        push({gt, t.end, t.depth});
        // The equal ones: texts that end within the chunk come first, shorter before
        // longer (they differ only in trailing zero bytes) and equal where as long; the
        // others go on eight characters further.
        const auto endsHere = std::partition(items + lt, items + gt, [&](const Item& item) {
            return remaining(item, t.depth) <= kChunk;
        });
        std::sort(items + lt, endsHere,
                  [](const Item& x, const Item& y) { return x.length < y.length; });
        const auto ended = static_cast<std::size_t>(endsHere - items);
        for (std::size_t k = lt + 1; k < ended; ++k) {
            same[k] = items[k].length == items[k - 1].length ? 1 : 0;
        }
        if (gt - ended >= 2) {
            for (std::size_t k = ended; k < gt; ++k) {
                items[k].chunk = chunkAt(items[k], t.depth + kChunk);
            }
            push({ended, gt, t.depth + kChunk});
        }
    }
}

} // namespace

std::vector<std::uint32_t> rankTexts(const std::vector<std::string_view>& texts, unsigned threads) {
    std::vector<Item> items(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        items[i] = {0, reinterpret_cast<const unsigned char*>(texts[i].data()),
                    static_cast<std::uint32_t>(texts[i].size()), static_cast<std::uint32_t>(i)};
        items[i].chunk = chunkAt(items[i], 0);
    }
    std::vector<unsigned char> same(items.size(), 0);
    if (threads <= 1 || items.size() < 4 * kShareItems) {
        std::vector<Task> tasks;
        multikeySort(items.data(), same.data(), Task{0, items.size(), 0}, tasks,
                     [](Task) { return false; });
    } else {
        workOnSharedParts<std::vector<Task>>(
            Task{0, items.size(), 0}, threads,
            [&](Task part, std::vector<Task>& tasks, const auto& share) {
                multikeySort(items.data(), same.data(), part, tasks, share);
            });
    }
    std::vector<std::uint32_t> ranks(texts.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        rank += i > 0 && same[i] == 0 ? 1 : 0;
        ranks[items[i].index] = rank;
    }
    return ranks;
}

} // namespace tallyvane
