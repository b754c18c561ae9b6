// Handing files and addresses to the system, which opens them in the application it
// associates with them. The result is not checked.
#pragma once

#include <QUrl>

#include <filesystem>
#include <functional>

namespace tallyvane::gui {

void openWithShell(const QUrl& url);
void openFileWithShell(const std::filesystem::path& file);

namespace testing {
// Tests only: hand-overs go to this function instead of the system.
void setShellOpener(std::function<void(const QUrl&)> opener);
} // namespace testing

} // namespace tallyvane::gui
