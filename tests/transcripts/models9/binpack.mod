# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# nine parcels into bins of 100, the bins used in order.
set I := 1..9; set B := 1..5; param sz{I};
var a{I,B} binary; var u{B} binary;
minimize z: sum{b in B} u[b];
s.t. one{i in I}: sum{b in B} a[i,b] = 1;
s.t. cap{b in B}: sum{i in I} sz[i]*a[i,b] <= 100*u[b];
s.t. ord{b in B: b > 1}: u[b] <= u[b-1];
solve; printf "OBJECTIVE %g\n", z;
data; param sz := 1 52 2 48 3 45 4 40 5 35 6 30 7 22 8 15 9 10; end;
