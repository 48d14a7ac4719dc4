/* Capacity expansion: whole modules first, one shipping plan per demand outcome. */
set P := 1..2; set R := 1..2; set S := 1..3;
param mc{P}; param uc{P,R}; param pr{S}; param d{S,R};
var M{P} integer >= 0, <= 4;
var X{S,P,R} >= 0;
maximize OBJ: sum{s in S} pr[s] * sum{i in P, j in R} (6 - uc[i,j]) * X[s,i,j]
  - sum{i in P} mc[i] * M[i];
s.t. CAP{s in S, i in P}: sum{j in R} X[s,i,j] <= 50 * M[i];
s.t. MEET{s in S, j in R}: sum{i in P} X[s,i,j] <= d[s,j];
solve;
printf "OBJECTIVE %.6f\n", OBJ;
printf "STAGE0 %.6f\n", M[1];
data;
param mc := 1 120 2 100;
param uc : 1 2 := 1 1 3 2 4 1;
param pr := 1 0.3 2 0.5 3 0.2;
param d : 1 2 := 1 40 30 2 70 60 3 110 90;
end;
