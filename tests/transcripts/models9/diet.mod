# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# diet read from text files.
set F; set N; param c{F}; param m{N}; param a{F,N};
var x{F} >=0, <=4;
minimize z: sum{f in F} c[f]*x[f];
s.t. r{n in N}: sum{f in F} a[f,n]*x[f] >= m[n];
solve; printf "OBJECTIVE %.7g\n", z;
data;
param : F : c := OATMEAL 0.30 CHICKEN 2.40 EGGS 0.50 MILK 0.60 CHERRY_PIE 1.20 PORK_BEANS 0.90;
param : N : m := ENERGY 2000 PROTEIN 55 CALCIUM 800;
param a : ENERGY PROTEIN CALCIUM :=
OATMEAL 110 4 2
CHICKEN 205 32 12
EGGS 160 13 54
MILK 160 8 285
CHERRY_PIE 420 4 22
PORK_BEANS 260 14 80;
end;
