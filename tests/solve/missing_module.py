#!/usr/bin/env python3
"""A nonlinear solve when libqorda's nonlinear solver module cannot be loaded: libqorda
is run from a folder of its own, without the module beside it (the loader's search path
finds none either). The report is the library's error (message 191 with code 2012) and
no status of a search that never ran ("locally infeasible", message 201); the session
goes on and solves a linear model (MIN = X with X >= 2: 2, by hand).

missing_module.py ZOLMA LIBQORDA"""
import os
import shutil
import subprocess
import sys
import tempfile

SCRIPT = """MODEL:
MIN = (X - 2)^2 + @EXP( Y) - Y;
X + Y >= 1;
END
GO
MODEL:
MIN = X;
X >= 2;
END
GO
QUIT
"""


def main():
    zolma, libqorda = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        shutil.copy(libqorda, os.path.join(work, "libqorda.so.1"))
        env = dict(os.environ, LD_LIBRARY_PATH=work)
        result = subprocess.run([zolma], input=SCRIPT, capture_output=True, text=True,
                                cwd=work, env=env, timeout=120)
    out = result.stdout
    faults = []
    if result.returncode != 0:
        faults.append(f"exit status {result.returncode}")
    if "[Error Code:  191]" not in out or "2012" not in out:
        faults.append("no library error 2012")
    if "locally infeasible" in out or "[Error Code:  201]" in out:
        faults.append("a status of a search that never ran")
    if "Objective value:                              2.000000" not in out:
        faults.append("the session did not go on to solve the linear model")
    if faults:
        sys.stdout.write(out[-3000:])
        sys.exit("FAIL: " + "; ".join(faults))
    print("ok")


if __name__ == "__main__":
    main()
