/* Hydro scheduling: contract now, one release plan per node of the inflow tree. */
set A := 1..3; set B := 1..3;
param w1{A}; param w2{B}; param p{A};
var C >= 0;
var R1{A} >= 0, <= 120; var S1{A} >= 0; var L1{A} >= 0, <= 150; var T1{A} >= 0;
var R2{A,B} >= 0, <= 120; var S2{A,B} >= 0; var L2{A,B} >= 0, <= 150; var T2{A,B} >= 0;
minimize OBJ: 10 * C + sum{a in A} p[a] * (40 * T1[a] + sum{b in B} p[b] * 40 * T2[a,b]);
s.t. W1{a in A}: L1[a] = 50 + w1[a] - R1[a] - S1[a];
s.t. P1{a in A}: R1[a] + C + T1[a] >= 100;
s.t. W2{a in A, b in B}: L2[a,b] = L1[a] + w2[b] - R2[a,b] - S2[a,b];
s.t. P2{a in A, b in B}: R2[a,b] + C + T2[a,b] >= 100;
solve;
printf "OBJECTIVE %.6f\n", OBJ;
printf "STAGE0 %.6f\n", C;
data;
param w1 := 1 20 2 60 3 100;
param w2 := 1 10 2 50 3 90;
param p := 1 0.25 2 0.5 3 0.25;
end;
