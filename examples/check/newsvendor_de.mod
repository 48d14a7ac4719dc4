/* The newsvendor of examples/newsvendor_sp.zm as its deterministic equivalent:
   one order q for all demand outcomes, sales and leftovers per outcome. */
set K := 1..3;
param p{K};
param d{K};
var q >= 0;
var s{K} >= 0;
var l{K} >= 0;
maximize z: sum{k in K} p[k] * (9 * s[k] + l[k]) - 5 * q;
sold{k in K}: s[k] <= d[k];
split{k in K}: s[k] + l[k] = q;
solve;
printf "OBJECTIVE %.6f\nSTAGE0 %.6f\n", z, q;
data;
param: p d := 1 0.3 60  2 0.5 100  3 0.2 140;
end;
