set N; set W; param r{N,W};
set A := setof{n in N, w in W: r[n,w] > 0} (n,w);
var x{A} binary;
maximize fit: sum{(n,w) in A} r[n,w]*x[n,w];
s.t. nurse{n in N}: sum{(n,w) in A} x[n,w] = 1;
s.t. ward{w in W}: sum{(n,w) in A} x[n,w] = 1;
solve;
printf "%d pairs\n", card(A);
printf{(n,w) in A: x[n,w] > 0.5}: "%s %s\n", n, w;
data;
set N := AMY BEA CEL DOT EVA FAY;
set W := ICU ER PED ONC MAT GER;
param r: ICU ER PED ONC MAT GER :=
AMY 7 0 5 0 3 8
BEA 0 9 6 4 0 0
CEL 6 8 0 7 5 0
DOT 0 0 9 0 8 6
EVA 5 7 0 9 0 4
FAY 8 0 4 0 9 0;
end;
