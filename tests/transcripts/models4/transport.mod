# A MathProg translation of a model of user_models_scripts.t (models4/run_all.sh).
set P := 1..3; set C := 1..4;
param cost{P,C}; param cap{P}; param dem{C};
var s{P,C} >= 0;
minimize z: sum{i in P, j in C} cost[i,j]*s[i,j];
s.t. sup{i in P}: sum{j in C} s[i,j] <= cap[i];
s.t. d{j in C}: sum{i in P} s[i,j] >= dem[j];
s.t. cheap{i in P, j in C: cost[i,j] > 6}: s[i,j] = 0;
solve; printf "OBJECTIVE %g\n", z;
data; param cap := 1 30 2 25 3 20; param dem := 1 15 2 10 3 20 4 15;
param cost: 1 2 3 4 := 1 4 6 9 5 2 7 3 6 8 3 5 8 2 9; end;
