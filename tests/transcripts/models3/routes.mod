# A MathProg translation of a model of user_models_checked.t (models3/run_all.sh).
set S:=1..3; set D:=1..4; param sup{S}; param dem{D}; param c{S,D};
set R:={i in S, j in D: c[i,j] <= 6}; var f{R}>=0;
minimize z: sum{(i,j) in R} c[i,j]*f[i,j];
s.t. s1{i in S}: sum{(i,j) in R} f[i,j] <= sup[i];
s.t. d1{j in D}: sum{(i,j) in R} f[i,j] >= dem[j];
solve; printf "OBJECTIVE %g\n", z;
data; param sup:= 1 30 2 40 3 30; param dem:= 1 20 2 25 3 25 4 30;
param c: 1 2 3 4 := 1 4 9 3 8 2 6 2 7 5 3 9 6 4 2; end;
