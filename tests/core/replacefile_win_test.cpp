// Replacing files on Windows: a file the user marked read-only is refused, as the system
// refuses to open it for writing, also where that open would be granted (an
// administrator under Wine).
#include "core/platform/replacefile.h"
#include "core/platform/wintext.h"

#include "support/fixture.h"
#include "support/fixture_win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace tallyvane;
using test::readFile;
using test::setAttributes;
using test::TempDir;
using test::writeFile;

TEST(ReplacementFile, AFileMarkedReadOnlyIsRefusedAndKept) {
    TempDir dir;
    const auto target = dir / "list.csv";
    writeFile(target, "the earlier export");
    setAttributes(target, FILE_ATTRIBUTE_READONLY);
    std::string reason;
    EXPECT_FALSE(platform::replaceFileContents(target, "new", &reason));
    EXPECT_EQ(reason, platform::systemErrorText(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(platform::canReplaceFile(target));
    setAttributes(target, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readFile(target), "the earlier export");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u); // no temporary file stays
}
