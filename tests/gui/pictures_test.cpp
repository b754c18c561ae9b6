// Reading and showing pictures: the imaging adapter on every texture of the demo and on
// small fixtures of each layout, damaged files, the picture display's fitting, cache and
// preview file, and the icons and flags the program draws.
#include "core/platform/files.h"
#include "core/platform/text.h"
#include "gui/app/programstate.h"
#include "gui/pictures/icons.h"
#include "gui/pictures/imaging.h"
#include "gui/pictures/picturedisplay.h"
#include "gui/pictures/pictures.h"
#include "support/fixture.h"
#include "support/pictures.h"

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <set>

using namespace tallyvane;
using test::TempDir;
using test::writeFile;

namespace {

// The picture as R, G, B, A bytes.
RgbaPicture rgbaOf(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    RgbaPicture out{
        static_cast<std::uint32_t>(rgba.width()), static_cast<std::uint32_t>(rgba.height()), {}};
    for (int y = 0; y < rgba.height(); ++y) {
        const auto* line = rgba.constScanLine(y);
        out.pixels.insert(out.pixels.end(), line, line + rgba.width() * 4);
    }
    return out;
}

// The message of the PictureError reading gives, or "" when the picture reads.
QString refusal(const std::filesystem::path& file) {
    try {
        gui::readPicture(file);
        return {};
    } catch (const gui::PictureError& e) {
        return QString::fromUtf8(e.what());
    }
}

// The settings the picture displays speak: English.
const Settings& englishSettings() {
    static const Settings settings = [] {
        Settings s;
        s.Language = "ENG";
        return s;
    }();
    return settings;
}

QString showRefusal(gui::PictureDisplay& display, QLabel* label,
                    const std::filesystem::path& file) {
    try {
        display.show(label, file);
        return {};
    } catch (const gui::PictureShowError& e) {
        return QString::fromUtf8(e.what());
    }
}

std::string stem(const std::filesystem::path& file) {
    return platform::pathToUtf8(file.filename());
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gui::startImaging(); }

    // Every texture of the demo installation reads, at the size of its header, whatever
    // its layout (mip levels, cube maps, DX10 header, BC1 to BC7, RLE or grey TGA ...).
    void everyDemoTextureReads() {
        int count = 0;
        std::set<std::string> extensions;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(TALLYVANE_DEMO_DIR "/KVZ17")) {
            const auto kind = gui::pictureKind(entry.path());
            if (!entry.is_regular_file() || kind == gui::PictureKind::Unknown) {
                continue;
            }
            QImage image;
            try {
                image = gui::readPicture(entry.path());
            } catch (const gui::PictureError& e) {
                QFAIL(qPrintable(QString::fromStdString(stem(entry.path())) + ": " + e.what()));
            }
            QVERIFY2(image.width() >= 64 && image.width() <= 256, stem(entry.path()).c_str());
            QCOMPARE(image.width(), image.height());
            extensions.insert(platform::toUpper(platform::pathToUtf8(entry.path().extension())));
            ++count;
        }
        QVERIFY(count >= 60);
        QCOMPARE(extensions, (std::set<std::string>{".BMP", ".DDS", ".PNG", ".TGA"}));
    }

    // The same picture in different layouts reads to the same pixels: row order of TGA,
    // 32-bit DDS pixels in either channel order, with the old or the DX10 header.
    void layoutsGiveTheSamePixels() {
        TempDir dir;
        const RgbaPicture source = test::rampPicture(6, 5);
        const struct {
            const char* name;
            std::string bytes;
        } files[] = {
            {"bottom-up.tga", test::tgaBytes(source, 32, false)},
            {"top-down.tga", test::tgaBytes(source, 32, true)},
            {"bgra.dds",
             test::ddsBytes({.width = 6, .height = 5, .fourCC = ""}, test::bgraBytes(source))},
            {"dx10-bgra.dds",
             test::ddsBytes({.width = 6, .height = 5, .fourCC = "DX10", .dxgiFormat = 87},
                            test::bgraBytes(source))},
            {"dx10-rgba.dds",
             test::ddsBytes({.width = 6, .height = 5, .fourCC = "DX10", .dxgiFormat = 28},
                            test::rgbaBytes(source))},
        };
        for (const auto& f : files) {
            writeFile(dir / f.name, f.bytes);
            const RgbaPicture read = rgbaOf(gui::readPicture(dir / f.name));
            QVERIFY2(test::largestDifference(read, source) == 0, f.name);
        }
        // 24-bit TGA: the colours, alpha opaque.
        writeFile(dir / "rgb.tga", test::tgaBytes(source, 24));
        const RgbaPicture rgb = rgbaOf(gui::readPicture(dir / "rgb.tga"));
        QCOMPARE(test::pixelAt(rgb, 5, 4)[0], test::pixelAt(source, 5, 4)[0]);
        QCOMPARE(test::pixelAt(rgb, 5, 4)[3], std::uint8_t{255});
    }

    // 32-bit pixels without alpha are opaque whichever colour comes first, through the
    // imaging library; the grey and alpha layouts read as the core decodes them.
    void unusedBytesAreNotAlpha() {
        TempDir dir;
        const RgbaPicture source = test::rampPicture(6, 5);
        std::string rgbx = test::rgbaBytes(source);
        std::string bgrx = test::bgraBytes(source);
        for (std::size_t i = 3; i < rgbx.size(); i += 4) {
            rgbx[i] = bgrx[i] = '\0';
        }
        const struct {
            const char* name;
            std::string bytes;
        } files[] = {
            {"x8b8g8r8.dds",
             test::ddsBytes(
                 {.width = 6, .height = 5, .fourCC = "", .masks = {0xFF, 0xFF00, 0xFF0000, 0}},
                 rgbx)},
            {"x8r8g8b8.dds",
             test::ddsBytes(
                 {.width = 6, .height = 5, .fourCC = "", .masks = {0xFF0000, 0xFF00, 0xFF, 0}},
                 bgrx)},
        };
        for (const auto& f : files) {
            writeFile(dir / f.name, f.bytes);
            const RgbaPicture read = rgbaOf(gui::readPicture(dir / f.name));
            for (std::uint32_t y = 0; y < 5; ++y) {
                for (std::uint32_t x = 0; x < 6; ++x) {
                    auto expected = test::pixelAt(source, x, y);
                    expected[3] = 255;
                    QVERIFY2(test::pixelAt(read, x, y) == expected, f.name);
                }
            }
        }
        // A8L8: grey with alpha, no longer "image type not supported".
        writeFile(dir / "a8l8.dds", test::ddsBytes({.width = 2,
                                                    .height = 1,
                                                    .fourCC = "",
                                                    .bitCount = 16,
                                                    .masks = {0xFF, 0, 0, 0xFF00},
                                                    .pixelFlags = 0x20001},
                                                   std::string("\x50\x80\xFF\x00", 4)));
        const RgbaPicture grey = rgbaOf(gui::readPicture(dir / "a8l8.dds"));
        QCOMPARE(test::pixelAt(grey, 0, 0), (std::array<std::uint8_t, 4>{0x50, 0x50, 0x50, 0x80}));
        QCOMPARE(test::pixelAt(grey, 1, 0), (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
    }

    // The reason after the first sentence follows the interface language too, also for
    // what the imaging library refuses.
    void reasonsFollowTheLanguage() {
        TempDir dir;
        writeFile(dir / "cut.dds", test::ddsBytes({.width = 8, .height = 8, .fourCC = "DXT5"}, ""));
        writeFile(dir / "odd.dds", test::ddsBytes({.fourCC = "ZZZZ"}, std::string(16, 'a')));
        const struct {
            const char* language;
            const char* file;
            const char* first;
            const char* reason;
        } cases[] = {
            {"ENG", "cut.dds", "cannot be shown.", "The file ends before its picture is complete."},
            {"GER", "cut.dds", "kann nicht angezeigt werden.",
             "Die Datei endet, bevor ihr Bild vollständig ist."},
            {"FRA", "cut.dds", "ne peut pas être affichée.",
             "Le fichier se termine avant que son image soit complète."},
            {"GER", "odd.dds", "kann nicht angezeigt werden.",
             "Die Bildbibliothek kann das Bild nicht lesen: "},
            {"FRA", "odd.dds", "ne peut pas être affichée.",
             "La bibliothèque d'images ne peut pas lire l'image : "},
        };
        Settings settings;
        gui::PictureDisplay display({dir.path()}, settings);
        QLabel label;
        label.resize(195, 142);
        for (const auto& c : cases) {
            settings.Language = c.language;
            const QString message = showRefusal(display, &label, dir / c.file);
            const QStringList lines = message.split(QLatin1Char('\n'));
            QVERIFY2(lines.size() == 2, qPrintable(message));
            QVERIFY2(lines[0].endsWith(QString::fromUtf8(c.first)), qPrintable(message));
            QVERIFY2(lines[1].startsWith(QString::fromUtf8(c.reason)), qPrintable(message));
        }
    }

    // BC1 blocks read the same through the old header and through the DX10 header.
    void dx10BlockFormatsReadLikeTheOldHeader() {
        TempDir dir;
        // Two 4 x 4 blocks: red and blue, then green and black.
        const std::string blocks("\x00\xF8\x1F\x00\x00\x00\x00\x00"
                                 "\xE0\x07\x00\x00\x55\x55\x55\x55",
                                 16);
        writeFile(dir / "old.dds",
                  test::ddsBytes({.width = 8, .height = 4, .fourCC = "DXT1"}, blocks));
        writeFile(
            dir / "dx10.dds",
            test::ddsBytes({.width = 8, .height = 4, .fourCC = "DX10", .dxgiFormat = 72}, blocks));
        const RgbaPicture old = rgbaOf(gui::readPicture(dir / "old.dds"));
        const RgbaPicture dx10 = rgbaOf(gui::readPicture(dir / "dx10.dds"));
        QCOMPARE(test::largestDifference(old, dx10), 0);
        QCOMPARE(test::pixelAt(old, 0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
        QCOMPARE(test::pixelAt(old, 5, 2), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    }

    // Damaged files fail with a reason; nothing crashes and nothing is half shown.
    void damagedFilesFailCleanly() {
        TempDir dir;
        const std::string goodDds =
            test::ddsBytes({.width = 8, .height = 8, .fourCC = "DXT5"}, std::string(64, '\x33'));
        const std::string goodTga = test::tgaBytes(test::rampPicture(40, 30), 32);
        const struct {
            const char* name;
            std::string bytes;
            const char* says;
        } files[] = {
            {"cut.dds", goodDds.substr(0, 150), "ends before"},
            {"empty.dds", "", "DDS header"},
            {"text.dds",
             "just some text that is no picture at all, long enough for a header of "
             "a DDS file but without its magic number. .........................",
             "DDS header"},
            {"huge.dds",
             test::ddsBytes({.width = 40000, .height = 40000, .fourCC = "DXT1"},
                            std::string(8, '\0')),
             "40000 x 40000"},
            {"cut.tga", goodTga.substr(0, 200), ""},
            {"type.tga", std::string("\0\0\x63", 3) + goodTga.substr(3), ""},
            {"huge.tga", goodTga.substr(0, 12) + "\xFF\xFF\xFF\xFF" + goodTga.substr(16),
             "65535 x 65535"},
            {"vector.tga", "push graphic-context\nviewbox 0 0 10 10\npop graphic-context\n", ""},
            {"broken.png", "\x89PNG\r\n\x1A\n broken", ""},
            {"broken.jpg", "\xFF\xD8\xFF not really", ""},
        };
        for (const auto& f : files) {
            writeFile(dir / f.name, f.bytes);
            const QString message = refusal(dir / f.name);
            QVERIFY2(!message.isEmpty(), f.name);
            QVERIFY2(message.contains(QString::fromUtf8(f.says)), qPrintable(message));
        }
        QVERIFY(!refusal(dir / "missing.dds").isEmpty());
    }

    // Pictures are centred and scaled down proportionally to fit, never enlarged.
    void picturesFitTheirControlWithoutEnlarging() {
        TempDir dir;
        gui::PictureDisplay display({dir.path()}, englishSettings());
        QLabel label;
        label.resize(195, 142);
        const struct {
            const char* name;
            std::uint32_t width;
            std::uint32_t height;
            QSize shown;
        } cases[] = {
            {"wide.tga", 400, 100, {195, 48}},
            {"tall.tga", 100, 400, {35, 142}},
            {"small.tga", 64, 32, {64, 32}},
            {"exact.tga", 195, 142, {195, 142}},
        };
        for (const auto& c : cases) {
            writeFile(dir / c.name, test::tgaBytes(test::rampPicture(c.width, c.height), 24));
            display.show(&label, dir / c.name);
            QCOMPARE(label.pixmap().deviceIndependentSize().toSize(), c.shown);
            QVERIFY(label.alignment() & Qt::AlignCenter);
        }
    }

    // A texture shown is written to tmp.png, which stays; showing it again (or moving
    // back to it) decodes nothing; a changed file is decoded anew.
    void previewFileAndCache() {
        TempDir dir;
        const auto program = dir / "program";
        std::filesystem::create_directory(program);
        gui::PictureDisplay display({program}, englishSettings());
        QLabel label;
        label.resize(195, 142);
        const RgbaPicture first = test::rampPicture(20, 10);
        writeFile(dir / "a.dds", test::ddsBytes({.width = 20, .height = 10, .fourCC = ""},
                                                test::bgraBytes(first)));
        writeFile(dir / "b.tga", test::tgaBytes(test::rampPicture(8, 8)));
        writeFile(dir / "c.png", "");
        display.show(&label, dir / "a.dds");
        display.finishPreviewFile();
        QCOMPARE(display.previewFile(), program / "tmp.png");
        const auto written = test::readPng(program / "tmp.png");
        QVERIFY(written.has_value());
        QCOMPARE(test::largestDifference(*written, first), 0);

        display.show(&label, dir / "b.tga");
        display.show(&label, dir / "a.dds");
        // A texture shown from the cache is written to tmp.png too: it holds the last one.
        display.finishPreviewFile();
        QCOMPARE(test::largestDifference(*test::readPng(program / "tmp.png"), first), 0);
        display.show(&label, dir / "b.tga");
        display.finishPreviewFile();
        QCOMPARE(
            test::largestDifference(*test::readPng(program / "tmp.png"), test::rampPicture(8, 8)),
            0);
        QCOMPARE(display.decodedCount(), 2);

        writeFile(dir / "a.dds",
                  test::ddsBytes({.width = 4, .height = 4, .fourCC = ""}, std::string(64, '\x7F')));
        std::filesystem::last_write_time(
            dir / "a.dds", std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
        display.show(&label, dir / "a.dds");
        QCOMPARE(display.decodedCount(), 3);
        display.finishPreviewFile();
        QCOMPARE(test::readPng(program / "tmp.png")->width, 4u);
    }

    // A picture that cannot be shown leaves the control empty (no picture of another
    // file stays) and names the file; so does a preview file no folder takes.
    void failuresLeaveTheControlEmpty() {
        TempDir dir;
        std::filesystem::create_directories(dir / "first/tmp.png");
        std::filesystem::create_directories(dir / "second/tmp.png");
        gui::PictureDisplay display({dir / "first", dir / "second"}, englishSettings());
        QLabel label;
        label.resize(195, 142);
        writeFile(dir / "good.bmp", "");
        QImage(10, 10, QImage::Format_RGB32)
            .save(QString::fromStdString((dir / "good.bmp").string()));
        writeFile(dir / "bad.dds", "DDS broken");
        writeFile(dir / "good.tga", test::tgaBytes(test::rampPicture(8, 8)));

        display.show(&label, dir / "good.bmp");
        QVERIFY(!label.pixmap().isNull());
        QString message = showRefusal(display, &label, dir / "bad.dds");
        QVERIFY(label.pixmap().isNull());
        QVERIFY2(message.contains(QStringLiteral("\"%1\" cannot be shown")
                                      .arg(QString::fromStdString((dir / "bad.dds").string()))),
                 qPrintable(message));

        display.show(&label, dir / "good.bmp");
        message = showRefusal(display, &label, dir / "good.tga");
        QVERIFY(label.pixmap().isNull());
        QVERIFY2(message.contains(QStringLiteral("tmp.png")), qPrintable(message));

        // The program's folder taken: the next folder gets the file.
        std::filesystem::remove_all(dir / "second/tmp.png");
        display.show(&label, dir / "good.tga");
        display.finishPreviewFile();
        QCOMPARE(display.previewFile(), dir / "second/tmp.png");
        QVERIFY(test::readPng(dir / "second/tmp.png").has_value());
    }

    // The program's pictures are drawn for the screen's pixels: sharp on a scaled display
    // (this test runs at 100 % and, as gui_pictures_tests_150, at 150 %), the same size
    // in the window.
    void programPicturesFollowTheScreen() {
        const qreal ratio = qApp->devicePixelRatio();
        for (const auto& [name, size] :
             {std::pair{"settings", QSize(32, 32)}, std::pair{"splash", QSize(463, 250)},
              std::pair{"web", QSize(16, 16)}}) {
            const QPixmap drawn = gui::picture(QString::fromLatin1(name), size);
            QCOMPARE(drawn.devicePixelRatio(), ratio);
            QCOMPARE(drawn.deviceIndependentSize().toSize(), size);
            QCOMPARE(drawn.size(), (QSizeF(size) * ratio).toSize());
            const QImage image = drawn.toImage();
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
                }
            }
            QVERIFY2(opaque > image.width() * image.height() / 20, name);
        }
        QVERIFY(
            gui::picture(QStringLiteral("no such picture"), QSize(8, 8)).toImage().pixel(4, 4) ==
            0);
    }

    void iconsAndFlags() {
        std::set<QByteArray> different;
        for (int i = 0; i < gui::kModelIconCount; ++i) {
            const QImage icon = gui::modelIcon(i).toImage();
            QCOMPARE(icon.size(), QSize(16, 16));
            different.insert(
                QByteArray(reinterpret_cast<const char*>(icon.constBits()), icon.sizeInBytes()));
        }
        QCOMPARE(static_cast<int>(different.size()), gui::kModelIconCount);
        QVERIFY(gui::modelIcon(-1).isNull());
        QVERIFY(gui::modelIcon(155).isNull());
        QVERIFY(!gui::modelIcon(23).isNull());
        for (const char* language : {"GER", "ENG", "FRA", "POL"}) {
            QCOMPARE(gui::flagPicture(language).size(), QSize(16, 16));
        }
        QVERIFY(gui::flagPicture("SPA").isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
