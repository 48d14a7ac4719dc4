# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# maximum flow from S to T.
set N := {"S","A","B","C","D","T"};
set A within N cross N := {("S","A"),("S","B"),("A","B"),("A","C"),("B","D"),("C","B"),("C","T"),("D","C"),("D","T")};
param cap{A};
var f{(i,j) in A} >= 0, <= cap[i,j];
maximize z: sum{(i,j) in A: i = "S"} f[i,j];
s.t. bal{n in N: n != "S" and n != "T"}: sum{(i,n) in A} f[i,n] = sum{(n,j) in A} f[n,j];
solve; printf "OBJECTIVE %g\n", z;
data; param cap := S A 10  S B 8  A B 5  A C 7  B D 10  C B 3  C T 8  D C 4  D T 9; end;
