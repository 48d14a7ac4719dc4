# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# fixed-charge network design over the listed arcs.
set N; set A within N cross N;
param s{N}; param f{A}; param c{A}; param u{A};
var x{A}>=0; var y{A} binary;
minimize z: sum{(i,j) in A} (f[i,j]*y[i,j]+c[i,j]*x[i,j]);
s.t. bal{k in N}: sum{(k,j) in A} x[k,j] - sum{(i,k) in A} x[i,k] = s[k];
s.t. cap{(i,j) in A}: x[i,j] <= u[i,j]*y[i,j];
solve; printf "OBJECTIVE %g\n", z;
data;
param s := PLANT 100 HUB_A 0 HUB_B 0 CITY_1 -30 CITY_2 -40 CITY_3 -30;
set N := PLANT HUB_A HUB_B CITY_1 CITY_2 CITY_3;
param : A : f c u :=
PLANT HUB_A 50 1 80
PLANT HUB_B 40 2 80
HUB_A CITY_1 20 3 50
HUB_A CITY_2 30 2 50
HUB_B CITY_2 25 1 60
HUB_B CITY_3 20 2 60
HUB_A HUB_B 10 1 40
PLANT CITY_3 100 5 100;
end;
