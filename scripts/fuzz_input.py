#!/usr/bin/env python3
"""Hostile-input run: feeds zolma damaged models, extreme models and odd command
sequences, and reports every run that meets a memory error or undefined behaviour,
dies of a signal, hangs, or abandons a command on an internal failure (an
"unexpected error" message or a nonzero exit status).

Cases come in four families, all from one seed so that case N is the same on
every run:
  cut      a model (examples/*.zm or a transcript case) cut at a statement end
           or at a random byte
  mutant   a model with one to three changes: tokens deleted, duplicated or
           swapped, numbers made extreme (1e400, -0, nan), names made long,
           lines longer than 64 KB, NUL, control and non-ASCII bytes, CR LF line
           ends, an unterminated quote or comment
  extreme  a model built to stress one thing: deep nesting of parentheses,
           @SUM and @FOR, empty sets, attributes indexed out of range, derived
           sets over themselves, huge or odd data
  commands a random sequence of commands with bad arguments in odd orders
           (SOLUTION before GO, ALTER and DEL without a model, TAKE of missing
           or binary files, SET out of range)
  files    a sound MPS, LP or MPI file (or SMPS/SMPI set) damaged line by line:
           lines deleted, doubled, swapped or cut, counts and indexes made
           negative or huge, names of 90 to 1,200 characters, section words and
           markers put anywhere, NUL bytes; read, solved, written and read back

    scripts/fuzz_input.py [--zolma build-asan/src/zolma] [--count 2000] [--seed 1]
                          [--jobs 4] [--timeout 10] [--keep DIR] [--only N ...]
                          [--family cut|mutant|extreme|commands|files ...]
                          [--mxmemb MB] [--minutes M]

Findings are kept in DIR (default build-asan/fuzz/) as case-N/ (input, files,
output). A run that outlives its time is run again with four times as long; one
that then ends counts as slow, not as a finding. --minutes M starts no case after
M minutes (for runs on a loaded machine) and reports the cases run. Exit status 1 on a finding.
"""
import argparse
import concurrent.futures
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tests"))
import run_transcripts  # noqa: E402  (its case reader)
import run_env  # noqa: E402

TOKEN = re.compile(r"\d+\.?\d*(?:[eE][-+]?\d+)?|\.\d+(?:[eE][-+]?\d+)?|[A-Za-z_@#$][\w#$]*"
                   r"|\s+|.", re.S)
NUMBER = re.compile(r"^(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?$")
NAME = re.compile(r"^[A-Za-z_][\w#$]*$")
ODD_NUMBERS = ("1e400", "-1e400", "1e-400", "-0", "-0.0", "0", "nan", "NaN", "inf", "-inf",
               "1e308", "1.7976931348623157e308", "4.9e-324", "2147483648", "-2147483649",
               "9223372036854775808", "99999999999999999999999999999", "1e", "1e+", ".e5",
               "1.2.3", "0x1F", "1e99999999999", "00000000000000000000001")
ODD_TEXT = ("\x00", "\x00\x00\x00", "\x01", "\x1a", "\x7f", "\t", "\r", "\f", "\v",
            "\u00e9", "\u00ff", "\u20ac", "\ufeff", "\udcff", "\udc80\udc80", "'", "\"",
            "!", "!unterminated comment", "'unterminated", "\"unterminated", "~", "\\",
            "@", "@@", "@FILE(", "@FILE( 'nofile.txt')", "(", ")", "((((", "))))", ":", ";",
            ";;;;", ",", "END", "ENDSETS", "ENDDATA", "ENDCALC", "MODEL:", "SETS:", "DATA:",
            "CALC:", "SUBMODEL X:", "ENDSUBMODEL", "PROCEDURE P:", "ENDPROCEDURE")
SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer"
                       r"|AddressSanitizer:DEADLYSIGNAL")
UNEXPECTED = re.compile(r"An unexpected error occurred")
# Cases of transcripts that end the session with a failure on purpose are no seeds.
COMMANDS = ("GO", "SOLUTION", "SOLU X", "RANGE", "NONZ", "LOOK ALL", "LOOK 1", "LOOK 0",
            "LOOK -5", "LOOK 3 1", "LOOK 99999999999", "LOOK 1 2147483648", "GEN", "GENL",
            "PICTURE", "STATS", "DEBUG", "DUAL", "XDETEQ", "SCENE", "SCENE 0", "SCENE -1",
            "SCENE 99999", "SHOWNL", "LISTFIX", "MEM", "TIME", "COM", "CAT", "HELP",
            "HELP ZZZ", "HELP " + "X" * 300, "DEL", "DEL 1", "DEL 0", "DEL -1", "DEL 3 1",
            "DEL 1 99999999", "DEL 99999999999999", "ALTER", "ALTER ALL", "ALTER 1 'X'Y'",
            "ALTER ALL /A/B/", "ALTER 0 'A'B'", "ALTER 1 9 ''Z'", "ALTER ALL 'A''",
            "ALTER ALL '" + "Q" * 900 + "'R'", "EXT", "TAKE", "TAKE missing.txt",
            "TAKE binary.bin", "TAKE self.txt", "TAKE .", "TAKE /", "RMPS missing.mps",
            "RMPS binary.bin", "RMPS bad.mps", "FRMPS bad.mps", "RMPI binary.bin",
            "RMPI bad.mps", "RLPF binary.bin", "RLPF bad.lp", "SAVE", "SAVE /no/such/dir/x",
            "SAVE out.txt", "SMPS out.mps", "SMPS /no/such/dir/x", "SMPI out.mpi", "SLPF out.lp",
            "DIVERT", "DIVERT div.txt", "DIVERT /no/such/dir/x", "RVRT", "RVRT", "HIDE",
            "HIDE pw pw", "HIDE pw other", "HMODEL", "HMODEL: zz", "HEXT", "SET", "SET ZZZZZZ 1",
            "SET TERSEO 99", "SET TERSEO -1", "SET TERSEO 1e400", "SET TERSEO nan",
            "SET ILIM -5", "SET ILIM 1e300", "SET 0 1", "SET 134 1", "SET 1 -99999999999",
            "SET DEFAULT", "SET ALL", "SET MXMEMB 0", "SET MXMEMB 2147483647", "SET THRDS 999",
            "SET TIMLIM -1", "SET PAGE 1", "WIDTH 0", "WIDTH -3", "WIDTH 99999",
            "WIDTH 2147483648", "PAGE -1", "PAGE 0", "PAGE 3", "TERSE", "VERBOSE", "TRACE 9",
            "TRACE -1", "TRACE 5", "BAT", "IPTOL -1", "IPTOL 1e400", "MIN", "MAX", "BIP",
            "INT X", "INT", "GIN Q", "FREE", "SLB X -1e400", "SUB X nan", "SLB", "APISET",
            "APISET 9999 1", "APISET -1 1 1", "APISET DEFAULT", "SOLVERLOG log.txt",
            "SOLVERLOG", "SOLVERPAR par.txt", "SOLVERPAR /no/such/dir/x", "FREEZE", "DBUID x",
            "DBPWD x", "CLRMEM", "VECTOR", "MODEL:\nEND", "MODEL:\nMAX = X;\nEND",
            "MODEL:\nSETS:\nS/1..3/:X;\nENDSETS\nMIN=@SUM(S:X);\n@FOR(S(I):X(I)>=I);\nEND",
            "MODEL:\nMIN = X + Y; X + Y >= 2; X - Y = 0;\nEND",
            "MODEL:\nSETS:\nS;\nENDSETS\nEND", "MODEL:\nCALC:\n@SOLVE();\nENDCALC\nEND",
            "MODEL:\n[R] X >= 1;\nMIN = X;", "END", "x", "\x00", "\u00e9", "!", "'", "??",
            "RMPS long.mps", "FRMPS long.mps", "RLPF noend.lp", "X" * 70000, "SET " + "9" * 70000,
            "TAKE " + "a" * 70000, "ALTER ALL '" + "Q" * 70000 + "'R'", "DIVERT " + "d" * 5000,
            "LOOK " + "1 " * 35000, "HELP " + "\u00e9" * 30000)
BAD_MPS = ("NAME bad\nROWS\n N obj\n L c1\nCOLUMNS\n    X obj 1e400 c1 nan\n"
           "    Y zz 1\nRHS\n    RHS c1\nBOUNDS\n UP BND X -1e400\nENDATA\n")
BAD_LP = "Maximize\n obj: x + \nSubject To\n c1: x + y <= 1e400\n c2: \nBounds\n x >= \nEnd\n"

# Sound model files of every kind the readers take, to be damaged by the files family.
SOUND_FILES = {
    "model.mps": "NAME          SOUND\nROWS\n N  COST\n L  LIM1\n G  LIM2\n E  MIX\nCOLUMNS\n"
                 "    X         COST         1.0   LIM1         1.0\n"
                 "    X         MIX          1.0\n"
                 "    MARKER    'MARKER'     'INTORG'\n"
                 "    Y         COST         2.0   LIM1         1.0\n"
                 "    Y         LIM2         1.0\n"
                 "    MARKER    'MARKER'     'INTEND'\n"
                 "    Z         COST        -1.0   MIX         -1.0\n"
                 "RHS\n    RHS       LIM1         4.0   LIM2         1.0\n"
                 "RANGES\n    RNG       LIM1         2.0\n"
                 "BOUNDS\n UP BND       X            3.0\n MI BND       Z\n"
                 " UP BND       Z            5.0\nENDATA\n",
    "model.lp": "\\ a sound LP file\nMaximize\n obj: 3 x + 2 y + z + 1\nSubject To\n"
                " c1: x + y <= 4\n c2: x + 3 y >= 1\n r3: x - z >= -2\nBounds\n"
                " x <= 3\n -inf <= z <= 5\n y free\nGenerals\n y\nEnd\n",
    "model.mpi": "QORDA-MPI 1\nSENSE -1\nDIMENSIONS 2 2 4 27\nCONSTANT 3\nCONSTANT 2\n"
                 "CONSTANT 4\nCONSTANT 6\nCOLUMN C 0 1e+30\nCOLUMN I 0 3 1\n"
                 "OBJECTIVE 0 11\nROW L 11 8\nROW L 19 8\n"
                 "CODE 1062 0 1063 0 1003 1062 1 1063 1 1003 1001 1063 0 1063 1 1001\n"
                 "CODE 1062 2 1002 1063 0 1063 1 1001 1062 3 1002\n"
                 "TITLE SOUND\nOBJNAME PROFIT\nCOLNAME 0 X\nCOLNAME 1 Y\nROWNAME 0 C1\n"
                 "ROWNAME 1 C2\nPRIORITY 1 5\nSEMICONT 0 1 2\nSET 1 0 0 1\nPROPERTY 0 1\n"
                 "END\n",
}
READERS = {"model.mps": ("RMPS", "FRMPS"), "model.lp": ("RLPF",), "model.mpi": ("RMPI",)}
FILE_WORDS = ("'MARKER'", "'INTORG'", "'INTEND'", "'SOSORG'", "'SOSEND'", "MARKER", "NAME",
              "ROWS", "COLUMNS", "RHS", "RANGES", "BOUNDS", "SOS", "S1", "S2", "ENDATA",
              "OBJSENSE", "MAX", "FREE", "UP", "LO", "FX", "FR", "MI", "PL", "BV", "LI", "UI",
              "SC", "Minimize", "Maximize", "Subject To", "st", "Bounds", "Generals",
              "Integers", "Binaries", "Semi-continuous", "End", "free", "inf", "-inf", "<=",
              ">=", "=", "<", ">", ":", "+", "-", "*", "^", "[", "]", "/", "\\", "QORDA-MPI",
              "SENSE", "DIMENSIONS", "CONSTANT", "COLUMN", "OBJECTIVE", "ROW", "CODE", "TITLE",
              "OBJNAME", "COLNAME", "ROWNAME", "PRIORITY", "SEMICONT", "SET", "PROPERTY", "END")
ODD_INDEXES = ("-1", "-2", "-2147483648", "2147483647", "2147483648", "4294967295",
               "18446744073709551615", "99999999999999999999", "1e9", "1.5", "0x10", "")


def seeds():
    """(name, input text, {file name: text}) of every model used."""
    found = []
    example_files = {}
    for path in sorted(glob.glob(os.path.join(TOP, "examples", "**", "*"), recursive=True)):
        if os.path.isfile(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                example_files[os.path.relpath(path, TOP)] = f.read()
    for path in sorted(glob.glob(os.path.join(TOP, "examples", "*.zm"))):
        name = os.path.relpath(path, TOP)
        found.append((name, example_files[name], example_files))
    for t in sorted(glob.glob(os.path.join(TOP, "tests", "transcripts", "*.t"))):
        for case in run_transcripts.parse(t):
            if case["status"] or case["databases"] or case["env"]:
                continue
            files = {n: "".join(lines) for n, lines in case["files"].items()}
            text = "".join(case["input"])
            if "MODEL:" in text.upper():
                found.append((f"{os.path.basename(t)}: {case['name']}", text, files))
    return found


def cut(text, rng):
    """text cut at a statement end, a line end or a random byte."""
    if rng.random() < 0.5:
        ends = [m.end() for m in re.finditer(r"[;\n]", text)] or [len(text)]
        return text[:rng.choice(ends)]
    return text[:rng.randint(0, len(text))]


def longname(rng):
    return rng.choice("ABXZ") + "".join(rng.choice("ABC_12") for _ in range(
        rng.choice((63, 64, 65, 200, 1000, 70000))))


def mutate_tokens(tokens, rng):
    solid = [i for i, t in enumerate(tokens) if not t.isspace()] or [0]
    numbers = [i for i, t in enumerate(tokens) if NUMBER.match(t)]
    names = [i for i, t in enumerate(tokens) if NAME.match(t)]
    kind = rng.choice(("delete", "duplicate", "swap", "number", "number", "name", "line",
                       "insert", "insert", "crlf", "quote"))
    if kind == "number" and numbers:
        i = rng.choice(numbers)
        tokens[i] = rng.choice(ODD_NUMBERS)
    elif kind == "name" and names:
        old = tokens[rng.choice(names)]
        new = longname(rng)
        tokens[:] = [new if t == old else t for t in tokens]
    elif kind == "line":
        i = rng.choice(solid)
        filler = rng.choice((" ", "X", "1+", "X+", "(", "'A", "!", ",", "A "))
        tokens.insert(i, filler * (70000 // len(filler) + rng.randint(0, 5000)))
    elif kind == "delete":
        del tokens[rng.choice(solid)]
    elif kind == "duplicate":
        i = rng.choice(solid)
        tokens.insert(i, tokens[i] * rng.choice((1, 1, 2, 50, 3000)))
    elif kind == "swap" and len(solid) > 1:
        k = rng.randrange(len(solid) - 1)
        i, j = solid[k], solid[k + 1]
        tokens[i], tokens[j] = tokens[j], tokens[i]
    elif kind == "crlf":
        tokens[:] = [t.replace("\n", "\r\n") for t in tokens]
    elif kind == "quote":
        i = rng.randint(0, len(tokens))
        tokens.insert(i, rng.choice(("'", '"', "!", "'" * 3, "! no end")))
    else:
        i = rng.randint(0, len(tokens))
        tokens.insert(i, rng.choice(ODD_TEXT) * rng.choice((1, 1, 2, 40)))


def mutate(text, rng):
    for _ in range(rng.randint(1, 3)):
        tokens = TOKEN.findall(text) or [""]
        mutate_tokens(tokens, rng)
        text = "".join(tokens)
    return text


def nest(n, open_, close, inner):
    return open_ * n + inner + close * n


def extreme(rng):
    """A model built to stress one part of the compiler or generator."""
    n = rng.choice((10, 64, 100, 255, 256, 1000, 5000, 20000))
    head = "MODEL:\nSETS:\nS /1..3/: X, A;\nT( S, S): Y;\nENDSETS\nDATA:\nA = 1 2 3;\nENDDATA\n"
    forms = [
        lambda: head + "MIN = " + nest(n, "(", ")", "X(1)") + ";\nEND\nGO\n",
        lambda: head + "MIN = " + nest(n, "-(", ")", "1") + " + X(1);\nEND\nGO\n",
        lambda: head + "MIN = " + "".join("@SUM( S(I%d): " % k for k in range(n))
        + "X(1)" + ")" * n + ";\nEND\nGO\n",
        lambda: head + "".join("@FOR( S(I%d): " % k for k in range(n)) + "X(1) >= 1"
        + ")" * n + ";\nEND\nGO\n",
        lambda: head + "MIN = " + "".join("@ABS(" for _ in range(n)) + "X(1)" + ")" * n
        + ";\nEND\nGO\n",
        lambda: head + "MIN = " + "+".join("X(1)" for _ in range(n)) + ";\nEND\nGO\n",
        lambda: head + "MIN = X(1)" + "^2" * n + ";\nEND\nGO\n",
        lambda: head + "MIN = " + "@IF(" * n + "1 #GT# 0, X(1), 0)" * n + ";\nEND\nGO\n",
        lambda: "MODEL:\nSETS:\nE: V;\nENDSETS\nMIN = @SUM( E: V);\n@FOR( E: V >= 1);\n"
        "END\nGO\nSOLUTION\n",
        lambda: "MODEL:\nSETS:\nE /  /: V;\nF( E, E): W;\nENDSETS\nDATA:\nE = ;\nENDDATA\n"
        "MAX = @MAX( E: V) + @MIN( F: W) + @PROD( E: V) + @SIZE( E);\nEND\nGO\n",
        lambda: head + "MIN = X(%d) + X(0) + X(-1) + Y(1, %d) + A(%d);\nEND\nGO\n"
        % (rng.choice((4, 99, 2147483647, 2147483648)), n, n),
        lambda: head + "MIN = @SUM( S(I): X(I + %d));\n@FOR( S(I): X(I - %d) >= A(I * %d));"
        "\nEND\nGO\n" % (n, n, n),
        lambda: "MODEL:\nSETS:\nS /1..3/;\nD( D): Q;\nR( S) | R( &1): Z;\nENDSETS\n"
        "MIN = @SUM( D: Q) + @SUM( R: Z);\nEND\nGO\n",
        lambda: "MODEL:\nSETS:\nS /1..%d/: X;\nENDSETS\nMIN = @SUM( S: X);\n@FOR( S(I): X(I) >= 1);"
        "\nEND\nGO\n" % rng.choice((0, 1, 100000, 2147483647, 99999999999)),
        lambda: "MODEL:\nSETS:\nS /%s/: X;\nENDSETS\nMIN = @SUM( S: X);\nEND\nGO\n"
        % " ".join(longname(rng) for _ in range(3)),
        lambda: "MODEL:\nSETS:\nS: X;\nENDSETS\nDATA:\nS = A B C;\nX = %s;\nENDDATA\n"
        "MIN = @SUM( S: X);\nEND\nGO\nSOLUTION\n" % " ".join(rng.choice(ODD_NUMBERS)
                                                         for _ in range(rng.choice((2, 3, 4)))),
        lambda: "MODEL:\nSETS:\nS /A B A B/: X;\nT( S, S, S, S, S, S, S, S): Y;\nENDSETS\n"
        "MIN = @SUM( T: Y);\nEND\nGO\n",
        lambda: "MODEL:\nMIN = X;\nX >= " + rng.choice(ODD_NUMBERS) + ";\n@BND( "
        + rng.choice(ODD_NUMBERS) + ", X, " + rng.choice(ODD_NUMBERS) + ");\nEND\nGO\nSOLUTION\n",
        lambda: "MODEL:\nCALC:\n" + "@WHILE( 1 #GT# 0:\n" * min(n, 300) + "X = 1;\n"
        + ")\n" * min(n, 300) + "ENDCALC\nEND\nGO\n",
        lambda: "MODEL:\nPROCEDURE P:\n@SOLVE();\nENDPROCEDURE\nCALC:\nP;\n@SOLVE();\nENDCALC\n"
        "MIN = X;\nX >= 1;\nEND\nGO\n",
        lambda: "MODEL:\nSETS:\nS /1..3/: X;\nENDSETS\nDATA:\nX = @FILE( 'missing.txt');\n"
        "@TEXT( '/no/such/dir/out') = X;\nENDDATA\nMIN = @SUM( S: X);\nEND\nGO\n",
        lambda: "MODEL:\n" + "".join("[R%d] X%d >= %d;\n" % (k, k, k) for k in range(n))
        + "MIN = X0;\nEND\nGO\n",
        lambda: "MODEL:\nMIN = " + "'" + "A" * n + "\nEND\nGO\n",
        lambda: "MODEL:\n!" + "A" * n + "\nMIN = X;\nEND\nGO\n",
        lambda: "MODEL:\nSETS:\nS /1..3/: X;\nENDSETS\nMIN = @SUM( S( I) | I #GT# " + "(" * n
        + "1" + ")" * n + ": X( I));\nEND\nGO\n",
    ]
    return rng.choice(forms)()


def damage_line(line, rng):
    """One line of a model file with one of its words changed."""
    words = line.split(" ")
    at = rng.randrange(len(words))
    kind = rng.choice(("number", "index", "name", "word", "cut", "nul"))
    if kind == "number":
        words[at] = rng.choice(ODD_NUMBERS)
    elif kind == "index":
        words[at] = rng.choice(ODD_INDEXES)
    elif kind == "name":
        words[at] = rng.choice("ABxz") + "".join(rng.choice("ABC_12(),.") for _ in range(
            rng.choice((90, 96, 100, 101, 159, 160, 161, 459, 600, 1000, 1001, 1200))))
    elif kind == "word":
        words.insert(at, rng.choice(FILE_WORDS))
    elif kind == "cut":
        return line[:rng.randint(0, len(line))]
    else:
        words.insert(at, "\x00")
    return " ".join(words)


def damaged_file(text, rng):
    lines = text.split("\n")
    for _ in range(rng.randint(1, 4)):
        i = rng.randrange(len(lines))
        kind = rng.choice(("line", "line", "line", "delete", "double", "swap", "insert", "crlf"))
        if kind == "line":
            lines[i] = damage_line(lines[i], rng)
        elif kind == "delete":
            del lines[i]
        elif kind == "double":
            lines.insert(i, lines[i] * rng.choice((1, 1, 2, 20)))
        elif kind == "swap" and i + 1 < len(lines):
            lines[i], lines[i + 1] = lines[i + 1], lines[i]
        elif kind == "insert":
            lines.insert(i, " ".join(rng.choice(FILE_WORDS + ODD_INDEXES)
                                     for _ in range(rng.randint(1, 5))))
        else:
            lines = [s + "\r" for s in lines]
        lines = lines or [""]
    text = "\n".join(lines)
    return text[:rng.randint(0, len(text))] if rng.random() < 0.05 else text


def model_file(rng):
    """A damaged model file, the commands that read, solve, write and reread it."""
    name = rng.choice(sorted(SOUND_FILES))
    files = {name: damaged_file(SOUND_FILES[name], rng)}
    reader = rng.choice(READERS[name])
    tail = rng.choice(("SMPS back.mps\nRMPS back.mps", "SLPF back.lp\nRLPF back.lp",
                       "SMPI back.mpi\nRMPI back.mpi", "SMPS /dev/full", "SAVE /dev/full"))
    script = (f"SET TERSEO 1\n{reader} {name}\nLOOK ALL\nGO\nSOLUTION\n{tail}\nLOOK ALL\nGO\n")
    return f"damaged {name}", script, files


def commands(rng):
    lines = [rng.choice(COMMANDS) for _ in range(rng.randint(2, 12))]
    return "\n".join(lines) + "\n"


def case_files(rng):
    """Files every command case finds beside it."""
    binary = bytes(rng.randrange(256) for _ in range(rng.choice((1, 64, 4096))))
    return {"binary.bin": binary, "self.txt": "TAKE self.txt\nGO\n", "bad.mps": BAD_MPS,
            "bad.lp": BAD_LP, "noend.lp": BAD_LP.replace("End", ""),
            "long.mps": BAD_MPS.replace("X obj", "X" * rng.choice((150, 200, 5000)) + " obj")}


def make_case(number, seed, models, families):
    rng = random.Random(seed * 1_000_003 + number)
    family = rng.choice(families)
    if family == "commands":
        return family, "command sequence", commands(rng), case_files(rng)
    if family == "extreme":
        return family, "built model", extreme(rng), case_files(rng)
    if family == "files":
        name, script, files = model_file(rng)
        return family, name, script, files
    name, text, files = models[rng.randrange(len(models))]
    return family, name, (cut(text, rng) if family == "cut" else mutate(text, rng)), files


def write_files(folder, files):
    for file_name, body in files.items():
        path = os.path.join(folder, file_name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = body if isinstance(body, bytes) else body.encode("utf-8", "surrogateescape")
        with open(path, "wb") as f:
            f.write(data)


UNCLOSED = "The input ended inside model text: no END line closed it."


def verdict_of(out, status):
    report = SANITIZER.search(out)
    if report:
        line = out[report.start():].split("\n", 1)[0]
        frame = re.search(r"#\d+ 0x[0-9a-f]+ in (\S+) (\S*/src/\S+)", out[report.start():])
        where = f" at {frame.group(1)} {os.path.basename(frame.group(2))}" if frame else ""
        return "sanitizer", line.strip() + where
    if status < 0:
        return "signal", f"signal {-status}"
    unexpected = UNEXPECTED.search(out)
    # Input that ends inside model text (a cut model, a stray MODEL: or EXT) is told
    # and ends the program with status 1: that is the program's answer, not a failure.
    if status == 1 and not unexpected and UNCLOSED in out:
        return None, ""
    if unexpected or status != 0:
        before = out[:unexpected.start()] if unexpected else out
        lines = [s for s in before.rstrip().split("\n") if s.strip()][-3:]
        return "internal", f"status {status}: " + " | ".join(s.strip() for s in lines)
    return None, ""


def run_one(zolma, timeout, number, family, name, text, files, mxmemb=run_env.DEFAULT_MXMEMB):
    """(number, name, verdict, detail, text, files, output); verdict None: clean."""
    with tempfile.TemporaryDirectory(prefix="zolma-fuzz-") as work:
        write_files(work, files)
        env = run_env.run_environment(work, mxmemb)
        start = time.monotonic()
        # A time limit keeps slow nonlinear solves of damaged models from passing
        # for hangs; the run's own SET TIMLIM commands still override it.
        data = ("SET TIMLIM 2\n" + text + "\nQUIT\n").encode("utf-8", "surrogateescape")
        label = f"{family}: {name}"
        try:
            p = run_env.run([zolma], timeout, input=data, cwd=work, env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode("utf-8", "replace")
            return number, label, "hang", f"no end after {timeout} s of CPU", text, files, out
        out = p.stdout.decode("utf-8", "replace")
        seconds = time.monotonic() - start
    verdict, detail = verdict_of(out, p.returncode)
    return number, label, verdict, detail or f"{seconds:.1f} s", text, files, out


def keep(folder, result):
    number, name, verdict, detail, text, files, out = result
    dest = os.path.join(folder, f"case-{number}")
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(dest)
    write_files(dest, files)
    with open(os.path.join(dest, "input"), "wb") as f:
        f.write(text.encode("utf-8", "surrogateescape"))
    with open(os.path.join(dest, "output"), "w", encoding="utf-8") as f:
        f.write(f"# {name}: {verdict}: {detail}\n{out}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zolma", default=os.path.join(TOP, "build-asan", "src", "zolma"))
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--timeout", type=float, default=10)
    ap.add_argument("--keep", default=os.path.join(TOP, "build-asan", "fuzz"))
    ap.add_argument("--only", type=int, nargs="*", help="run only these case numbers")
    ap.add_argument("--family", nargs="*", default=["cut", "mutant", "mutant", "extreme",
                                                    "commands", "files"])
    run_env.add_option(ap)
    args = ap.parse_args()
    args.zolma = os.path.abspath(args.zolma)  # each run's folder is its working folder

    models = seeds()
    wanted = args.only if args.only else range(1, args.count + 1)
    cases = [(n,) + make_case(n, args.seed, models, args.family) for n in wanted]
    print(f"{len(models)} models, {len(cases)} cases (seed {args.seed})", flush=True)

    counts = {"sanitizer": 0, "signal": 0, "hang": 0, "internal": 0, "slow": 0}
    findings = []
    budget = run_env.Budget(args.minutes)

    def run(case, timeout):
        if budget.spent():
            return None
        return run_one(args.zolma, timeout, *case, mxmemb=args.mxmemb)

    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [pool.submit(run, c, args.timeout) for c in cases]
        for job in concurrent.futures.as_completed(jobs):
            result = job.result()
            if result is None:
                continue
            done += 1
            if result[2]:
                counts[result[2]] += 1
                findings.append(result)
                keep(args.keep, result)
                print(f"case {result[0]} ({result[1][:70]}): {result[2]}: {result[3][:200]}",
                      flush=True)
            if done % 250 == 0:
                print(f"... {done} run", flush=True)
    # A run that outlived its time among the others' load may only be slow: each is run
    # again with four times as long, as many at once as the jobs allow.
    by_number = {c[0]: c for c in cases}
    hangs = [r for r in findings if r[2] == "hang"]
    budget.end = None  # what was started is finished
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        reruns = list(pool.map(lambda r: run(by_number[r[0]], 4 * args.timeout), hangs))
    for result, again in zip(hangs, reruns):
        if again[2] != "hang":
            counts["hang"] -= 1
            if again[2] is None:
                counts["slow"] += 1
                findings.remove(result)
                print(f"case {result[0]}: ended in {again[3]} when run again (slow)", flush=True)
            else:
                counts[again[2]] += 1
                findings[findings.index(result)] = again
                keep(args.keep, again)
    print(f"{done} cases run: " + ", ".join(f"{v} {k}" for k, v in counts.items())
          + (f" (kept in {args.keep})" if findings else ""))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
