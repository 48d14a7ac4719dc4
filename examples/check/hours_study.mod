/* hours_study.zm written in GLPK MathProg: one solve for the labour hours given
   in the data (hours_study.sh runs it for each case of the study). */
set PRODUCTS;
set RESOURCES;
param PROFIT{PRODUCTS};
param MAXSELL{PRODUCTS};
param HRS{PRODUCTS};
param AVAILABLE{RESOURCES};
param NEED{RESOURCES, PRODUCTS};
param HOURS;
var MAKE{p in PRODUCTS} >= 0, <= MAXSELL[p];
maximize TOTAL: sum{p in PRODUCTS} PROFIT[p] * MAKE[p];
s.t. CAP{r in RESOURCES}: sum{p in PRODUCTS} NEED[r,p] * MAKE[p] <= AVAILABLE[r];
s.t. LABOUR: sum{p in PRODUCTS} HRS[p] * MAKE[p] <= HOURS;
solve;
printf "%8.0f%10.2f%12.4f", HOURS, TOTAL, LABOUR.dual;
printf{p in PRODUCTS} "%8.2f", MAKE[p];
printf "\n";
end;
