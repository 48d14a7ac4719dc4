# large_rhs.t, first case: rows with right-hand sides of 1e20 and -1e18 that cannot bind.
var x >= 0, <= 7;
var y >= 0;
maximize obj: x + 2 * y;
s.t. big: x + y <= 1e20;
s.t. low: x - y >= -1e18;
s.t. cap: y <= 5;
solve;
printf "OBJECTIVE %.10g\n", obj;
end;
