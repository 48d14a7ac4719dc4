# Deterministic equivalent of the forward-contract model of user_models13.t: random
# demand (40, 80 at even odds) and random spot price (2 at 0.3, 6 at 0.7), independent.
set D := 1..2; set C := 1..2;
param d{D}; param pd{D}; param c{C}; param pc{C};
var f >= 0; var b{D,C} >= 0;
minimize cost: 3 * f + sum{i in D, j in C} pd[i] * pc[j] * c[j] * b[i,j];
meet{i in D, j in C}: f + b[i,j] >= d[i];
solve;
printf "OBJECTIVE %.10g\n", cost;
data;
param d := 1 40 2 80; param pd := 1 0.5 2 0.5;
param c := 1 2 2 6; param pc := 1 0.3 2 0.7;
end;
