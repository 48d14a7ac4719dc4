#!/usr/bin/env python3
"""Print the folder-to-folder include table of src/: for each folder, how many
#include lines name a header in each other folder of src/. Includes of a
subsystem's state record (a *_state.h header, data only) are counted apart, in
parentheses: base/envstate.h gathers them all into the session record.

Below the table: every include line that runs up the layer order (LAYERS, bottom
first: a folder may include the folders before it), the includes of frontend/ from
the folders below it, and the includes of src/ from qorda/ (the solver library builds
alone: none are allowed)."""
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

# The folders of src/ from the bottom up: each includes only folders before it.
LAYERS = ["base", "services", "core", "solverapi", "datasources", "compiler", "executor",
          "generator", "reports", "datalinks", "solve", "help", "frontend", "embed", "program"]


def folder_of(header, here, src):
    """The src/ folder a quoted include names, or None when it is not in src/."""
    for base in (here.parent, src):
        path = (base / header).resolve()
        if path.exists() and src in path.parents:
            return path.relative_to(src).parts[0]
    return None


def quoted_includes(path):
    """The quoted include lines of a file, as (line number, header)."""
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield number, m.group(1)


def sources(folder):
    return (p for p in sorted(folder.rglob("*")) if p.suffix in (".cpp", ".h", ".c"))


def rank(folder):
    return LAYERS.index(folder) if folder in LAYERS else len(LAYERS)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    qorda = src.parent / "qorda"
    table = collections.defaultdict(collections.Counter)
    records = collections.defaultdict(collections.Counter)
    upward = []
    frontend = []
    for path in sources(src):
        mine = path.relative_to(src).parts[0]
        for number, header in quoted_includes(path):
            other = folder_of(header, path, src)
            if not other or other == mine:
                continue
            where = f"{path.relative_to(src)}:{number} -> {header}"
            if header.endswith("_state.h"):
                records[mine][other] += 1
                continue
            table[mine][other] += 1
            if rank(other) > rank(mine):
                upward.append(where)
            if other == "frontend" and rank(mine) < rank("frontend"):
                frontend.append(where)
    from_qorda = []
    for path in sources(qorda) if qorda.is_dir() else ():
        for number, header in quoted_includes(path):
            if folder_of(header, src / "x", src) and not (path.parent / header).exists():
                from_qorda.append(f"qorda/{path.relative_to(qorda)}:{number} -> {header}")
    folders = set(table) | set(records)
    for folder in sorted(folders, key=rank):
        row = ", ".join(f"{o} {n}" for o, n in table[folder].most_common())
        data = ", ".join(f"{o} {n}" for o, n in records[folder].most_common())
        print(f"{folder:12} {row}" + (f"  (state records: {data})" if data else ""))
    for title, lines in (("includes up the layer order", upward),
                         ("includes of frontend/ from the folders below it", frontend),
                         ("includes of src/ from qorda/", from_qorda)):
        print(f"\n{title}: {len(lines)}")
        for line in lines:
            print(f"  {line}")


if __name__ == "__main__":
    main()
