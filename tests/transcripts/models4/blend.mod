# A MathProg translation of a model of user_models_scripts.t (models4/run_all.sh).
set O := 1..4;
param P{O}; param G{O}; param A{O};
var u{O} >= 0;
minimize c: sum{i in O} P[i]*u[i];
s.t. t: sum{i in O} u[i] = 100;
s.t. g: sum{i in O} G[i]*u[i] >= 40;
s.t. a{i in O}: u[i] <= A[i];
solve; printf "OBJECTIVE %g\n", c;
data;
param P := 1 10 2 12 3 14 4 8;
param G := 1 0.30 2 0.55 3 0.60 4 0.20;
param A := 1 40 2 30 3 25 4 100;
end;
