// What tallyvane-cli hands a Windows console: its UTF-8 text as UTF-16 for the console's
// wide-character interface, characters cut between two writes put together again.
#include "core/platform/console.h"
#include "core/platform/wintext.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

using tallyvane::platform::consoleText;

namespace {

// The character the system's 8-bit code page gives a byte.
std::wstring codePageCharacter(unsigned char byte) {
    wchar_t c = 0;
    const char b = static_cast<char>(byte);
    return MultiByteToWideChar(CP_ACP, 0, &b, 1, &c, 1) == 1 ? std::wstring(1, c) : L"\uFFFD";
}

} // namespace

TEST(ConsoleText, CharactersCutBetweenWritesComeOutWhole) {
    const struct {
        const char* what;
        std::vector<std::string> pieces;
        std::wstring expected;
    } cases[] = {
        {"plain", {"Geb\xC3\xA4ude\r\n"}, L"Geb\u00E4ude\r\n"},
        {"two bytes cut", {"Geb\xC3", "\xA4ude"}, L"Geb\u00E4ude"},
        {"three bytes cut twice", {"\xE2", "\x82", "\xAC 5"}, L"\u20AC 5"},
        {"a lead byte that needs a high second byte", {"\xE0", "\xA4\xB9"}, L"\u0939"},
        {"four bytes, outside the first plane",
         {"\xF0\x9F", "\x9A", "\x82 Zug"},
         L"\U0001F682 Zug"},
        {"the smallest four-byte character", {"\xF0", "\x90\x80\x80"}, L"\U00010000"},
        {"an empty piece in between", {"\xC3", "", "\xB6"}, L"\u00F6"},
        // Bytes that are not UTF-8 (a file in the 8-bit code page): the code page's letters.
        {"a byte of the code page", {"K\xE4se;"}, L"K" + codePageCharacter(0xE4) + L"se;"},
        {"a lead byte without its follower", {"\xC3", "A"}, codePageCharacter(0xC3) + L"A"},
        {"a lead byte that cannot begin a character", {"x\xC0"}, L"x" + codePageCharacter(0xC0)},
        {"an overlong start is not kept back",
         {"\xE0\x80"},
         codePageCharacter(0xE0) + codePageCharacter(0x80)},
    };
    for (const auto& c : cases) {
        std::string carry;
        std::wstring out;
        for (const std::string& piece : c.pieces) {
            out += consoleText(piece, carry);
            EXPECT_LE(carry.size(), 3u) << c.what;
        }
        EXPECT_EQ(out, c.expected) << c.what;
        EXPECT_EQ(carry, "") << c.what;
    }
}

TEST(ConsoleText, AStreamThatIsNoConsoleGetsTheBytesAsTheyAre) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(tallyvane::platform::writeStandardStream(file, "Geb\xC3"));
    ASSERT_TRUE(tallyvane::platform::writeStandardStream(file, "\xA4ude\n"));
    std::rewind(file);
    char buffer[32] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, n), "Geb\xC3\xA4ude\n");
}

// A console of the test's own: what is written shows whole on its screen, whatever the
// console's code page (one of the old OEM ones here, in which UTF-8 bytes read as "├ñ").
TEST(ConsoleText, AConsoleShowsEveryCharacterWhole) {
    const HANDLE saved[] = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                            GetStdHandle(STD_ERROR_HANDLE)};
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << GetLastError();
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    SetConsoleOutputCP(437);
    std::FILE* console =
        _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(screen), _O_WRONLY | _O_BINARY), "wb");
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(tallyvane::platform::writeStandardStream(console, "Geb\xC3"));
    EXPECT_TRUE(tallyvane::platform::writeStandardStream(console, "\xA4ude \xE2\x82\xAC 5"));
    std::fflush(console);
    wchar_t shown[16] = {};
    DWORD read = 0;
    EXPECT_TRUE(ReadConsoleOutputCharacterW(screen, shown, 11, COORD{0, 0}, &read));
    EXPECT_EQ(std::wstring(shown, read), L"Geb\u00E4ude \u20AC 5");
    std::fclose(console);
    FreeConsole();
    SetStdHandle(STD_INPUT_HANDLE, saved[0]);
    SetStdHandle(STD_OUTPUT_HANDLE, saved[1]);
    SetStdHandle(STD_ERROR_HANDLE, saved[2]);
}
