// Row sources for the export tests.
#pragma once

#include "core/export/rowsource.h"

#include <string>
#include <vector>

namespace tallyvane::test {

// The four fields of the model and texture lists.
std::vector<std::string> modelFields();
// The three fields of the document, script and GBS lists.
std::vector<std::string> documentFields();

// A row source in memory that also records how the writers use it.
class RecordingRowSource : public MemoryRowSource {
public:
    using MemoryRowSource::MemoryRowSource;

    void moveTo(std::size_t row) override {
        MemoryRowSource::moveTo(row);
        ++moves;
    }
    void freezeViews() override { ++freezes; }
    void thawViews() override { ++thaws; }

    std::size_t moves = 0;
    int freezes = 0;
    int thaws = 0;
};

// n model rows with distinct values: Name<i>.3dm, Resourcen\Dir<i>, ...
std::vector<std::vector<std::string>> numberedModelRows(std::size_t n);

} // namespace tallyvane::test
