# A MathProg translation of a model of user_models_scripts.t (models4/run_all.sh).
set D := 0..6; param N{D};
var s{D} >= 0, integer;
minimize z: sum{d in D} s[d];
s.t. c{d in D}: sum{e in D: ((d - e - 1 + 7) mod 7) + 1 < 5} s[e] >= N[d];
solve; printf "OBJECTIVE %g\n", z;
data; param N := 0 20 1 16 2 13 3 16 4 19 5 14 6 12; end;
