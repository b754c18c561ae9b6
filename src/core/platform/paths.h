// The path separator of the platform the program runs on.
#pragma once

#include <string>
#include <string_view>

namespace tallyvane::platform {

// Where the program builds paths piece by piece ("\" on Windows, "/" elsewhere). The
// category fragments of the filters use it too, as they are matched against paths.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Between the folders of a search-path list in an environment variable (";" on Windows,
// ":" elsewhere).
#ifdef _WIN32
inline constexpr char kPathListSeparator = ';';
#else
inline constexpr char kPathListSeparator = ':';
#endif

// Whether a character separates the folders of a path: "\" and "/" on Windows, "/"
// elsewhere.
constexpr bool isPathSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

// The folder followed by exactly one separator, however many it ended with as it was
// stored: "C:\KVZ17" and "C:\KVZ17\" both give "C:\KVZ17\", the root of a drive stays
// "C:\". What is appended to it then follows the folder after a single separator. An
// empty folder gives the separator alone.
inline std::string withOneSeparator(std::string_view folder) {
    while (!folder.empty() && isPathSeparator(folder.back())) {
        folder.remove_suffix(1);
    }
    std::string joined(folder);
    joined += kPathSeparator;
    return joined;
}

} // namespace tallyvane::platform
