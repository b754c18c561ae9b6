#include "cli/commands.h"
#include "cli/formattedoutput.h"
#include "cli/options.h"
#include "cli/output.h"
#include "core/export/exportwriter.h"
#include "core/export/formatted/formattedexport.h"
#include "core/query/sql.h"

#include <iostream>

namespace tallyvane::cli {

namespace {

// The query's messages begin with a blank; the command line's own do not.
std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return std::string(text);
}

// A filter text that makes the built statement one the query cannot run.
class FilterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

void checkStatement(const std::string& statement, const std::optional<std::string>& filter,
                    const std::optional<std::string>& pathFilter, bool built) {
    try {
        parseStatement(statement);
    } catch (const QueryError& e) {
        if (!built) {
            throw;
        }
        // The filters go into LIKE literals between double quotes; a text that breaks
        // out of them is the one to name.
        const bool pathToBlame = pathFilter && (!filter || filter->find('"') == std::string::npos);
        const std::string what = pathToBlame ? "path filter" : "filter";
        const std::string& text = pathToBlame ? *pathFilter : filter.value_or("");
        // Between double quotes as typed; escaped when it would break the line.
        const std::string shown = shownName(text) == text ? "\"" + text + "\"" : shownName(text);
        throw FilterError(what + " " + shown + " cannot be used: " + trimmed(e.what()));
    }
}

int runReporting(std::string_view command, const char* usage, const std::function<int()>& body) {
    try {
        return body();
    } catch (const HelpRequested&) {
        try {
            standardOutput().write(usage);
        } catch (const OutputError& e) {
            sayError(e.what());
            return kExitExport;
        }
        return kExitOk;
    } catch (const UsageError& e) {
        return reportUsageError(command, e.what());
    } catch (const InputError& e) {
        sayError(e.what());
        return kExitUsage;
    } catch (const MissingSettingsFile& e) {
        sayError(e.what());
        return kExitUsage;
    } catch (const FilterError& e) {
        sayError(e.what());
        return kExitQuery;
    } catch (const QueryError& e) {
        sayError(trimmed(e.what()));
        return kExitQuery;
    } catch (const ExportError& e) {
        // Said as every other failed write is said.
        sayError(e.reason().empty() ? std::string(e.what())
                                    : "cannot write " + quotedWord(e.file()) + ": " + e.reason());
        return kExitExport;
    } catch (const OutputError& e) {
        sayError(e.what());
        return kExitExport;
    } catch (const FormattedExportError& e) {
        sayError(std::string("the formatted workbook failed: ") + e.what());
        return kExitExport;
    }
}

} // namespace tallyvane::cli
