/* Transportation of user_models.t: only routes that cost less than 8 a unit. */
set PLANTS := {"P1", "P2", "P3"};
set MARKETS := {"C1", "C2", "C3", "C4"};
param CAPACITY{PLANTS}; param DEMAND{MARKETS}; param COST{PLANTS, MARKETS};
set ROUTES := {i in PLANTS, j in MARKETS: COST[i, j] < 8};
var FLOW{ROUTES} >= 0;
minimize TOTAL: sum{(i, j) in ROUTES} COST[i, j] * FLOW[i, j];
s.t. DEM{j in MARKETS}: sum{(i, j) in ROUTES} FLOW[i, j] >= DEMAND[j];
s.t. CAP{i in PLANTS}: sum{(i, j) in ROUTES} FLOW[i, j] <= CAPACITY[i];
solve;
printf "OBJECTIVE %g\n", TOTAL;
printf "ROUTES %d\n", card(ROUTES);
data;
param CAPACITY := P1 30  P2 25  P3 21;
param DEMAND := C1 15  C2 17  C3 22  C4 12;
param COST :  C1 C2 C3 C4 :=
  P1  6  2  6  7
  P2  4  9  5  3
  P3  8  8  1  5;
end;
