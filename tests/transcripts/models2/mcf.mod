set N; param b{N}; param c{N,N}; param u{N,N};
set A := setof{i in N, j in N: c[i,j] > 0} (i,j);
var f{(i,j) in A} >= 0, <= u[i,j];
minimize shipping: sum{(i,j) in A} c[i,j]*f[i,j];
s.t. bal{k in N}: sum{(k,j) in A} f[k,j] - sum{(i,k) in A} f[i,k] = b[k];
solve;
printf "Arcs %d\n", card(A);
printf{k in N}: "%s %6.1f\n", k, bal[k].dual;
data;
set N := S1 S2 H1 H2 H3 D1 D2 D3;
param b := S1 40 S2 30 H1 0 H2 0 H3 0 D1 -25 D2 -20 D3 -25;
param c: S1 S2 H1 H2 H3 D1 D2 D3 :=
S1 0 0 4 6 0 0 0 12
S2 0 0 0 3 5 0 0 0
H1 0 0 0 2 0 5 7 0
H2 0 0 0 0 1 0 4 6
H3 0 0 0 0 0 0 3 2
D1 0 0 0 0 0 0 0 0
D2 0 0 0 0 0 2 0 0
D3 0 0 0 0 0 0 0 0;
param u: S1 S2 H1 H2 H3 D1 D2 D3 :=
S1 0 0 30 30 0 0 0 10
S2 0 0 0 25 25 0 0 0
H1 0 0 0 20 0 15 15 0
H2 0 0 0 0 30 0 20 20
H3 0 0 0 0 0 0 20 20
D1 0 0 0 0 0 0 0 0
D2 0 0 0 0 0 10 0 0
D3 0 0 0 0 0 0 0 0;
end;
