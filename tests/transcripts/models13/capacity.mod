# Deterministic equivalent of the two-product capacity model of user_models13.t:
# capacity at 10 a unit bought now, production (margins 13 and 10) after demand.
set S := 1..3; set P := 1..2;
param p{S}; param d{S,P}; param m{P};
var cap >= 0; var make{S,P} >= 0;
maximize profit: sum{s in S} p[s] * sum{q in P} m[q] * make[s,q] - 10 * cap;
capuse{s in S}: sum{q in P} make[s,q] <= cap;
sell{s in S, q in P}: make[s,q] <= d[s,q];
solve;
printf "OBJECTIVE %.10g\n", profit;
data;
param p := 1 0.3 2 0.5 3 0.2;
param m := 1 13 2 10;
param d : 1 2 := 1 20 30 2 40 40 3 60 70;
end;
