// The model and texture information windows filled for a row: names, author, icon and
// content of the information file, the large texture picture and its hand-over.
#include "app/programstate.h"
#include "browse/icons.h"
#include "browse/modelinfo.h"
#include "browse/picturedisplay.h"
#include "browse/textureinfo.h"
#include "platform/files.h"
#include "programfixture.h"
#include "support/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace tallyvane;
using gui::program::Form5M;
using gui::program::Form5T;

namespace {

std::string folderText(const std::filesystem::path& folder) {
    return platform::pathToUtf8(folder) + "/";
}

bool sameIcon(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && !b.isNull() && a.toImage() == b.toImage();
}

} // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void modelInformationFromAUtf8File() {
        test::ProgramFixture fixture;
        fixture.start(false);
        const auto folder = fixture.folder() / "Immobilien";
        test::writeFile(folder / "Gartenlaube_Müller.ini",
                        "[FileInfo]\r\nName_GER=Gartenlaube Müller\r\nName_ENG=Allotment hut\r\n"
                        "Name_FRA=Cabane de jardin\r\nName_POL=Altana\r\n"
                        "Creator_Model=Jürgen Weiß\r\nIcon=0x9A\r\n");
        Form5M->fill("Gartenlaube_Müller.3dm", folderText(folder));
        QCOMPARE(Form5M->L3dm->text(), QStringLiteral("Gartenlaube_Müller"));
        QCOMPARE(Form5M->LDIR->text(), QString::fromStdString(folderText(folder)));
        QCOMPARE(Form5M->LGER->text(), QStringLiteral("Gartenlaube Müller"));
        QCOMPARE(Form5M->LENG->text(), QStringLiteral("Allotment hut"));
        QCOMPARE(Form5M->LFRA->text(), QStringLiteral("Cabane de jardin"));
        QCOMPARE(Form5M->LPOL->text(), QStringLiteral("Altana"));
        QCOMPARE(Form5M->LAUT->text(), QStringLiteral("Jürgen Weiß"));
        QVERIFY(!Form5M->PIcon->isHidden());
        QVERIFY(sameIcon(Form5M->IIcon->pixmap(), gui::modelIcon(154)));
        QVERIFY(Form5M->REIni->isReadOnly());
        QVERIFY(Form5M->REIni->toPlainText().contains(QStringLiteral("Creator_Model=Jürgen Weiß")));
    }

    // An 8-bit file shows as stored: its umlauts as the Western code page has them.
    void modelInformationFromAnEightBitFileWithoutIcon() {
        test::ProgramFixture fixture;
        fixture.start(false);
        test::writeFile(fixture.folder() / "Haus.ini", "[FileInfo]\r\nName_GER=Haus M\xFC"
                                                       "ller\r\nCreator_Model=J\xFCrgen\r\n");
        Form5M->fill("Haus.3dm", folderText(fixture.folder()));
        QCOMPARE(Form5M->LGER->text(), QStringLiteral("Haus Müller"));
        QCOMPARE(Form5M->LENG->text(), QString());
        QCOMPARE(Form5M->REIni->toPlainText(),
                 QStringLiteral("[FileInfo]\nName_GER=Haus Müller\nCreator_Model=Jürgen\n"));
        QVERIFY(!Form5M->PIcon->isHidden());
        QVERIFY(sameIcon(Form5M->IIcon->pixmap(), gui::modelIcon(23)));
    }

    // Without an information file: stem and location, nothing else; an icon number
    // outside the list leaves the icon blank. Nothing of an earlier model stays.
    void modelWithoutInformationFile() {
        test::ProgramFixture fixture;
        fixture.start(false);
        test::writeFile(fixture.folder() / "A.ini", "[FileInfo]\nName_ENG=A\nIcon=500\n");
        Form5M->fill("A.3dm", folderText(fixture.folder()));
        QVERIFY(!Form5M->PIcon->isHidden());
        QVERIFY(Form5M->IIcon->pixmap().isNull());
        Form5M->fill("B.3dm", folderText(fixture.folder()));
        QCOMPARE(Form5M->L3dm->text(), QStringLiteral("B"));
        QCOMPARE(Form5M->LDIR->text(), QString::fromStdString(folderText(fixture.folder())));
        for (QLabel* label :
             {Form5M->LGER, Form5M->LENG, Form5M->LFRA, Form5M->LPOL, Form5M->LAUT}) {
            QCOMPARE(label->text(), QString());
        }
        QVERIFY(Form5M->PIcon->isHidden());
        QCOMPARE(Form5M->REIni->toPlainText(), QString());
    }

    void controlsOfTheModelWindow() {
        test::ProgramFixture fixture;
        fixture.start(false);
        QCOMPARE(Form5M->size(), QSize(695, 500));
        QCOMPARE(Form5M->REIni->geometry(), QRect(16, 200, 609, 289));
        QCOMPARE(Form5M->REIni->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Form5M->PIcon->geometry(), QRect(112, 124, 23, 23));
        QCOMPARE(Form5M->BOk->geometry(), QRect(633, 434, 55, 55));
        const struct {
            QLabel* flag;
            QPoint at;
            const char* language;
        } flags[] = {{Form5M->Image1, {112, 32}, "GER"},
                     {Form5M->Image2, {112, 48}, "ENG"},
                     {Form5M->Image3, {112, 64}, "FRA"},
                     {Form5M->Image4, {112, 81}, "POL"}};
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
        test::writeFile(file, test::ddsBytes({.width = 600, .height = 300, .fourCC = ""},
                                             test::bgraBytes(test::rampPicture(600, 300))));
        Form5T->fill("Kistenholz.dds", folderText(fixture.folder()), file);
        QCOMPARE(Form5T->L3dm->text(), QStringLiteral("Kistenholz"));
        QVERIFY(!Form5T->PImage->isHidden());
        QCOMPARE(Form5T->IModel->pixmap().deviceIndependentSize().toSize(), QSize(412, 206));
        gui::program::Pictures->finishPreviewFile();
        QVERIFY(test::readPng(fixture.folder() / "tmp.png").has_value());

        QTest::mouseDClick(Form5T->IModel, Qt::LeftButton);
        QCOMPARE(fixture.opened.size(), std::size_t{1});
        QCOMPARE(fixture.opened[0].toLocalFile(), QString::fromStdString(file.string()));
    }

    void textureWindowForAMissingOrBrokenFile() {
        test::ProgramFixture fixture;
        fixture.start(false);
        const auto good = fixture.folder() / "good.tga";
        test::writeFile(good, test::tgaBytes(test::rampPicture(30, 30)));
        Form5T->fill("good.tga", folderText(fixture.folder()), good);
        QVERIFY(!Form5T->IModel->pixmap().isNull());

        Form5T->fill("gone.dds", folderText(fixture.folder()), fixture.folder() / "gone.dds");
        QVERIFY(Form5T->PImage->isHidden());
        QVERIFY(Form5T->IModel->pixmap().isNull());
        QVERIFY(fixture.errors.isEmpty());

        const auto broken = fixture.folder() / "broken.dds";
        test::writeFile(broken, "DDS |not a texture");
        Form5T->fill("good.tga", folderText(fixture.folder()), good);
        QVERIFY_EXCEPTION_THROWN(Form5T->fill("broken.dds", folderText(fixture.folder()), broken),
                                 gui::PictureShowError);
        QVERIFY(!Form5T->PImage->isHidden());
        QVERIFY(Form5T->IModel->pixmap().isNull());
    }
};

QTEST_MAIN(InfoWindowsTest)
#include "infowindows_test.moc"
