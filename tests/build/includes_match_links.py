#!/usr/bin/env python3
"""The build says what the includes say.

Usage: includes_match_links.py TARGETS_JSON SOURCE_DIR

Reads the targets that CMake wrote (cmake/TargetMap.cmake) and, for every file that a target lists,
every project header it includes ("controls/TextBox.h" from src/, "support/ModalScript.h" from
tests/). Fails when a header is listed by no target, or when a file includes a header of a target
that its own target does not link, directly or through the targets it links. Fails too when a unit
test (a target named unit_*) links Qt Widgets, directly or through the targets it links: a test
that needs widgets is a ui test.
"""

import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.*)>$")
WIDGETS = "Qt6::Widgets"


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
    for fault in sorted(set(faults)):
        print("FAILED:", fault)
    print("%d targets, %d files: %d faults" % (len(targets), sum(map(len, files.values())), len(set(faults))))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
