# A MathProg translation of a model of user_models_checked.t (models3/run_all.sh).
set C := {"SEA","LAX","CHI","NYC"}; set L within C cross C := {("SEA","CHI"),("SEA","NYC"),("LAX","CHI"),("LAX","NYC")};
param s{C} default 0; param d{C} default 0; param c{L}; param k{L};
var f{(i,j) in L} >=0, <= k[i,j];
minimize z: sum{(i,j) in L} c[i,j]*f[i,j];
s.t. a{i in C}: sum{(i,j) in L} f[i,j] <= s[i];
s.t. b{j in C}: sum{(i,j) in L} f[i,j] >= d[j];
solve; printf "OBJECTIVE %g\n", z;
data; param s := SEA 120 LAX 100; param d := CHI 90 NYC 110;
param c := SEA CHI 5 SEA NYC 9 LAX CHI 6 LAX NYC 11; param k := SEA CHI 100 SEA NYC 60 LAX CHI 80 LAX NYC 120; end;
