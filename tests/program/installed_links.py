#!/usr/bin/env python3
"""The installed documents hold no dead link: the build is installed under a fresh
prefix, and every relative link of every Markdown page under share/doc (the guides,
the references, the example pages and the solver library's manual) must lead to an
installed file, and a link with a #fragment to a heading of that page. Every example
file the installed guide names (`examples/NAME`) is installed beside it, and the diet
example, run as the guide says from a copy of that folder, reads its data files and
prints its optimum.

installed_links.py CMAKE BUILD_DIR"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"`+[^`]*`+")
# [text](target) and ![alt](target); a target may be followed by a "title".
INLINE = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$")
HEADING = re.compile(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def prose_lines(text):
    """The lines outside fenced code blocks, with code spans blanked."""
    fenced = False
    for line in text.splitlines():
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield CODE_SPAN.sub("", line)


def links(text):
    for line in prose_lines(text):
        yield from INLINE.findall(line)
        found = REFERENCE.match(line)
        if found:
            yield found.group(1)


def slug(heading):
    """The anchor a Markdown renderer (GitHub's rule) gives a heading."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(page):
    seen, out = {}, set()
    for line in prose_lines(page.read_text(encoding="utf-8")):
        found = HEADING.match(line)
        if found:
            base = slug(found.group(1))
            count = seen.get(base, 0)
            seen[base] = count + 1
            out.add(base if count == 0 else f"{base}-{count}")
    return out


def dead_links(root):
    """(page, link, reason) for every relative link under root that leads nowhere."""
    dead = []
    for page in sorted(root.rglob("*.md")):
        for link in links(page.read_text(encoding="utf-8")):
            if SCHEME.match(link) or link.startswith("#"):
                continue
            path, _, fragment = link.partition("#")
            target = (page.parent / path).resolve()
            if not target.exists():
                dead.append((page, link, "no such file"))
            elif fragment and target.suffix == ".md" and fragment not in anchors(target):
                dead.append((page, link, "no such heading"))
    return dead


def count_links(root):
    return sum(1 for page in root.rglob("*.md")
               for link in links(page.read_text(encoding="utf-8"))
               if not SCHEME.match(link) and not link.startswith("#"))


# Paths of the example files the guide names in code spans.
EXAMPLE_PATH = re.compile(r"`(?:[^`]*\s)?(examples/[\w./-]*\w)")
# The diet example's optimum, 4.078313253, found by glpsol (examples/diet.md).
DIET_OBJECTIVE = 4.078313253


def missing_examples(docs):
    guide = (docs / "guide.md").read_text(encoding="utf-8")
    # examples/NAME.md stands for any page.
    named = sorted(set(n for n in EXAMPLE_PATH.findall(guide) if "NAME" not in n))
    if len(named) < 5:
        sys.exit(f"FAIL: only {len(named)} example paths found in the guide")
    return [name for name in named if not (docs / name).exists()]


def run_installed_diet(prefix, folder):
    """The guide's way: copy the installed examples and run diet.zm beside them."""
    work = folder / "work"
    shutil.copytree(prefix / "share" / "doc" / "zolma" / "examples", work / "examples")
    with open(work / "examples" / "diet.zm") as script:
        out = subprocess.run([str(prefix / "bin" / "zolma")], stdin=script, cwd=work,
                             capture_output=True, text=True, timeout=120).stdout
    found = re.search(r"Objective value:\s+(\S+)", out)
    if not found or abs(float(found.group(1)) - DIET_OBJECTIVE) > 1e-6:
        sys.stdout.write(out[-3000:])
        sys.exit("FAIL: the installed diet example did not print its optimum")


def main():
    cmake, build = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as temp:
        prefix = pathlib.Path(temp) / "prefix"
        result = subprocess.run([cmake, "--install", build, "--prefix", str(prefix)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.stdout.write(result.stdout[-4000:] + result.stderr[-4000:])
            sys.exit("FAIL: cmake --install failed")
        docs = prefix / "share" / "doc"
        checked = count_links(docs)
        # The guide's example links must be among those checked: a link pattern that
        # the checker misses would make the test pass on nothing.
        guide = (docs / "zolma" / "guide.md").read_text(encoding="utf-8")
        if "](examples/global/README.md)" not in guide or checked < 10:
            sys.exit(f"FAIL: the installed guide's links were not found ({checked} checked)")
        dead = dead_links(docs)
        for page, link, reason in dead:
            print(f"FAIL: {page.relative_to(prefix)}: ({link}) {reason}")
        absent = missing_examples(docs / "zolma")
        for name in absent:
            print(f"FAIL: the guide names {name}, which is not installed")
        if dead or absent:
            sys.exit(1)
        run_installed_diet(prefix, pathlib.Path(temp))
        print(f"{checked} relative links of the installed documents resolve")


if __name__ == "__main__":
    main()
