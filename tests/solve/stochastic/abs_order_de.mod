/* abs_order.zm's deterministic equivalent linearized by hand: one order q for all
   demand outcomes, and per outcome a gap g[k] >= |q - d[k]| as two rows (the
   penalty 3 g[k] pushes g[k] down to the absolute value). */
set K := 1..3;
param p{K};
param d{K};
var q >= 0;
var g{K};
minimize z: q + 3 * sum{k in K} p[k] * g[k];
above{k in K}: g[k] >= q - d[k];
below{k in K}: g[k] >= d[k] - q;
solve;
printf "OBJECTIVE %.6f\nSTAGE0 %.6f\n", z, q;
data;
param: p d := 1 0.3 60  2 0.5 100  3 0.2 140;
end;
