# Deterministic equivalent of the three-stage inventory model of user_models13.t.
# deterministic equivalent of the three-stage inventory: nodes of stage 1 (a=1,2), leaves (a,b)
set A := 1..2; set B := 1..2;
param d1{A}; param p1{A}; param d2{B}; param p2{B};
var x0 >= 0; var s1{A} >= 0; var i1{A} >= 0; var x1{A} >= 0; var s2{A,B} >= 0;
maximize net: sum{a in A} p1[a]*(6*s1[a] - 3*x1[a] + sum{b in B} p2[b]*6*s2[a,b]) - 2*x0;
c1{a in A}: s1[a] <= d1[a];
c2{a in A}: s1[a] + i1[a] = x0;
c3{a in A, b in B}: s2[a,b] <= d2[b];
c4{a in A, b in B}: s2[a,b] <= i1[a] + x1[a];
solve;
printf "OBJECTIVE %.10g\n", net;
data;
param d1 := 1 30 2 50; param p1 := 1 0.5 2 0.5;
param d2 := 1 20 2 60; param p2 := 1 0.4 2 0.6;
end;
