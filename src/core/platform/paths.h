// The path separator of the platform the program runs on.
#pragma once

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

} // namespace tallyvane::platform
