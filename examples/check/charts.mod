/* The production plan of examples/charts.zm, for glpsol. */
set PRODUCT := {"CHAIRS", "TABLES", "DESKS", "SHELVES"};
param PROFIT{PRODUCT}; param HOURS{PRODUCT}; param LIMIT{PRODUCT};
var MAKE{p in PRODUCT} >= 0, <= LIMIT[p];
maximize OBJECTIVE: sum{p in PRODUCT} PROFIT[p] * MAKE[p];
s.t. TIME: sum{p in PRODUCT} HOURS[p] * MAKE[p] <= 200;
solve;
printf "OBJECTIVE %g\n", OBJECTIVE;
printf {p in PRODUCT} "%s %g\n", p, MAKE[p];
data;
param PROFIT := CHAIRS 30 TABLES 50 DESKS 70 SHELVES 20;
param HOURS := CHAIRS 2 TABLES 4 DESKS 6 SHELVES 1;
param LIMIT := CHAIRS 40 TABLES 20 DESKS 10 SHELVES 60;
end;
