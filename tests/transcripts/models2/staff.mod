set D := 1..7; param need{D};
var s{D} integer >= 0;
minimize staff: sum{i in D} s[i];
s.t. cover{d in D}: sum{i in D: (d - i + 7) mod 7 < 5} s[i] >= need[d];
solve;
data; param need := 1 17 2 13 3 15 4 19 5 14 6 16 7 11;
end;
