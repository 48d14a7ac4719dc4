"""The environment and folder of one run of zolma by the fuzzing tools.

Each run gets a folder of its own as ZOLMA_14_HOME, no outside configuration
file, and sanitizer options that make a report end the run. Under AddressSanitizer
every allocation and release of the Workspace poisons its whole shadow (an eighth
of its size), so the 2 GB default costs seconds of every run; a ZOLMA.CNF in the
folder sizes it at MXMEMB megabytes instead, unless the case brings its own.
"""
import os
import resource
import shutil
import signal
import subprocess
import time

CONFIG = "ZOLMA.CNF"
# A run that uses up its time limit in CPU seconds is a hang; the wall clock only backs
# that up, so that the load of other programs on the machine makes no false hangs.
HANG_SIGNAL = signal.SIGXCPU
WALL_FACTOR = 10
DEFAULT_MXMEMB = 256


def run_environment(folder, mxmemb=DEFAULT_MXMEMB):
    """The environment of a run in folder, after writing its ZOLMA.CNF if need be."""
    config = os.path.join(folder, CONFIG)
    if mxmemb > 0 and not os.path.exists(config):
        with open(config, "w") as f:
            f.write("! ZOLMA Custom Configuration Data:\nMXMEMB=  %d\n" % mxmemb)
    env = dict(os.environ, ZOLMA_14_HOME=folder)
    env.pop("ZOLMA_14_CNF_FILE", None)
    # A request too large to be had returns null, as malloc does without the sanitizer;
    # leaks are not looked for (the COIN-OR libraries keep static allocations).
    env["ASAN_OPTIONS"] = ("detect_leaks=0:allocator_may_return_null=1:halt_on_error=1:"
                           + os.environ.get("ASAN_OPTIONS", ""))
    env["UBSAN_OPTIONS"] = ("print_stacktrace=1:halt_on_error=1:"
                            + os.environ.get("UBSAN_OPTIONS", ""))
    return env


def keep_case(dest, script, output):
    """Keep a finding in dest (made afresh): the commands it ran and what zolma printed."""
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(dest)
    with open(os.path.join(dest, "input"), "w") as f:
        f.write(script)
    with open(os.path.join(dest, "output"), "w") as f:
        f.write(output)


def record_finding(keep, findings, index, family, finding, folder):
    """Notes a finding of case index and moves its run's folder to keep/case-index."""
    findings.append((index, family, finding))
    dest = os.path.join(keep, "case-%d" % index)
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(keep, exist_ok=True)
    shutil.move(folder, dest)
    print("case %d (%s): %s" % (index, family, finding), flush=True)


def cpu_limit(seconds):
    """A preexec_fn that ends the run with HANG_SIGNAL after seconds of CPU time."""
    whole = max(1, int(seconds + 0.5))

    def limit():
        resource.setrlimit(resource.RLIMIT_CPU, (whole, whole + 5))
    return limit


def run(command, timeout, input=None, capture_output=False, **kwargs):
    """subprocess.run of one case under its CPU time limit; a run that meets the limit
    raises subprocess.TimeoutExpired as one that outlives the wall clock does. The limit
    is set on the started process (prlimit), not by a preexec_fn: that would make Python
    copy itself and run Python code before every run, some 100 ms of CPU each."""
    if capture_output:
        kwargs["stdout"] = kwargs["stderr"] = subprocess.PIPE
    if input is not None:
        kwargs["stdin"] = subprocess.PIPE
    whole = max(1, int(timeout + 0.5))
    with subprocess.Popen(command, **kwargs) as p:
        try:
            resource.prlimit(p.pid, resource.RLIMIT_CPU, (whole, whole + 5))
        except ProcessLookupError:  # already ended
            pass
        try:
            out, err = p.communicate(input, timeout=WALL_FACTOR * timeout)
        except subprocess.TimeoutExpired:
            p.kill()
            out, err = p.communicate()
            raise subprocess.TimeoutExpired(command, timeout, output=out, stderr=err)
    if p.returncode == -HANG_SIGNAL:
        raise subprocess.TimeoutExpired(command, timeout, output=out, stderr=err)
    return subprocess.CompletedProcess(command, p.returncode, out, err)


def add_option(parser):
    parser.add_argument("--mxmemb", type=int, default=DEFAULT_MXMEMB,
                        help="Workspace megabytes of each run (0: the program's default)")
    parser.add_argument("--minutes", type=float, default=0,
                        help="start no case after this many minutes (0: no limit)")


class Budget:
    """A run's time budget in minutes (0: none). Once it is spent no case is started;
    the cases run so far are counted and reported as usual."""

    def __init__(self, minutes):
        self.end = time.monotonic() + 60 * minutes if minutes > 0 else None

    def spent(self):
        return self.end is not None and time.monotonic() > self.end
