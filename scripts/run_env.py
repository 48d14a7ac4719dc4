"""The environment and folder of one run of zolma by the fuzzing tools.

Each run gets a folder of its own as ZOLMA_14_HOME, no outside configuration
file, and sanitizer options that make a report end the run. Under AddressSanitizer
every allocation and release of the Workspace poisons its whole shadow (an eighth
of its size), so the 2 GB default costs seconds of every run; a ZOLMA.CNF in the
folder sizes it at MXMEMB megabytes instead, unless the case brings its own.
"""
import os

CONFIG = "ZOLMA.CNF"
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


def add_option(parser):
    parser.add_argument("--mxmemb", type=int, default=DEFAULT_MXMEMB,
                        help="Workspace megabytes of each run (0: the program's default)")
