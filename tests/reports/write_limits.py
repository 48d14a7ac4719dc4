#!/usr/bin/env python3
"""Files cut short by a file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored so that a
write past the limit fails as on a full disk): every output is told by name with
message 195 and the session goes on; nothing claims a file it did not write whole.
Also: a model block that fills the Workspace while it is read is dropped to its END,
never run as commands. Usage: write_limits.py ZOLMA"""
import os
import resource
import signal
import subprocess
import sys
import tempfile

failures = []
LIMIT = 1000  # bytes


def check(ok, what, output=""):
    if not ok:
        failures.append(what)
        print("FAIL:", what)
        print(output[-3000:])


def limited():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))


def run(zolma, folder, script, limit=True):
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, cwd=folder,
                         env=dict(os.environ, ZOLMA_14_HOME=folder), timeout=300,
                         preexec_fn=limited if limit else None)
    return out.returncode, out.stdout


def told(output, name):
    return " An error occurred while attempting to write to a file.\n     " + name in output


def main(zolma):
    with tempfile.TemporaryDirectory(prefix="zolma-limits-") as folder:
        # 300 values of about 20 characters: far past the limit.
        model = ("MODEL:\nSETS: S /1..300/: X; ENDSETS\nMAX = @SUM( S: X);\n"
                 "@FOR( S(I): X(I) <= 1000000 + I / 7);\n" + "! a comment to save;\n" * 60)
        rc, out = run(zolma, folder, model + "CALC:\n@TEXT( 'calc.txt') = X;\n"
                      "@TEXT( 'list.txt') = @WRITEFOR( S: X, @NEWLINE( 1));\nENDCALC\n"
                      "DATA:\n@TEXT( 'after.txt') = X;\nENDDATA\nEND\nSET TERSEO 2\nGO\n"
                      "SMPS model.mps\nSAVE saved.zm\nLOOK 1\nQUIT\n")
        check(rc == 0, "the session ends normally", out)
        for name in ("calc.txt", "list.txt", "after.txt", "model.mps", "saved.zm"):
            check(told(out, name), name + " is told by name", out)
        check("1]SETS:" in out, "the session goes on after the failed writes", out)
        check(not os.path.exists(os.path.join(folder, "model.mps")),
              "a model file cut short is not put in place", out)
        # A diversion cut short is told when it ends.
        rc, out = run(zolma, folder, model + "END\nDIVERT div.txt\nLOOK ALL\nRVRT\nLOOK 1\nQUIT\n")
        check(" An error occurred while attempting to write to a file." in out
              and "1]SETS:" in out, "a diversion cut short is told and the session goes on", out)
        # A chart of many points does not fit either.
        rc, out = run(zolma, folder, "MODEL:\nSETS: S /1..400/: P; ENDSETS\nCALC:\n"
                      "@FOR( S(I): P(I) = I);\n@CHARTSCATTER( 'Cut', , , 'pts', P, P);\n"
                      "ENDCALC\nEND\nGO\nLOOK 1\nQUIT\n")
        check(told(out, "Cut.svg"), "a cut chart is told by name", out)
        check("Chart written to file" not in out, "a cut chart is never called written", out)
        check("1]SETS:" in out, "the session goes on after the chart", out)
        # A Workspace of 1 MB and a model of 1.2 MB typed as one block: the rest of the
        # block is dropped with one message; QUIT inside it is model text.
        with open(os.path.join(folder, "ZOLMA.CNF"), "w") as f:
            f.write("! ZOLMA Custom Configuration Data:\nMXMEMB=  1\n")
        lines = "".join("X%d >= %d; ! %s\n" % (k, k, "padding " * 7) for k in range(1, 16000))
        rc, out = run(zolma, folder, "MODEL:\n" + lines + "QUIT\nGO\nEND\nLOOK 1\nQUIT\n",
                      limit=False)
        check(out.count("[Error Code:") == 1, "one message for the block", out)
        check("Invalid command" not in out and "Compiling" not in out,
              "no model line runs as a command", out)
        check("1]X1 >= 1;" in out, "the command after the block runs", out)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
