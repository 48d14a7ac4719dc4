# Deterministic equivalent of the three-stage inventory model of user_models13.t whose
# two periods share one attribute table (demand 30, 50, 70 at 0.2, 0.5, 0.3).
set A := 1..3; set B := 1..3;
param d{A}; param p{A};
var x0 >= 0; var s1{A} >= 0; var i1{A} >= 0; var x1{A} >= 0; var s2{A,B} >= 0;
maximize net: sum{a in A} p[a]*(6*s1[a] - 3*x1[a] + sum{b in B} p[b]*6*s2[a,b]) - 2*x0;
c1{a in A}: s1[a] <= d[a];
c2{a in A}: s1[a] + i1[a] = x0;
c3{a in A, b in B}: s2[a,b] <= d[b];
c4{a in A, b in B}: s2[a,b] <= i1[a] + x1[a];
solve;
printf "OBJECTIVE %.10g\n", net;
data;
param d := 1 30 2 50 3 70; param p := 1 0.2 2 0.5 3 0.3;
end;
