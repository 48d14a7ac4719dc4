# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# two commodities over shared arcs.
set N := {"A","B","C","D","E"};
set A within N cross N := {("A","B"),("A","C"),("B","C"),("B","D"),("C","E"),("D","E"),("C","D")};
set K := 1..2; param cap{A}; param cost{A}; param amt{K}; param src{K} symbolic; param snk{K} symbolic;
var f{A,K} >= 0;
minimize z: sum{(i,j) in A, k in K} cost[i,j]*f[i,j,k];
s.t. bal{n in N, k in K}: sum{(n,j) in A} f[n,j,k] - sum{(i,n) in A} f[i,n,k]
   = (if n = src[k] then amt[k] else if n = snk[k] then -amt[k] else 0);
s.t. joint{(i,j) in A}: sum{k in K} f[i,j,k] <= cap[i,j];
solve; printf "OBJECTIVE %g\n", z;
data;
param : cap cost := A B 6 2  A C 5 3  B C 3 1  B D 4 4  C E 6 3  D E 5 1  C D 2 1;
param amt := 1 5 2 4; param src := 1 A 2 B; param snk := 1 E 2 D;
end;
