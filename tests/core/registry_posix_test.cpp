// The registry read from a Wine prefix's own files, as the POSIX build does it.
#include "core/platform/regfile.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

using namespace tallyvane::platform;
using tallyvane::test::TempDir;

using tallyvane::test::textAt;

// The prefix holds drive_c, with folders whose case differs from the registry's text, and a
// dosdevices entry "c:" linking to it, so a C: path has a folder on the host to be mapped to.
TEST(WineRegistry, ReadsWineFilesAndMapsDrivePathsCaseInsensitively) {
    TempDir prefix;
    // The installation lives in differently-cased folders on drive C:.
    std::filesystem::create_directories(prefix / "drive_c" / "Games" / "kvz17" / "Resourcen");
    std::filesystem::create_directories(prefix / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");

    // Wine's text form: names inside a key line double their backslashes, a key line ends in a
    // number, "#" lines carry extra data, str(2): marks a typed text, and \x00fc writes one
    // character by its code.
    const std::string system =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
        "[Software\\\\Varnel\\\\KVZ 17.00\\\\KVZR] 1700000000\n#time=1d9\n"
        "\"Directory\"=\"C:\\\\GAMES\\\\KVZ17\\\\\"\n"
        "\"Other\"=str(2):\"c:\\\\games\\\\missing\\\\dir\"\n"
        "\"Umlaut\"=\"M\\x00fcller\"\n"
        "[Software\\\\Wow6432Node\\\\Varnel\\\\KVZ 12.00\\\\KVZR] 1700000000\n"
        "\"Directory\"=\"C:\\\\KVZ12\\\\\"\n";
    RegistryData reg;
    const auto map = [&](const std::string& p) { return wineToHostPath(prefix.path(), p); };
    ASSERT_TRUE(reg.addWineFile(system, RootKey::LocalMachine, map));

    // weakly_canonical resolves any links in the temporary folder's own path, so the expectation
    // is spelled the way the mapper returns it. The folders that exist take their case on disk,
    // Games and kvz17, not GAMES and KVZ17.
    const auto expected =
        std::filesystem::weakly_canonical(prefix / "drive_c").string() + "/Games/kvz17/";
    EXPECT_EQ(
        textAt(reg, RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Directory"),
        expected);
    // Only the part that exists is matched against the disk: missing and dir are kept as written
    // after Games.
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Other"),
              std::filesystem::weakly_canonical(prefix / "drive_c").string() +
                  "/Games/missing/dir");
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Umlaut"),
              "Müller");
    // The version kept under Wow6432Node cannot be opened by the plain path, so a key found only
    // in the 32-bit view is not found here.
    EXPECT_EQ(reg.open(RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 12.00\\KVZR", 0xF013F),
              nullptr)
        << "the 32-bit view is not read";
}

// Texts that are not drive paths, the empty text, and a drive letter with no dosdevices entry all
// come back unchanged.
TEST(WineRegistry, LeavesOtherTextsAlone) {
    TempDir prefix;
    EXPECT_EQ(wineToHostPath(prefix.path(), "xx"), "xx");
    EXPECT_EQ(wineToHostPath(prefix.path(), ""), "");
    EXPECT_EQ(wineToHostPath(prefix.path(), "Q:\\nodrive\\"), "Q:\\nodrive\\");
}

namespace {

// Sets an environment variable for the life of the object.
class EnvironmentSetting {
public:
    // old_ keeps the earlier value, or nullopt when there was none, and the destructor writes it
    // back the same way. Copying is deleted, so each setting is restored by one object only.
    EnvironmentSetting(std::string name, std::optional<std::string> value)
        : name_(std::move(name)), old_(tallyvane::test::environmentVariable(name_)) {
        tallyvane::test::setEnvironmentVariable(name_, value);
    }
    ~EnvironmentSetting() { tallyvane::test::setEnvironmentVariable(name_, old_); }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

const char* const kKvzKey = "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR";
// A small export that holds the simulator key; it is the start of the oversized file and of the
// file of exactly the limit below.
const std::string kExport =
    "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
    "\"Directory\"=\"/sim/KVZ17/\"\r\n";

} // namespace

// Each case is named through TALLYVANE_REGISTRY. openSystemRegistry must still return a registry,
// just without the key, and must write both the file's path and the reason to standard error.
TEST(SystemRegistryFile, RefusesWhatIsNotABoundedRegularFile) {
    TempDir dir;
    const auto fifo = dir / "fifo.reg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto large = dir / "large.reg";
    tallyvane::test::writeFile(large, kExport);
    std::filesystem::resize_file(large, kMaxRegistryFileBytes + 1); // sparse: costs nothing
    const auto folder = dir / "folder.reg";
    std::filesystem::create_directory(folder);

    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "not a regular file"}, // aborted with std::bad_alloc
        {fifo, "not a regular file"},        // hung without a writer
        {folder, "not a regular file"},
        {large, "larger than 64 MiB"},
    };
    for (const auto& c : cases) {
        // named is destroyed at the end of each pass, so every case starts from the variable's
        // earlier value.
        EnvironmentSetting named("TALLYVANE_REGISTRY", c.file.string());
        testing::internal::CaptureStderr();
        const auto registry = openSystemRegistry(dir.path());
        const std::string err = testing::internal::GetCapturedStderr();
        // The result is dereferenced without a check: a refused file still yields a registry
        // object.
        EXPECT_EQ(registry->open(RootKey::LocalMachine, kKvzKey, kKeyRead), nullptr) << c.file;
        EXPECT_NE(err.find(c.file.string()), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }

    // A file of exactly the limit is read; a missing one is not worth a message.
    std::string limit = kExport;
    // Padding with ';' brings the text to exactly kMaxRegistryFileBytes, one byte below the size
    // refused above.
    limit.resize(kMaxRegistryFileBytes, ';');
    std::string refusal;
    tallyvane::test::writeFile(large, limit);
    // At the limit the whole file comes back and refusal stays empty; a missing file gives
    // nullopt, also with no refusal text.
    EXPECT_EQ(readRegistryFile(large, refusal).value_or("").size(), kMaxRegistryFileBytes);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(readRegistryFile(dir / "missing.reg", refusal), std::nullopt);
    EXPECT_EQ(refusal, "");
}

// With TALLYVANE_REGISTRY unset and WINEPREFIX set, the value comes from the prefix's system.reg,
// yet standard error still names the refused registry.reg. "/sim/KVZ17/" is no drive path, so it
// is read unchanged.
TEST(SystemRegistryFile, ARefusedRegistryFileBesideTheProgramIsPassedOver) {
    // registry.reg beside the program is a FIFO: the program goes on to the Wine prefix,
    // as if there were no such file.
    TempDir program;
    ASSERT_EQ(mkfifo((program / "registry.reg").c_str(), 0600), 0);
    TempDir prefix;
    tallyvane::test::writeFile(prefix / "system.reg",
                               "WINE REGISTRY Version 2\n\n"
                               "[Software\\\\Varnel\\\\KVZ 17.00\\\\KVZR] 1700000000\n"
                               "\"Directory\"=\"/sim/KVZ17/\"\n");
    EnvironmentSetting named("TALLYVANE_REGISTRY", std::nullopt);
    EnvironmentSetting wine("WINEPREFIX", prefix.path().string());
    testing::internal::CaptureStderr();
    const auto registry = openSystemRegistry(program.path());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(textAt(*registry, RootKey::LocalMachine, kKvzKey, "Directory"), "/sim/KVZ17/");
    EXPECT_NE(err.find("registry.reg"), std::string::npos) << err;
}

TEST(WineRegistry, DotDotStaysInsideTheDrive) {
    TempDir prefix;
    std::filesystem::create_directories(prefix / "drive_c" / "Games" / "KVZ17");
    const std::string drive = std::filesystem::weakly_canonical(prefix / "drive_c").string();
    const struct {
        const char* windows;
        std::string host;
    } cases[] = {
        {"C:\\Games\\Other\\..\\kvz17\\", drive + "/Games/KVZ17/"},
        {"C:\\..\\..\\..\\etc", drive + "/etc"}, // on Windows, C:\etc
        {"C:\\Games\\..\\..\\Games", drive + "/Games"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wineToHostPath(prefix.path(), c.windows), c.host) << c.windows;
    }
    // A path of 40003 characters is returned as given, not mapped.
    const std::string tooLong = "C:\\" + std::string(40000, 'a');
    EXPECT_EQ(wineToHostPath(prefix.path(), tooLong), tooLong);
}
