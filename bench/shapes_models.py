"""Model writers for bench/gen_shapes.py: each shape as a zolma command file and a
GLPK MathProg model built from the same seeded data.

Every writer takes a size factor (1.0: full size) and a seed and returns a
Shape: the files to write and which of them are the zolma STATS script, the
zolma GEN script (or None) and the GLPK model (or None). Every declared variable
appears in some row, so that zolma's variable count and glpsol's column count
describe the same model.
"""
import transport_bench as tb

PER_LINE = 20  # values per data line: zolma reads lines of at most 800 characters


class Shape:
    def __init__(self, files, stats, gen=None, glpk=None):
        self.files, self.stats, self.gen, self.glpk = files, stats, gen, glpk


def sized(base, scale, dims):
    """base scaled so that a model with dims such factors grows by scale."""
    return max(4, round(base * scale ** (1.0 / dims)))


def wrap(values, indent="    ", per_line=PER_LINE):
    """Values as text lines of per_line items each."""
    items = [str(v) for v in values]
    return "\n".join(indent + " ".join(items[i:i + per_line])
                     for i in range(0, len(items), per_line))


def names(prefix, n):
    return [f"{prefix}{i + 1}" for i in range(n)]


def zolma_script(body, command="STATS"):
    return "\n".join(["TERSE", "MODEL:"] + body + ["END", command, "QUIT", ""])


def gen_script(body, listing):
    return zolma_script(body, f"DIVERT {listing}\nGEN\nRVRT")


def glpk_data(params):
    """MathProg data lines for numerically indexed parameters: name -> {key tuple: value}."""
    out = ["data;"]
    for name, table in params.items():
        items = [" ".join(str(k) for k in key) + f" {v}" for key, v in table.items()]
        out += [f"param {name} :=", wrap(items) + ";"]
    return out + ["end;", ""]


def vector(values):
    return {(i + 1,): v for i, v in enumerate(values)}


def sparse(scale, seed):
    """A transportation model on the arcs shorter than R between n points on a grid."""
    n = sized(1000, scale, 2)
    rng = tb.Lcg(seed * 7 + 1)
    x = [rng.below(1000) for _ in range(n)]
    y = [rng.below(1000) for _ in range(n)]
    dem = [1 + rng.below(50) for _ in range(n)]
    sup = [2 * d + rng.below(20) for d in dem]
    body = [
        "SETS:",
        "  NODES: X, Y, SUP, DEM;",
        "  PAIRS( NODES, NODES): DIST;",
        "  ARCS( PAIRS) | DIST( &1, &2) #LT# R: FLOW;",
        "ENDSETS",
        "DATA:",
        "  R = 300;",
        "  NODES =", wrap(names("N", n)) + ";",
        "  X =", wrap(x) + ";",
        "  Y =", wrap(y) + ";",
        "  SUP =", wrap(sup) + ";",
        "  DEM =", wrap(dem) + ";",
        "ENDDATA",
        "CALC:",
        "  @FOR( PAIRS( I, J): DIST( I, J) = @SQRT( ( X( I) - X( J))^2 + ( Y( I) - Y( J))^2));",
        "ENDCALC",
        "MIN = @SUM( ARCS( I, J): DIST( I, J) * FLOW( I, J));",
        "@FOR( NODES( I): @SUM( NODES( J) | DIST( I, J) #LT# R: FLOW( I, J)) <= SUP( I));",
        "@FOR( NODES( J): @SUM( NODES( I) | DIST( I, J) #LT# R: FLOW( I, J)) >= DEM( J));",
    ]
    glpk = [
        "param n; param R; set NODES := 1..n;",
        "param X{NODES}; param Y{NODES}; param SUP{NODES}; param DEM{NODES};",
        "param DIST{i in NODES, j in NODES} := sqrt((X[i] - X[j])^2 + (Y[i] - Y[j])^2);",
        "set ARCS := setof{i in NODES, j in NODES: DIST[i,j] < R} (i,j);",
        "var FLOW{ARCS} >= 0;",
        "minimize COST: sum{(i,j) in ARCS} DIST[i,j] * FLOW[i,j];",
        "s.t. S{i in NODES}: sum{j in NODES: DIST[i,j] < R} FLOW[i,j] <= SUP[i];",
        "s.t. D{j in NODES}: sum{i in NODES: DIST[i,j] < R} FLOW[i,j] >= DEM[j];",
    ] + glpk_data({"n": {(): n}, "R": {(): 300}, "X": vector(x), "Y": vector(y),
                   "SUP": vector(sup), "DEM": vector(dem)})
    return Shape({"sparse.zm": zolma_script(body), "sparse.mod": "\n".join(glpk)},
                 "sparse.zm", glpk="sparse.mod")


def multi(scale, seed):
    """Products x plants x markets x periods: production, stock and shipments."""
    np_, ni, nj, nt = sized(40, scale, 1), 15, 40, 12
    rng = tb.Lcg(seed * 7 + 2)
    mcost = {(p, i): 5 + rng.below(20) for p in range(1, np_ + 1) for i in range(1, ni + 1)}
    tcost = {(i, j): 1 + rng.below(30) for i in range(1, ni + 1) for j in range(1, nj + 1)}
    cap = {(i, t): 500 + rng.below(500) for i in range(1, ni + 1) for t in range(1, nt + 1)}
    dem = {(p, j, t): rng.below(10) for p in range(1, np_ + 1) for j in range(1, nj + 1)
           for t in range(1, nt + 1)}
    body = [
        "SETS:",
        "  PROD; PLANT; MARKET; PERIOD;",
        "  PI( PROD, PLANT): MCOST;",
        "  IJ( PLANT, MARKET): TCOST;",
        "  IT( PLANT, PERIOD): CAP;",
        "  PJT( PROD, MARKET, PERIOD): DEM;",
        "  PIT( PROD, PLANT, PERIOD): MAKE, INV;",
        "  PIJT( PROD, PLANT, MARKET, PERIOD): SHIP;",
        "ENDSETS",
        "DATA:",
        "  HOLD = 0.5;",
        "  PROD =", wrap(names("PR", np_)) + ";",
        "  PLANT =", wrap(names("PL", ni)) + ";",
        "  MARKET =", wrap(names("MK", nj)) + ";",
        "  PERIOD =", wrap(names("T", nt)) + ";",
        "  MCOST =", wrap(mcost.values()) + ";",
        "  TCOST =", wrap(tcost.values()) + ";",
        "  CAP =", wrap(cap.values()) + ";",
        "  DEM =", wrap(dem.values()) + ";",
        "ENDDATA",
        "MIN = @SUM( PIJT( P, I, J, T): TCOST( I, J) * SHIP( P, I, J, T))",
        "    + @SUM( PIT( P, I, T): MCOST( P, I) * MAKE( P, I, T) + HOLD * INV( P, I, T));",
        "@FOR( PJT( P, J, T): @SUM( PLANT( I): SHIP( P, I, J, T)) >= DEM( P, J, T));",
        "@FOR( PIT( P, I, T) | T #GT# 1:",
        "  INV( P, I, T - 1) + MAKE( P, I, T) - @SUM( MARKET( J): SHIP( P, I, J, T)) = INV( P, I, T));",
        "@FOR( PIT( P, I, T) | T #EQ# 1:",
        "  MAKE( P, I, T) - @SUM( MARKET( J): SHIP( P, I, J, T)) = INV( P, I, T));",
        "@FOR( IT( I, T): @SUM( PROD( P): MAKE( P, I, T)) <= CAP( I, T));",
    ]
    glpk = [
        "param np; param ni; param nj; param nt; param HOLD;",
        "set PROD := 1..np; set PLANT := 1..ni; set MARKET := 1..nj; set PERIOD := 1..nt;",
        "param MCOST{PROD, PLANT}; param TCOST{PLANT, MARKET}; param CAP{PLANT, PERIOD};",
        "param DEM{PROD, MARKET, PERIOD};",
        "var MAKE{PROD, PLANT, PERIOD} >= 0; var INV{PROD, PLANT, PERIOD} >= 0;",
        "var SHIP{PROD, PLANT, MARKET, PERIOD} >= 0;",
        "minimize COST: sum{p in PROD, i in PLANT, j in MARKET, t in PERIOD}"
        " TCOST[i,j] * SHIP[p,i,j,t]",
        "  + sum{p in PROD, i in PLANT, t in PERIOD} (MCOST[p,i] * MAKE[p,i,t] + HOLD * INV[p,i,t]);",
        "s.t. NEED{p in PROD, j in MARKET, t in PERIOD}: sum{i in PLANT} SHIP[p,i,j,t] >= DEM[p,j,t];",
        "s.t. BAL{p in PROD, i in PLANT, t in PERIOD}: (if t > 1 then INV[p,i,t-1] else 0)",
        "  + MAKE[p,i,t] - sum{j in MARKET} SHIP[p,i,j,t] = INV[p,i,t];",
        "s.t. CAPY{i in PLANT, t in PERIOD}: sum{p in PROD} MAKE[p,i,t] <= CAP[i,t];",
    ] + glpk_data({"np": {(): np_}, "ni": {(): ni}, "nj": {(): nj}, "nt": {(): nt},
                   "HOLD": {(): 0.5}, "MCOST": mcost, "TCOST": tcost, "CAP": cap, "DEM": dem})
    return Shape({"multi.zm": zolma_script(body), "multi.mod": "\n".join(glpk)},
                 "multi.zm", glpk="multi.mod")


def nested(scale, seed):
    """Jobs on machines over time slots; a slot holds one running job per machine."""
    nm, nj, nt = 10, sized(1000, scale, 2), sized(200, scale, 2)
    rng = tb.Lcg(seed * 7 + 3)
    on = [j % nm + 1 for j in range(nj)]
    dur = [1 + rng.below(3) for _ in range(nj)]
    w = [1 + rng.below(9) for _ in range(nj)]
    body = [
        "SETS:",
        "  MACH; JOBS: ON, DUR, W; TIMES;",
        "  JT( JOBS, TIMES): X;",
        "ENDSETS",
        "DATA:",
        f"  NT = {nt};",
        "  MACH =", wrap(names("M", nm)) + ";",
        "  JOBS =", wrap(names("J", nj)) + ";",
        "  TIMES =", wrap(names("T", nt)) + ";",
        "  ON =", wrap(on) + ";",
        "  DUR =", wrap(dur) + ";",
        "  W =", wrap(w) + ";",
        "ENDDATA",
        "MIN = @SUM( JT( J, T): W( J) * ( T + DUR( J)) * X( J, T));",
        "@FOR( JOBS( J): @SUM( TIMES( T) | T #LE# NT - DUR( J) + 1: X( J, T)) = 1);",
        "@FOR( MACH( M): @FOR( TIMES( T):",
        "  @SUM( JOBS( J) | ON( J) #EQ# M:",
        "    @SUM( TIMES( S) | S #LE# T #AND# S #GT# T - DUR( J): X( J, S))) <= 1));",
    ]
    glpk = [
        "param nm; param nj; param NT;",
        "set MACH := 1..nm; set JOBS := 1..nj; set TIMES := 1..NT;",
        "param ON{JOBS}; param DUR{JOBS}; param W{JOBS};",
        "var X{JOBS, TIMES} >= 0;",
        "minimize C: sum{j in JOBS, t in TIMES} W[j] * (t + DUR[j]) * X[j,t];",
        "s.t. ONE{j in JOBS}: sum{t in TIMES: t <= NT - DUR[j] + 1} X[j,t] = 1;",
        "s.t. BUSY{m in MACH, t in TIMES}: sum{j in JOBS: ON[j] = m}",
        "  sum{s in TIMES: s <= t and s > t - DUR[j]} X[j,s] <= 1;",
    ] + glpk_data({"nm": {(): nm}, "nj": {(): nj}, "NT": {(): nt}, "ON": vector(on),
                   "DUR": vector(dur), "W": vector(w)})
    return Shape({"nested.zm": zolma_script(body), "nested.mod": "\n".join(glpk)},
                 "nested.zm", glpk="nested.mod")


def textdata(scale, seed):
    """A transportation model with decimal costs; sets and data in @TEXT files."""
    nw, nc = sized(700, scale, 2), sized(700, scale, 2)
    rng = tb.Lcg(seed * 7 + 4)
    cost = [[f"{1 + rng.below(99)}.{rng.below(100):02d}" for _ in range(nc)] for _ in range(nw)]
    dem = [20 + rng.below(100) for _ in range(nc)]
    cap = [int(1.3 * sum(dem) / nw) + rng.below(20) for _ in range(nw)]
    wh, cu = names("W", nw), names("C", nc)
    body = [
        "SETS:",
        "  WH: CAP; CU: DEM;",
        "  LINKS( WH, CU): COST, FLOW;",
        "ENDSETS",
        "DATA:",
        "  WH = @TEXT( 'wh.txt'); CU = @TEXT( 'cu.txt');",
        "  CAP = @TEXT( 'cap.txt'); DEM = @TEXT( 'dem.txt');",
        "  COST = @TEXT( 'cost.txt');",
        "ENDDATA",
        "MIN = @SUM( LINKS: COST * FLOW);",
        "@FOR( CU( J): @SUM( WH( I): FLOW( I, J)) >= DEM( J));",
        "@FOR( WH( I): @SUM( CU( J): FLOW( I, J)) <= CAP( I));",
    ]
    glpk = [
        "param nw; param nc; set WH := 1..nw; set CU := 1..nc;",
        "param CAP{WH}; param DEM{CU}; param COST{WH, CU};",
        "var FLOW{WH, CU} >= 0;",
        "minimize TOTAL: sum{i in WH, j in CU} COST[i,j] * FLOW[i,j];",
        "s.t. NEED{j in CU}: sum{i in WH} FLOW[i,j] >= DEM[j];",
        "s.t. SUPPLY{i in WH}: sum{j in CU} FLOW[i,j] <= CAP[i];",
    ] + glpk_data({"nw": {(): nw}, "nc": {(): nc}, "CAP": vector(cap), "DEM": vector(dem),
                   "COST": {(i + 1, j + 1): cost[i][j] for i in range(nw) for j in range(nc)}})
    flat = [c for row in cost for c in row]
    files = {"textdata.zm": zolma_script(body), "textdata.mod": "\n".join(glpk),
             "wh.txt": wrap(wh, "") + "\n", "cu.txt": wrap(cu, "") + "\n",
             "cap.txt": wrap(cap, "") + "\n", "dem.txt": wrap(dem, "") + "\n",
             "cost.txt": wrap(flat, "") + "\n"}
    return Shape(files, "textdata.zm", glpk="textdata.mod")


def named(scale, seed):
    """Facility location with long member names and one named linking row per pair."""
    nf, nc = sized(500, scale, 2), sized(500, scale, 2)
    rng = tb.Lcg(seed * 7 + 5)
    fac = [f"FACILITY_NORTHWEST_DISTRICT_WAREHOUSE_{i + 1:05d}" for i in range(nf)]
    cus = [f"CUSTOMER_ACCOUNT_RETAIL_SEGMENT_SOUTHEAST_{j + 1:05d}" for j in range(nc)]
    dem = [1 + rng.below(20) for _ in range(nc)]
    cap = [int(3 * sum(dem) / nf) + rng.below(50) for _ in range(nf)]
    fix = [100 + rng.below(900) for _ in range(nf)]
    body = [
        "SETS:",
        "  FAC: CAP, FIX, OPEN; CUS: DEM;",
        "  FC( FAC, CUS): COST, X;",
        "ENDSETS",
        "DATA:",
        "  FAC =", wrap(fac, "    ", 10) + ";",
        "  CUS =", wrap(cus, "    ", 10) + ";",
        "  CAP =", wrap(cap) + ";",
        "  FIX =", wrap(fix) + ";",
        "  DEM =", wrap(dem) + ";",
        "ENDDATA",
        "CALC:",
        "  @FOR( FC( I, J): COST( I, J) = 1 + @MOD( I * 37 + J * 91, 100));",
        "ENDCALC",
        "MIN = @SUM( FAC( I): FIX( I) * OPEN( I)) + @SUM( FC( I, J): COST( I, J) * X( I, J));",
        "@FOR( CUS( J): [SERVE] @SUM( FAC( I): X( I, J)) = 1);",
        "@FOR( FAC( I): [LOAD] @SUM( CUS( J): DEM( J) * X( I, J)) <= CAP( I) * OPEN( I));",
        "@FOR( FC( I, J): [LINK] X( I, J) <= OPEN( I));",
    ]
    glpk = [
        "param nf; param nc; set FAC := 1..nf; set CUS := 1..nc;",
        "param CAP{FAC}; param FIX{FAC}; param DEM{CUS};",
        "param COST{i in FAC, j in CUS} := 1 + (i * 37 + j * 91) mod 100;",
        "var OPEN{FAC} >= 0; var X{FAC, CUS} >= 0;",
        "minimize TOTAL: sum{i in FAC} FIX[i] * OPEN[i] + sum{i in FAC, j in CUS} COST[i,j] * X[i,j];",
        "s.t. SERVE{j in CUS}: sum{i in FAC} X[i,j] = 1;",
        "s.t. LOAD{i in FAC}: sum{j in CUS} DEM[j] * X[i,j] <= CAP[i] * OPEN[i];",
        "s.t. LINK{i in FAC, j in CUS}: X[i,j] <= OPEN[i];",
    ] + glpk_data({"nf": {(): nf}, "nc": {(): nc}, "CAP": vector(cap), "FIX": vector(fix),
                   "DEM": vector(dem)})
    return Shape({"named.zm": zolma_script(body), "named_gen.zm": gen_script(body, "named.gen"),
                  "named.mod": "\n".join(glpk)}, "named.zm", gen="named_gen.zm",
                 glpk="named.mod")


def network(scale, seed):
    """Commodities routed over a sparse arc set: flow variables on a set derived
    from a derived set, and balance rows whose sums keep the arcs leaving or
    entering one node."""
    n, nk = sized(120, scale, 2), sized(60, scale, 2)
    rng = tb.Lcg(seed * 7 + 6)
    arcs = {}
    for i in range(1, n + 1):
        arcs[(i, i % n + 1)] = None  # a ring keeps every pair connected
        for _ in range(7):
            j = 1 + rng.below(n)
            if j != i:
                arcs[(i, j)] = None
    arcs = sorted(arcs)
    cap = {a: 50 + rng.below(200) for a in arcs}
    cost = {a: 1 + rng.below(40) for a in arcs}
    orig = [1 + rng.below(n) for _ in range(nk)]
    dest = [(o + 1 + rng.below(n - 1) - 1) % n + 1 for o in orig]
    dem = [1 + rng.below(20) for _ in range(nk)]
    arc_lines = [f"N{i} N{j} {cap[(i, j)]} {cost[(i, j)]}" for i, j in arcs]
    body = [
        "SETS:",
        "  NODES; COMM: ORIG, DEST, DEM;",
        "  ARCS( NODES, NODES): CAP, COST;",
        "  KA( COMM, ARCS): FLOW;",
        "ENDSETS",
        "DATA:",
        "  NODES =", wrap(names("N", n)) + ";",
        "  COMM =", wrap(names("K", nk)) + ";",
        "  ORIG =", wrap(orig) + ";",
        "  DEST =", wrap(dest) + ";",
        "  DEM =", wrap(dem) + ";",
        "  ARCS, CAP, COST =", wrap(arc_lines, "    ", 5) + ";",
        "ENDDATA",
        "MIN = @SUM( KA( K, I, J): COST( I, J) * FLOW( K, I, J));",
        "@FOR( COMM( K): @FOR( NODES( N):",
        "  @SUM( ARCS( I, J) | I #EQ# N: FLOW( K, I, J))",
        "  - @SUM( ARCS( I, J) | J #EQ# N: FLOW( K, I, J))",
        "  = @IF( N #EQ# ORIG( K), DEM( K), @IF( N #EQ# DEST( K), -DEM( K), 0))));",
        "@FOR( ARCS( I, J): @SUM( COMM( K): FLOW( K, I, J)) <= CAP( I, J));",
    ]
    glpk = [
        "param n; param nk; set NODES := 1..n; set COMM := 1..nk;",
        "set ARCS within NODES cross NODES;",
        "param CAP{ARCS}; param COST{ARCS};",
        "param ORIG{COMM}; param DEST{COMM}; param DEM{COMM};",
        "var FLOW{COMM, ARCS} >= 0;",
        "minimize TOTAL: sum{k in COMM, (i,j) in ARCS} COST[i,j] * FLOW[k,i,j];",
        "s.t. BAL{k in COMM, v in NODES}: sum{(i,j) in ARCS: i = v} FLOW[k,i,j]",
        "  - sum{(i,j) in ARCS: j = v} FLOW[k,i,j]",
        "  = (if v = ORIG[k] then DEM[k] else if v = DEST[k] then -DEM[k] else 0);",
        "s.t. CAPY{(i,j) in ARCS}: sum{k in COMM} FLOW[k,i,j] <= CAP[i,j];",
    ] + glpk_data({"n": {(): n}, "nk": {(): nk}, "ORIG": vector(orig), "DEST": vector(dest),
                   "DEM": vector(dem)})
    glpk[-2:-2] = ["param : ARCS : CAP COST :=",
                   wrap([f"{i} {j} {cap[(i, j)]} {cost[(i, j)]}" for i, j in arcs], "    ", 8)
                   + ";"]
    return Shape({"network.zm": zolma_script(body), "network.mod": "\n".join(glpk)},
                 "network.zm", glpk="network.mod")


SHAPES = {"sparse": sparse, "multi": multi, "nested": nested, "textdata": textdata,
          "named": named, "network": network}
