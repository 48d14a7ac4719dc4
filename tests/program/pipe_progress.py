#!/usr/bin/env python3
"""The program run as operators run it, its standard output a pipe: the lines of a
long solve come through while the solve runs, and Ctrl-C (SIGINT) then stops the
solve as the user interrupt, after which the session goes on with the next command
and ends normally; at the prompt, Ctrl-C ends the program. A program that types one
command at a time sees each command's whole output before the next prompt, and
Ctrl-C during a command that waits elsewhere than at the prompt ends the program
with every line printed before it written out.

The model is a market split problem (five equality rows over 40 binary columns,
each right-hand side half its row's sum), a classic that branch and bound cannot
settle in less than many thousands of nodes; its time limit only guards against a
hung test. The interrupt is sent after the first progress line has been read, so
the solve is still under way when it arrives: the interrupt message proves it.

pipe_progress.py ZOLMA"""
import errno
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


def one_command_at_a_time(zolma, work):
    """A report of many lines, then the prompt: all of the report arrives before the
    next command is typed."""
    proc = subprocess.Popen([zolma], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    reader = Reader(proc.stdout)
    try:
        proc.stdin.write(b"MODEL:\nSETS:\n S /1..400/: X;\nENDSETS\n"
                         b"MAX = @SUM( S( I): I * X( I));\n@FOR( S( I): X( I) <= 1);\nEND\n"
                         b"GO\n")
        proc.stdin.flush()
        if not reader.wait_for("X( 400)"):
            fail("GO's report did not arrive before the next command", reader)
        proc.stdin.write(b"SOLUTION\n")
        proc.stdin.flush()
        # The last line of SOLUTION's report: the row of the last bound.
        if not reader.wait_for("401 "):
            fail("SOLUTION's report did not arrive before the next command", reader)
        proc.stdin.write(b"QUIT\n")
        proc.stdin.close()
        code = proc.wait(timeout=WAIT_SECONDS)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    if code != 0:
        fail(f"the session ended with {code}", reader)


def interrupt_while_waiting(zolma, work):
    """A command file lists the model and then takes a named pipe that no one writes
    to: the program waits there, outside a solve and not at the prompt, with the
    listing still in its output buffer. Ctrl-C ends it, and the listing is out."""
    fifo = os.path.join(work, "hold.fifo")
    os.mkfifo(fifo)
    with open(os.path.join(work, "inner.txt"), "w") as f:
        f.write("LOOK ALL\nTAKE hold.fifo\n")
    proc = subprocess.Popen([zolma], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    writer = None
    try:
        proc.stdin.write(b"MODEL:\nMAX = X;\nX < 1;\nEND\nTAKE inner.txt\n")
        proc.stdin.flush()
        # The pipe opens for writing once the program has opened it for reading.
        deadline = time.monotonic() + WAIT_SECONDS
        while writer is None:
            try:
                writer = os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
            except OSError as e:
                if e.errno != errno.ENXIO or time.monotonic() > deadline:
                    raise
                time.sleep(0.02)
        proc.send_signal(signal.SIGINT)
        code = proc.wait(timeout=WAIT_SECONDS)
        output = proc.stdout.read().decode(errors="replace")
    finally:
        if writer is not None:
            os.close(writer)
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    if code != -signal.SIGINT:
        sys.exit(f"FAIL: Ctrl-C while waiting for a command file gave exit status {code}\n{output}")
    if "2]X < 1;" not in output:
        sys.exit(f"FAIL: the listing printed before Ctrl-C was lost\n{output}")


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
        one_command_at_a_time(zolma, work)
        interrupt_while_waiting(zolma, work)
    print("pipe_progress: all checks passed")


main()
