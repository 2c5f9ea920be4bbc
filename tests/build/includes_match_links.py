#!/usr/bin/env python3
"""The build says what the includes say, and ARCHITECTURE.md says what the build links.

Usage: includes_match_links.py TARGETS_JSON SOURCE_DIR

Reads the targets that CMake wrote (cmake/TargetMap.cmake) and, for every file that a target lists,
every project header it includes ("controls/TextBox.h" from src/, "support/ModalScript.h" from
tests/). Fails when a header is listed by no target, or when a file includes a header of a target
that its own target does not link, directly or through the targets it links. Fails too when a unit
test (a target named unit_*) links Qt Widgets, directly or through the targets it links: a test
that needs widgets is a ui test.

Fails too when the "links" column of ARCHITECTURE.md's folder table differs from the build. A row's
folders are the names in backquotes in its first cell; what it must list is every direct link
(LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES, whatever their scope) of the targets defined in those
folders. Project libraries and packages are both checked: a project target is named without its
"velnora_" and with spaces for underscores ("velnora_filter_rules" is "filter rules"), a package by
its name in PACKAGES below; a link that is neither fails with its CMake name, for PACKAGES to get a
name. Every folder under src/ or resources/ that defines a target needs a row.
"""

import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.*)>$")
WIDGETS = "Qt6::Widgets"
MAP = "ARCHITECTURE.md"
# The table's names for the packages the project's libraries link.
PACKAGES = {
    "Qt6::Core": "Qt Core",
    "Qt6::Gui": "Qt Gui",
    "Qt6::Widgets": "Qt Widgets",
    "PkgConfig::XCB": "xcb",
    "PkgConfig::XMP": "libxmp",
    "SDL2::SDL2": "SDL2",
    "ALSA::ALSA": "ALSA",
    "Threads::Threads": "pthreads",
}
MAPPED_ROOTS = ("src", "resources")


def table_name(link, targets):
    """The folder table's name for a link, or None when it has none."""
    if link in targets:
        return link.removeprefix("velnora_").replace("_", " ")
    return PACKAGES.get(link)


def folder_rows(map_path):
    """The folder table's rows: (first cell, folders, listed links), from the table under "## Folders"."""
    with open(map_path, encoding="utf-8") as file:
        lines = file.read().split("\n")
    if "## Folders" not in lines:
        sys.exit("%s has no \"## Folders\" section with the folder table" % map_path)
    start = lines.index("## Folders")
    rows, header = [], None
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if not line.startswith("|"):
            if header:
                break  # the table has ended
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if header is None:
            header = [cell.lower() for cell in cells]
            continue
        if set(line) <= set("|- "):
            continue
        listed = cells[header.index("links")]
        names = {name.strip() for name in listed.split(",") if name.strip()}
        rows.append((cells[0], [folder.rstrip("/") for folder in re.findall(r"`([^`]+)`", cells[0])], names))
    return rows


def map_faults(targets, named_links, source_dir):
    """Where the folder table's links column and the build differ."""
    defined = {}
    for name, target in targets.items():
        folder = os.path.relpath(target["folder"], source_dir)
        defined.setdefault(folder, []).append(name)
    faults, mapped = [], set()
    for cell, folders, listed in folder_rows(os.path.join(source_dir, MAP)):
        mapped.update(folders)
        for folder in folders:
            if not os.path.isdir(os.path.join(source_dir, folder)):
                faults.append("%s row %s names %s/, which is no folder" % (MAP, cell, folder))
        linked, unnamed = set(), set()
        for folder in folders:
            for name in defined.get(folder, []):
                for link in named_links(name):
                    named = table_name(link, targets)
                    if named:
                        linked.add(named)
                    else:
                        unnamed.add(link)
        for link in sorted(unnamed):
            faults.append("%s row %s: %s is linked but has no name for the table (PACKAGES in %s)"
                          % (MAP, cell, link, os.path.basename(__file__)))
        if listed - linked:
            faults.append("%s row %s lists %s, which its targets do not link"
                          % (MAP, cell, ", ".join(sorted(listed - linked))))
        if linked - listed:
            faults.append("%s row %s does not list %s, which its targets link"
                          % (MAP, cell, ", ".join(sorted(linked - listed))))
    for folder in sorted(defined):
        if folder.split(os.sep)[0] in MAPPED_ROOTS and folder not in mapped:
            faults.append("%s has no row for %s/, which defines %s" % (MAP, folder, ", ".join(sorted(defined[folder]))))
    return faults


def main():
    targets_path, source_dir = sys.argv[1], sys.argv[2]
    with open(targets_path, encoding="utf-8") as file:
        targets = json.load(file)
    roots = [os.path.join(source_dir, "src"), os.path.join(source_dir, "tests")]
    generated = {"version/Version.h": "velnora_version"}

    owner = {}
    files = {}
    for name, target in targets.items():
        listed = []
        for path in target["files"]:
            path = os.path.normpath(path if os.path.isabs(path) else os.path.join(target["folder"], path))
            if path.startswith(source_dir + os.sep) and os.path.isfile(path):
                listed.append(path)
                owner[path] = name
        files[name] = listed

    def named_links(name):
        for link in targets[name]["links"]:
            match = LINK_ONLY.match(link)
            yield match.group(1) if match else link

    def links_of(name):
        return {link for link in named_links(name) if link in targets}

    closure = {}
    for name in targets:
        seen, todo = set(), [name]
        while todo:
            for link in links_of(todo.pop()):
                if link not in seen:
                    seen.add(link)
                    todo.append(link)
        closure[name] = seen

    faults = []
    for name, listed in files.items():
        for path in listed:
            if not path.endswith((".h", ".cpp")):
                continue
            with open(path, encoding="utf-8") as file:
                included = INCLUDE.findall(file.read())
            for header in included:
                if header in generated:
                    used = generated[header]
                else:
                    resolved = [os.path.join(root, header) for root in roots if os.path.isfile(os.path.join(root, header))]
                    if not resolved:
                        continue  # a header beside the file or of a library outside the project
                    used = owner.get(resolved[0])
                    if used is None:
                        faults.append("%s: %s is listed by no target" % (os.path.relpath(path, source_dir), header))
                        continue
                if used != name and used not in closure[name]:
                    faults.append("%s (%s) includes %s of %s, which %s does not link"
                                  % (os.path.relpath(path, source_dir), name, header, used, name))
    for name in targets:
        if not name.startswith("unit_"):
            continue
        through = sorted(link for link in closure[name] | {name} if WIDGETS in named_links(link))
        if through:
            faults.append("%s is a unit test and links %s (through %s)" % (name, WIDGETS, ", ".join(through)))
    faults += map_faults(targets, lambda name: set(named_links(name)), source_dir)
    for fault in sorted(set(faults)):
        print("FAILED:", fault)
    print("%d targets, %d files: %d faults" % (len(targets), sum(map(len, files.values())), len(set(faults))))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
