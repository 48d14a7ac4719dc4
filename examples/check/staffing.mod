# The staffing example in MathProg: glpsol -m examples/check/staffing.mod
set D := 0..6;
param need{D};
var start{D} integer >= 0;
minimize bill: 250 * sum{i in D} start[i];
s.t. cover{j in D}: sum{i in D: (j - i + 7) mod 7 <= 4} start[i] >= need[j];
solve;
printf "OBJECTIVE %g\n", bill;
data;
param need := 0 17  1 13  2 15  3 19  4 14  5 16  6 11;
end;
