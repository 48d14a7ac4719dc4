"""What the stochastic checks share: zolma run on a command text in a folder of its
own, the listed deterministic equivalent solved again as an ordinary model, and the
comparison of two answers."""
import os
import re
import subprocess
import tempfile


def run_zolma(zolma, text):
    with tempfile.TemporaryDirectory() as d:
        return subprocess.run([zolma], input=text, capture_output=True, text=True, cwd=d,
                              env=dict(os.environ, ZOLMA_14_HOME=d), timeout=120).stdout


def xdeteq_answer(zolma, text):
    """The objective of the deterministic equivalent XDETEQ lists for the model text,
    solved as an ordinary model."""
    listed = run_zolma(zolma, re.sub(r"^(GO|QUIT)\s*$", "", text, flags=re.M) + "\nXDETEQ\nQUIT\n")
    m = re.search(r"^ MODEL:\n(.*?)^ END$", listed, re.M | re.S)
    if not m:
        return None
    out = run_zolma(zolma, "MODEL:\n" + m.group(1) + "END\nTERSE\nGO\nQUIT\n")
    obj = re.search(r"Objective value:\s+(\S+)", out)
    return float(obj.group(1)) if obj else None


def close(a, b, tolerance=1e-4):
    return a is not None and b is not None and abs(a - b) <= tolerance * max(1.0, abs(b))
