# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# the diet whose sets and data come from one include file in parts.
set F := {"B","M","C","P"}; set N := {"cal","pro"};
param c{F}; param n{N}; param h{F,N};
var x{F}>=0; minimize z: sum{f in F} c[f]*x[f];
s.t. r{k in N}: sum{f in F} h[f,k]*x[f] >= n[k];
solve; printf "OBJECTIVE %g\n", z;
data; param c := B 2 M 3.5 C 8 P 1.5; param n := cal 2000 pro 55;
param h : cal pro := B 600 10 M 300 8 C 400 25 P 80 2; end;
