// Feeds arbitrary bytes to the SQL lexer and parser and evaluates what they accept over
// a small table. Anything but a query error is a finding.
#include "core/inventory/table.h"
#include "core/query/like.h"
#include "core/query/query.h"
#include "core/query/sql.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::shared_ptr<const tallyvane::InventoryTable> smallTable() {
    tallyvane::InventoryTableBuilder builder(tallyvane::RecordLayout::Model);
    builder.appendRow({"Haus_01.3dm", "Resourcen/Immobilien", "/sim/Resourcen/Immobilien/", ""});
    builder.appendRow({"äpfel.3dm", "Resourcen", "/sim/Resourcen/", "/kat/ImgGross/äpfel.jpg"});
    builder.appendRow({"Zug.3dm", "Resourcen.unp/Rollmaterial", "/sim/Resourcen.unp/x/", ""});
    builder.appendRow({"", "", "", ""});
    builder.appendRow({"Zug.3dm", "Resourcen", "/sim/Resourcen/", ""});
    return builder.build();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto table = smallTable();
    const std::string_view statement(reinterpret_cast<const char*>(data), size);
    try {
        const tallyvane::Snapshot snapshot = tallyvane::evaluateStatement(statement, table);
        if (snapshot.size() > table->rowCount()) {
            __builtin_trap();
        }
    } catch (const tallyvane::QueryError&) {
        // the expected answer to a bad statement
    }
    // The bytes as the text a filter looks for: the rows kept are those whose upper-cased
    // name holds it, in table order.
    if (!statement.empty() && statement.find_first_of("\"%_") == std::string_view::npos) {
        try {
            const tallyvane::Snapshot kept = tallyvane::evaluateStatement(
                "SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%" + std::string(statement) +
                    "%\"",
                table);
            std::size_t next = 0;
            for (std::size_t row = 0; row < table->rowCount(); ++row) {
                if (table->upperValue(row, 0).find(statement) != std::string_view::npos) {
                    if (next >= kept.size() || kept.tableRow(next) != row) {
                        __builtin_trap();
                    }
                    ++next;
                }
            }
            if (next != kept.size()) {
                __builtin_trap();
            }
        } catch (const tallyvane::QueryError&) {
            // a statement the text breaks (a line break, for one)
        }
    }
    // The bytes as a LIKE pattern: never more than the value allows to look at.
    const tallyvane::LikePattern pattern(statement);
    for (std::size_t row = 0; row < table->rowCount(); ++row) {
        (void)pattern.matches(table->upperValue(row, 0));
    }
    return 0;
}
