// The preview file's PNG writer: what it writes reads back the same, and failures are
// reported, not hidden.
#include "core/pictures/pngfilewriter.h"

#include "support/fixture.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using test::TempDir;

TEST(PngFile, ReadsBackPixelForPixel) {
    TempDir dir;
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        std::size_t padding; // bytes after each row of the source
    } cases[] = {{1, 1, 0}, {7, 3, 4}, {300, 200, 0}, {1025, 2, 12}};
    for (const auto& c : cases) {
        const RgbaPicture picture = test::rampPicture(c.width, c.height);
        const std::size_t stride = std::size_t{c.width} * 4 + c.padding;
        std::vector<std::uint8_t> rows(stride * c.height, 0xEE);
        for (std::uint32_t y = 0; y < c.height; ++y) {
            std::copy_n(&picture.pixels[std::size_t{y} * c.width * 4], std::size_t{c.width} * 4,
                        &rows[y * stride]);
        }
        PngFileWriter writer;
        ASSERT_TRUE(writer.open(dir / "tmp.png"));
        ASSERT_TRUE(writer.write(rows.data(), c.width, c.height, stride));
        const auto back = test::readPng(dir / "tmp.png");
        ASSERT_TRUE(back.has_value()) << c.width << " x " << c.height;
        EXPECT_EQ(test::largestDifference(*back, picture), 0) << c.width << " x " << c.height;
    }
}

TEST(PngFile, ReplacesTheFileAndReportsWhatFails) {
    TempDir dir;
    test::writeFile(dir / "tmp.png", std::string(100000, 'x'));
    const RgbaPicture picture = test::plainPicture(2, 2, {1, 2, 3, 4});
    PngFileWriter writer;
    ASSERT_TRUE(writer.open(dir / "tmp.png"));
    ASSERT_TRUE(writer.write(picture.pixels.data(), 2, 2, 8));
    EXPECT_LT(std::filesystem::file_size(dir / "tmp.png"), 200u);

    // A folder where the file should be.
    std::filesystem::create_directory(dir / "taken.png");
    EXPECT_FALSE(writer.open(dir / "taken.png"));
    EXPECT_FALSE(writer.write(picture.pixels.data(), 2, 2, 8));

    // Cancelled before it starts: no complete picture, and the writer says so.
    std::atomic<bool> cancel{true};
    ASSERT_TRUE(writer.open(dir / "cancelled.png"));
    EXPECT_FALSE(writer.write(picture.pixels.data(), 2, 2, 8, &cancel));
    EXPECT_FALSE(test::readPng(dir / "cancelled.png").has_value());
}

// The preview file is replaced only by a complete picture: a cancelled or failed write
// leaves the picture written before, and no temporary file.
TEST(PngFile, AnUnfinishedPictureLeavesTheEarlierOne) {
    TempDir dir;
    const RgbaPicture first = test::plainPicture(3, 2, {9, 8, 7, 255});
    PngFileWriter writer;
    ASSERT_TRUE(writer.open(dir / "tmp.png"));
    ASSERT_TRUE(writer.write(first.pixels.data(), 3, 2, 12));
    const std::string earlier = test::readFile(dir / "tmp.png");

    const RgbaPicture second = test::rampPicture(300, 200);
    std::atomic<bool> cancel{true};
    ASSERT_TRUE(writer.open(dir / "tmp.png"));
    EXPECT_FALSE(writer.write(second.pixels.data(), 300, 200, 1200, &cancel));
    EXPECT_EQ(test::readFile(dir / "tmp.png"), earlier);
    // Opened, never written (a newer picture came first): the same.
    ASSERT_TRUE(writer.open(dir / "tmp.png"));
    writer = PngFileWriter();
    EXPECT_EQ(test::readFile(dir / "tmp.png"), earlier);
    EXPECT_EQ(test::entriesIn(dir.path()), 1u);
}
