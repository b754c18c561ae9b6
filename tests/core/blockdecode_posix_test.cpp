// The block decoders on whole surfaces made by Debian's nvidia-texture-tools (BC4, BC5) and
// by the demo generator's encoder (BC7), compared with their sources and with the
// reference decoding.
#include "core/pictures/blockdecode.h"
#include "core/pictures/texture.h"

#include "support/fixture.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace tallyvane;
using test::TempDir;

namespace {

// Runs a command, failing the test when it fails.
void run(const std::string& command) {
    const auto result = test::runCommand(command + " 2>&1");
    ASSERT_EQ(result.exitCode, 0) << command << "\n" << result.out;
}

RgbaPicture decodeDds(const std::filesystem::path& file) {
    PreparedTexture prepared = prepareTexture(TextureFormat::Dds, test::readFile(file));
    EXPECT_TRUE(prepared.decoded());
    return prepared.picture;
}

} // namespace

// nvcompress puts BC4 on the source's alpha channel and BC5 on red and green; its
// nvdecompress gives the reference decoding (BC4 as grey, BC5 with blue 0).
TEST(BlockSurface, Bc4AndBc5MatchNvidiaTextureTools) {
    if (std::system("command -v nvcompress >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "nvcompress is missing: scripts/install-deps.sh installs libnvtt-bin";
    }
    TempDir dir;
    const RgbaPicture source = test::rampPicture(30, 22); // partial blocks at both edges
    test::writeFile(dir / "source.tga", test::tgaBytes(source));
    for (const char* format : {"bc4", "bc5"}) {
        SCOPED_TRACE(format);
        const std::string dds = (dir / format).string() + ".dds";
        run("nvcompress -nocuda -nomips -" + std::string(format) + " '" +
            (dir / "source.tga").string() + "' '" + dds + "'");
        run("nvdecompress '" + dds + "'");
        const auto reference = test::readTga((dir / format).string() + ".tga");
        ASSERT_TRUE(reference.has_value());
        const RgbaPicture decoded = decodeDds(dds);
        EXPECT_LE(test::largestDifference(decoded, *reference), 1);
        // And the channels are where the source had them.
        for (std::uint32_t x : {0u, 29u}) {
            const auto in = test::pixelAt(source, x, 21);
            const auto out = test::pixelAt(decoded, x, 21);
            if (std::string(format) == "bc4") {
                EXPECT_NEAR(out[0], in[3], 8);
                EXPECT_EQ(out[0], out[2]);
            } else {
                EXPECT_NEAR(out[0], in[0], 8);
                EXPECT_NEAR(out[1], in[1], 8);
                EXPECT_EQ(out[2], 0);
            }
        }
    }
}

// The demo generator's BC7 encoder (mode 6) on a ramp picture: the decoding stays close to
// the picture it was made from (a decoder that misreads a field is far off).
TEST(BlockSurface, Bc7MatchesTheProjectsEncoder) {
    if (!std::filesystem::exists("/usr/bin/python3")) {
        GTEST_SKIP() << "the demo generator needs /usr/bin/python3";
    }
    TempDir dir;
    run("/usr/bin/python3 '" TALLYVANE_TEST_SUPPORT_SCRIPTS "/make_bc7.py' '" +
        dir.path().string() + "'");
    const auto source = test::readTga(dir / "source.tga");
    ASSERT_TRUE(source.has_value());
    const RgbaPicture decoded = decodeDds(dir / "bc7.dds");
    EXPECT_LE(test::largestDifference(decoded, *source), 6);
}
