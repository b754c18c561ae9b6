// A spreadsheet application that writes down every automation call it receives and
// passes it on to the built-in engine, so tests can check what was asked and in which
// order, and still read the workbook that came of it.
#pragma once

#include "core/export/formatted/automation.h"
#include "core/export/formatted/builtinspreadsheet.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tallyvane::test {

using Log = std::vector<std::string>;

class RecordingRange;

// Logs each setting as the range's name, .Font., the property and value, then forwards it.
// Booleans print through std::to_string as 1 or 0; the size goes through a stream, so 10.5 prints
// as 10.5, not 10.500000.
class RecordingFont final : public automation::Font {
public:
    // inner and log are held by reference and must outlive the wrapper; name is the owning range's
    // name, e.g. Range(A1,B1).
    RecordingFont(automation::Font& inner, Log& log, std::string name)
        : inner_(inner), log_(log), name_(std::move(name)) {}
    void setName(std::string_view v) override {
        log_.push_back(name_ + ".Font.Name=" + std::string(v));
        inner_.setName(v);
    }
    void setSize(double v) override {
        std::ostringstream s;
        s << v;
        log_.push_back(name_ + ".Font.Size=" + s.str());
        inner_.setSize(v);
    }
    void setColor(automation::ColorNumber v) override {
        log_.push_back(name_ + ".Font.Color=" + std::to_string(v));
        inner_.setColor(v);
    }
    void setBold(bool v) override {
        log_.push_back(name_ + ".Font.Bold=" + std::to_string(v));
        inner_.setBold(v);
    }
    void setItalic(bool v) override {
        log_.push_back(name_ + ".Font.Italic=" + std::to_string(v));
        inner_.setItalic(v);
    }
    void setUnderline(bool v) override {
        log_.push_back(name_ + ".Font.Underline=" + std::to_string(v));
        inner_.setUnderline(v);
    }

private:
    automation::Font& inner_;
    Log& log_;
    std::string name_;
};

class RecordingInterior final : public automation::Interior {
public:
    RecordingInterior(automation::Interior& inner, Log& log, std::string name)
        : inner_(inner), log_(log), name_(std::move(name)) {}
    void setColor(automation::ColorNumber v) override {
        log_.push_back(name_ + ".Interior.Color=" + std::to_string(v));
        inner_.setColor(v);
    }

private:
    automation::Interior& inner_;
    Log& log_;
    std::string name_;
};

// Its entries read like Range(A1,B1).Borders(4).Weight=2, since the name it is given already ends
// in the Borders(index) part.
class RecordingBorder final : public automation::Border {
public:
    RecordingBorder(automation::Border& inner, Log& log, std::string name)
        : inner_(inner), log_(log), name_(std::move(name)) {}
    void setLineStyle(int v) override {
        log_.push_back(name_ + ".LineStyle=" + std::to_string(v));
        inner_.setLineStyle(v);
    }
    void setWeight(int v) override {
        log_.push_back(name_ + ".Weight=" + std::to_string(v));
        inner_.setWeight(v);
    }
    void setColor(automation::ColorNumber v) override {
        log_.push_back(name_ + ".Color=" + std::to_string(v));
        inner_.setColor(v);
    }

private:
    automation::Border& inner_;
    Log& log_;
    std::string name_;
};

class RecordingBorders final : public automation::Borders {
public:
    RecordingBorders(automation::Borders& inner, Log& log, std::string name)
        : inner_(inner), log_(log), name_(std::move(name)) {}
    // Getting an edge logs nothing; each call makes a new wrapper kept in items_, so every
    // returned reference lives as long as this object and items_ grows on each call, even for the
    // same index.
    automation::Border& item(int index) override {
        const std::string name = name_ + ".Borders(" + std::to_string(index) + ")";
        items_.push_back(std::make_unique<RecordingBorder>(inner_.item(index), log_, name));
        return *items_.back();
    }
    // The all-edges style logs as .Borders.LineStyle, apart from per-edge entries that log
    // .LineStyle after Borders(index).
    void setLineStyle(int v) override {
        log_.push_back(name_ + ".Borders.LineStyle=" + std::to_string(v));
        inner_.setLineStyle(v);
    }

private:
    automation::Borders& inner_;
    Log& log_;
    std::string name_;
    std::vector<std::unique_ptr<RecordingBorder>> items_;
};

// Owns its inner range, since the interface hands ranges out as unique_ptr. The font, interior and
// borders wrappers are built once, so repeated font() calls return the same wrapper and log
// nothing.
class RecordingRange final : public automation::Range {
public:
    // Fields initialise in declaration order, so inner_ and name_ are set before font_, interior_
    // and borders_ read them; the name parameter is moved from, so the wrappers take name_.
    RecordingRange(std::unique_ptr<automation::Range> inner, Log& log, std::string name)
        : inner_(std::move(inner)), log_(log), name_(std::move(name)),
          font_(inner_->font(), log, name_), interior_(inner_->interior(), log, name_),
          borders_(inner_->borders(), log, name_) {}

    void setValue(std::string_view v) override {
        log_.push_back(name_ + ".Value=" + std::string(v));
        inner_->setValue(v);
    }
    // Only the size reaches the log, e.g. [3x4]; tests read the values from the workbook itself.
    void setValue(const automation::ValueArray& v) override {
        log_.push_back(name_ + ".Value=[" + std::to_string(v.rows()) + "x" +
                       std::to_string(v.columns()) + "]");
        inner_->setValue(v);
    }
    void setNumberFormat(std::string_view v) override {
        log_.push_back(name_ + ".NumberFormat=" + std::string(v));
        inner_->setNumberFormat(v);
    }
    automation::Font& font() override { return font_; }
    automation::Interior& interior() override { return interior_; }
    automation::Borders& borders() override { return borders_; }
    void setOrientation(int v) override {
        log_.push_back(name_ + ".Orientation=" + std::to_string(v));
        inner_->setOrientation(v);
    }
    void setWrapText(bool v) override {
        log_.push_back(name_ + ".WrapText=" + std::to_string(v));
        inner_->setWrapText(v);
    }
    void setHorizontalAlignment(int v) override {
        log_.push_back(name_ + ".HorizontalAlignment=" + std::to_string(v));
        inner_->setHorizontalAlignment(v);
    }
    void setVerticalAlignment(int v) override {
        log_.push_back(name_ + ".VerticalAlignment=" + std::to_string(v));
        inner_->setVerticalAlignment(v);
    }
    // Derived ranges log nothing themselves; their names extend this one, so later calls read like
    // Range(A1,B1).EntireColumn.AutoFit.
    std::unique_ptr<automation::Range> entireColumn() override {
        return std::make_unique<RecordingRange>(inner_->entireColumn(), log_,
                                                name_ + ".EntireColumn");
    }
    void autoFit() override {
        log_.push_back(name_ + ".AutoFit");
        inner_->autoFit();
    }
    // Reads log too, marked with a trailing ?, so they show in order among writes; log_ is a
    // reference, which lets a const method append.
    std::optional<double> columnWidth() const override {
        log_.push_back(name_ + ".ColumnWidth?");
        return inner_->columnWidth();
    }
    void setColumnWidth(double v) override {
        std::ostringstream s;
        s << v;
        log_.push_back(name_ + ".ColumnWidth=" + s.str());
        inner_->setColumnWidth(v);
    }
    void setHidden(bool v) override {
        log_.push_back(name_ + ".Hidden=" + std::to_string(v));
        inner_->setHidden(v);
    }
    int row() const override {
        log_.push_back(name_ + ".Row?");
        return inner_->row();
    }
    std::unique_ptr<automation::Range> offset(int rows, int columns) override {
        return std::make_unique<RecordingRange>(inner_->offset(rows, columns), log_,
                                                name_ + ".Offset(" + std::to_string(rows) + "," +
                                                    std::to_string(columns) + ")");
    }
    // Missing criteria log as empty text, so an absent criterion and an empty one look alike.
    void autoFilter(int field, const std::optional<std::string>& c1, int op,
                    const std::optional<std::string>& c2, bool dropDown) override {
        log_.push_back(name_ + ".AutoFilter(" + std::to_string(field) + "," + c1.value_or("") +
                       "," + std::to_string(op) + "," + c2.value_or("") + "," +
                       std::to_string(dropDown) + ")");
        inner_->autoFilter(field, c1, op, c2, dropDown);
    }
    void select() override {
        log_.push_back(name_ + ".Select");
        inner_->select();
    }

private:
    // Declared before the three wrappers below, which the constructor builds from it.
    std::unique_ptr<automation::Range> inner_;
    Log& log_;
    std::string name_;
    RecordingFont font_;
    RecordingInterior interior_;
    RecordingBorders borders_;
};

class RecordingWorksheet final : public automation::Worksheet {
public:
    RecordingWorksheet(automation::Worksheet& inner, Log& log) : inner_(inner), log_(log) {}
    void setName(std::string_view v) override {
        log_.push_back("Worksheet.Name=" + std::string(v));
        inner_.setName(v);
    }
    std::string name() const override { return inner_.name(); }
    std::unique_ptr<automation::Range> range(std::string_view a, std::string_view b) override {
        return std::make_unique<RecordingRange>(
            inner_.range(a, b), log_, "Range(" + std::string(a) + "," + std::string(b) + ")");
    }
    std::unique_ptr<automation::Range> usedRange() override {
        return std::make_unique<RecordingRange>(inner_.usedRange(), log_, "UsedRange");
    }
    // Only the format is logged, not the file name.
    void saveAs(const std::string& file, int format) override {
        log_.push_back("SaveAs(" + std::to_string(format) + ")");
        inner_.saveAs(file, format);
    }
    // The unwrapped sheet, for reading what was written without adding log entries.
    automation::Worksheet& inner() { return inner_; }

private:
    automation::Worksheet& inner_;
    Log& log_;
};

class RecordingWorkbook final : public automation::Workbook {
public:
    RecordingWorkbook(automation::Workbook& inner, Log& log) : inner_(inner), log_(log) {}
    // Wraps each call's sheet anew and keeps every wrapper, so earlier references stay valid.
    automation::Worksheet& worksheet(int index) override {
        log_.push_back("Worksheets.Item(" + std::to_string(index) + ")");
        sheets_.push_back(std::make_unique<RecordingWorksheet>(inner_.worksheet(index), log_));
        return *sheets_.back();
    }
    // The wrapper from the latest worksheet() call; at least one call must come first, as back()
    // on an empty vector is undefined.
    RecordingWorksheet& lastSheet() { return *sheets_.back(); }

private:
    automation::Workbook& inner_;
    Log& log_;
    std::vector<std::unique_ptr<RecordingWorksheet>> sheets_;
};

class RecordingWindow final : public automation::Window {
public:
    RecordingWindow(automation::Window& inner, Log& log) : inner_(inner), log_(log) {}
    void setFreezePanes(bool v) override {
        log_.push_back("ActiveWindow.FreezePanes=" + std::to_string(v));
        inner_.setFreezePanes(v);
    }

private:
    automation::Window& inner_;
    Log& log_;
};

// Starts the built-in spreadsheet; every object reached from it is wrapped, so all calls land in
// one log in the order made.
class RecordingApplication final : public automation::Application {
public:
    // The log opens with connect and closes with release when the application is destroyed.
    explicit RecordingApplication(Log& log)
        : inner_(automation::startBuiltInSpreadsheet()), log_(log) {
        log_.push_back("connect");
    }
    ~RecordingApplication() override { log_.push_back("release"); }

    automation::Workbook& addWorkbook(int kind) override {
        log_.push_back("Workbooks.Add(" + std::to_string(kind) + ")");
        books_.push_back(std::make_unique<RecordingWorkbook>(inner_->addWorkbook(kind), log_));
        return *books_.back();
    }
    int workbookCount() const override {
        log_.push_back("Workbooks.Count?");
        return inner_->workbookCount();
    }
    void setScreenUpdating(bool v) override {
        log_.push_back("ScreenUpdating=" + std::to_string(v));
        inner_->setScreenUpdating(v);
    }
    void setDisplayAlerts(bool v) override {
        log_.push_back("DisplayAlerts=" + std::to_string(v));
        inner_->setDisplayAlerts(v);
    }
    // Each call replaces window_, so a reference from an earlier call is valid only until the
    // next; getting the window is not logged.
    automation::Window& activeWindow() override {
        window_ = std::make_unique<RecordingWindow>(inner_->activeWindow(), log_);
        return *window_;
    }
    void quit() override {
        log_.push_back("Quit");
        inner_->quit();
    }

private:
    // Declared before the wrappers so it is destroyed after them; they hold references to objects
    // obtained from it.
    std::unique_ptr<automation::Application> inner_;
    Log& log_;
    std::vector<std::unique_ptr<RecordingWorkbook>> books_;
    std::unique_ptr<RecordingWindow> window_;
};

// A connector that starts recording applications writing into log.
inline automation::Connector recordingConnector(Log& log) {
    // Captures log by reference, so the log must outlive the connector and each application it
    // starts; every call adds a new connect entry.
    return [&log]() -> std::unique_ptr<automation::Application> {
        return std::make_unique<RecordingApplication>(log);
    };
}

} // namespace tallyvane::test
