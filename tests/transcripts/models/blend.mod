/* Blending of user_models.t: the ratio rows written as linear rows,
   sum (OCTANE - 89) * BARRELS >= 0 and sum (VAPOUR - 8.5) * BARRELS <= 0. */
set STOCKS;
param COST{STOCKS}; param OCTANE{STOCKS}; param VAPOUR{STOCKS}; param AVAIL{STOCKS};
var BARRELS{s in STOCKS} >= 0, <= AVAIL[s];
minimize SPEND: sum{s in STOCKS} COST[s] * BARRELS[s];
s.t. VOLUME: sum{s in STOCKS} BARRELS[s] = 4000;
s.t. OCT: sum{s in STOCKS} (OCTANE[s] - 89) * BARRELS[s] >= 0;
s.t. VAP: sum{s in STOCKS} (VAPOUR[s] - 8.5) * BARRELS[s] <= 0;
solve;
printf "OBJECTIVE %g\n", SPEND;
printf{s in STOCKS} "BARRELS %s %.4f\n", s, BARRELS[s];
data;
param : STOCKS : COST OCTANE VAPOUR AVAIL :=
  ALKYLATE   48 98  5 2000
  REFORMATE  42 94  9 2500
  NAPHTHA    30 80 11 3000;
end;
