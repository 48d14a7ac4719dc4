/* Capacitated facility location of user_models.t: five sites, ten customers,
   city-block delivery cost per unit. */
set SITES;
set CUSTOMERS;
param SX{SITES}; param SY{SITES}; param FIXED{SITES}; param CAP{SITES};
param CX{CUSTOMERS}; param CY{CUSTOMERS}; param DEMAND{CUSTOMERS};
param COST{i in SITES, j in CUSTOMERS} := abs(SX[i] - CX[j]) + abs(SY[i] - CY[j]);
var OPEN{SITES} binary;
var SHIP{SITES, CUSTOMERS} >= 0;
minimize TOTAL: sum{i in SITES} FIXED[i] * OPEN[i]
              + sum{i in SITES, j in CUSTOMERS} COST[i, j] * SHIP[i, j];
s.t. SERVE{j in CUSTOMERS}: sum{i in SITES} SHIP[i, j] = DEMAND[j];
s.t. CAPACITY{i in SITES}: sum{j in CUSTOMERS} SHIP[i, j] <= CAP[i] * OPEN[i];
solve;
printf "OBJECTIVE %g\n", TOTAL;
printf{i in SITES} "OPEN %s %g\n", i, OPEN[i];
data;
param : SITES : SX SY FIXED CAP :=
  NORTH   5  9  100  40
  SOUTH   5  1   90  45
  EAST    9  5  110  50
  WEST    1  5   80  35
  MIDDLE  5  5  140  60;
param : CUSTOMERS : CX CY DEMAND :=
  C1  1  1  10
  C2  2  8   8
  C3  3  4  12
  C4  4  9   6
  C5  6  2  14
  C6  7  7   9
  C7  8  3  11
  C8  9  9   7
  C9  2  2  13
  C10 8  6  10;
end;
