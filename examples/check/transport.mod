/* transport.zm written in GLPK MathProg, to check its optimal objective. */
set PLANTS;
set MARKETS;
param CAPACITY{PLANTS};
param DEMAND{MARKETS};
param COST{PLANTS, MARKETS};
var FLOW{PLANTS, MARKETS} >= 0;
minimize TOTAL: sum{i in PLANTS, j in MARKETS} COST[i,j] * FLOW[i,j];
s.t. NEED{j in MARKETS}: sum{i in PLANTS} FLOW[i,j] >= DEMAND[j];
s.t. SUPPLY{i in PLANTS}: sum{j in MARKETS} FLOW[i,j] <= CAPACITY[i];
solve;
printf "OBJECTIVE %.10g\n", TOTAL;
data;
set PLANTS := P1 P2 P3;
set MARKETS := C1 C2 C3 C4;
param CAPACITY := P1 30 P2 25 P3 21;
param DEMAND := C1 15 C2 17 C3 22 C4 12;
param COST:  C1 C2 C3 C4 :=
        P1    6  2  6  7
        P2    4  9  5  3
        P3    8  8  1  5;
end;
