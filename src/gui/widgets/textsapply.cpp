/*
 * Puts a window's texts, looked up by window name and language, onto its controls found by object
 * name, and keeps one Qt translator matching the language. applyTexts dispatches on the kind of
 * text: captions by control type, hints to tooltips, column titles to DataGrid, and labels to the
 * QLabel whose buddy is the control. Names it cannot place are returned.
 */
#include "gui/widgets/textsapply.h"

#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QTabWidget>
#include <QTranslator>

namespace tallyvane::gui {

namespace {

QTabWidget* tabWidgetOf(QWidget* page) {
    for (QWidget* w = page->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // Only the nearest tab widget ancestor counts, and only if the control is one of its
            // pages. A control nested inside a page gets nullptr.
            return tabs->indexOf(page) >= 0 ? tabs : nullptr;
        }
    }
    return nullptr;
}

void setCaption(QWidget* control, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        box->setTitle(text);
    } else if (QTabWidget* tabs = tabWidgetOf(control)) {
        tabs->setTabText(tabs->indexOf(control), text);
    } else {
        control->setWindowTitle(text);
    }
}

} // namespace

QLabel* boundLabel(const QWidget* control) {
    QWidget* window = control->window();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Searches the whole window, so the label need not share the control's parent.
        if (label->buddy() == control) {
            return label;
        }
    }
    return nullptr;
}

QString textOf(std::string_view windowName, std::string_view language, std::string_view control,
               texts::What what) {
    const auto text = texts::lookup(windowName, language, control, what);
    // An absent text gives an empty QString, not an error.
    return text ? qs(*text) : QString();
}

QStringList applyTexts(QWidget* window, std::string_view windowName, std::string_view language) {
    QStringList missing;
    for (const texts::Text& text : texts::textsOf(windowName, language)) {
        const QString name = qs(text.control);
        const QString value = qs(text.value);
        // A text named after the window itself is its title and needs no control.
        if (text.control == windowName) {
            window->setWindowTitle(value);
            continue;
        }
        auto* control = window->findChild<QWidget*>(name);
        if (control == nullptr) {
            // Names that are not found are collected instead of stopping, so one missing control
            // leaves the rest applied.
            missing << name;
            continue;
        }
        switch (text.what) {
        case texts::What::Caption:
            setCaption(control, value);
            break;
        case texts::What::Hint:
            control->setToolTip(value);
            break;
        case texts::What::Column1:
        case texts::What::Column2:
            if (auto* grid = qobject_cast<DataGrid*>(control)) {
                // Column1 goes to column 0 and Column2 to column 1.
                grid->setColumnTitle(text.what == texts::What::Column1 ? 0 : 1, value);
            } else {
                missing << name;
            }
            break;
        case texts::What::Column3:
        case texts::What::Column4:
            missing << name; // the lists have two columns; only the exports have more
            break;
        case texts::What::Label:
            if (QLabel* label = boundLabel(control)) {
                label->setText(value);
            } else {
                missing << name;
            }
            break;
        }
    }
    return missing;
}

void followLanguageInQtTexts(std::string_view language) {
    QString file;
    if (language == "GER") {
        file = QStringLiteral("qtbase_de");
    } else if (language == "FRA") {
        file = QStringLiteral("qtbase_fr");
    }
    // The application owns the one translator, known by its name.
    auto* installed =
        qApp->findChild<QTranslator*>(QStringLiteral("QtTexts"), Qt::FindDirectChildrenOnly);
    // The translator keeps its file name in a property, so asking again for the same language
    // leaves it in place.
    if (installed != nullptr && installed->property("file").toString() == file) {
        return;
    }
    delete installed; // removes it from the application
    // Languages other than GER and FRA get no translator once the old one is gone.
    if (file.isEmpty()) {
        return;
    }
    auto* translator = new QTranslator(qApp);
    translator->setObjectName(QStringLiteral("QtTexts"));
    // When the file cannot be loaded from Qt's translations folder, the new translator is
    // discarded and no translator stays installed.
    if (!translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    translator->setProperty("file", file);
    QCoreApplication::installTranslator(translator);
}

} // namespace tallyvane::gui
