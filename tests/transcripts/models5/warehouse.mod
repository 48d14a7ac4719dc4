# A MathProg translation of a model of user_models_solvers.t (models5/run_all.sh):
# open warehouses serving three shops, fixed and lane costs.
set W := 1..4; set S := 1..3;
param fix{W}; param cap{W}; param dem{S}; param c{W, S};
var o{W} binary; var f{W, S} >= 0;
minimize z: sum{i in W} fix[i]*o[i] + sum{i in W, j in S} c[i, j]*f[i, j];
s.t. cp{i in W}: sum{j in S} f[i, j] <= cap[i]*o[i];
s.t. dm{j in S}: sum{i in W} f[i, j] = dem[j];
solve; printf "OBJECTIVE %g\n", z;
data;
param fix := 1 100 2 120 3 90 4 110; param cap := 1 60 2 80 3 50 4 70;
param dem := 1 30 2 25 3 35;
param c: 1 2 3 := 1 4 6 9 2 5 3 7 3 8 6 2 4 6 5 4;
end;
