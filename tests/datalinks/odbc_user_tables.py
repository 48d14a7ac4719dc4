#!/usr/bin/env python3
"""Tables that users' models write through @ODBC, read back with Python's
sqlite3 module: a production plan's values, reduced costs and dual prices
written into existing rows (checked against the optimum and the prices worked
out by hand, and by the optimality conditions they must meet), new rows in
empty tables with keys and NOT NULL columns, a failing write that must leave
its table as it was, FILOUT emptying the rows past the set, and member names
that reach the table as values, never as SQL.

usage: odbc_user_tables.py ZOLMA
"""
import os
import sqlite3
import subprocess
import sys
import tempfile

# MAX 20 W + 30 G + 25 Z, hours per unit on three centres.
PROFIT = {"WIDGET": 20, "GADGET": 30, "GIZMO": 25}
HOURS = {"LATHE": 100, "MILL": 80, "ASSEMBLY": 120}
USES = {("LATHE", "WIDGET"): 1, ("LATHE", "GADGET"): 2, ("LATHE", "GIZMO"): 1,
        ("MILL", "WIDGET"): 1, ("MILL", "GADGET"): 1, ("MILL", "GIZMO"): 2,
        ("ASSEMBLY", "WIDGET"): 2, ("ASSEMBLY", "GADGET"): 1, ("ASSEMBLY", "GIZMO"): 2}
# By hand: all three centres are tight, so W + 2G + Z = 100, W + G + 2Z = 80,
# 2W + G + 2Z = 120 give W = 40, G = 80/3, Z = 20/3; the prices y solve the
# transposed system 20 = y1 + y2 + 2 y3, 30 = 2 y1 + y2 + y3, 25 = y1 + 2 y2 + 2 y3:
# y = 35/3, 5, 5/3.
PLAN = {"WIDGET": 40.0, "GADGET": 80 / 3, "GIZMO": 20 / 3}
PRICES = {"LATHE": 35 / 3, "MILL": 5.0, "ASSEMBLY": 5 / 3}

PRODUCTION = """MODEL:
SETS:
 CENTERS: HOURS;
 PRODUCTS / @ODBC('FACT', 'Products', 'Product name') /: PROFIT, MAKE;
 USES(CENTERS, PRODUCTS): HRS;
ENDSETS
DATA:
 CENTERS, HOURS = @ODBC('FACT', 'Work Centers', 'Center Name', 'HOURS');
 PROFIT = @ODBC('FACT', 'Products', 'PROFIT');
 HRS = @ODBC('FACT', 'USES', 'HRS');
ENDDATA
MAX = @SUM(PRODUCTS: PROFIT * MAKE);
@FOR(CENTERS(C): [CAP] @SUM(PRODUCTS(P): HRS(C,P) * MAKE(P)) <= HOURS(C));
DATA:
 @ODBC('FACT', 'Products', 'MAKE', 'REDUCED COST') = MAKE, @DUAL(MAKE);
 @ODBC('FACT', 'CAPREPORT', 'CENTER', 'SLACK', 'PRICE') = CENTERS, CAP, @DUAL(CAP);
ENDDATA
END
SET TERSEO 1
GO
QUIT
"""

WRITES = """SET TERSEO 1
MODEL:
SETS:
 ITEMS /C A B/: Q;
ENDSETS
DATA:
 Q = 7 8 9;
ENDDATA
CALC:
 @ODBC('FACT', 'PK', 'ITEM', 'QTY') = ITEMS, Q;
ENDCALC
END
GO
MODEL:
SETS:
 ITEMS /C A B/: Q;
ENDSETS
DATA:
 Q = 7 8 9;
ENDDATA
CALC:
 @ODBC('FACT', 'KEYED', 'ITEM', 'QTY') = ITEMS, Q;
 @ODBC('FACT', 'REQUIRED', 'ITEM', 'QTY') = ITEMS, Q;
ENDCALC
END
GO
MODEL:
SETS:
 S /1..5/: H;
ENDSETS
DATA:
 H = 10 20 30 40 50;
ENDDATA
CALC:
 @ODBC('FACT', 'STAFF', 'HOURS') = H;
ENDCALC
END
GO
SET FILOUT 1
MODEL:
SETS:
 ITEMS /A B/: Q;
ENDSETS
DATA:
 Q = 5 6;
ENDDATA
CALC:
 @ODBC('FACT', 'BIG', 'ITEM', 'QTY') = ITEMS, Q;
ENDCALC
END
GO
QUIT
"""

STAFF = ["O'Brien", 'Big "Q"', "two words", "L" * 600, "x'; DROP TABLE STAFF; --"]

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def close(a, b):
    return a is not None and abs(a - b) <= 1e-9 * max(1.0, abs(b))


def setup(work):
    with open(os.path.join(work, "odbcinst.ini"), "w") as f:
        f.write("[SQLite3]\nDriver=libsqlite3odbc.so\n")
    with open(os.path.join(work, "odbc.ini"), "w") as f:
        f.write("[FACT]\nDriver=SQLite3\nDatabase=fact.db\n")
    db = sqlite3.connect(os.path.join(work, "fact.db"))
    db.executescript("""
        CREATE TABLE "Work Centers"("Center Name" TEXT, HOURS REAL);
        CREATE TABLE "Products"("Product name" TEXT, PROFIT REAL, MAXSELL REAL, MAKE REAL,
                                "REDUCED COST" REAL);
        CREATE TABLE USES(CENTER TEXT, PRODUCT TEXT, HRS REAL);
        CREATE TABLE CAPREPORT(CENTER TEXT, SLACK REAL, PRICE REAL, NOTE TEXT);
        CREATE TABLE KEYED(ITEM TEXT PRIMARY KEY, QTY REAL);
        CREATE TABLE REQUIRED(ITEM TEXT NOT NULL, QTY REAL NOT NULL);
        CREATE TABLE PK(ITEM TEXT PRIMARY KEY, QTY REAL);
        CREATE TABLE BIG(ITEM TEXT, QTY REAL);
        CREATE TABLE STAFF(NAME TEXT PRIMARY KEY, HOURS REAL);
    """)
    # Keys with quotes, blanks, SQL and 600 characters; rows go in key order.
    db.executemany("INSERT INTO STAFF VALUES (?, NULL)", [(k,) for k in STAFF])
    db.executemany('INSERT INTO "Work Centers" VALUES (?, ?)',
                   [(c.capitalize(), h) for c, h in HOURS.items()])
    db.executemany('INSERT INTO "Products"("Product name", PROFIT) VALUES (?, ?)',
                   [(p.lower(), v) for p, v in PROFIT.items()])
    db.executemany("INSERT INTO USES VALUES (?, ?, ?)",
                   [(c, p, h) for (c, p), h in USES.items()])
    # Three rows to be overwritten, a fourth that keeps its note.
    db.executemany("INSERT INTO CAPREPORT VALUES (?, NULL, NULL, ?)",
                   [("old 1", "x"), ("old 2", "x"), ("old 3", "x"), ("spare", "kept")])
    db.executemany("INSERT INTO PK VALUES (?, ?)", [("C", 1), ("A", 2), ("B", 3)])
    db.executemany("INSERT INTO BIG VALUES (?, ?)", [("x", 1), ("y", 2), ("z", 3), ("w", 4)])
    db.commit()
    return db


def run(zolma, work, script):
    env = dict(os.environ, ZOLMA_14_HOME=work, ODBCSYSINI=work,
               ODBCINI=os.path.join(work, "odbc.ini"))
    env.pop("ZOLMA_14_CNF_FILE", None)
    p = subprocess.run([zolma], input=script.encode(), cwd=work, env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    return p.stdout.decode("utf-8", "replace")


def production(zolma, work, db):
    out = run(zolma, work, PRODUCTION)
    check("Objective value:                              1766.667" in out, "optimum 1766.667")
    check("Unable to complete" not in out, "the output operations ran")
    rows = db.execute('SELECT "Product name", PROFIT, MAKE, "REDUCED COST" FROM "Products"'
                      " ORDER BY rowid").fetchall()
    check([r[0] for r in rows] == ["widget", "gadget", "gizmo"], "product names untouched")
    for name, profit, make, reduced in rows:
        check(close(make, PLAN[name.upper()]), "MAKE of %s: %r" % (name, make))
        check(close(reduced, 0.0), "reduced cost of %s: %r" % (name, reduced))
    report = db.execute("SELECT CENTER, SLACK, PRICE, NOTE FROM CAPREPORT ORDER BY rowid").fetchall()
    check([r[0] for r in report] == ["LATHE", "MILL", "ASSEMBLY", "spare"],
          "centre names written over the old ones: %r" % report)
    check(report[3] == ("spare", None, None, "kept"), "the fourth row untouched: %r" % (report[3],))
    for centre, slack, price, _ in report[:3]:
        check(close(slack, 0.0), "slack of %s: %r" % (centre, slack))
        check(close(price, PRICES[centre]), "price of %s: %r" % (centre, price))
    # The conditions of optimality, from the tables alone: every centre's hours
    # used within its limit, and the prices worth each product's profit.
    make = {n.upper(): m for n, _, m, _ in rows}
    price = {c: p for c, _, p, _ in report[:3]}
    for c, h in HOURS.items():
        used = sum(USES[c, p] * make[p] for p in PROFIT)
        check(used <= h + 1e-9, "hours of %s within the limit" % c)
    for p, v in PROFIT.items():
        check(close(sum(USES[c, p] * price[c] for c in HOURS), v), "prices worth %s" % p)


def writes(zolma, work, db):
    out = run(zolma, work, WRITES)
    check(out.count("The ODBC server returned the following error message:") == 1,
          "only the write to PK fails")
    check("UNIQUE constraint failed" in out, "the driver's message is shown")
    check(db.execute("SELECT ITEM, QTY FROM KEYED ORDER BY rowid").fetchall()
          == [("C", 7.0), ("A", 8.0), ("B", 9.0)], "new keyed rows")
    check(db.execute("SELECT ITEM, QTY FROM REQUIRED ORDER BY rowid").fetchall()
          == [("C", 7.0), ("A", 8.0), ("B", 9.0)], "new rows under NOT NULL")
    check(db.execute("SELECT ITEM, QTY FROM PK ORDER BY rowid").fetchall()
          == [("C", 1.0), ("A", 2.0), ("B", 3.0)], "PK as it was after its failed write")
    check(db.execute("SELECT ITEM, QTY FROM BIG ORDER BY rowid").fetchall()
          == [("A", 5.0), ("B", 6.0), (None, None), (None, None)], "FILOUT empties the rest")
    hours = dict(db.execute("SELECT NAME, HOURS FROM STAFF").fetchall())
    check([hours[k] for k in sorted(STAFF)] == [10.0, 20.0, 30.0, 40.0, 50.0],
          "every STAFF row found by its key: %r" % sorted(hours.values(), key=str))
    tables = sorted(r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'"))
    check(len(tables) == 9, "no table made or dropped: %r" % tables)


def main():
    zolma = os.path.abspath(sys.argv[1])
    for case in (production, writes):
        with tempfile.TemporaryDirectory() as work:
            db = setup(work)
            case(zolma, work, db)
            db.close()
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
