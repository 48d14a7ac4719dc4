#!/usr/bin/env python3
"""A DIVERT file read while the session is still open: a user who diverts a solve's
report and looks at the file from another window sees each finished line at once,
not only when RVRT closes the file or the session ends.

The session gets a model, DIVERT and GO on a pipe that stays open, so the program
then waits for the next command; the test reads the diverted file while it waits.
The model is max 2x + 3y over x + y <= 4, x + 3y <= 6: its corners (0,0), (4,0),
(3,1), (0,2) give 0, 8, 9 and 6, so the report must hold the objective 9.

divert_live.py ZOLMA"""
import os
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 120  # however loaded the machine
SESSION = b"""MODEL:
MAX = 2 * X + 3 * Y;
X + Y <= 4;
X + 3 * Y <= 6;
END
SET TERSEO 1
DIVERT live.log
GO
"""
WANTED = "Objective value:                              9.000000"


def main():
    zolma = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="zolma-divert-") as work:
        env = dict(os.environ, ZOLMA_14_HOME=work)
        env.pop("ZOLMA_14_CNF_FILE", None)
        log = os.path.join(work, "live.log")
        proc = subprocess.Popen([zolma], cwd=work, env=env, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        seen = ""
        try:
            proc.stdin.write(SESSION)
            proc.stdin.flush()
            deadline = time.monotonic() + WAIT_SECONDS
            while WANTED not in seen and time.monotonic() < deadline and proc.poll() is None:
                time.sleep(0.05)
                if os.path.exists(log):
                    with open(log, encoding="utf-8", errors="replace") as f:
                        seen = f.read()
            waiting = proc.poll() is None
            proc.stdin.write(b"RVRT\nQUIT\n")
            proc.stdin.close()
            output = proc.stdout.read().decode(errors="replace")
            code = proc.wait(timeout=WAIT_SECONDS)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        if not waiting:
            sys.exit(f"FAIL: the session ended before the diverted file was read\n{output}")
        if WANTED not in seen:
            sys.exit("FAIL: the diverted report was not in the file while the session "
                     f"waited; the file held:\n{seen}\n--- the terminal showed:\n{output}")
        if code != 0:
            sys.exit(f"FAIL: the session ended with {code}\n{output}")
        with open(log, encoding="utf-8", errors="replace") as f:
            if WANTED not in f.read():
                sys.exit("FAIL: the report was lost from the diverted file at RVRT")
    print("divert_live: all checks passed")


main()
