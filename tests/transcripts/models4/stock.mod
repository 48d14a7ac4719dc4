# A MathProg translation of a model of user_models_scripts.t (models4/run_all.sh).
set T := 1..6;
param D{T}; param P{T};
var b{T} >= 0, <= 60; var s{T} >= 0;
minimize c: sum{t in T} ((if P[t] > 5 then 1.1*P[t] else P[t])*b[t] + s[t]);
s.t. bal{t in T: t > 1}: s[t] = s[t-1] + b[t] - D[t];
s.t. b1: s[1] = b[1] - D[1];
solve; printf "OBJECTIVE %g\n", c;
data;
param D := 1 20 2 30 3 25 4 40 5 35 6 10;
param P := 1 5 2 6 3 4 4 7 5 5 6 6;
end;
