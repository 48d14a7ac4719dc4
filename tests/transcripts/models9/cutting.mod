# A MathProg check of the cutting-stock case of user_models9.t (models9/run_all.sh):
# the LP over every maximal pattern of the 100-wide roll has the bound that the
# column generation reaches.
set P; set I; param n{P,I}; param d{I};
var u{P} >= 0;
minimize z: sum{p in P} u[p];
s.t. fill{i in I}: sum{p in P} n[p,i]*u[p] >= d[i];
solve; printf "OBJECTIVE %g\n", z;
data;
set I := W45 W36 W31 W14;
param d := W45 97 W36 610 W31 395 W14 211;
set P := P0 P1 P2 P3 P4 P5 P6 P7 P8 P9 P10 P11;
param n : W45 W36 W31 W14 :=
P0 0 0 0 7
P1 0 0 1 4
P2 0 0 2 2
P3 0 0 3 0
P4 0 1 0 4
P5 0 1 1 2
P6 0 1 2 0
P7 0 2 0 2
P8 1 0 0 3
P9 1 0 1 1
P10 1 1 0 1
P11 2 0 0 0;
end;
