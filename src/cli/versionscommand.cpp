// tallyvane-cli versions: one line per installed version ("KVZ <n>", a tab, the folder),
// then the catalogue's folder; folders quoted as scan quotes fields, so that a registry
// value holding a tab or a line feed cannot make a line of its own. With --format json,
// one object per installation: its number, its folder and where it was found.
#include "cli/commands.h"
#include "cli/listoutput.h"
#include "cli/options.h"
#include "cli/output.h"
#include "core/platform/files.h"
#include "core/platform/registry.h"
#include "core/platform/text.h"
#include "core/program/discovery.h"

#include <iostream>

namespace tallyvane::cli {

namespace {

using platform::RegistryLocation;

// Where a version's key was found, as the JSON objects and the messages name it.
std::string_view sourceName(const RegistryLocation& location) {
    // System breaks out of the switch and falls through to "registry", as does any kind value not
    // listed.
    switch (location.kind) {
    case RegistryLocation::Kind::File:
        return "registry file";
    case RegistryLocation::Kind::WinePrefix:
        return "Wine prefix";
    case RegistryLocation::Kind::System:
        break;
    }
    return "registry";
}

// The registry file or Wine prefix, or the version's key in the system's registry.
std::string locationOf(const RegistryLocation& location, int version) {
    // For the system registry the location is the simulator key of this version under
    // HKEY_LOCAL_MACHINE. For the other kinds it is the file or prefix path, the same for every
    // version.
    if (location.kind == RegistryLocation::Kind::System) {
        return "HKEY_LOCAL_MACHINE\\" + simulatorKeyPath(version);
    }
    return platform::pathToUtf8(location.path);
}

// One line on standard error: where nothing was found.
void sayNothingFound(const RegistryLocation& location) {
    // Builds a description of the place that was searched for the kind of location, then says it
    // in a single error line.
    std::string where;
    switch (location.kind) {
    case RegistryLocation::Kind::File:
        where = "the registry file " + shownName(platform::pathToUtf8(location.path));
        break;
    // An empty prefix path is reported as neither WINEPREFIX nor HOME being set.
    case RegistryLocation::Kind::WinePrefix:
        where = location.path.empty()
                    ? std::string("no Wine prefix (neither WINEPREFIX nor HOME is set)")
                    : "the Wine prefix " + shownName(platform::pathToUtf8(location.path));
        break;
    // The system registry is described as the range of keys, from the first simulator version's
    // key to the last version number.
    case RegistryLocation::Kind::System:
        where = "the registry (HKEY_LOCAL_MACHINE\\" + simulatorKeyPath(kFirstSimulatorVersion) +
                " to " + std::to_string(kLastSimulatorVersion) + ")";
        break;
    }
    sayError("no simulator version is installed; looked in " + where);
}

// One line per version: its label, a tab, and the folder quoted as scan quotes fields. A catalogue
// line follows when the catalogue is present.
std::string textLines(const Installation& found) {
    std::string out;
    for (const auto& version : found.versions) {
        out += versionLabel(version.number);
        out += '\t';
        appendQuoted(out, version.directory);
        out += '\n';
    }
    if (found.cataloguePresent) {
        out += "catalogue\t";
        appendQuoted(out, found.catalogueRoot);
        out += '\n';
    }
    return out;
}

// A string value with, when it is not valid UTF-8, its bytes beside it.
void appendJsonField(std::string& out, std::string_view key, std::string_view value) {
    appendJsonString(out, key);
    out += ':';
    appendJsonString(out, value);
    // A value that is not valid UTF-8 gets a second key with "_bytes" appended, holding its raw
    // bytes in base64. For example, the key folder adds folder_bytes, so the exact path survives
    // the JSON string.
    if (!platform::isValidUtf8(value)) {
        out += ',';
        appendJsonString(out, std::string(key) + "_bytes");
        out += ":\"";
        appendBase64(out, value);
        out += '"';
    }
}

// Each version becomes one object with the keys version, folder, source and location, on a line of
// its own. The source and location come from the one location shared by all versions.
std::string jsonLines(const Installation& found, const RegistryLocation& location) {
    std::string out;
    for (const auto& version : found.versions) {
        out += "{\"version\":" + std::to_string(version.number) + ',';
        appendJsonField(out, "folder", version.directory);
        out += ',';
        appendJsonField(out, "source", sourceName(location));
        out += ',';
        appendJsonField(out, "location", locationOf(location, version.number));
        out += "}\n";
    }
    if (found.cataloguePresent) {
        // The keys of a version, so that every object has them; version is null.
        out += "{\"catalogue\":true,\"version\":null,";
        appendJsonField(out, "folder", found.catalogueRoot);
        out += ',';
        appendJsonField(out, "source", sourceName(location));
        out += ',';
        // In the system case the catalogue's key is under HKEY_CURRENT_USER, not
        // HKEY_LOCAL_MACHINE. Otherwise it is the same file or prefix path as for the versions.
        appendJsonField(out, "location",
                        location.kind == RegistryLocation::Kind::System
                            ? "HKEY_CURRENT_USER\\" + catalogueKeyPath()
                            : platform::pathToUtf8(location.path));
        out += "}\n";
    }
    return out;
}

} // namespace

// The help text, printed for -h or --help and after a usage error.
const char* versionsUsage() {
    return "usage: tallyvane-cli versions [--format text|json]\n"
           "  --format text         \"KVZ N\", a tab and the installation folder, one line per\n"
           "                        version, then \"catalogue\", a tab and the catalogue's\n"
           "                        folder (default); fields quoted as scan quotes them\n"
           "  --format json         one object per installation: version (a number for\n"
           "                        --version), folder, source (registry, registry file or\n"
           "                        Wine prefix) and location (the key, file or prefix);\n"
           "                        then the catalogue's, with catalogue true and\n"
           "                        version null\n"
           "  -h, --help            this help\n"
           "With no version installed, one line on standard error says where the program\n"
           "looked; the exit code is still 0.\n"
           "Exit codes: 0 success, 1 usage error or a registry file named by\n"
           "TALLYVANE_REGISTRY that is missing, cannot be read or is no registry file,\n"
           "3 the output cannot be written.\n";
}

// versions takes no arguments other than --format. Any other word, before or after --, is a usage
// error.
int runVersions(const std::vector<std::string>& args) {
    return runReporting("versions", versionsUsage(), [&] {
        // Help is looked for among all the arguments first. So -h is honoured even when it sits
        // next to an argument that would otherwise be refused.
        if (mentionsHelp(args)) {
            throw HelpRequested{};
        }
        bool json = false;
        bool optionsEnded = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (!optionsEnded && arg == "--") {
                optionsEnded = true;
            } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
                throw HelpRequested{};
            } else if (!optionsEnded && (arg == "--format" || arg.starts_with("--format="))) {
                std::string value;
                if (arg != "--format") {
                    // 9 is the length of "--format=", so "--format=json" gives "json".
                    value = arg.substr(9);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    throw UsageError("--format needs a value");
                }
                if (value != "text" && value != "json") {
                    throw UsageError("--format is text or json here, not " + quotedWord(value));
                }
                json = value == "json";
            } else if (!optionsEnded && arg.starts_with("-") && arg != "-") {
                throw UsageError("unknown option " + quotedWord(arg));
            } else {
                throw UsageError("unexpected argument " + quotedWord(arg));
            }
        }
        InstallationLookup lookup;
        const RegistryLocation location =
            platform::systemRegistryLocation(platform::executableDirectory());
        // found is a reference into lookup, which stays alive until the end of this body.
        const Installation& found = lookup.installation();
        // The lines are written before the nothing-found message. An empty installation still
        // exits with 0, as the help text says.
        standardOutput().write(json ? jsonLines(found, location) : textLines(found));
        if (found.versions.empty()) {
            sayNothingFound(location);
        }
        return kExitOk;
    });
}

} // namespace tallyvane::cli
