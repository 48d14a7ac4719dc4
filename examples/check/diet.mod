/* diet.zm written in GLPK MathProg, to check its optimal objective.
   The data section is built from the example's own .dat files by diet_check.sh. */
set FOODS;
set NUTRIENTS;
param COST{FOODS};
param LIMIT{FOODS};
param NEED{NUTRIENTS};
param AMOUNT{NUTRIENTS, FOODS};
var SERVE{f in FOODS} >= 0, <= LIMIT[f];
minimize TOTAL: sum{f in FOODS} COST[f] * SERVE[f];
s.t. INTAKE{n in NUTRIENTS}: sum{f in FOODS} AMOUNT[n,f] * SERVE[f] >= NEED[n];
solve;
printf "OBJECTIVE %.10g\n", TOTAL;
printf{f in FOODS} "SERVE %s %.10g\n", f, SERVE[f];
end;
