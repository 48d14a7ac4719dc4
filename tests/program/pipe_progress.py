#!/usr/bin/env python3
"""The program run as operators run it, its standard output a pipe: the lines of a
long solve come through while the solve runs, and Ctrl-C (SIGINT) then stops the
solve as the user interrupt, after which the session goes on with the next command
and ends normally; at the prompt, Ctrl-C ends the program.

The model is a market split problem (five equality rows over 40 binary columns,
each right-hand side half its row's sum), a classic that branch and bound cannot
settle in less than many thousands of nodes; its time limit only guards against a
hung test. The interrupt is sent after the first progress line has been read, so
the solve is still under way when it arrives: the interrupt message proves it.

pipe_progress.py ZOLMA"""
import os
import random
import select
import signal
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 240  # for each expected line, however loaded the machine
PROGRESS_HEADER = "Iters"
INTERRUPTED = "A user interrupt occurred."


def market_split(rows=5, columns=40, seed=11):
    rng = random.Random(seed)
    a = [[rng.randint(0, 99) for _ in range(columns)] for _ in range(rows)]
    d = [sum(r) // 2 for r in a]
    matrix = "\n".join(" ".join(map(str, r)) for r in a)
    return (f"MODEL:\nSETS:\n R /1..{rows}/: D, S, T;\n C /1..{columns}/: X;\n"
            f" RC( R, C): A;\nENDSETS\nDATA:\n A = {matrix};\n D = {' '.join(map(str, d))};\n"
            "ENDDATA\nMIN = @SUM( R: S + T);\n"
            "@FOR( R( I): @SUM( C( J): A( I, J) * X( J)) + S( I) - T( I) = D( I));\n"
            "@FOR( C: @BIN( X));\nEND\nSET TIMLIM 600\nGO\nSET TERSEO 1\nQUIT\n")


class Reader:
    """Lines of the program's output as they arrive, with a deadline for each."""

    def __init__(self, stream):
        self.fd = stream.fileno()
        self.pending = b""
        self.seen = []

    def wait_for(self, text):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            while b"\n" in self.pending:
                line, self.pending = self.pending.split(b"\n", 1)
                self.seen.append(line.decode(errors="replace"))
                if text in self.seen[-1]:
                    return True
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return False
            chunk = os.read(self.fd, 65536)
            if not chunk:
                return False
            self.pending += chunk


def fail(message, reader, rest=""):
    sys.stdout.write("\n".join(reader.seen[-40:]) + "\n" + rest)
    sys.exit(f"FAIL: {message}")


def prompt_interrupt(zolma, work):
    """Ctrl-C at the prompt, with no solve under way, ends the program as it always
    has: by the signal."""
    proc = subprocess.Popen([zolma], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    reader = Reader(proc.stdout)
    try:
        proc.stdin.write(b"SET TERSEO 1\n")
        proc.stdin.flush()
        if not reader.wait_for("TERSEO"):
            fail("the program did not answer at the prompt", reader)
        proc.send_signal(signal.SIGINT)
        code = proc.wait(timeout=WAIT_SECONDS)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    if code != -signal.SIGINT:
        fail(f"Ctrl-C at the prompt gave exit status {code}, not the signal", reader)


def main():
    zolma = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="zolma-pipe-") as work:
        proc = subprocess.Popen([zolma], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT)
        reader = Reader(proc.stdout)
        try:
            proc.stdin.write(market_split().encode())
            proc.stdin.close()
            if not reader.wait_for(PROGRESS_HEADER):
                fail("no progress line came through the pipe while the solve ran", reader)
            if proc.poll() is not None:
                fail("the program ended before it could be interrupted", reader)
            proc.send_signal(signal.SIGINT)
            if not reader.wait_for(INTERRUPTED):
                fail("Ctrl-C was not reported as the user interrupt", reader)
            rest = proc.stdout.read().decode(errors="replace")
            code = proc.wait(timeout=WAIT_SECONDS)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        output = "\n".join(reader.seen) + "\n" + reader.pending.decode(errors="replace") + rest
        if code != 0:
            fail(f"the program exited with {code} after the interrupt", reader, rest)
        for wrong in ("iteration limit", "The solver time limit"):
            if wrong in output:
                fail(f"the interrupt was reported as '{wrong}'", reader, rest)
        # The session went on: SET after the interrupted GO ran and showed its change.
        if "TERSEO" not in output.split(INTERRUPTED, 1)[1]:
            fail("the session did not go on after the interrupt", reader, rest)
        prompt_interrupt(zolma, work)
    print("pipe_progress: all checks passed")


main()
