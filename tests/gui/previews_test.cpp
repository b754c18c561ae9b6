// The previews of the models and textures tabs on fixture installations: the catalogue's
// small picture and the display name in the current language, the texture itself, the
// rows that need no new picture, damaged textures, the recompute after the preferences,
// the pictures handed to the default viewer, and the information windows opened from
// the lists.
#include "gui/app/programstate.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/pictures/icons.h"
#include "gui/pictures/picturedisplay.h"
#include "gui/system/shell.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/switchbutton.h"
#include "support/gui/browsefixture.h"
#include "support/pictures.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

using namespace tallyvane;
using namespace tallyvane::test;

namespace {

// A JPEG of the given size, as the catalogue tool stores its pictures.
void writeJpeg(const std::filesystem::path& file, QSize size) {
    std::filesystem::create_directories(file.parent_path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 200));
    QVERIFY(picture.save(QString::fromStdString(file.string()), "JPG"));
}

const std::vector<std::string_view> kModels = {
    "Resourcen/Immobilien/Haus/Haus_01.3dm",
    "Resourcen/Immobilien/Kirche.3dm",
};

const char* const kHausInfo = "[FileInfo]\r\nName_GER=Wohnhaus\r\nName_ENG=House\r\n"
                              "Name_FRA=Maison\r\nName_POL=Dom\r\nCreator_Model=K. Weiß\r\n";

// Models with a catalogue: Haus_01 has an information file and a small picture,
// Kirche neither.
std::unique_ptr<test::BrowseSetup> modelSetup(const std::string& settings) {
    auto setup = std::make_unique<test::BrowseSetup>(settings, kModels, false, true);
    test::writeFile(setup->installation(17) / "Resourcen/Immobilien/Haus/Haus_01.ini", kHausInfo);
    writeJpeg(setup->catalogue() / "ImgKlein/Immobilien/Haus/Haus_01.jpg", {300, 200});
    return setup;
}

} // namespace

class PreviewsTest : public QObject {
    Q_OBJECT

private slots:
    void modelPreviewFollowsTheRow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("ENG") << "ENG"
                             << "House";
        QTest::newRow("GER") << "GER"
                             << "Wohnhaus";
        QTest::newRow("FRA") << "FRA"
                             << "Maison";
    }
    void modelPreviewFollowsTheRow() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        auto setup = modelSetup("Language=" + language.toStdString() + "\r\nUseCatalogue=1\r\n");
        setup->pickAndScan(M);
        const gui::InventoryTab& t = tabOf(M);
        QCOMPARE(t.rowNameField->text(), QStringLiteral("Haus_01.3dm"));
        QVERIFY(t.previewPanel->isVisibleTo(t.page));
        QCOMPARE(t.previewImage->pixmap().deviceIndependentSize().toSize(), QSize(195, 130));
        QCOMPARE(t.previewImage->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(t.previewName->text(), name);
        QVERIFY(t.previewName->isVisibleTo(t.page));
        QVERIFY(t.previewCaption->isVisibleTo(t.page));
        QCOMPARE(t.previewName->cursor().shape(), Qt::PointingHandCursor);

        // No picture and no information file: nothing beside the list.
        selectRow(M, 1);
        QCOMPARE(t.rowNameField->text(), QStringLiteral("Kirche.3dm"));
        QVERIFY(!t.previewPanel->isVisibleTo(t.page));
        QVERIFY(t.previewImage->pixmap().isNull());
        QCOMPARE(t.previewName->text(), QString());
        QVERIFY(!t.previewName->isVisibleTo(t.page));
        QVERIFY(!t.previewCaption->isVisibleTo(t.page));
        QCOMPARE(t.previewName->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(setup->fixture().errors.isEmpty());
    }

    // Without the catalogue in use the picture never shows, but the name does.
    void withoutTheCatalogueTheNameStillShows() {
        auto setup = modelSetup("Language=ENG\r\nUseCatalogue=0\r\n");
        setup->pickAndScan(M);
        const gui::InventoryTab& t = tabOf(M);
        QVERIFY(!t.previewPanel->isVisibleTo(t.page));
        QCOMPARE(t.previewName->text(), QStringLiteral("House"));
        QVERIFY(t.previewName->isVisibleTo(t.page));
    }

    // Closing the preferences recomputes the model preview: a new language or the
    // catalogue switched off shows at once.
    void thePreferencesRecomputeThePreview() {
        auto setup = modelSetup("Language=ENG\r\nUseCatalogue=1\r\n");
        setup->pickAndScan(M);
        const gui::InventoryTab& t = tabOf(M);
        setup->fixture().answer = [](QDialog* window) {
            auto* preferences = qobject_cast<gui::PreferencesWindow*>(window);
            QVERIFY(preferences != nullptr);
            preferences->languageSelector()->setCurrentIndex(1); // Deutsch
            preferences->catalogueSwitch()->setChecked(false);
            test::clickButton(window, "BAccept");
        };
        QTest::mouseClick(test::mainWindow()->settingsButton(), Qt::LeftButton);
        QCOMPARE(test::programState().settings.Language, std::string("GER"));
        QCOMPARE(t.previewName->text(), QStringLiteral("Wohnhaus"));
        QVERIFY(!t.previewPanel->isVisibleTo(t.page));
    }

    // A double-click on the model picture hands the catalogue's large picture to the
    // viewer after the wait window; a large picture that is missing, or that no program
    // takes, is reported as a document is.
    void theModelPictureOpensTheLargePicture_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("taken");
        QTest::newRow("present") << true << true;
        QTest::newRow("missing") << false << true;
        QTest::newRow("no program for it") << true << false;
    }
    void theModelPictureOpensTheLargePicture() {
        QFETCH(bool, present);
        QFETCH(bool, taken);
        auto setup = modelSetup("Language=ENG\r\nUseCatalogue=1\r\n");
        const auto large = setup->catalogue() / "ImgGross/Immobilien/Haus/Haus_01.jpg";
        if (present) {
            writeJpeg(large, {600, 400});
        }
        setup->fixture().shellTakesFiles = taken;
        setup->pickAndScan(M);
        test::WindowWatch wait(test::mainWindow()->openWaitWindow());
        QString reported;
        setup->fixture().answer = [&](QDialog* window) {
            reported = qobject_cast<QMessageBox*>(window)->text();
        };
        QTest::mouseDClick(tabOf(M).previewImage, Qt::LeftButton);
        QCOMPARE(wait.shown, 1);
        QCOMPARE(wait.textsWhenHidden,
                 QStringList{"Please wait... | Opening the image in your default viewer..."});
        auto& opened = setup->fixture().opened;
        if (gui::systemReportsOpenFailures()) {
            // The system says itself that it cannot open the file: the program hands it
            // over all the same and says nothing.
            QCOMPARE(opened, std::vector<QUrl>{fileUrl(large)});
            QVERIFY(setup->fixture().modalWindows.isEmpty());
            return;
        }
        QCOMPARE(opened, present ? std::vector<QUrl>{fileUrl(large)} : std::vector<QUrl>{});
        QCOMPARE(setup->fixture().modalWindows,
                 present && taken ? QStringList() : QStringList{"NotOpened"});
        QCOMPARE(reported, present && taken ? QString()
                                            : QStringLiteral("The file \"%1\" could not be opened.")
                                                  .arg(QString::fromStdString(large.string())));
    }

    // The model information window from the list: the information file's names, author,
    // icon (23 when it names none) and content; a model without one shows only its stem
    // and folder.
    void theModelInformationWindowFromTheList() {
        auto setup = modelSetup("Language=ENG\r\n");
        setup->pickAndScan(M);
        const auto haus = setup->installation(17) / "Resourcen/Immobilien/Haus/";
        const auto immobilien = setup->installation(17) / "Resourcen/Immobilien/";
        QStringList seen;
        setup->fixture().answer = [&](QDialog* window) {
            auto* info = qobject_cast<gui::ModelInfoWindow*>(window);
            QVERIFY(info != nullptr);
            seen << info->windowTitle() << info->fileNameLabel()->text()
                 << info->locationLabel()->text() << info->englishNameLabel()->text()
                 << info->polishNameLabel()->text() << info->authorLabel()->text()
                 << (info->iconPanel()->isHidden() ? "no icon" : "icon")
                 << (info->iconPicture()->pixmap().toImage() == gui::modelIcon(23).toImage()
                         ? "23"
                         : "other")
                 << QString::number(info->contentView()->toPlainText().size());
        };
        doubleClickRow(M, 0);
        doubleClickRow(M, 1);
        QCOMPARE(seen, (QStringList{"Model information", "Haus_01", nativePath(haus), "House",
                                    "Dom", "K. Weiß", "icon", "23",
                                    QString::number(QString::fromUtf8(kHausInfo).size() - 6),
                                    "Model information", "Kirche", nativePath(immobilien), "", "",
                                    "", "no icon", "other", "0"}));
        QVERIFY(setup->fixture().errors.isEmpty());
    }

    // Textures: the picture itself (TGA and DDS through the preview file, which stays
    // after the program ends); two rows of the same file name keep the first's picture;
    // rows shown before decode nothing again; damaged files show an empty preview and
    // nothing of the texture before.
    void texturePreviewFollowsTheRow() {
        test::BrowseSetup setup("Language=ENG\r\n",
                                {"Resourcen/A/Ziegel.dds", "Resourcen/B/Ziegel.dds",
                                 "Resourcen/C/Kaputt.dds", "Resourcen/C/Kaputt.tga",
                                 "Resourcen/C/Mauer.tga"});
        const auto base = setup.installation(17) / "Resourcen";
        const RgbaPicture red = test::plainPicture(20, 10, {200, 20, 20, 255});
        const RgbaPicture blue = test::plainPicture(20, 10, {20, 20, 200, 255});
        test::writeFile(
            base / "A/Ziegel.dds",
            test::ddsBytes({.width = 20, .height = 10, .fourCC = ""}, test::bgraBytes(red)));
        test::writeFile(
            base / "B/Ziegel.dds",
            test::ddsBytes({.width = 20, .height = 10, .fourCC = ""}, test::bgraBytes(blue)));
        test::writeFile(base / "C/Kaputt.dds", "DDS |damaged");
        test::writeFile(base / "C/Kaputt.tga",
                        test::tgaBytes(test::rampPicture(50, 50)).substr(0, 300));
        test::writeFile(base / "C/Mauer.tga", test::tgaBytes(test::rampPicture(40, 30)));
        setup.pickAndScan(T);
        const gui::InventoryTab& t = tabOf(T);
        QCOMPARE(test::listColumn(T), (QStringList{"Kaputt.dds", "Kaputt.tga", "Mauer.tga",
                                                   "Ziegel.dds", "Ziegel.dds"}));
        const QStringList paths = test::listColumn(T, 1);
        QCOMPARE(paths.mid(0, 3), nativePaths({"Resourcen/C", "Resourcen/C", "Resourcen/C"}));
        // The two Ziegel.dds rows in either order: the first shown is the one to keep.
        const bool redFirst = paths[3] == QDir::toNativeSeparators(QStringLiteral("Resourcen/A"));
        const RgbaPicture& kept = redFirst ? red : blue;
        const QColor keptColour = redFirst ? QColor(200, 20, 20) : QColor(20, 20, 200);
        auto panelShowsPicture = [&] {
            return t.previewPanel->isVisibleTo(t.page) && !t.previewImage->pixmap().isNull();
        };

        // A damaged DDS: the panel, empty; the name.
        QVERIFY(t.previewPanel->isVisibleTo(t.page));
        QVERIFY(t.previewImage->pixmap().isNull());
        QCOMPARE(t.previewName->text(), QStringLiteral("Kaputt.dds"));
        selectRow(T, 2);
        QVERIFY(panelShowsPicture());
        QCOMPARE(t.previewImage->pixmap().deviceIndependentSize().toSize(), QSize(40, 30));
        selectRow(T, 1); // a damaged TGA after a good picture: nothing of it stays
        QVERIFY(t.previewPanel->isVisibleTo(t.page));
        QVERIFY(t.previewImage->pixmap().isNull());

        selectRow(T, 3);
        QVERIFY(panelShowsPicture());
        const qint64 first = t.previewImage->pixmap().cacheKey();
        QCOMPARE(t.previewImage->pixmap().toImage().pixelColor(5, 5), keptColour);
        test::runningProgram().pictures()->finishPreviewFile();
        const auto previewFile = setup.fixture().folder() / "tmp.png";
        QCOMPARE(test::largestDifference(*test::readPng(previewFile), kept), 0);
        const int decoded = test::runningProgram().pictures()->decodedCount();
        selectRow(T, 4); // the same file name in another folder
        QCOMPARE(test::mainWindow()->query(T).recNo(), std::size_t{5});
        QCOMPARE(t.previewImage->pixmap().cacheKey(), first);
        selectRow(T, 2);
        selectRow(T, 3);
        QCOMPARE(test::runningProgram().pictures()->decodedCount(), decoded);
        QVERIFY(setup.fixture().errors.isEmpty());

        setup.fixture().stop();
        QVERIFY(test::readPng(previewFile).has_value());
    }

    // A double-click on the texture picture hands the texture file to the viewer.
    void theTexturePictureOpensTheTexture() {
        test::BrowseSetup setup("Language=GER\r\n", {"Resourcen/Wand.tga"});
        const auto file = setup.installation(17) / "Resourcen/Wand.tga";
        test::writeFile(file, test::tgaBytes(test::rampPicture(8, 8)));
        setup.pickAndScan(T);
        test::WindowWatch wait(test::mainWindow()->openWaitWindow());
        QTest::mouseDClick(tabOf(T).previewImage, Qt::LeftButton);
        QCOMPARE(wait.textsWhenHidden,
                 QStringList{"Bitte warten... | Öffnen des Bildes im Standardanzeigeprogramm..."});
        QCOMPARE(setup.fixture().opened, std::vector<QUrl>{fileUrl(file)});
    }

    // The texture information window from the list: the large picture; for a file gone
    // since the scan no picture and no message; for a damaged file the error box naming
    // it. A double-click on its picture opens the texture.
    void theTextureInformationWindowFromTheList() {
        test::BrowseSetup setup("Language=FRA\r\n",
                                {"Resourcen/Gut.dds", "Resourcen/Kaputt.dds", "Resourcen/Weg.dds"});
        const auto base = setup.installation(17) / "Resourcen";
        test::writeFile(base / "Gut.dds",
                        test::ddsBytes({.width = 800, .height = 400, .fourCC = ""},
                                       test::bgraBytes(test::rampPicture(800, 400))));
        test::writeFile(base / "Kaputt.dds", "DDS |damaged");
        setup.pickAndScan(T);
        std::filesystem::remove(base / "Weg.dds");
        QStringList seen;
        setup.fixture().answer = [&](QDialog* window) {
            auto* info = qobject_cast<gui::TextureInfoWindow*>(window);
            QVERIFY(info != nullptr);
            seen << info->windowTitle() << info->fileNameLabel()->text()
                 << (info->picturePanel()->isHidden() ? "hidden" : "panel")
                 << (info->texturePicture()->pixmap().isNull()
                         ? "empty"
                         : QStringLiteral("%1 x %2")
                               .arg(info->texturePicture()->pixmap().width())
                               .arg(info->texturePicture()->pixmap().height()));
            if (info->fileNameLabel()->text() == QStringLiteral("Gut")) {
                QTest::mouseDClick(info->texturePicture(), Qt::LeftButton);
            }
        };
        doubleClickRow(T, 0);
        QCOMPARE(setup.fixture().opened, std::vector<QUrl>{fileUrl(base / "Gut.dds")});
        doubleClickRow(T, 1);
        QCOMPARE(setup.fixture().errors.size(), 1);
        QVERIFY2(setup.fixture().errors[0].contains(
                     QString::fromStdString((base / "Kaputt.dds").string())),
                 qPrintable(setup.fixture().errors[0]));
        doubleClickRow(T, 2);
        QCOMPARE(setup.fixture().errors.size(), 1);
        QCOMPARE(seen, (QStringList{"Informations sur le texture", "Gut", "panel", "412 x 206",
                                    "Informations sur le texture", "Kaputt", "panel", "empty",
                                    "Informations sur le texture", "Weg", "hidden", "empty"}));
    }

    // From the texture information window (itself modal) the wait window and the report
    // that the texture could not be opened stand above that window, not under it.
    void theWaitWindowAndTheReportStandAboveTheInformationWindow() {
        if (gui::systemReportsOpenFailures()) {
            QSKIP("the system reports the file it cannot open; the program shows no report");
        }
        test::BrowseSetup setup("Language=ENG\r\n", {"Resourcen/Wand.png"});
        const auto file = setup.installation(17) / "Resourcen/Wand.png";
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(QString::fromStdString(file.string()), "PNG"));
        setup.pickAndScan(T);
        gui::TextureInfoWindow* info = test::mainWindow()->textureInfoWindow();
        gui::OpenWaitWindow* wait = test::mainWindow()->openWaitWindow();
        const QWindow* waitAbove = nullptr;
        bool waitShown = true;
        gui::testing::setShellOpener([&](const QUrl&) {
            waitShown = waitShown && wait->isVisible();
            waitAbove = wait->windowHandle()->transientParent();
            return false;
        });
        const QWindow* reportAbove = nullptr;
        setup.fixture().answer = [&](QDialog* window) {
            if (window == info) {
                QTest::mouseDClick(info->texturePicture(), Qt::LeftButton);
            } else {
                reportAbove = window->windowHandle()->transientParent();
            }
        };
        doubleClickRow(T, 0);
        QCOMPARE(setup.fixture().modalWindows, (QStringList{"TForm5T", "NotOpened"}));
        QVERIFY(waitShown);
        QVERIFY(info->windowHandle() != nullptr);
        QCOMPARE(waitAbove, info->windowHandle());
        QCOMPARE(reportAbove, info->windowHandle());
        // From the main window the wait window stands above the main window again.
        QTest::mouseDClick(tabOf(T).previewImage, Qt::LeftButton);
        QCOMPARE(waitAbove, test::mainWindow()->windowHandle());
    }
};

QTEST_MAIN(PreviewsTest)
#include "previews_test.moc"
