#!/usr/bin/env python3
"""Print the folder-to-folder include table of src/: for each folder, how many
#include lines name a header in each other folder of src/. Includes of a
subsystem's state record (a *_state.h header, data only) are counted apart, in
parentheses: core/envstate.h gathers them all into the session record."""
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(header, here, src):
    """The src/ folder a quoted include names, or None when it is not in src/."""
    for base in (here.parent, src):
        path = (base / header).resolve()
        if path.exists() and src in path.parents:
            return path.relative_to(src).parts[0]
    return None


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    table = collections.defaultdict(collections.Counter)
    records = collections.defaultdict(collections.Counter)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        mine = path.relative_to(src).parts[0]
        for line in path.read_text(errors="replace").splitlines():
            m = INCLUDE.match(line)
            if not m:
                continue
            other = folder_of(m.group(1), path, src)
            if other and other != mine:
                kind = records if m.group(1).endswith("_state.h") else table
                kind[mine][other] += 1
    folders = set(table) | set(records)
    for folder in sorted(folders, key=lambda f: (-sum(table[f].values()), f)):
        row = ", ".join(f"{o} {n}" for o, n in table[folder].most_common())
        data = ", ".join(f"{o} {n}" for o, n in records[folder].most_common())
        print(f"{folder:12} {row}" + (f"  (state records: {data})" if data else ""))


if __name__ == "__main__":
    main()
