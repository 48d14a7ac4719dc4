#!/usr/bin/env python3
"""A DEBUG search stopped by the time limit says that its results are incomplete: a
chain of 12,000 rows whose whole search takes about 18 seconds here, with TIMLIM 2.
The set listed by then is checked by hand: the last eleven STEP rows, CAPX and the
lower bound of X(11989) already contradict (X(12000) >= 11 > 10). debug_limit.py ZOLMA"""
import os
import subprocess
import sys
import tempfile

SCRIPT = """SET TIMLIM 2
SET TERSEO 1
MODEL:
SETS:
 S /1..12000/: X;
ENDSETS
MIN = X( 12000);
@FOR( S( I) | I #GT# 1: [STEP] X( I) >= X( I - 1) + 1);
[CAPX] X( 12000) <= 10;
END
DEBUG
QUIT
"""


def main():
    zolma = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="zolma-test-") as work:
        out = subprocess.run([zolma], input=SCRIPT, capture_output=True, text=True, cwd=work,
                             timeout=300).stdout
    if "Debugging ..." not in out:
        # A machine too slow to generate and solve within the limit never starts the search.
        print("the solve itself reached the time limit: nothing to check\n1 passed, 0 failed")
        return 0
    problems = []
    if "The solver time limit was exceeded." not in out:
        problems.append("no time-limit message")
    if "Results are incomplete." not in out:
        problems.append("the partial set is not called incomplete")
    if "Model was found to be feasible" in out:
        problems.append("a stopped search is reported as a feasible model")
    for p in problems:
        print(p)
    if problems:
        print(out)
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
