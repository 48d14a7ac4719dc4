#!/usr/bin/env python3
"""A transportation model that reads its sets and data from SQLite tables
through @ODBC and writes FLOW back after the solve. The table is read back
with Python's sqlite3 module; the flows must satisfy every supply and demand
and cost what glpsol finds optimal for the same instance. Then table and
column names that hold quotes, blanks and SQL text: they must name tables and
columns, never run as SQL.

usage: odbc_transport.py ZOLMA
"""
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

PLANTS = {"P1": 20, "P2": 30, "P3": 25, "P4": 12}
CUSTOMERS = {"C1": 10, "C2": 15, "C3": 20, "C4": 18, "C5": 9}
COST = {(p, c): 1 + (7 * i + 3 * j + i * j) % 9
        for i, p in enumerate(PLANTS) for j, c in enumerate(CUSTOMERS)}

MODEL = """MODEL:
SETS:
 PLANTS / @ODBC('SHIPPING') /: CAPACITY;
 CUSTOMERS / @ODBC('SHIPPING') /: DEMAND;
 ROUTES(PLANTS, CUSTOMERS) / @ODBC('SHIPPING') /: COST, FLOW;
ENDSETS
DATA:
 CAPACITY = @ODBC('SHIPPING');
 DEMAND = @ODBC('SHIPPING');
 COST = @ODBC('SHIPPING');
 @ODBC('SHIPPING') = FLOW;
ENDDATA
MIN = @SUM(ROUTES: COST * FLOW);
@FOR(PLANTS(I): @SUM(CUSTOMERS(J): FLOW(I, J)) <= CAPACITY(I));
@FOR(CUSTOMERS(J): @SUM(PLANTS(I): FLOW(I, J)) = DEMAND(J));
END
SET TERSEO 1
GO
QUIT
"""

# The table odd "table" as SQL spells it.
ODD = '"odd ""table"""'

# Names with quotes and blanks, and a table text that is SQL.
TRICKY = """MODEL:
SETS:
 S / @ODBC('SHIPPING', 'odd "table"', 'key col') /: X;
ENDSETS
DATA:
 X = @ODBC('SHIPPING', 'odd "table"', "value's");
 @ODBC('SHIPPING', 'odd "table"', 'result') = X;
ENDDATA
END
GO
MODEL:
SETS:
 S / A B /: X;
ENDSETS
DATA:
 X = @ODBC('SHIPPING', 'PLANTS; DROP TABLE PLANTS; --', 'CAPACITY');
ENDDATA
END
GO
QUIT
"""


def setup(work):
    with open(os.path.join(work, "odbcinst.ini"), "w") as f:
        f.write("[SQLite3]\nDriver=libsqlite3odbc.so\n")
    with open(os.path.join(work, "odbc.ini"), "w") as f:
        f.write("[SHIPPING]\nDriver=SQLite3\nDatabase=shipping.db\n")
    db = sqlite3.connect(os.path.join(work, "shipping.db"))
    db.executescript("""
        CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
        CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
        CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
    """)
    db.execute("CREATE TABLE %s(\"key col\" TEXT, \"value's\" REAL, result REAL)" % ODD)
    db.execute("INSERT INTO %s VALUES ('K1', 1.5, NULL), ('K2', 2.5, NULL)" % ODD)
    db.executemany("INSERT INTO PLANTS VALUES (?, ?)", PLANTS.items())
    db.executemany("INSERT INTO CUSTOMERS VALUES (?, ?)", CUSTOMERS.items())
    db.executemany("INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES (?, ?, ?)",
                   [(p, c, v) for (p, c), v in COST.items()])
    db.commit()
    return db


def run(zolma, work, script):
    env = dict(os.environ, ZOLMA_14_HOME=work, ODBCSYSINI=work,
               ODBCINI=os.path.join(work, "odbc.ini"))
    env.pop("ZOLMA_14_CNF_FILE", None)
    p = subprocess.run([zolma], input=script.encode(), cwd=work, env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    return p.stdout.decode("utf-8", "replace")


def glpsol_optimum(work):
    """The optimum of the same instance as glpsol finds it."""
    lines = ["var f{i in 1..%d, j in 1..%d} >= 0;" % (len(PLANTS), len(CUSTOMERS))]
    plants, customers = list(PLANTS), list(CUSTOMERS)
    terms = " + ".join("%g * f[%d,%d]" % (COST[p, c], i + 1, j + 1)
                       for i, p in enumerate(plants) for j, c in enumerate(customers))
    lines.append("minimize z: " + terms + ";")
    for i, p in enumerate(plants):
        lines.append("s%d: sum{j in 1..%d} f[%d,j] <= %g;" % (i + 1, len(customers), i + 1, PLANTS[p]))
    for j, c in enumerate(customers):
        lines.append("d%d: sum{i in 1..%d} f[i,%d] = %g;" % (j + 1, len(plants), j + 1, CUSTOMERS[c]))
    lines.append("end;")
    path = os.path.join(work, "transport.mod")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    out = subprocess.run(["glpsol", "--math", path, "-o", os.path.join(work, "sol.txt")],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout.decode()
    with open(os.path.join(work, "sol.txt")) as f:
        m = re.search(r"Objective:\s+z = ([-0-9.eE+]+)", f.read())
    if not m:
        raise SystemExit("glpsol gave no objective:\n" + out)
    return float(m.group(1))


def check(condition, text, output):
    if not condition:
        print("FAIL:", text)
        print(output)
        sys.exit(1)


def main():
    zolma = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        db = setup(work)
        out = run(zolma, work, MODEL)
        check("Global optimal solution found." in out, "the model was not solved", out)
        check("Unable to complete all output operations" not in out, "output failed", out)
        flows = {(p, c): f for p, c, f in db.execute("SELECT PLANTS, CUSTOMERS, FLOW FROM ROUTES")}
        check(all(f is not None for f in flows.values()), "FLOW left empty", out)
        for p, cap in PLANTS.items():
            used = sum(f for (q, _), f in flows.items() if q == p)
            check(used <= cap + 1e-6, "plant %s ships %g above %g" % (p, used, cap), out)
        for c, dem in CUSTOMERS.items():
            got = sum(f for (_, d), f in flows.items() if d == c)
            check(abs(got - dem) <= 1e-6, "customer %s gets %g, not %g" % (c, got, dem), out)
        cost = sum(COST[k] * f for k, f in flows.items())
        best = glpsol_optimum(work)
        check(abs(cost - best) <= 1e-6 * max(1.0, abs(best)),
              "the written flows cost %g, glpsol's optimum is %g" % (cost, best), out)
        m = re.search(r"Objective value:\s+(\S+)", out)
        check(m and abs(float(m.group(1)) - best) <= 1e-4, "reported objective differs", out)

        out = run(zolma, work, TRICKY)
        rows = list(db.execute('SELECT "key col", result FROM ' + ODD))
        check(rows == [("K1", 1.5), ("K2", 2.5)], "quoted names: %r" % rows, out)
        check("Table not found: PLANTS; DROP TABLE PLANTS; --" in out,
              "SQL text as a table name was not refused", out)
        tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
        check("PLANTS" in tables, "a table name ran as SQL", out)
    print("ok")


if __name__ == "__main__":
    main()
