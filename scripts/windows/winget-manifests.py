#!/usr/bin/env python3
"""The winget manifests of the Windows setup program (manifest schema 1.6.0):

  Tallyvane.Tallyvane.yaml                 version
  Tallyvane.Tallyvane.installer.yaml       the setup program, its SHA-256 and switches
  Tallyvane.Tallyvane.locale.en-US.yaml    the default locale

  winget-manifests.py --version V --installer SETUP.exe --output DIR   writes and checks
  winget-manifests.py --check DIR [--installer SETUP.exe]              only checks

The check holds the files to the schema's required fields and their forms (and, given
the setup program, its SHA-256). Nothing is submitted anywhere.
"""
import argparse
import hashlib
import os
import re
import sys
import tempfile

import yaml

IDENTIFIER = "Tallyvane.Tallyvane"
MANIFEST_VERSION = "1.6.0"
LOCALE = "en-US"
# Where releases would be published; the setup program's file name is appended.
RELEASES = "https://tallyvane.example/releases/"

# Schema 1.6.0: the required fields of each manifest type, and of each installer.
REQUIRED = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                "ManifestVersion"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                      "PackageName", "License", "ShortDescription", "ManifestType",
                      "ManifestVersion"],
    "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                  "ManifestVersion"],
}
INSTALLER_REQUIRED = ["Architecture", "InstallerUrl", "InstallerSha256"]
NAME_PART = r'[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}'
FORMS = {
    "PackageIdentifier": (re.compile(r"^%s(\.%s){1,7}$" % (NAME_PART, NAME_PART)), 128),
    "PackageVersion": (re.compile(r'^[^\\/:\*\?"<>\|\x01-\x1f]+$'), 128),
    "DefaultLocale": (re.compile(r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"), 20),
    "PackageLocale": (re.compile(r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"), 20),
    "ManifestVersion": (re.compile(r"^(0|[1-9][0-9]{0,4})(\.(0|[1-9][0-9]{0,4})){2}$"), 20),
    "InstallerSha256": (re.compile(r"^[A-Fa-f0-9]{64}$"), 64),
    "InstallerUrl": (re.compile(r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$"), 2048),
}
LENGTHS = {"Publisher": (2, 256), "PackageName": (2, 256), "License": (3, 512),
           "ShortDescription": (3, 256)}
ARCHITECTURES = {"x86", "x64", "arm", "arm64", "neutral"}
INSTALLER_TYPES = {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn",
                   "pwa", "portable"}
SCOPES = {"user", "machine"}
ELEVATIONS = {"elevationRequired", "elevationProhibited", "elevatesSelf"}


def file_names(output):
    return {
        "version": os.path.join(output, IDENTIFIER + ".yaml"),
        "installer": os.path.join(output, IDENTIFIER + ".installer.yaml"),
        "defaultLocale": os.path.join(output, "%s.locale.%s.yaml" % (IDENTIFIER, LOCALE)),
    }


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest().upper()


def manifests(version, installer):
    name = os.path.basename(installer)
    digest = sha256(installer)
    common = {"PackageIdentifier": IDENTIFIER, "PackageVersion": version}

    def one(scope, switch):
        return {"Architecture": "x64", "Scope": scope, "InstallerUrl": RELEASES + name,
                "InstallerSha256": digest, "InstallerSwitches": {"Custom": switch}}

    # For everyone the silent setup needs administrator rights (it cannot ask for them).
    machine = dict(one("machine", "/ALLUSERS"), ElevationRequirement="elevationRequired")

    return {
        "version": dict(common, DefaultLocale=LOCALE, ManifestType="version",
                        ManifestVersion=MANIFEST_VERSION),
        "installer": dict(
            common,
            InstallerType="nullsoft",
            InstallModes=["interactive", "silent", "silentWithProgress"],
            InstallerSwitches={"Silent": "/S", "SilentWithProgress": "/S",
                               "InstallLocation": "/D=<INSTALLPATH>"},
            UpgradeBehavior="install",
            Commands=["tallyvane-cli"],
            Installers=[one("user", "/CURRENTUSER"), machine],
            ManifestType="installer", ManifestVersion=MANIFEST_VERSION),
        "defaultLocale": dict(
            common, PackageLocale=LOCALE, Publisher="The Tallyvane authors",
            PackageName="Tallyvane", License="GPL-3.0-or-later",
            ShortDescription="Inventory tool for the KVZ railway simulator",
            Description=("Tallyvane finds the installed versions of the KVZ railway simulator, "
                         "scans their folders into five inventories (3D models, textures, PDF "
                         "documents, Lua scripts and GBS track-panel files) and exports them "
                         "as CSV files or .xlsx workbooks."),
            Tags=["kvz", "railway", "simulator", "inventory"],
            ManifestType="defaultLocale", ManifestVersion=MANIFEST_VERSION),
    }


def write(path, document):
    text = ("# yaml-language-server: $schema=https://aka.ms/winget-manifest.%s.%s.schema.json\n"
            % (document["ManifestType"], MANIFEST_VERSION))
    text += yaml.safe_dump(document, sort_keys=False, allow_unicode=True)
    folder = os.path.dirname(path)
    fd, temp = tempfile.mkstemp(dir=folder, prefix=".manifest-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as out:
            out.write(text)
        os.replace(temp, path)
    except BaseException:
        os.unlink(temp)
        raise


def problems_of(kind, document):
    found = []
    if not isinstance(document, dict):
        return ["not a mapping"]
    for field in REQUIRED[kind]:
        if document.get(field) in (None, "", []):
            found.append("%s is missing" % field)
    if document.get("ManifestType") != kind:
        found.append("ManifestType is not %s" % kind)
    for field, value in document.items():
        if field in FORMS and value is not None:
            pattern, longest = FORMS[field]
            if not isinstance(value, str) or not pattern.match(value) or len(value) > longest:
                found.append("%s has the wrong form: %r" % (field, value))
        if field in LENGTHS:
            low, high = LENGTHS[field]
            if not isinstance(value, str) or not low <= len(value) <= high:
                found.append("%s must have %d to %d characters" % (field, low, high))
    if kind == "installer":
        installers = document.get("Installers")
        if not isinstance(installers, list):
            installers = []
        root_type = document.get("InstallerType")
        for i, installer in enumerate(installers):
            if not isinstance(installer, dict):
                found.append("installer %d is not a mapping" % i)
                continue
            for field in INSTALLER_REQUIRED:
                if installer.get(field) in (None, ""):
                    found.append("installer %d: %s is missing" % (i, field))
            for field in ("InstallerSha256", "InstallerUrl"):
                value = installer.get(field)
                if value is not None:
                    pattern, longest = FORMS[field]
                    if not isinstance(value, str) or not pattern.match(value) or len(value) > longest:
                        found.append("installer %d: %s has the wrong form" % (i, field))
            if installer.get("Architecture") not in ARCHITECTURES:
                found.append("installer %d: Architecture is not one of the schema's" % i)
            if installer.get("InstallerType", root_type) not in INSTALLER_TYPES:
                found.append("installer %d: no InstallerType of the schema's" % i)
            if installer.get("Scope", document.get("Scope", "user")) not in SCOPES:
                found.append("installer %d: Scope is not user or machine" % i)
            if installer.get("ElevationRequirement", "elevationRequired") not in ELEVATIONS:
                found.append("installer %d: ElevationRequirement is not one of the schema's" % i)
    return found


def check(output, installer=None):
    documents, found = {}, []
    for kind, path in file_names(output).items():
        try:
            with open(path, encoding="utf-8") as f:
                documents[kind] = yaml.safe_load(f)
        except (OSError, yaml.YAMLError) as error:
            found.append("%s: %s" % (os.path.basename(path), error))
            continue
        found += ["%s: %s" % (os.path.basename(path), p) for p in problems_of(kind, documents[kind])]
    if len(documents) == 3 and not found:
        for kind in ("installer", "defaultLocale"):
            for field in ("PackageIdentifier", "PackageVersion"):
                if documents[kind][field] != documents["version"][field]:
                    found.append("%s differs between the manifests" % field)
        if documents["defaultLocale"]["PackageLocale"] != documents["version"]["DefaultLocale"]:
            found.append("the default locale's manifest is not for DefaultLocale")
        if installer:
            digest = sha256(installer)
            for entry in documents["installer"]["Installers"]:
                if entry["InstallerSha256"].upper() != digest:
                    found.append("InstallerSha256 is not that of %s" % installer)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version")
    parser.add_argument("--installer")
    parser.add_argument("--output")
    parser.add_argument("--check")
    args = parser.parse_args()
    if args.check:
        folder = args.check
    elif args.version and args.installer and args.output:
        os.makedirs(args.output, exist_ok=True)
        for kind, document in manifests(args.version, args.installer).items():
            write(file_names(args.output)[kind], document)
        folder = args.output
    else:
        parser.error("give --version, --installer and --output, or --check")
    found = check(folder, args.installer)
    for problem in found:
        print("winget-manifests: %s" % problem, file=sys.stderr)
    if found:
        return 1
    print("winget-manifests: %s: three manifests, schema %s" % (folder, MANIFEST_VERSION))
    return 0


if __name__ == "__main__":
    sys.exit(main())
