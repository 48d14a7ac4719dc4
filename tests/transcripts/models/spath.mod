/* Shortest path of user_models.t: from A to H over the listed one-way roads. */
set NODES := {"A", "B", "C", "D", "E", "F", "G", "H"};
set ARCS within NODES cross NODES;
param LEN{ARCS};
param SOURCE symbolic := "A";
param SINK symbolic := "H";
var USE{ARCS} >= 0;
minimize LENGTH: sum{(i, j) in ARCS} LEN[i, j] * USE[i, j];
s.t. FLOW{k in NODES}:
  sum{(i, j) in ARCS: i = k} USE[i, j] - sum{(i, j) in ARCS: j = k} USE[i, j]
  = (if k = SOURCE then 1 else if k = SINK then -1 else 0);
solve;
printf "OBJECTIVE %g\n", LENGTH;
printf{(i, j) in ARCS: USE[i, j] > 0.5} "%s -> %s\n", i, j;
data;
param : ARCS : LEN :=
  A B 4   A C 2   A D 7
  B C 1   B E 5
  C D 3   C E 8   C F 10
  D F 2
  E G 3   E H 9
  F E 1   F G 6
  G H 2;
end;
