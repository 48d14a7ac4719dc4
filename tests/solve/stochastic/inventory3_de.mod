/* Three-period inventory: node (a), (a,b), (a,b,c) of the scenario tree. */
set A := 1..2; set B := 1..2; set C := 1..2;
param d1{A}; param p1{A}; param d2{B}; param p2{B}; param d3{C}; param p3{C};
var O1 >= 0;
var S1{A} >= 0; var I1{A} >= 0; var O2{A} >= 0;
var S2{A,B} >= 0; var I2{A,B} >= 0; var O3{A,B} >= 0;
var S3{A,B,C} >= 0; var I3{A,B,C} >= 0;
maximize OBJ: -2*O1 + sum{a in A} p1[a]*(5*S1[a] - 0.5*I1[a] - 3*O2[a]
  + sum{b in B} p2[b]*(6*S2[a,b] - 0.5*I2[a,b] - 3.5*O3[a,b]
  + sum{c in C} p3[c]*(7*S3[a,b,c] - 0.5*I3[a,b,c])));
s.t. L1{a in A}: S1[a] <= d1[a];
s.t. B1{a in A}: I1[a] = O1 - S1[a];
s.t. L2{a in A, b in B}: S2[a,b] <= d2[b];
s.t. B2{a in A, b in B}: I2[a,b] = I1[a] + O2[a] - S2[a,b];
s.t. L3{a in A, b in B, c in C}: S3[a,b,c] <= d3[c];
s.t. B3{a in A, b in B, c in C}: I3[a,b,c] = I2[a,b] + O3[a,b] - S3[a,b,c];
solve;
printf "OBJECTIVE %.6f\n", OBJ;
printf "STAGE0 %.6f\n", O1;
data;
param d1 := 1 40 2 80; param p1 := 1 0.5 2 0.5;
param d2 := 1 30 2 90; param p2 := 1 0.3 2 0.7;
param d3 := 1 50 2 100; param p3 := 1 0.6 2 0.4;
end;
