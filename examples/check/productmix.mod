/* productmix.zm written in GLPK MathProg, to check its optimal objective. */
set PRODUCTS;
set RESOURCES;
param PROFIT{PRODUCTS};
param MAXSELL{PRODUCTS};
param AVAILABLE{RESOURCES};
param NEED{RESOURCES, PRODUCTS};
var MAKE{PRODUCTS} >= 0;
maximize TOTAL: sum{p in PRODUCTS} PROFIT[p] * MAKE[p];
s.t. CAP{r in RESOURCES}: sum{p in PRODUCTS} NEED[r,p] * MAKE[p] <= AVAILABLE[r];
s.t. SELL{p in PRODUCTS}: MAKE[p] <= MAXSELL[p];
solve;
printf "OBJECTIVE %.10g\n", TOTAL;
printf{p in PRODUCTS} "MAKE %s %.10g\n", p, MAKE[p];
printf{r in RESOURCES} "DUAL CAP %s %.10g\n", r, CAP[r].dual;
printf{p in PRODUCTS} "DUAL SELL %s %.10g\n", p, SELL[p].dual;
data;
set PRODUCTS := TABLE CHAIR DESK SHELF;
set RESOURCES := WOOD LABOR FINISH;
param PROFIT := TABLE 36 CHAIR 11 DESK 52 SHELF 17;
param MAXSELL := TABLE 40 CHAIR 120 DESK 25 SHELF 60;
param AVAILABLE := WOOD 1200 LABOR 520 FINISH 280;
param NEED: TABLE CHAIR DESK SHELF :=
     WOOD      20     6   24    10
     LABOR      8     3   10     4
     FINISH     4     1    6     2;
end;
