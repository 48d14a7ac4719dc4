/* The three-stage model of examples/threestage_sp.zm as its deterministic
   equivalent: one p0, stage-1 decisions per first demand, stage-2 per pair. */
set A := 1..2;
set B := 1..2;
param d1{A};
param q1{A};
param d2{B};
param q2{B};
var p0 >= 0, <= 150;
var s1{A} >= 0;
var i1{A} >= 0;
var x1{A} >= 0;
var s2{A, B} >= 0;
var i2{A, B} >= 0;
maximize z: sum{a in A} q1[a] * (5 * s1[a] - 3 * x1[a]
            + sum{b in B} q2[b] * (6 * s2[a, b] + 0.5 * i2[a, b])) - 2 * p0;
sold1{a in A}: s1[a] <= d1[a];
keep1{a in A}: i1[a] = p0 - s1[a];
sold2{a in A, b in B}: s2[a, b] <= d2[b];
keep2{a in A, b in B}: i2[a, b] = i1[a] + x1[a] - s2[a, b];
solve;
printf "OBJECTIVE %.6f\nSTAGE0 %.6f\n", z, p0;
data;
param: d1 q1 := 1 50 0.5  2 90 0.5;
param: d2 q2 := 1 40 0.4  2 100 0.6;
end;
