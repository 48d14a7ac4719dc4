/* Bin packing of user_models.t: eight parcels, bins of capacity 10. */
set ITEMS := 1..8;
set BINS := 1..5;
param SIZE{ITEMS};
var X{ITEMS, BINS} binary;
var USED{BINS} binary;
minimize NBINS: sum{b in BINS} USED[b];
s.t. PUT{i in ITEMS}: sum{b in BINS} X[i, b] = 1;
s.t. FIT{b in BINS}: sum{i in ITEMS} SIZE[i] * X[i, b] <= 10 * USED[b];
solve;
printf "OBJECTIVE %g\n", NBINS;
data;
param SIZE := 1 4  2 8  3 1  4 4  5 2  6 1  7 9  8 3;
end;
