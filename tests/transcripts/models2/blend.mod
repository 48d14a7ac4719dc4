set I := 1..6; set N := 1..4;
param price{I}; param share{I,N}; param least{N}; param most{N};
var g{I} >= 0;
minimize cost: sum{i in I} price[i]*g[i];
s.t. fill: sum{i in I} g[i] = 100;
s.t. lo{n in N}: sum{i in I} share[i,n]*g[i] >= least[n];
s.t. hi{n in N}: sum{i in I} share[i,n]*g[i] <= most[n];
solve;
printf "Cost %.4f\n", cost;
printf{i in I: g[i] > 0}: "%d %6.1f\n", i, g[i];
printf "Protein dual %g fat dual %g\n", lo[1].dual, lo[2].dual;
data;
param price := 1 0.013 2 0.008 3 0.010 4 0.002 5 0.005 6 0.001;
param share: 1 2 3 4 :=
1 0.100 0.080 0.001 0.002
2 0.200 0.100 0.005 0.005
3 0.150 0.110 0.003 0.007
4 0.000 0.010 0.100 0.002
5 0.040 0.010 0.150 0.008
6 0.000 0.000 0.000 0.000;
param least := 1 8 2 6 3 0 4 0;  # the fat need (6) is changed by run_all.sh for the CALC loop
param most := 1 100 2 100 3 2 4 0.4;
end;
