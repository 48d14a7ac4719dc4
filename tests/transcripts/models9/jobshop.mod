# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# three jobs on three machines, big-M disjunctions.
set J := 1..3; set M := 1..3;
param p{J,M}; param s{J,M}; param bigm := sum{j in J, m in M} p[j,m];
var st{J,M} >= 0; var y{a in J, b in J, m in M: a < b} binary; var ms;
minimize z: ms;
s.t. route{j in J, m1 in M, m2 in M: s[j,m2] = s[j,m1] + 1}: st[j,m2] >= st[j,m1] + p[j,m1];
s.t. d1{a in J, b in J, m in M: a < b}: st[a,m] + p[a,m] <= st[b,m] + bigm*(1 - y[a,b,m]);
s.t. d2{a in J, b in J, m in M: a < b}: st[b,m] + p[b,m] <= st[a,m] + bigm*y[a,b,m];
s.t. last{j in J, m in M}: ms >= st[j,m] + p[j,m];
solve; printf "OBJECTIVE %g\n", z;
data;
param p : 1 2 3 := 1 3 2 2  2 2 4 1  3 4 3 3;
param s : 1 2 3 := 1 1 2 3  2 2 1 3  3 1 3 2;
end;
