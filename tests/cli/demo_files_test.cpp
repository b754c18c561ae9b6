// The files of the demo installation (demo/): every picture and document is well formed,
// the textures cover the layouts the previews must read, the catalogue pictures follow
// the models they belong to, and the information files come in all their shapes.
#include "cli/demo_formats.h"
#include "core/inventory/scanner.h"
#include "core/platform/profile.h"
#include "core/platform/text.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using tallyvane::test::checkByExtension;
using tallyvane::test::FileCheck;
using tallyvane::test::readFile;

namespace fs = std::filesystem;

namespace {

const fs::path kDemo = TALLYVANE_DEMO_DIR;

std::string lower(std::string text) {
    return tallyvane::platform::asciiLower(text);
}

std::string extensionOf(const fs::path& file) {
    return lower(file.extension().string());
}

// Every file under the folder, hidden ones included, as paths relative to the demo.
std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(kDemo / folder)) {
        if (e.is_regular_file()) {
            files.push_back(fs::relative(e.path(), kDemo));
        }
    }
    return files;
}

// Whether the texture list shows the file: no exclusion word in its folder's path
// below the demo, and not below a folder whose name starts with a dot.
bool listedTexture(const fs::path& relative) {
    const std::string folder = relative.parent_path().generic_string() + "/";
    return !tallyvane::isExcludedTextureFolder(folder) && folder.find("/.") == std::string::npos;
}

} // namespace

TEST(DemoFiles, PicturesAndDocumentsAreWellFormed) {
    std::size_t checked = 0;
    for (const auto& file : filesUnder(".")) {
        const std::string ext = extensionOf(file);
        if (ext == ".dds" || ext == ".tga" || ext == ".png" || ext == ".bmp" || ext == ".jpg" ||
            ext == ".pdf") {
            const FileCheck c = checkByExtension(file.string(), readFile(kDemo / file));
            EXPECT_TRUE(c.ok) << file << ": " << c.error;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300u);
}

// Version 17 carries every texture layout in a folder the texture list shows, so each
// can be previewed from the window program.
TEST(DemoFiles, ListedTexturesCoverEveryLayout) {
    std::map<std::string, std::vector<std::string>> found; // layout -> files
    for (const auto& file : filesUnder("KVZ17")) {
        const std::string ext = extensionOf(file);
        if ((ext == ".dds" || ext == ".tga" || ext == ".png" || ext == ".bmp") &&
            listedTexture(file)) {
            const FileCheck c = checkByExtension(file.string(), readFile(kDemo / file));
            found[c.layout].push_back(file.generic_string());
        }
    }
    const std::vector<std::string> expected = {
        // uncompressed DDS, with and without mip levels
        "dds:BGRA8", "dds:BGRA8:mips", "dds:BGR8",
        // block-compressed DDS with the old header: DXT1 (also with 1-bit alpha), DXT3,
        // DXT5, a two-channel normal map, a cube map
        "dds:DXT1", "dds:DXT1:mips", "dds:DXT3", "dds:DXT5", "dds:DXT5:mips", "dds:ATI2",
        "dds:DXT1:mips:cube",
        // the extended header
        "dds:dx10:BC1_SRGB:mips", "dds:dx10:BC3", "dds:dx10:BC4:mips", "dds:dx10:BC5",
        "dds:dx10:BC7:mips", "dds:dx10:RGBA8", "dds:dx10:BGRA8:mips",
        // TGA: 24 and 32 bits, raw and run-length encoded, bottom-up and top-down, grey
        "tga:24:raw:bottom", "tga:32:raw:bottom", "tga:32:raw:top", "tga:24:rle:bottom",
        "tga:32:rle:bottom", "tga:24:rle:top", "tga:8:raw:bottom",
        // PNG grey, RGB and RGBA; BMP with a palette, 24 and 32 bits
        "png:0", "png:2", "png:6", "bmp:8", "bmp:24", "bmp:32"};
    for (const auto& layout : expected) {
        EXPECT_TRUE(found.contains(layout)) << "no listed texture of layout " << layout;
    }
}

// A catalogue picture lies at ImgKlein or ImgGross + the model's folder below Resourcen
// + its stem + ".jpg": every picture belongs to a model of one of the versions.
TEST(DemoFiles, CataloguePicturesBelongToInstalledModels) {
    std::map<std::string, std::set<std::string>> pictures; // folder/stem -> ImgKlein, ImgGross
    for (const char* kind : {"ImgKlein", "ImgGross"}) {
        for (const auto& file : filesUnder(fs::path("Katalog") / kind)) {
            ASSERT_EQ(file.extension(), ".jpg") << file;
            const fs::path inner = fs::relative(file, fs::path("Katalog") / kind);
            const fs::path stem = inner.parent_path() / file.stem();
            bool model = false;
            for (const char* version : {"KVZ15", "KVZ17"}) {
                for (const char* ext : {".3dm", ".3DM"}) {
                    model = model || fs::is_regular_file(kDemo / version / "Resourcen" /
                                                         (stem.string() + ext));
                }
            }
            EXPECT_TRUE(model) << file << " belongs to no model";
            pictures[stem.generic_string()].insert(kind);
        }
    }
    std::size_t both = 0, smallOnly = 0, largeOnly = 0;
    for (const auto& [stem, kinds] : pictures) {
        (kinds.size() == 2 ? both : kinds.contains("ImgKlein") ? smallOnly : largeOnly) += 1;
    }
    EXPECT_GT(both, 50u);
    EXPECT_GT(smallOnly, 0u) << "a model with only the small picture";
    EXPECT_GT(largeOnly, 0u) << "a model with only the large picture";
    EXPECT_TRUE(pictures.contains("Startpunkt")) << "a model directly in Resourcen";
}

// Information files lie beside their models and come in UTF-8 and in an 8-bit code page,
// with and without an icon number, decimal or hexadecimal; some models have none.
TEST(DemoFiles, InformationFilesComeInEveryShape) {
    std::size_t models = 0, withoutInfo = 0, utf8Umlauts = 0, eightBit = 0, noIcon = 0, hexIcon = 0;
    for (const char* root : {"KVZ15/Resourcen", "KVZ17/Resourcen", "KVZ17/Resourcen.unp"}) {
        for (const auto& file : filesUnder(root)) {
            const std::string ext = extensionOf(file);
            const fs::path stem = kDemo / file.parent_path() / file.stem();
            if (ext == ".3dm") {
                ++models;
                withoutInfo += fs::exists(fs::path(stem.string() + ".ini")) ? 0 : 1;
                continue;
            }
            if (ext != ".ini") {
                continue;
            }
            EXPECT_TRUE(fs::exists(fs::path(stem.string() + ".3dm")) ||
                        fs::exists(fs::path(stem.string() + ".3DM")))
                << file << " has no model";
            const std::string text = readFile(kDemo / file);
            const auto name = tallyvane::platform::profileLookup(text, "FileInfo", "Name_GER");
            const bool ascii =
                std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
            if (!tallyvane::platform::isValidUtf8(text)) {
                ++eightBit;
            } else if (name && !ascii) {
                ++utf8Umlauts;
            }
            const auto icon = tallyvane::platform::profileLookup(text, "FileInfo", "Icon");
            noIcon += icon ? 0 : 1;
            hexIcon += icon && icon->starts_with("0x") ? 1 : 0;
        }
    }
    EXPECT_GT(models, 300u);
    EXPECT_GT(withoutInfo, 10u);
    EXPECT_GT(utf8Umlauts, 50u);
    EXPECT_GT(eightBit, 10u);
    EXPECT_GT(noIcon, 10u);
    EXPECT_GT(hexIcon, 5u);
}
