#!/usr/bin/env python3
"""Checks that each target includes only what its link lines give it.

Arguments: the table CMake writes (target, folder, sources, links per line),
the src/ folder, and Qt's include folders. A file's own header counts as the
file's; a header without a source of its own belongs to every target of its
folder. Prints one line per include that reaches outside the target's links,
and one per header listed beside its own source (the lists name a header only
where it has none).
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def read_targets(table):
    targets = {}
    with open(table, encoding="utf-8") as lines:
        for line in lines:
            name, folder, sources, links = line.rstrip("\n").split("\t")
            files = []
            for source in filter(None, sources.split(";")):
                path = source if os.path.isabs(source) else os.path.join(folder, source)
                if os.path.isfile(path) and path.endswith((".cpp", ".h")):
                    files.append(os.path.realpath(path))
            targets[name] = {"folder": os.path.realpath(folder) if folder else "", "files": files,
                             "links": [l for l in links.split(";") if l]}
    return targets


def closure(targets, name):
    seen, todo = set(), [name]
    while todo:
        current = todo.pop()
        if current in seen:
            continue
        seen.add(current)
        # A module without a row (imported in another folder only) counts itself.
        todo.extend(targets.get(current, {}).get("links", []))
    return seen


def qt_modules(include_folders):
    """Header name -> the Qt targets whose folder holds it."""
    modules = {}
    for folder in include_folders:
        if not os.path.isdir(folder):
            continue
        for entry in os.listdir(folder):
            module_folder = os.path.join(folder, entry)
            if entry.startswith("Qt") and os.path.isdir(module_folder):
                target = "Qt6::" + entry[2:]
                for header in os.listdir(module_folder):
                    modules.setdefault(header, set()).add(target)
                    modules.setdefault(entry + "/" + header, set()).add(target)
    return modules


def main():
    table, src, qt = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3].split(";")
    targets = read_targets(table)
    owners = {}
    for name, target in targets.items():
        for path in target["files"]:
            owners.setdefault(path, set()).add(name)
            header = os.path.splitext(path)[0] + ".h"
            if path.endswith(".cpp") and os.path.isfile(header):
                owners.setdefault(header, set()).add(name)
    by_folder = {}
    for name, target in targets.items():
        by_folder.setdefault(target["folder"], set()).add(name)
    modules = qt_modules(qt)

    faults = []
    checked = 0
    for name, target in sorted(targets.items()):
        if not target["folder"]:
            continue
        reach = closure(targets, name)
        own = set(target["files"])
        own |= {os.path.splitext(f)[0] + ".h" for f in target["files"] if f.endswith(".cpp")}
        for path in sorted(p for p in own if os.path.isfile(p)):
            with open(path, encoding="utf-8") as source:
                text = source.read()
            for kind, included in INCLUDE.findall(text):
                checked += 1
                if kind == "<":
                    found = modules.get(included)
                    if found and not found & reach:
                        faults.append(f"{os.path.relpath(path, src)}: <{included}> is {' or '.join(sorted(found))}, "
                                      f"which {name} does not link")
                    continue
                for base in (src, os.path.dirname(path)):
                    candidate = os.path.realpath(os.path.join(base, included))
                    if os.path.isfile(candidate):
                        break
                else:
                    continue
                holders = owners.get(candidate) or by_folder.get(os.path.dirname(candidate), set())
                if holders and not holders & reach:
                    faults.append(f"{os.path.relpath(path, src)}: \"{included}\" belongs to "
                                  f"{' or '.join(sorted(holders))}, which {name} does not link")
    # The sources' lists name a header only where it has no source of its own.
    for name, target in sorted(targets.items()):
        listed = set(target["files"])
        for path in sorted(listed):
            if path.endswith(".h") and os.path.splitext(path)[0] + ".cpp" in listed:
                faults.append(f"{os.path.relpath(path, src)}: listed in {name} beside its own source")
    for fault in faults:
        print(fault)
    print(f"{checked} includes of {len(targets)} targets checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
