// The previews of the models and textures tabs. They follow the current row of the list
// through the hidden edits DBMVeld and DBTVeld (their handlers run when the shown
// Modelname changes), and a double-click on a preview picture hands the full-size
// picture to the default viewer.
#include "app/errorguard.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/widgets.h"
#include "browse/catalogue.h"
#include "browse/currentrow.h"
#include "browse/handover.h"
#include "browse/infofile.h"
#include "browse/picturedisplay.h"
#include "platform/files.h"

#include <QFrame>
#include <QLabel>

namespace tallyvane::gui {

namespace {

// Shows a picture file in a preview: the panel is shown, and a picture that cannot be
// shown leaves it empty (no message: the user only moved through the list).
void showPreviewPicture(PictureDisplay* pictures, InventoryTab& tab,
                        const std::filesystem::path& file) {
    tab.previewPanel->show();
    if (pictures == nullptr) {
        return;
    }
    try {
        pictures->show(tab.previewImage, file);
    } catch (const PictureShowError&) {
        tab.previewImage->clear();
    }
}

void hidePreviewPicture(InventoryTab& tab) {
    tab.previewImage->clear();
    tab.previewPanel->hide();
}

// The display name of a model in the current language, from its information file; empty
// without a file (or with one that cannot be read).
std::string displayName(const CurrentRow& row, const std::string& language) {
    try {
        const auto info = readModelInfo(modelInfoPath(row.directory, row.modelname));
        return info ? info->displayName(language) : std::string();
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace

CurrentRow MainWindow::currentRow(InventoryKind kind) const {
    CurrentRow row;
    const Query& q = query(kind);
    row.modelname = q.fieldValue("Modelname");
    row.path = q.fieldValue("Path");
    row.directory = q.fieldValue("Directory");
    return row;
}

std::filesystem::path MainWindow::textureFileOf(const CurrentRow& row) const {
    const std::string base = baseDirectoryHolder(KindTextures)->text().toStdString();
    return platform::pathFromUtf8(textureFile(base, row.path, row.modelname));
}

void MainWindow::openFile(const std::filesystem::path& file, int waitMilliseconds,
                          QWidget* owner) const {
    openOrReport(openWait_.get(), owner, file, waitMilliseconds, state_.settings.Language);
}

void MainWindow::connectPreviewHandlers() {
    tab(KindModels).previewImage->installEventFilter(this);
    tab(KindTextures).previewImage->installEventFilter(this);
}

// The model preview: the catalogue's small picture (when the catalogue is used) and the
// display name in the current language.
void MainWindow::onModelRowChanged() {
    guarded([&] {
        InventoryTab& t = tab(KindModels);
        const CurrentRow row = currentRow(KindModels);
        const auto picture = platform::pathFromUtf8(
            smallCataloguePicture(state_.catalogueRoot, row.path, row.modelname));
        if (state_.settings.UseCatalogue == 1 && !row.modelname.empty() &&
            platform::fileExists(picture)) {
            showPreviewPicture(pictures_, t, picture);
        } else {
            hidePreviewPicture(t);
        }
        const std::string name =
            row.modelname.empty() ? std::string() : displayName(row, state_.settings.Language);
        t.previewName->setText(qs(name));
        const bool named = !name.empty();
        t.previewCaption->setVisible(named);
        t.previewName->setVisible(named);
        t.previewName->setCursor(named ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
}

// The texture preview: the texture itself and its file name.
void MainWindow::onTextureRowChanged() {
    guarded([&] {
        InventoryTab& t = tab(KindTextures);
        const CurrentRow row = currentRow(KindTextures);
        const std::filesystem::path file = textureFileOf(row);
        if (!row.modelname.empty() && platform::fileExists(file)) {
            showPreviewPicture(pictures_, t, file);
        } else {
            hidePreviewPicture(t);
        }
        t.previewName->setText(qs(row.modelname));
        const bool named = !row.modelname.empty();
        t.previewCaption->setVisible(named);
        t.previewName->setVisible(named);
    });
}

// The full-size picture in the default viewer, after the open wait window's second: the
// catalogue's large picture of the model, or the texture file. One that is missing or
// that the system cannot open is reported as the documents are.
void MainWindow::onPreviewDoubleClicked() {
    guarded([&] {
        const auto kind = activeKind();
        std::filesystem::path file;
        if (kind == KindModels) {
            const CurrentRow row = currentRow(KindModels);
            file = platform::pathFromUtf8(
                largeCataloguePicture(state_.catalogueRoot, row.path, row.modelname));
        } else if (kind == KindTextures) {
            file = textureFileOf(currentRow(KindTextures));
        } else {
            return;
        }
        openFile(file, 1000, this);
    });
}

} // namespace tallyvane::gui
