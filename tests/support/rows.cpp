/*
 * Supplies the field names of the two list layouts and numbered model rows for the export tests.
 */
#include "support/rows.h"

namespace tallyvane::test {

std::vector<std::string> modelFields() {
    return {"Modelname", "Path", "Directory", "Link"};
}

std::vector<std::string> documentFields() {
    return {"Docname", "Directory", "Link"};
}

std::vector<std::vector<std::string>> numberedModelRows(std::size_t n) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        rows.push_back({"Name" + k + ".3dm", "Resourcen\\Dir" + k,
                        "C:\\KVZ\\Resourcen\\Dir" + k + "\\", i % 2 == 0 ? "" : "L" + k});
    }
    return rows;
}

} // namespace tallyvane::test
