"""Debian's Python packages for the checks beside this file (numpy from python3-numpy,
cvxopt from python3-cvxopt): a check whose import of them failed under another Python
runs again, once, under /usr/bin/python3, where apt installs them; where that is no
help it is skipped (exit 77, which ctest counts as skipped)."""
import os
import sys

_AGAIN = "ZOLMA_SYSTEM_PYTHON_AGAIN"


def reexec_or_skip(missing):
    """Runs the calling script again under /usr/bin/python3 when it is not already the
    Python running it (and has not been tried); else prints that `missing` is missing
    and exits 77."""
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != "/usr/bin/python3" \
            and not os.environ.get(_AGAIN):
        os.environ[_AGAIN] = "1"
        os.execv("/usr/bin/python3", ["/usr/bin/python3", "-B"] + sys.argv)
    print(f"{missing} missing: skipped")
    sys.exit(77)
