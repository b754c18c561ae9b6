// The current row of the models or textures list, as the previews and the information
// windows read it: the fields of the current row of the kind's query (all empty when the
// query is closed or has no rows).
#pragma once

#include <string>

namespace tallyvane::gui {

struct CurrentRow {
    std::string modelname;
    std::string path;
    std::string directory;
};

} // namespace tallyvane::gui
