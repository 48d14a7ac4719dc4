# A MathProg translation of a model of user_models_checked.t (models3/run_all.sh).
set P:=1..2; set M:=1..3; set W:=1..2;
param r{P,M,W}; param h{M}; param d{P,W};
var x{P,M,W}>=0;
minimize z: sum{p in P,m in M,w in W} x[p,m,w]/r[p,m,w];
s.t. dm{p in P,w in W}: sum{m in M} x[p,m,w] >= d[p,w];
s.t. hr{m in M,w in W}: sum{p in P} x[p,m,w]/r[p,m,w] <= h[m];
solve; printf "OBJECTIVE %g\n", z;
data; param h:= 1 40 2 35 3 30;
param r:= [1,1,1] 2 [1,1,2] 3 [1,2,1] 1 [1,2,2] 1 [1,3,1] 4 [1,3,2] 2 [2,1,1] 1 [2,1,2] 2 [2,2,1] 3 [2,2,2] 3 [2,3,1] 2 [2,3,2] 5;
param d:= [1,1] 100 [1,2] 120 [2,1] 80 [2,2] 90; end;
