# A MathProg translation of a model of user_models_scripts.t (models4/run_all.sh):
# the first submodel; the second keeps 90% of its 10400/9 = 1155.56 output.
set M := 1..3; param R{M}; param C{M};
var h{M} >= 0, <= 40;
maximize o: sum{m in M} R[m]*h[m];
s.t. b: sum{m in M} C[m]*h[m] <= 6000;
solve; printf "OBJECTIVE %g\n", o;
data; param R := 1 10 2 14 3 8; param C := 1 50 2 90 3 30; end;
