# large_rhs.t, second case: the same kind of row in an integer model.
var x integer >= 0;
var y integer >= 0;
maximize obj: x + 2 * y;
s.t. big: x + y <= 1e20;
s.t. cap: y <= 5;
s.t. lim: x <= 7.5;
solve;
printf "OBJECTIVE %.10g\n", obj;
end;
