/* The capacity model's deterministic equivalent over the product of its two
   independent demands: four scenarios, each with its own recourse. */
set S1 := 1..2;
set S2 := 1..2;
param d1{S1}; param p1{S1};
param d2{S2}; param p2{S2};
var X >= 0;
var Y1{S1, S2} >= 0;
var Y2{S1, S2} >= 0;
maximize OBJ: sum{a in S1, b in S2} p1[a] * p2[b] * (10 * Y1[a, b] + 7 * Y2[a, b]) - 4 * X;
s.t. CAP{a in S1, b in S2}: Y1[a, b] + Y2[a, b] <= X;
s.t. DEM1{a in S1, b in S2}: Y1[a, b] <= d1[a];
s.t. DEM2{a in S1, b in S2}: Y2[a, b] <= d2[b];
solve;
printf "OBJECTIVE %.6f\n", OBJ;
printf "STAGE0 %.6f\n", X;
data;
param d1 := 1 30 2 70;
param p1 := 1 0.4 2 0.6;
param d2 := 1 20 2 60;
param p2 := 1 0.5 2 0.5;
end;
