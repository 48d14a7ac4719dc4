#!/usr/bin/env python3
"""@ODBC against a real PostgreSQL server through psqlodbc, the server started by
this test in a temporary folder (initdb, a free port on 127.0.0.1, stopped at the
end). PostgreSQL names no row id for its tables, so rows are told apart by the
primary key or a unique index:

- a transportation model writes its flows into a table that already holds rows,
  twice (the second run finds the first run's rows);
- the same model writes the flows back into the table its routes and costs came
  from;
- a table with only a unique index takes the flows as well;
- a model whose routes are its own set (every plant with every market, in the
  order of its plants and markets) reads the costs and writes the flows by the
  rows' key order: the key's parts in the order the key gives them (plant, then
  market), else each cost and each flow lands on another route;
- a table with no key at all is refused with the layer's reason, unchanged;
- a wrong password gives the server's whole reason, wrapped at LINLEN, without
  the password.

The flows are checked against the optimum 161, which glpsol finds for the same
data (examples/transport.md), and against capacities and demands.
Skipped (exit 77) where the server or the driver is not installed.

usage: odbc_postgres.py ZOLMA"""
import glob
import os
import pwd
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77
USER = "zolma"
PASSWORD = "Tr0ub4dor-x9"
LINLEN = 85

CAPACITY = {"P1": 30, "P2": 25, "P3": 21}
DEMAND = {"C1": 15, "C2": 17, "C3": 22, "C4": 12}
COST = {("P1", "C1"): 6, ("P1", "C2"): 2, ("P1", "C3"): 6, ("P1", "C4"): 7,
        ("P2", "C1"): 4, ("P2", "C2"): 9, ("P2", "C3"): 5, ("P2", "C4"): 3,
        ("P3", "C1"): 8, ("P3", "C2"): 8, ("P3", "C3"): 1, ("P3", "C4"): 5}
OPTIMUM = 161.0

SCHEMA = """
CREATE TABLE plants (name text PRIMARY KEY, capacity double precision);
CREATE TABLE markets (name text PRIMARY KEY, demand double precision);
CREATE TABLE routes (plant text, market text, cost double precision, flow double precision,
                     PRIMARY KEY (plant, market));
CREATE TABLE flows_out (plant text, market text, flow double precision,
                        PRIMARY KEY (plant, market));
CREATE TABLE flows_idx (id serial, plant text NOT NULL, market text NOT NULL,
                        flow double precision);
CREATE UNIQUE INDEX flows_idx_route ON flows_idx (plant, market);
CREATE TABLE flows_nokey (plant text, market text, flow double precision);
CREATE TABLE flows_own (plant text, market text, flow double precision,
                        PRIMARY KEY (plant, market));
"""

MODEL = """SET TERSEO 1
DBUID {user}
DBPWD {password}
MODEL:
SETS:
 PLANTS / @ODBC('PGSQL', 'plants', 'name') /: CAPACITY;
 MARKETS / @ODBC('PGSQL', 'markets', 'name') /: DEMAND;
 ROUTES(PLANTS, MARKETS) / @ODBC('PGSQL', 'routes', 'plant', 'market') /: COST, FLOW;
ENDSETS
DATA:
 CAPACITY = @ODBC('PGSQL', 'plants', 'capacity');
 DEMAND = @ODBC('PGSQL', 'markets', 'demand');
 COST = @ODBC('PGSQL', 'routes', 'cost');
 @ODBC('PGSQL', '{table}', 'plant', 'market', 'flow') = ROUTES, FLOW;
ENDDATA
MIN = @SUM(ROUTES: COST * FLOW);
@FOR(MARKETS(J): @SUM(PLANTS(I): FLOW(I, J)) >= DEMAND(J));
@FOR(PLANTS(I): @SUM(MARKETS(J): FLOW(I, J)) <= CAPACITY(I));
END
GO
QUIT
"""

# The routes as the model's own set: the rows of routes and of the table written are
# matched to its members by the order of their key, plant before market.
OWN_SET_MODEL = MODEL.replace(
    "ROUTES(PLANTS, MARKETS) / @ODBC('PGSQL', 'routes', 'plant', 'market') /: COST, FLOW;",
    "ROUTES(PLANTS, MARKETS): COST, FLOW;").replace(
    "@ODBC('PGSQL', '{table}', 'plant', 'market', 'flow') = ROUTES, FLOW;",
    "@ODBC('PGSQL', '{table}', 'flow') = FLOW;")

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
        print("FAIL:", text)


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def find_programs():
    bindirs = sorted(glob.glob("/usr/lib/postgresql/*/bin"),
                     key=lambda d: int(d.split("/")[-2]) if d.split("/")[-2].isdigit() else 0)
    bindir = next((d for d in reversed(bindirs) if os.path.exists(os.path.join(d, "initdb"))),
                  None)
    if bindir is None and shutil.which("initdb"):
        bindir = os.path.dirname(shutil.which("initdb"))
    if bindir is None:
        skip("the PostgreSQL server (Debian package postgresql) is not installed")
    psql = os.path.join(bindir, "psql")
    if not os.path.exists(psql):
        psql = shutil.which("psql")
    if not psql:
        skip("psql (Debian package postgresql-client) is not installed")
    drivers = glob.glob("/usr/lib/*/odbc/psqlodbcw.so") + glob.glob("/usr/lib/odbc/psqlodbcw.so")
    if not drivers:
        skip("the PostgreSQL ODBC driver (Debian package odbc-postgresql) is not installed")
    return bindir, psql, drivers[0]


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """A private PostgreSQL cluster. initdb refuses to run as root, so a root test
    runs the server as the postgres system user."""

    def __init__(self, bindir, work):
        self.bindir = bindir
        self.data = os.path.join(work, "pgdata")
        self.log = os.path.join(work, "pg.log")
        self.user = None
        if os.geteuid() == 0:
            try:
                self.user = pwd.getpwnam("postgres")
            except KeyError:
                skip("running as root and there is no postgres user to run the server")
            os.chmod(work, 0o755)
        pwfile = os.path.join(work, "pw")
        with open(pwfile, "w") as f:
            f.write(PASSWORD + "\n")
        open(self.log, "w").close()
        os.mkdir(self.data, 0o700)
        for path in (pwfile, self.log, self.data):
            self.own(path)
        self.run("initdb", "-D", self.data, "-U", USER, "--pwfile", pwfile,
                 "--auth=scram-sha-256", "-E", "UTF8", "--locale=C")
        os.remove(pwfile)
        self.port = None
        for _ in range(5):
            port = free_port()
            options = f"-p {port} -k {self.data} -c listen_addresses=127.0.0.1"
            if self.run("pg_ctl", "-D", self.data, "-o", options, "-l", self.log, "-w", "-t",
                        "60", "start", check=False).returncode == 0:
                self.port = port
                break
        if self.port is None:
            with open(self.log) as f:
                sys.stdout.write(f.read()[-3000:])
            sys.exit("FAIL: the PostgreSQL server did not start")

    def own(self, path):
        if self.user:
            os.chown(path, self.user.pw_uid, self.user.pw_gid)

    def run(self, program, *args, check=True):
        kwargs = {}
        if self.user:
            kwargs = {"user": self.user.pw_uid, "group": self.user.pw_gid,
                      "extra_groups": []}
        result = subprocess.run([os.path.join(self.bindir, program), *args],
                                capture_output=True, text=True, timeout=120, **kwargs)
        if check and result.returncode != 0:
            sys.stdout.write(result.stdout[-3000:] + result.stderr[-3000:])
            sys.exit(f"FAIL: {program} exited with {result.returncode}")
        return result

    def stop(self):
        if self.port is not None:
            self.run("pg_ctl", "-D", self.data, "-m", "immediate", "-w", "stop", check=False)


def sql(psql, port, text):
    env = dict(os.environ, PGPASSWORD=PASSWORD)
    result = subprocess.run([psql, "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1",
                             "-h", "127.0.0.1", "-p", str(port), "-U", USER, "-d", "postgres",
                             "-c", text], capture_output=True, text=True, env=env, timeout=60)
    if result.returncode != 0:
        sys.stdout.write(result.stdout + result.stderr)
        sys.exit("FAIL: psql could not run " + text[:200])
    return [line.split("|") for line in result.stdout.splitlines() if line]


def setup(psql, port, work, driver):
    with open(os.path.join(work, "odbcinst.ini"), "w") as f:
        f.write(f"[PostgreSQL]\nDriver={driver}\n")
    with open(os.path.join(work, "odbc.ini"), "w") as f:
        f.write(f"[PGSQL]\nDriver=PostgreSQL\nServername=127.0.0.1\nPort={port}\n"
                "Database=postgres\nSSLmode=disable\n")
        # A port where no server listens.
        f.write(f"[PGDOWN]\nDriver=PostgreSQL\nServername=127.0.0.1\nPort={free_port()}\n"
                "Database=postgres\nSSLmode=disable\n")
    sql(psql, port, SCHEMA)
    values = lambda rows: ", ".join(rows)
    sql(psql, port, "INSERT INTO plants VALUES " +
        values(f"('{p}', {c})" for p, c in CAPACITY.items()))
    sql(psql, port, "INSERT INTO markets VALUES " +
        values(f"('{m}', {d})" for m, d in DEMAND.items()))
    sql(psql, port, "INSERT INTO routes VALUES " +
        values(f"('{p}', '{m}', {c}, NULL)" for (p, m), c in COST.items()))
    # Tables that already hold a row for every route, with stale flows.
    for table in ("flows_out", "flows_idx", "flows_nokey", "flows_own"):
        sql(psql, port, f"INSERT INTO {table} (plant, market, flow) VALUES " +
            values(f"('{p}', '{m}', -1)" for (p, m) in sorted(COST, reverse=True)))


def zolma_run(zolma, work, table, password=PASSWORD, source="PGSQL", model=MODEL):
    env = dict(os.environ, ODBCSYSINI=work, ODBCINI=os.path.join(work, "odbc.ini"),
               ZOLMA_14_HOME=work)
    env.pop("ZOLMA_14_CNF_FILE", None)
    script = model.format(user=USER, password=password, table=table).replace("PGSQL", source)
    result = subprocess.run([zolma], input=script, cwd=work, env=env, capture_output=True,
                            text=True, timeout=300)
    return result.stdout + result.stderr


def flows(psql, port, table):
    rows = sql(psql, port, f"SELECT plant, market, flow FROM {table}")
    return {(p, m): float(f) if f else None for p, m, f in rows}


def check_flows(found, label):
    check(set(found) == set(COST), f"{label}: one row per route, no more: {sorted(found)}")
    if set(found) != set(COST) or any(v is None for v in found.values()):
        check(False, f"{label}: every flow written")
        return
    cost = sum(COST[r] * found[r] for r in COST)
    check(abs(cost - OPTIMUM) <= 1e-6, f"{label}: the flows cost {cost}, the optimum is {OPTIMUM}")
    for p, c in CAPACITY.items():
        check(sum(found[p, m] for m in DEMAND) <= c + 1e-6, f"{label}: capacity of {p}")
    for m, d in DEMAND.items():
        check(sum(found[p, m] for p in CAPACITY) >= d - 1e-6, f"{label}: demand of {m}")


def cases(zolma, psql, port, work):
    for attempt in (1, 2):
        out = zolma_run(zolma, work, "flows_out")
        check("Objective value:                              161.0000" in out,
              f"run {attempt} into flows_out solved")
        check("cannot be told apart" not in out and "ODBC server returned" not in out,
              f"run {attempt} into flows_out wrote without a message")
        check_flows(flows(psql, port, "flows_out"), f"flows_out after run {attempt}")

    out = zolma_run(zolma, work, "routes")
    check("ODBC server returned" not in out, "the write back into routes went through")
    check_flows(flows(psql, port, "routes"), "routes written back")
    costs = {(p, m): float(c) for p, m, c in sql(psql, port, "SELECT plant, market, cost FROM routes")}
    check(costs == {r: float(c) for r, c in COST.items()}, "the costs in routes are unchanged")

    out = zolma_run(zolma, work, "flows_idx")
    check("ODBC server returned" not in out, "the write into flows_idx went through")
    check_flows(flows(psql, port, "flows_idx"), "flows_idx")

    out = zolma_run(zolma, work, "flows_own", model=OWN_SET_MODEL)
    check("Objective value:                              161.0000" in out,
          "the model's own set of routes takes each cost from its own route")
    check("ODBC server returned" not in out, "the write into flows_own went through")
    check_flows(flows(psql, port, "flows_own"), "flows_own, written by key order")

    out = zolma_run(zolma, work, "flows_nokey")
    check("The rows of table flows_nokey cannot be told apart for writing." in out,
          "a table without a key is refused with the reason")
    check(all(v == -1 for v in flows(psql, port, "flows_nokey").values()),
          "the table without a key is unchanged")

    # The driver's reasons, longer than a line and of more than one line, shown whole.
    wrong = "Wr0ng-" + PASSWORD
    for source, password, reason in (
            ("PGSQL", wrong, "password authentication failed for user \"zolma\""),
            ("PGDOWN", PASSWORD, "Connection refused Is the server running on that host and "
                                 "accepting TCP/IP connections?")):
        out = zolma_run(zolma, work, "flows_out", password=password, source=source)
        check(reason in " ".join(out.split()), f"{source}: the driver's whole reason is shown")
        check(wrong not in out and PASSWORD not in out, f"{source}: no password is shown")
        long_lines = [line for line in out.splitlines() if len(line) > LINLEN]
        check(not long_lines and "\t" not in out, f"{source}: lines within LINLEN: {long_lines}")
        if failures:
            sys.stdout.write(out[-3000:])


def main():
    zolma = sys.argv[1]
    bindir, psql, driver = find_programs()
    with tempfile.TemporaryDirectory(prefix="zolma-pg-") as work:
        server = Server(bindir, work)
        try:
            setup(psql, server.port, work, driver)
            cases(zolma, psql, server.port, work)
        finally:
            server.stop()
    if failures:
        sys.exit(f"{len(failures)} failure(s)")
    print("odbc_postgres: all checks passed")


main()
