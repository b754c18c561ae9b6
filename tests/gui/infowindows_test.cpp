// The model and texture information windows filled for a row: names, author, icon and
// content of the information file, the large texture picture and its hand-over.
#include "core/platform/files.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/pictures/icons.h"
#include "gui/pictures/picturedisplay.h"
#include "support/gui/programfixture.h"
#include "support/pictures.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace tallyvane;

namespace {

// Gives the folder as UTF-8 with a trailing "/". The fill calls take it in that form, and the
// location label is expected to show exactly this string.
std::string folderText(const std::filesystem::path& folder) {
    return platform::pathToUtf8(folder) + "/";
}

// Compares pixel data through QImage because QPixmap objects cannot be compared directly. A null
// pixmap on either side never counts as a match, so a blank icon cannot pass as the expected one.
bool sameIcon(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && !b.isNull() && a.toImage() == b.toImage();
}

} // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // A UTF-8 information file with umlauts in its file name and values: each language name, the
    // author and the icon come from its [FileInfo] entries.
    void modelInformationFromAUtf8File() {
        test::ProgramFixture fixture;
        fixture.start(false);
        const auto folder = fixture.folder() / "Immobilien";
        test::writeFile(folder / platform::pathFromUtf8("Gartenlaube_Müller.ini"),
                        "[FileInfo]\r\nName_GER=Gartenlaube Müller\r\nName_ENG=Allotment hut\r\n"
                        "Name_FRA=Cabane de jardin\r\nName_POL=Altana\r\n"
                        "Creator_Model=Jürgen Weiß\r\nIcon=0x9A\r\n");
        test::mainWindow()->modelInfoWindow()->fill("Gartenlaube_Müller.3dm", folderText(folder));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->fileNameLabel()->text(),
                 QStringLiteral("Gartenlaube_Müller"));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->locationLabel()->text(),
                 QString::fromStdString(folderText(folder)));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->germanNameLabel()->text(),
                 QStringLiteral("Gartenlaube Müller"));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->englishNameLabel()->text(),
                 QStringLiteral("Allotment hut"));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->frenchNameLabel()->text(),
                 QStringLiteral("Cabane de jardin"));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->polishNameLabel()->text(),
                 QStringLiteral("Altana"));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->authorLabel()->text(),
                 QStringLiteral("Jürgen Weiß"));
        QVERIFY(!test::mainWindow()->modelInfoWindow()->iconPanel()->isHidden());
        // Icon=0x9A is read as hexadecimal: 0x9A is 154, so the window must show model icon 154.
        QVERIFY(sameIcon(test::mainWindow()->modelInfoWindow()->iconPicture()->pixmap(),
                         gui::modelIcon(154)));
        QVERIFY(test::mainWindow()->modelInfoWindow()->contentView()->isReadOnly());
        // The content view holds the whole file text read-only, so the author line appears there
        // with its umlauts intact.
        QVERIFY(test::mainWindow()->modelInfoWindow()->contentView()->toPlainText().contains(
            QStringLiteral("Creator_Model=Jürgen Weiß")));
    }

    // An 8-bit file shows as stored: its umlauts as the Western code page has them.
    void modelInformationFromAnEightBitFileWithoutIcon() {
        test::ProgramFixture fixture;
        fixture.start(false);
        test::writeFile(fixture.folder() / "Haus.ini", "[FileInfo]\r\nName_GER=Haus M\xFC"
                                                       "ller\r\nCreator_Model=J\xFCrgen\r\n");
        // The file has no Icon entry, yet the icon panel stays visible and shows icon 23.
        test::mainWindow()->modelInfoWindow()->fill("Haus.3dm", folderText(fixture.folder()));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->germanNameLabel()->text(),
                 QStringLiteral("Haus Müller"));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->englishNameLabel()->text(), QString());
        // Besides the umlauts, the view turns the file's CRLF line ends into plain "\n".
        QCOMPARE(test::mainWindow()->modelInfoWindow()->contentView()->toPlainText(),
                 QStringLiteral("[FileInfo]\nName_GER=Haus Müller\nCreator_Model=Jürgen\n"));
        QVERIFY(!test::mainWindow()->modelInfoWindow()->iconPanel()->isHidden());
        QVERIFY(sameIcon(test::mainWindow()->modelInfoWindow()->iconPicture()->pixmap(),
                         gui::modelIcon(23)));
    }

    // Without an information file: stem and location, nothing else; an icon number
    // outside the list leaves the icon blank. Nothing of an earlier model stays.
    void modelWithoutInformationFile() {
        test::ProgramFixture fixture;
        fixture.start(false);
        // Icon=500 lies outside the icon list. The panel is still shown, but its picture is left
        // null rather than replaced by another icon.
        test::writeFile(fixture.folder() / "A.ini", "[FileInfo]\nName_ENG=A\nIcon=500\n");
        test::mainWindow()->modelInfoWindow()->fill("A.3dm", folderText(fixture.folder()));
        QVERIFY(!test::mainWindow()->modelInfoWindow()->iconPanel()->isHidden());
        QVERIFY(test::mainWindow()->modelInfoWindow()->iconPicture()->pixmap().isNull());
        // B.3dm has no information file. Filling it straight after A shows that nothing from the
        // earlier fill is left behind.
        test::mainWindow()->modelInfoWindow()->fill("B.3dm", folderText(fixture.folder()));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->fileNameLabel()->text(),
                 QStringLiteral("B"));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->locationLabel()->text(),
                 QString::fromStdString(folderText(fixture.folder())));
        for (QLabel* label : {test::mainWindow()->modelInfoWindow()->germanNameLabel(),
                              test::mainWindow()->modelInfoWindow()->englishNameLabel(),
                              test::mainWindow()->modelInfoWindow()->frenchNameLabel(),
                              test::mainWindow()->modelInfoWindow()->polishNameLabel(),
                              test::mainWindow()->modelInfoWindow()->authorLabel()}) {
            QCOMPARE(label->text(), QString());
        }
        // Without an information file the icon panel is hidden. This differs from the out-of-range
        // case above, where it stays visible but empty.
        QVERIFY(test::mainWindow()->modelInfoWindow()->iconPanel()->isHidden());
        QCOMPARE(test::mainWindow()->modelInfoWindow()->contentView()->toPlainText(), QString());
    }

    // Fixed layout of the model window: its size, the content view with a permanent vertical
    // scroll bar, the icon panel, the OK button and the four language flags.
    void controlsOfTheModelWindow() {
        test::ProgramFixture fixture;
        fixture.start(false);
        QCOMPARE(test::mainWindow()->modelInfoWindow()->size(), QSize(695, 500));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->contentView()->geometry(),
                 QRect(16, 200, 609, 289));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->contentView()->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
        QCOMPARE(test::mainWindow()->modelInfoWindow()->iconPanel()->geometry(),
                 QRect(112, 124, 23, 23));
        QCOMPARE(test::mainWindow()->modelInfoWindow()->okButton()->geometry(),
                 QRect(633, 434, 55, 55));
        // Each flag label is paired with its expected position and the language code whose flag
        // picture it must show. The flags share x = 112 and sit at y = 32, 48, 64 and 81.
        const struct {
            QLabel* flag;
            QPoint at;
            const char* language;
        } flags[] = {{test::mainWindow()->modelInfoWindow()->germanFlag(), {112, 32}, "GER"},
                     {test::mainWindow()->modelInfoWindow()->englishFlag(), {112, 48}, "ENG"},
                     {test::mainWindow()->modelInfoWindow()->frenchFlag(), {112, 64}, "FRA"},
                     {test::mainWindow()->modelInfoWindow()->polishFlag(), {112, 81}, "POL"}};
        for (const auto& f : flags) {
            QCOMPARE(f.flag->pos(), f.at);
            QVERIFY(sameIcon(f.flag->pixmap(), gui::flagPicture(f.language)));
        }
    }

    // The texture window shows the texture large, writes tmp.png for a DDS, and hands
    // the file to the default viewer on a double-click.
    void textureWindowShowsAndHandsOver() {
        test::ProgramFixture fixture;
        fixture.start(false);
        const auto file = fixture.folder() / "Kistenholz.dds";
        // A 600 by 300 DDS with an empty fourCC, filled from a ramp picture's BGRA bytes.
        test::writeFile(file, test::ddsBytes({.width = 600, .height = 300, .fourCC = ""},
                                             test::bgraBytes(test::rampPicture(600, 300))));
        test::mainWindow()->textureInfoWindow()->fill("Kistenholz.dds",
                                                      folderText(fixture.folder()), file);
        QCOMPARE(test::mainWindow()->textureInfoWindow()->fileNameLabel()->text(),
                 QStringLiteral("Kistenholz"));
        QVERIFY(!test::mainWindow()->textureInfoWindow()->picturePanel()->isHidden());
        // The picture is compared in device-independent size, so the display scale does not change
        // the result. 600 by 300 becomes 412 by 206, keeping the 2:1 shape.
        QCOMPARE(test::mainWindow()
                     ->textureInfoWindow()
                     ->texturePicture()
                     ->pixmap()
                     .deviceIndependentSize()
                     .toSize(),
                 QSize(412, 206));
        // tmp.png is checked only after finishPreviewFile has been called on the program's
        // pictures.
        test::runningProgram().pictures()->finishPreviewFile();
        QVERIFY(test::readPng(fixture.folder() / "tmp.png").has_value());

        // A double-click on the large picture hands the texture file over to be opened.
        QTest::mouseDClick(test::mainWindow()->textureInfoWindow()->texturePicture(),
                           Qt::LeftButton);
        // Exactly one URL must be recorded in fixture.opened. Its local file is compared in native
        // separators, so slash direction cannot cause a mismatch.
        QCOMPARE(fixture.opened.size(), std::size_t{1});
        QCOMPARE(QDir::toNativeSeparators(fixture.opened[0].toLocalFile()), test::nativePath(file));
    }

    // A good TGA first sets a picture. Later fills then show whether a missing or broken file
    // clears it.
    void textureWindowForAMissingOrBrokenFile() {
        test::ProgramFixture fixture;
        fixture.start(false);
        const auto good = fixture.folder() / "good.tga";
        test::writeFile(good, test::tgaBytes(test::rampPicture(30, 30)));
        test::mainWindow()->textureInfoWindow()->fill("good.tga", folderText(fixture.folder()),
                                                      good);
        QVERIFY(!test::mainWindow()->textureInfoWindow()->texturePicture()->pixmap().isNull());

        // A file that does not exist hides the picture panel and clears the picture. It reports no
        // error to the fixture.
        test::mainWindow()->textureInfoWindow()->fill("gone.dds", folderText(fixture.folder()),
                                                      fixture.folder() / "gone.dds");
        QVERIFY(test::mainWindow()->textureInfoWindow()->picturePanel()->isHidden());
        QVERIFY(test::mainWindow()->textureInfoWindow()->texturePicture()->pixmap().isNull());
        QVERIFY(fixture.errors.isEmpty());

        const auto broken = fixture.folder() / "broken.dds";
        test::writeFile(broken, "DDS |not a texture");
        // Refilling with the good file gives the window a picture again before the broken file is
        // tried.
        test::mainWindow()->textureInfoWindow()->fill("good.tga", folderText(fixture.folder()),
                                                      good);
        // A file that starts with the DDS signature but has no valid content makes fill throw
        // PictureShowError.
        QVERIFY_EXCEPTION_THROWN(test::mainWindow()->textureInfoWindow()->fill(
                                     "broken.dds", folderText(fixture.folder()), broken),
                                 gui::PictureShowError);
        // Unlike the missing file, the broken one leaves the panel visible but the picture null.
        // The earlier good picture is not kept.
        QVERIFY(!test::mainWindow()->textureInfoWindow()->picturePanel()->isHidden());
        QVERIFY(test::mainWindow()->textureInfoWindow()->texturePicture()->pixmap().isNull());
    }
};

// QTEST_MAIN builds the test's main function, and the generated moc file supplies the Q_OBJECT
// code for the test class defined in this .cpp.
QTEST_MAIN(InfoWindowsTest)
#include "infowindows_test.moc"
