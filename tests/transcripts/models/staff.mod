/* Staff scheduling of user_models.t: five days on, two off, the week wrapping. */
set D := 1..7; param NEED{D}; var S{D} integer >= 0;
minimize Z: sum{d in D} S[d];
s.t. C{d in D}: sum{k in 1..5} S[((d - k + 7) mod 7) + 1] >= NEED[d];
solve; printf "OBJECTIVE %g\n", Z;
data; param NEED := 1 17 2 13 3 15 4 19 5 14 6 16 7 11; end;
