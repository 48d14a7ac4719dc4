#!/usr/bin/env python3
"""libzolma as an outside developer gets it: the build is installed under a fresh
prefix, a host program is compiled with the flags that pkg-config gives for the
installed zolma.pc, and it runs with nothing but its own run path to the installed
library, which must find libqorda beside itself. The library must export the eleven
KX...Zlm functions under the symbol version libzolma.so.13.0 and nothing else.

installed_host.py CMAKE BUILD_DIR COMPILER HOST_SOURCE [COMPILER_FLAGS...]
(HOST_SOURCE ending in .c is C, anything else C++)"""
import os
import pathlib
import subprocess
import sys
import tempfile

EXPORTS = sorted([
    "KXcreateEnvZlm", "KXdeleteEnvZlm", "KXexecuteScriptZlm", "KXopenLogFileZlm",
    "KXcloseLogFileZlm", "KXsetPointerZlm", "KXclearPointersZlm", "KXsetCallbackSolverZlm",
    "KXsetCallbackErrorZlm", "KXgetCallbackInfoZlm", "KXgetCallbackVarPrimalZlm",
])


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.stdout.write(result.stdout + result.stderr)
        sys.exit(f"FAIL: {' '.join(map(str, args))} exited with {result.returncode}")
    return result.stdout


def exported_symbols(library):
    lines = run(["nm", "-D", "--defined-only", str(library)]).splitlines()
    return sorted(line.split()[-1] for line in lines if line.split()[1] in "TtWDdBbRr")


def main():
    cmake, build, compiler, source = sys.argv[1:5]
    extra = sys.argv[5:]
    with tempfile.TemporaryDirectory(prefix="zolma-install-") as work:
        prefix = pathlib.Path(work) / "prefix"
        run([cmake, "--install", build, "--prefix", str(prefix)])
        pcs = list(prefix.rglob("zolma.pc"))
        if len(pcs) != 1:
            sys.exit(f"FAIL: {len(pcs)} zolma.pc files installed")
        env = dict(os.environ, PKG_CONFIG_PATH=str(pcs[0].parent))
        env.pop("LD_LIBRARY_PATH", None)
        flags = run(["pkg-config", "--cflags", "--libs", "zolma"], env=env).split()
        libdir = next(f[2:] for f in flags if f.startswith("-L"))
        library = pathlib.Path(libdir) / "libzolma.so"
        if not library.exists():
            sys.exit(f"FAIL: pkg-config names {libdir}, which holds no libzolma.so")

        wanted = [f"{name}@@libzolma.so.13.0" for name in EXPORTS]
        found = [s for s in exported_symbols(library) if s != "libzolma.so.13.0"]
        if found != wanted:
            sys.exit(f"FAIL: exported {found}, expected {wanted}")

        host = pathlib.Path(work) / "host"
        # A C host is built as C11, a C++ one as C++20 with the threads it starts.
        language = ["-std=c11"] if source.endswith(".c") else ["-std=c++20", "-pthread"]
        run([compiler, *language, "-Wall", "-Werror", *extra, source, "-o", str(host), *flags,
             f"-Wl,-rpath,{libdir}"], env=env)
        rundir = pathlib.Path(work) / "run"
        rundir.mkdir()
        result = subprocess.run([str(host)], cwd=rundir, env=env, capture_output=True, text=True)
        if result.returncode != 0:
            sys.stdout.write(result.stdout[-4000:] + result.stderr[-4000:])
            sys.exit(f"FAIL: the installed host exited with {result.returncode}")
    print("installed_host: all checks passed")


main()
