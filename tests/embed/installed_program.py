#!/usr/bin/env python3
"""The build as an operator installs it: under a fresh prefix, the installed program
runs an example model with nothing but its own run path to the installed libraries,
without loading Ipopt, and solves a nonlinear model through the solver module that
libqorda loads from beside itself; the library folder holds no development link of libqorda (it has no public header);
the user's documents are installed where the manual page names them; and a tiny CMake
project finds libzolma with find_package(zolma), links the imported
target zolma::zolma, and its host program runs.

installed_program.py CMAKE BUILD_DIR EXAMPLE HOST_SOURCE [COMPILER_FLAGS...]"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

# The transportation example's optimum, 161: glpsol finds the same on the same data
# (examples/transport.md).
EXAMPLE_OBJECTIVE = 161.0


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.stdout.write(result.stdout[-4000:] + result.stderr[-4000:])
        sys.exit(f"FAIL: {' '.join(map(str, args))} exited with {result.returncode}")
    return result.stdout


def clean_env():
    env = dict(os.environ)
    env.pop("LD_LIBRARY_PATH", None)
    return env


def check_program(prefix, example, workdir):
    program = prefix / "bin" / "zolma"
    with open(example) as script:
        out = run([str(program)], stdin=script, cwd=workdir, env=clean_env())
    found = re.search(r"Objective value:\s+(\S+)", out)
    if not found or abs(float(found.group(1)) - EXAMPLE_OBJECTIVE) > 1e-6:
        sys.stdout.write(out[-3000:])
        sys.exit(f"FAIL: the installed program did not report the objective {EXAMPLE_OBJECTIVE}")


# min e^x - 2x: the derivative e^x - 2 vanishes at x = ln 2, where the objective is
# 2 - 2 ln 2 = 0.6137056 (hand arithmetic).
NONLINEAR = "MODEL:\nMIN= @EXP(X) - 2 * X;\nX <= 5;\nEND\nGO\nQUIT\n"
NONLINEAR_OBJECTIVE = 0.6137056


def check_lazy_solver_module(prefix, example, workdir):
    """A linear session loads no Ipopt; a nonlinear one loads the module and solves."""
    program = prefix / "bin" / "zolma"
    env = clean_env()
    env["LD_DEBUG"] = "files"
    with open(example) as script:
        result = subprocess.run([str(program)], stdin=script, cwd=workdir, env=env,
                                capture_output=True, text=True)
    if "libipopt" in result.stderr or "libqorda_ipopt" in result.stderr:
        sys.exit("FAIL: a linear session loaded the nonlinear solver")
    out = run([str(program)], input=NONLINEAR, cwd=workdir, env=clean_env())
    found = re.search(r"Objective value:\s+(\S+)", out)
    if not found or abs(float(found.group(1)) - NONLINEAR_OBJECTIVE) > 1e-6:
        sys.stdout.write(out[-3000:])
        sys.exit(f"FAIL: the installed program did not solve the nonlinear model "
                 f"to {NONLINEAR_OBJECTIVE}")


def check_library_folder(prefix):
    links = [p for p in prefix.rglob("libqorda.so") if p.is_symlink() or p.exists()]
    if links:
        sys.exit(f"FAIL: a development link of libqorda was installed: {links}")
    if not list(prefix.rglob("libqorda.so.1")):
        sys.exit("FAIL: libqorda.so.1 was not installed")


def check_documents(prefix):
    """The documents the manual page names are installed, and the guide's links to the
    references and to the solver library's manual lead to installed files."""
    docs = prefix / "share" / "doc" / "zolma"
    guide = docs / "guide.md"
    for path in (guide, docs / "library.md", docs / "reference" / "parameters.md",
                 prefix / "share" / "man" / "man1" / "zolma.1"):
        if not path.is_file():
            sys.exit(f"FAIL: {path.relative_to(prefix)} was not installed")
    text = guide.read_text(encoding="utf-8")
    for link in ("reference/parameters.md", "../qorda/README.md"):
        if f"]({link}" not in text:
            sys.exit(f"FAIL: the guide no longer links {link}")
        if not (docs / link).resolve().is_file():
            sys.exit(f"FAIL: the guide's link {link} leads nowhere once installed")
    if list(docs.rglob("zolma.1")):
        sys.exit("FAIL: the manual page was installed among the documents")


CONSUMER = """cmake_minimum_required(VERSION 3.16)
project(zolma_consumer C)
find_package(zolma 14 REQUIRED)
add_executable(host {source})
set_target_properties(host PROPERTIES C_STANDARD 11)
target_compile_options(host PRIVATE {flags})
target_link_libraries(host PRIVATE zolma::zolma {flags})
"""


def check_cmake_consumer(cmake, prefix, source, flags, work):
    project = work / "consumer"
    project.mkdir()
    joined = " ".join(flags)
    (project / "CMakeLists.txt").write_text(CONSUMER.format(source=source, flags=joined))
    build = work / "consumer-build"
    run([cmake, "-S", str(project), "-B", str(build), f"-DCMAKE_PREFIX_PATH={prefix}"],
        env=clean_env())
    run([cmake, "--build", str(build)], env=clean_env())
    rundir = work / "consumer-run"
    rundir.mkdir()
    run([str(build / "host")], cwd=rundir, env=clean_env())


def main():
    cmake, build, example, source = sys.argv[1:5]
    flags = sys.argv[5:]
    with tempfile.TemporaryDirectory(prefix="zolma-installed-") as tmp:
        work = pathlib.Path(tmp)
        prefix = work / "prefix"
        run([cmake, "--install", build, "--prefix", str(prefix)])
        check_library_folder(prefix)
        check_documents(prefix)
        rundir = work / "program-run"
        rundir.mkdir()
        check_program(prefix, example, rundir)
        check_lazy_solver_module(prefix, example, rundir)
        check_cmake_consumer(cmake, prefix, source, flags, work)
    print("installed_program: all checks passed")


main()
