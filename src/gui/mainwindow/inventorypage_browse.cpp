// Browsing on a page: the filter and sorting, double-clicks and opening files, and the
// preview. The preview follows the current row of the list through the hidden edit
// DBMVeld or DBTVeld (its handler runs when the shown Modelname changes), and a
// double-click on the preview picture hands the full-size picture to the default viewer.
#include "core/inventory/catalogue.h"
#include "core/inventory/modelinfo.h"
#include "core/platform/files.h"
#include "core/texts/pagetexts.h"
#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/app/pause.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/fieldlink.h"
#include "gui/mainwindow/inventorypage.h"
#include "gui/mainwindow/querymodel.h"
#include "gui/pictures/picturedisplay.h"
#include "gui/widgets/busycursor.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tallyvane::gui {

namespace {

// Shows a picture file in a preview: the panel is shown, and a picture that cannot be
// shown leaves it empty (no message: the user only moved through the list).
void showPreviewPicture(PictureDisplay* pictures, const InventoryTab& tab,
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

void hidePreviewPicture(const InventoryTab& tab) {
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

// The filter handler: the statement rebuilt from the page's filter controls, the query
// reopened (the list shows the result from its first row) and the count label set. A
// statement broken by a double quote throws here; the list then stays empty and the
// count label keeps its text.
//
// The preview runs once on the closed query (it empties) and again when the query opens
// on a first row with a name. Detaching the model-name edit clears it quietly: its
// handler would only redo the old row's preview, files and all, which the run on the
// closed query replaces at once.
void InventoryPage::rerunFilter() {
    const InventoryTab& t = controls_;
    const FilterState state = filterState();
    Query& q = query();
    if (rowNameLink_ != nullptr) {
        const QSignalBlocker quiet(t.rowNameField);
        rowNameLink_->detach();
    }
    // The list learns of the new rows once, not of the closed query first.
    const QueryModel::RowsTogether together(qobject_cast<QueryModel*>(t.list->model()));
    q.setStatement(buildStatement(kind(), state));
    if (rowNameLink_ != nullptr) {
        rowNameLink_->attach(query_);
        onRowChanged();
    }
    q.open();
    t.countLabel->setText(QString::fromStdString(
        countText(q.recordCount(), static_cast<std::size_t>(state_.foundCount[kind()]),
                  filterActive(kind(), state))));
}

void InventoryPage::onFilterChanged() {
    guarded([&] { rerunFilter(); });
}

// The clear buttons: the name filter, or the path filter for the second button of a page
// with a path filter. The category stays.
void InventoryPage::onClearFilterClicked() {
    guarded([&] {
        const InventoryTab& t = controls_;
        if (sender() != nullptr && sender() == t.clearPathButton) {
            t.pathFilterEdit->clear();
        } else {
            t.nameFilterEdit->clear();
        }
    });
}

// A sort option became checked: the list is rebuilt in the new order while the wait
// window says so, and the window stays for the fixed two seconds. When the rerun fails
// the window goes at once and the error is shown.
void InventoryPage::onSortChosen() {
    guarded([&] {
        ScanWaitWindow* wait = host_.scanWaitWindow();
        HideWhenDone hideWait(wait);
        if (wait != nullptr) {
            wait->show();
            wait->messageLabel()->setText(qs(texts::sortingText(state_.settings.Language)));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        rerunFilter();
        fixedPause(2000);
    });
}

// A double-click on the list (or on the model's display name) opens the current item: the
// information window the design names, or the file itself. An empty table does nothing.
void InventoryPage::onListDoubleClicked() {
    guarded([&] {
        if (tableRowCount() == 0) {
            return;
        }
        switch (design_.opening) {
        case RowOpening::ModelInformation:
            if (ModelInfoWindow* info = host_.modelInfoWindow()) {
                showModal(info);
            }
            break;
        case RowOpening::TextureInformation:
            if (TextureInfoWindow* info = host_.textureInfoWindow()) {
                showModal(info);
            }
            break;
        case RowOpening::File:
            openCurrentFile();
            break;
        }
    });
}

// The open wait window for a second, then the current row's file (Directory followed by
// Docname) handed to the system. A filter that leaves no row hands nothing over.
void InventoryPage::openCurrentFile() {
    const Query& q = query();
    std::filesystem::path file;
    if (tableRowCount() != 0 && q.recNo() != 0) {
        std::string name(q.fieldValue("Directory"));
        name += q.fieldValue("Docname");
        file = platform::pathFromUtf8(name);
    }
    host_.openFile(file, 1000, window());
}

CurrentRow InventoryPage::currentRow() const {
    CurrentRow row;
    const Query& q = query();
    row.modelname = q.fieldValue("Modelname");
    row.path = q.fieldValue("Path");
    row.directory = q.fieldValue("Directory");
    return row;
}

std::filesystem::path InventoryPage::textureFileOf(const CurrentRow& row) const {
    return platform::pathFromUtf8(textureFile(baseDirectory(), row.path, row.modelname));
}

void InventoryPage::onRowChanged() {
    switch (design_.preview) {
    case PagePreview::CataloguePicture:
        guarded([&] { showCataloguePreview(); });
        break;
    case PagePreview::TextureFile:
        guarded([&] { showTexturePreview(); });
        break;
    case PagePreview::None:
        break;
    }
}

// The model preview: the catalogue's small picture (when the catalogue is used) and the
// display name in the current language.
void InventoryPage::showCataloguePreview() {
    const InventoryTab& t = controls_;
    const CurrentRow row = currentRow();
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
}

// The texture preview: the texture itself and its file name.
void InventoryPage::showTexturePreview() {
    const InventoryTab& t = controls_;
    const CurrentRow row = currentRow();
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
}

// The full-size picture in the default viewer, after the open wait window's second: the
// catalogue's large picture of the model, or the texture file. One that is missing or
// that the system cannot open is reported as the documents are.
void InventoryPage::onPreviewDoubleClicked() {
    guarded([&] {
        std::filesystem::path file;
        switch (design_.preview) {
        case PagePreview::CataloguePicture: {
            const CurrentRow row = currentRow();
            file = platform::pathFromUtf8(
                largeCataloguePicture(state_.catalogueRoot, row.path, row.modelname));
            break;
        }
        case PagePreview::TextureFile:
            file = textureFileOf(currentRow());
            break;
        case PagePreview::None:
            return;
        }
        host_.openFile(file, 1000, window());
    });
}

} // namespace tallyvane::gui
