# A MathProg translation of a model of user_models_scripts.t (models4/run_all.sh).
set F := 1..6; set N := 1..3;
param c{F}; param need{N}; param a{F,N};
var b{F} >= 0, <= 5;
minimize z: sum{f in F} c[f]*b[f];
s.t. m{n in N}: sum{f in F} a[f,n]*b[f] >= need[n];
solve; printf "OBJECTIVE %g\n", z;
data; param c := 1 2 2 3.5 3 8 4 1.5 5 11 6 1; param need := 1 10 2 8 3 20;
param a: 1 2 3 := 1 4 1 15 2 8 5 11.7 3 7 9 0.4 4 1.3 0.1 22.6 5 8 7 0 6 9.2 1 17; end;
