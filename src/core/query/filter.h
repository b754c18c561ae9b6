// The statements the filter and sort controls of a tab build, and the count text.
#pragma once

#include "core/inventory/kinds.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tallyvane {

// Sort option 1 orders by the file-name column, option 2 by the path column.
enum class SortOption { Name = 1, Path = 2 };

// An item of the category selector of the models and textures tabs.
struct Category {
    std::string_view text;     // as shown; item 0 is empty
    std::string_view fragment; // capitalised folder path, "\" between folders; empty for item 0
};

inline constexpr int kCategoryCount = 11; // items 0 ... 10

std::span<const Category> categories();

// The fragment the capitalised Path must contain for category item (0 ... 10), with
// the platform's path separator between its folders; empty for item 0. Throws
// std::out_of_range for another item.
std::string categoryFragment(int item);

// The filter controls of one tab: the name filter edit, the category selector (models
// and textures) or the path filter edit (the other tabs), and the checked sort option.
// The edits hold their text as typed (capitals only); the statement uses it trimmed.
struct FilterState {
    std::string nameFilter;
    std::string pathFilter; // documents, scripts and GBS files
    int category = 0;       // models and textures
    SortOption sort = SortOption::Name;
};

// The statement of the models and textures tabs.
std::string modelStatement(std::string_view nameFilter, int category, SortOption sort);

// The statement of the documents, scripts and GBS tabs.
std::string documentStatement(std::string_view nameFilter, std::string_view pathFilter,
                              SortOption sort);

// The statement of a tab of the kind.
std::string buildStatement(InventoryKind kind, const FilterState& filter);

// Whether a filter is set: a name filter or a category (models and textures), a name or
// a path filter (the other tabs). Texts count when they are not empty once trimmed.
bool filterActive(InventoryKind kind, const FilterState& filter);

// The count label: the found count alone, or while a filter is set the shown count,
// "/" and the found count (as in 37/412).
std::string countText(std::size_t shown, std::size_t found, bool filterIsActive);

} // namespace tallyvane
