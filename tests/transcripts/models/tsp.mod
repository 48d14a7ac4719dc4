/* Round trip of user_models.t: six cities, Miller-Tucker-Zemlin rows. */
set CITIES := 1..6;
param DIST{CITIES, CITIES};
param N := card(CITIES);
var GO{i in CITIES, j in CITIES: i != j} binary;
var U{i in CITIES: i > 1} >= 1, <= N - 1;
minimize KM: sum{i in CITIES, j in CITIES: i != j} DIST[i, j] * GO[i, j];
s.t. LEAVE{i in CITIES}: sum{j in CITIES: j != i} GO[i, j] = 1;
s.t. ENTER{j in CITIES}: sum{i in CITIES: i != j} GO[i, j] = 1;
s.t. ORDER{i in CITIES, j in CITIES: i != j and i > 1 and j > 1}:
  U[j] >= U[i] + 1 - N * (1 - GO[i, j]);
solve;
printf "OBJECTIVE %g\n", KM;
data;
param DIST :  1   2   3   4   5   6 :=
  1           0 210 390 500 660 830
  2         210   0 220 310 430 600
  3         390 220   0 380 220 430
  4         500 310 380   0 490 610
  5         660 430 220 490   0 220
  6         830 600 430 610 220   0;
end;
