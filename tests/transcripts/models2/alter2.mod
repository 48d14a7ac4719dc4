var a >= 0; var b >= 0;
maximize p: 4*a + 5*b;
labour: a + 2*b <= 14;
shop: 3*a - b >= 0;
limit: a - b <= 3;
solve; printf "P %g\n", p;
end;
