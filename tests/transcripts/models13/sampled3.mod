# Deterministic equivalent of the sampled three-stage model of user_models13.t, with the
# triangular and binomial outcomes the sampler drew (as the transcript prints them).
set A := 1..3; set B := 1..2;
param d1{A}; param d2{B};
var x0 >= 0; var s1{A} >= 0; var i1{A} >= 0; var x1{A} >= 0; var s2{A,B} >= 0;
maximize net: sum{a in A} (1/3)*(6*s1[a] - 3*x1[a] + sum{b in B} 0.5*6*s2[a,b]) - 2*x0;
c1{a in A}: s1[a] <= d1[a];
c2{a in A}: s1[a] + i1[a] = x0;
c3{a in A, b in B}: s2[a,b] <= d2[b];
c4{a in A, b in B}: s2[a,b] <= i1[a] + x1[a];
solve;
printf "OBJECTIVE %.10g\n", net;
data;
param d1 := 1 42.83600449277626 2 46.63901740548816 3 27.32948907134985; param d2 := 1 29 2 32;
end;
