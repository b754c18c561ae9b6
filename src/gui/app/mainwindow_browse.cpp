// Browsing on the five tabs: version and source choice, scans, filters, sorting, the
// lists, the previews and the status-bar notices. The handlers are connected here; their
// bodies are filled by the browsing, preview and export work.
#include "app/errorguard.h"
#include "app/mainwindow.h"
#include "app/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace tallyvane::gui {

void TForm1::connectBrowseHandlers() {
    using Handler = void (TForm1::*)();
    const std::array<Handler, 5> versionChange = {&TForm1::CBMKVZChange, &TForm1::CBTKVZChange,
                                                  &TForm1::CBDKVZChange, &TForm1::CBLKVZChange,
                                                  &TForm1::CBGKVZChange};
    const std::array<Handler, 5> scan = {&TForm1::BMScanClick, &TForm1::BTScanClick,
                                         &TForm1::BDScanClick, &TForm1::BLScanClick,
                                         &TForm1::BGScanClick};
    const std::array<Handler, 5> filterChange = {
        &TForm1::EMFiltermodelChange, &TForm1::ETFiltermodelChange, &TForm1::EDFiltermodelChange,
        &TForm1::ELFiltermodelChange, &TForm1::EGFiltermodelChange};
    for (const InventoryTab& tab : tabs_) {
        const auto k = static_cast<std::size_t>(tab.kind);
        connect(tab.version, &QComboBox::currentIndexChanged, this, versionChange.at(k));
        connect(tab.scan, &QPushButton::clicked, this, scan.at(k));
        connect(tab.filterName, &QLineEdit::textChanged, this, filterChange.at(k));
        if (tab.filterPath != nullptr) {
            connect(tab.filterPath, &QLineEdit::textChanged, this, filterChange.at(k));
        }
        if (tab.category != nullptr) {
            connect(tab.category, &QComboBox::currentIndexChanged, this, filterChange.at(k));
        }
        for (QPushButton* erase : {tab.erase, tab.erase1, tab.erase2}) {
            if (erase != nullptr) {
                connect(erase, &QPushButton::clicked, this, &TForm1::BMEraseClick);
            }
        }
        for (QRadioButton* sort : {tab.sort1, tab.sort2}) {
            connect(sort, &QRadioButton::clicked, this, &TForm1::RBMSort1Click);
        }
        const Handler sourceClick =
            tab.kind == KindModels ? &TForm1::RBMRes1Click : &TForm1::RBTRes1Click;
        for (QRadioButton* source : tab.res) {
            if (source != nullptr) {
                connect(source, &QRadioButton::clicked, this, sourceClick);
            }
        }
        connect(tab.list, &QAbstractItemView::doubleClicked, this, &TForm1::DBGMLijstDblClick);
    }
    connect(PGTabs, &QTabWidget::currentChanged, this, &TForm1::PGTabsChange);
    connect(ICounter, &QTimer::timeout, this, &TForm1::ICounterTimer);
}

void TForm1::CBMKVZChange() {}
void TForm1::CBTKVZChange() {}
void TForm1::CBDKVZChange() {}
void TForm1::CBLKVZChange() {}
void TForm1::CBGKVZChange() {}
void TForm1::RBMRes1Click() {}
void TForm1::RBTRes1Click() {}
void TForm1::BMScanClick() {}
void TForm1::BTScanClick() {}
void TForm1::BDScanClick() {}
void TForm1::BLScanClick() {}
void TForm1::BGScanClick() {}
void TForm1::EMFiltermodelChange() {}
void TForm1::ETFiltermodelChange() {}
void TForm1::EDFiltermodelChange() {}
void TForm1::ELFiltermodelChange() {}
void TForm1::EGFiltermodelChange() {}
void TForm1::BMEraseClick() {}
void TForm1::RBMSort1Click() {}
void TForm1::PGTabsChange() {}
void TForm1::DBGMLijstDblClick() {}
void TForm1::DBMVeldChange() {}
void TForm1::DBTVeldChange() {}
void TForm1::ICounterTimer() {}

} // namespace tallyvane::gui
