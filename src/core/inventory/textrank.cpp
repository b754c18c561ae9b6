#include "inventory/textrank.h"

#include <algorithm>
#include <cstring>

namespace tallyvane {

namespace {

struct Item {
    const unsigned char* text;
    std::uint32_t length;
    std::uint32_t index;
};

// The character at depth, or -1 past the end (so a shorter text sorts first).
int charAt(const Item& item, std::size_t depth) {
    return depth < item.length ? item.text[depth] : -1;
}

// Whether a sorts before b, both known to agree on their first depth characters.
bool lessFrom(const Item& a, const Item& b, std::size_t depth) {
    const std::size_t la = a.length - std::min<std::size_t>(depth, a.length);
    const std::size_t lb = b.length - std::min<std::size_t>(depth, b.length);
    const int c = std::memcmp(a.text + depth, b.text + depth, std::min(la, lb));
    return c != 0 ? c < 0 : la < lb;
}

void multikeySort(std::vector<Item>& items) {
    struct Task {
        std::size_t begin;
        std::size_t end;
        std::size_t depth; // characters all items of the range share
    };
    std::vector<Task> tasks{{0, items.size(), 0}};
    while (!tasks.empty()) {
        const Task t = tasks.back();
        tasks.pop_back();
        if (t.end - t.begin < 2) {
            continue;
        }
        if (t.end - t.begin < 16) {
            std::sort(items.begin() + static_cast<std::ptrdiff_t>(t.begin),
                      items.begin() + static_cast<std::ptrdiff_t>(t.end),
                      [&](const Item& a, const Item& b) { return lessFrom(a, b, t.depth); });
            continue;
        }
        int a = charAt(items[t.begin], t.depth);
        int b = charAt(items[(t.begin + t.end) / 2], t.depth);
        int c = charAt(items[t.end - 1], t.depth);
        const int pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        // Three ways: below the pivot character, equal to it, above it.
        std::size_t lt = t.begin;
        std::size_t i = t.begin;
        std::size_t gt = t.end;
        while (i < gt) {
            const int ch = charAt(items[i], t.depth);
            if (ch < pivot) {
                std::swap(items[lt++], items[i++]);
            } else if (ch > pivot) {
                std::swap(items[i], items[--gt]);
            } else {
                ++i;
            }
        }
        tasks.push_back({t.begin, lt, t.depth});
        tasks.push_back({gt, t.end, t.depth});
        if (pivot >= 0) { // texts ending here are all equal: nothing left to sort
            tasks.push_back({lt, gt, t.depth + 1});
        }
    }
}

} // namespace

std::vector<std::uint32_t> rankTexts(const std::vector<std::string_view>& texts) {
    std::vector<Item> items(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        items[i] = {reinterpret_cast<const unsigned char*>(texts[i].data()),
                    static_cast<std::uint32_t>(texts[i].size()), static_cast<std::uint32_t>(i)};
    }
    multikeySort(items);
    std::vector<std::uint32_t> ranks(texts.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && texts[items[i].index] != texts[items[i - 1].index]) {
            ++rank;
        }
        ranks[items[i].index] = rank;
    }
    return ranks;
}

} // namespace tallyvane
