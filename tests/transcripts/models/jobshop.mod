/* Job shop of user_models.t: four jobs over three machines, big-M disjunctions,
   least makespan. */
set JOBS := {"J1", "J2", "J3", "J4"};
set MACHINES := {"M1", "M2", "M3"};
param TIME{JOBS, MACHINES};
set ROUTE within JOBS cross MACHINES cross MACHINES;
param BIGM := sum{j in JOBS, m in MACHINES} TIME[j, m];
var START{JOBS, MACHINES} >= 0;
var Y{j in JOBS, k in JOBS, m in MACHINES: j < k} binary;
var MAKESPAN;
minimize OBJ: MAKESPAN;
s.t. DONE{j in JOBS, m in MACHINES}: MAKESPAN >= START[j, m] + TIME[j, m];
s.t. NEXT{(j, a, b) in ROUTE}: START[j, b] >= START[j, a] + TIME[j, a];
s.t. JFIRST{j in JOBS, k in JOBS, m in MACHINES: j < k}:
  START[j, m] + TIME[j, m] <= START[k, m] + BIGM * (1 - Y[j, k, m]);
s.t. KFIRST{j in JOBS, k in JOBS, m in MACHINES: j < k}:
  START[k, m] + TIME[k, m] <= START[j, m] + BIGM * Y[j, k, m];
solve;
printf "OBJECTIVE %g\n", MAKESPAN;
data;
param TIME:  M1 M2 M3 :=
  J1  3 2 2
  J2  2 4 1
  J3  1 4 3
  J4  3 3 2;
set ROUTE := (J1, M1, M2) (J1, M2, M3) (J2, M1, M3) (J2, M3, M2)
             (J3, M2, M3) (J3, M3, M1) (J4, M3, M1) (J4, M1, M2);
end;
