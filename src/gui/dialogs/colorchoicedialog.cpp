/*
 * Builds a modal colour chooser under a picker widget: checkable swatch buttons for the first
 * twenty named platform colours and for QColorDialog's custom colours, a list of the named colours
 * that count as system colours, a button that opens QColorDialog, and Cancel. A swatch click, a
 * list click and a colour accepted in QColorDialog all end in choose(), which stores chosen_ and
 * accepts. Cancel rejects and leaves chosen_ empty. current_ only marks the matching swatch and
 * list entry and seeds QColorDialog.
 */
#include "gui/dialogs/colorchoicedialog.h"

#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/system/windowplacement.h"
#include "gui/widgets/colorpicker.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"
#include <utility>

#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace tallyvane::gui {

namespace {

constexpr int kStandardCount = 16;
constexpr int kExtendedCount = 4;
constexpr int kSwatch = 22;
// kStep is the swatch pitch, a kSwatch-wide button plus a 4-pixel gap, so grid swatch i sits at
// kMargin + (i % 8) * kStep; for example, i = 9 gives x 36 in the second row.
constexpr int kStep = 26;
constexpr int kMargin = 10;

// A value counts as a system colour when every bit of its top byte is set; only these go into the
// list on the right.
bool isSystemColor(platform::ColorValue value) {
    return (value & 0xFF000000u) == 0xFF000000u;
}

QIcon swatchIcon(platform::ColorValue value) {
    QPixmap pixmap(16, 16);
    pixmap.fill(screenColor(value));
    return QIcon(pixmap);
}

} // namespace

ColorChoiceDialog::ColorChoiceDialog(QWidget* picker, platform::ColorValue current,
                                     std::string language)
    : QDialog(picker, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      current_(current), language_(std::move(language)) {
    setObjectName("TColorChoice");
    setWindowTitle(QStringLiteral("Select color"));
    setModal(true);
    const auto& named = platform::namedColors();

    // y runs down the left column: captions at 10, 86 and 136, swatch rows at 28 and 54, then 104,
    // then 154 and 180, and the define button from 210 to 234.
    int y = kMargin;
    standardCaption_ =
        makeLabel(this, "LStandard", QStringLiteral("Standard colors"), {kMargin, y}, 200);
    y += 18;
    for (int i = 0; i < kStandardCount; ++i) {
        const auto& c = named.at(static_cast<std::size_t>(i));
        swatch(qs(c.name), c.value, {kMargin + (i % 8) * kStep, y + (i / 8) * kStep});
    }
    y += 2 * kStep + 6;
    extendedCaption_ =
        makeLabel(this, "LExtended", QStringLiteral("Extended colors"), {kMargin, y}, 200);
    y += 18;
    for (int i = 0; i < kExtendedCount; ++i) {
        const auto& c = named.at(static_cast<std::size_t>(kStandardCount + i));
        swatch(qs(c.name), c.value, {kMargin + i * kStep, y});
    }
    y += kStep + 6;
    customCaption_ = makeLabel(this, "LCustom", QStringLiteral("Custom colors"), {kMargin, y}, 200);
    y += 18;
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        swatch(QStringLiteral("Custom%1").arg(i), programColor(QColorDialog::customColor(i)),
               {kMargin + (i % 8) * kStep, y + (i / 8) * kStep});
    }
    y += 2 * kStep + 4;
    defineButton_ = new QPushButton(QStringLiteral("Define custom color..."), this);
    defineButton_->setObjectName("BDefine");
    defineButton_->setGeometry(kMargin, y, 8 * kStep - 4, 24);
    connect(defineButton_, &QPushButton::clicked, this, &ColorChoiceDialog::onDefineClicked);

    const int right = kMargin + 8 * kStep + 10;
    systemCaption_ =
        makeLabel(this, "LSystem", QStringLiteral("System colors"), {right, kMargin}, 200);
    systemColorList_ = new QListWidget(this);
    systemColorList_->setObjectName("LBSystem");
    // The list's height runs to the bottom of the define button: with y = 210 it is 210 + 24 - 28
    // = 206, spanning 28 to 234 beside a right column starting at x 228.
    systemColorList_->setGeometry(right, kMargin + 18, 200, y + 24 - kMargin - 18);
    for (const auto& c : named) {
        if (!isSystemColor(c.value)) {
            continue;
        }
        auto* item = new QListWidgetItem(swatchIcon(c.value), qs(c.name), systemColorList_);
        item->setData(Qt::UserRole, static_cast<uint>(c.value));
        // setCurrentItem only highlights the entry and emits no itemClicked, so building the list
        // does not choose the current colour.
        if (c.value == current_) {
            systemColorList_->setCurrentItem(item);
        }
    }
    connect(systemColorList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        choose(static_cast<platform::ColorValue>(item->data(Qt::UserRole).toUInt()));
    });

    y += 24 + 8;
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName("BCancel");
    cancelButton_->setGeometry(right + 200 - 90, y, 90, 24);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(right + 200 + kMargin, y + 24 + kMargin);

    applyLanguage();
    // Below the picker where the screen has room, moved in (and scrolling) where not.
    makeScrollable(this, size());
    // below is the picker's bottom-left corner on screen; fitOnScreen receives the centre of a
    // rectangle of the dialog's framed size placed there.
    const QPoint below = picker->mapToGlobal(QPoint(0, picker->height()));
    fitOnScreen(this, QRect(below, size().grownBy(frameOf(this))).center(), picker->screen());
}

QPushButton* ColorChoiceDialog::swatch(const QString& name, platform::ColorValue value, QPoint at) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setGeometry(at.x(), at.y(), kSwatch, kSwatch);
    button->setIcon(swatchIcon(value));
    button->setIconSize(QSize(kSwatch - 6, kSwatch - 6));
    button->setToolTip(qs(platform::colorToText(value)));
    button->setCheckable(true);
    button->setChecked(value == current_);
    connect(button, &QPushButton::clicked, this, [this, value] { choose(value); });
    return button;
}

void ColorChoiceDialog::applyLanguage() {
    applyTexts(this, "TColorChoice", language_);
}

void ColorChoiceDialog::choose(platform::ColorValue value) {
    chosen_ = value;
    accept();
}

void ColorChoiceDialog::onDefineClicked() {
    guarded([&] {
        QColorDialog dialog(screenColor(current_), this);
        dialog.setObjectName("ColorDialog");
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        // A rejected QColorDialog returns without choosing and leaves this dialog open.
        if (showModal(&dialog) != QDialog::Accepted) {
            return;
        }
        const QColor mixed = dialog.currentColor();
        // The mixed colour joins the custom colours, in the first free (white) place or
        // else the first place, unless it is there already.
        int place = -1;
        bool known = false;
        for (int i = 0; i < QColorDialog::customCount(); ++i) {
            const QColor c = QColorDialog::customColor(i);
            // Colours are compared by rgb(), whose alpha Qt always reports as opaque. For example,
            // slots 0 to 2 non-white and slot 3 white give place 3; with no white slot, place
            // stays -1 and max turns it into slot 0.
            known = known || c.rgb() == mixed.rgb();
            if (place < 0 && c.rgb() == QColor(Qt::white).rgb()) {
                place = i;
            }
        }
        if (!known) {
            QColorDialog::setCustomColor(std::max(place, 0), mixed);
        }
        // The mixed colour is chosen even when it was already among the custom colours.
        choose(programColor(mixed));
    });
}

} // namespace tallyvane::gui
