# The @SOS2 break points and the @SOS1 warehouse choice, with binaries: the
# weights of neighbouring break points only, one warehouse size at most.
set P := 1..4; set Z := 1..3;
param amount{P}; param costat{P}; param room{Z}; param rent{Z};
var w{P} >= 0; var seg{1..3} binary; var pick{Z} >= 0, <= 1; var on{Z} binary;
var trucks integer >= 12; var haul;
minimize total: haul + sum{s in Z} rent[s]*pick[s] - 6*trucks;
s.t. one: sum{p in P} w[p] = 1;
s.t. amt: trucks = sum{p in P} amount[p]*w[p];
s.t. hl: haul = sum{p in P} costat[p]*w[p];
s.t. fits: trucks <= sum{s in Z} room[s]*pick[s];
s.t. oneseg: sum{k in 1..3} seg[k] = 1;
s.t. adj{p in P}: w[p] <= (if p > 1 then seg[p-1] else 0) + (if p < 4 then seg[p] else 0);
s.t. pk{s in Z}: pick[s] <= on[s];
s.t. onewh: sum{s in Z} on[s] <= 1;
solve;
printf "trucks %g haul %g\n", trucks, haul;
data;
param amount := 1 0 2 10 3 20 4 40; param costat := 1 0 2 100 3 160 4 260;
param room := 1 8 2 15 3 30; param rent := 1 20 2 35 3 60;
end;
