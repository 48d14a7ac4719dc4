set W := 1..4; set P := 1..12;
param size{W}; param order{W}; param pieces{P,W};
var run{P} integer >= 0;
minimize rolls: sum{p in P} run[p];
s.t. meet{w in W}: sum{p in P} pieces[p,w]*run[p] >= order[w];
solve;
printf "Trim waste %d\n", sum{p in P} run[p]*(100 - sum{w in W} pieces[p,w]*size[w]);
data;
param size := 1 45 2 36 3 31 4 14;
param order := 1 97 2 610 3 395 4 211;
param pieces: 1 2 3 4 :=
1 0 0 0 7
2 0 0 1 4
3 0 0 2 2
4 0 0 3 0
5 0 1 0 4
6 0 1 1 2
7 0 1 2 0
8 0 2 0 2
9 1 0 0 3
10 1 0 1 1
11 1 1 0 1
12 2 0 0 0;
end;
