set M; set T; param s{M}; param d{T}; param km{M,T};
set R := setof{m in M, t in T: km[m,t] <= 60} (m,t);
var x{R} >= 0;
minimize freight: sum{(m,t) in R} 0.5*km[m,t]*x[m,t];
s.t. out{m in M}: sum{(m,t) in R} x[m,t] <= s[m];
s.t. inn{t in T}: sum{(m,t) in R} x[m,t] = d[t];
solve;
printf "Routes %d\n", card(R);
printf{(m,t) in R: x[m,t] > 0}: "%s %s %g\n", m, t, x[m,t];
data;
set M := NORTH CENTRE SOUTH; set T := T1 T2 T3 T4 T5;
param s := NORTH 120 CENTRE 90 SOUTH 110;
param d := T1 60 T2 70 T3 50 T4 80 T5 40;
param km: T1 T2 T3 T4 T5 :=
NORTH 20 45 70 90 55
CENTRE 50 25 30 60 80
SOUTH 95 65 40 35 15;
end;
