# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# nurses starting on each day of a wrapping week.
set D := 1..7; param r{D}; param c{D};
var x{D} integer >=0;
minimize z: sum{d in D} c[d]*x[d];
s.t. cov{d in D}: sum{k in 1..5} x[((d-k+7) mod 7)+1] >= r[d];
solve; printf "OBJECTIVE %g\n", z;
data; param r := 1 8 2 6 3 6 4 7 5 9 6 10 7 5; param c := 1 500 2 500 3 500 4 500 5 500 6 560 7 560; end;
