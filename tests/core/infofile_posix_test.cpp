// The model information file on POSIX systems: one without read permission.
#include "core/inventory/modelinfo.h"

#include "support/fixture.h"
#include "support/fixture_user.h"

#include <gtest/gtest.h>

using namespace tallyvane;

// The file is stripped of every permission, so reading it must throw a runtime_error naming it;
// the test runs as an ordinary user, since a superuser still reads such files.
TEST(ModelInfoFile, AnUnreadableFileNamesItself) {
    TALLYVANE_RUN_AS_ORDINARY_USER();
    test::TempDir dir;
    test::writeFile(dir / "Haus.ini", "[FileInfo]\nName_ENG=House\n");
    std::filesystem::permissions(dir / "Haus.ini", std::filesystem::perms::none);
    try {
        readModelInfo(dir / "Haus.ini");
        ADD_FAILURE() << "an unreadable file was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Haus.ini"), std::string::npos) << e.what();
    }
}
