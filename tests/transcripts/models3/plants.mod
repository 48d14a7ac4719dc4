# A MathProg translation of a model of user_models_checked.t (models3/run_all.sh).
# Piecewise cost by SOS2 weights, semicontinuous plants, at most two open:
# user_models_checked.t, objective 280.
set B := 1..4; set P := 1..4;
param xb{B}; param cb{B}; param lo{P}; param hi{P}; param uc{P};
var lam{B} >= 0; var z{B} binary; var out{P} >= 0; var open{P} binary;
minimize tot: sum{k in B} cb[k]*lam[k] + sum{p in P} uc[p]*out[p];
s.t. one: sum{k in B} lam[k] = 1;
s.t. xmin: sum{k in B} xb[k]*lam[k] >= 25;
s.t. seg: sum{k in 1..3} z[k] = 1;
s.t. adj{k in B}: lam[k] <= (if k > 1 then z[k-1] else 0) + (if k < 4 then z[k] else 0);
s.t. semlo{p in P}: out[p] >= lo[p]*open[p];
s.t. semhi{p in P}: out[p] <= hi[p]*open[p];
s.t. dem: sum{p in P} out[p] >= 70;
s.t. card: sum{p in P} open[p] <= 2;
solve;
printf "OBJECTIVE %g\n", tot;
data;
param xb := 1 0 2 10 3 30 4 60; param cb := 1 0 2 50 3 110 4 170;
param lo := 1 20 2 15 3 25 4 10; param hi := 1 50 2 40 3 60 4 30;
param uc := 1 3 2 4 3 2.5 4 5;
end;
