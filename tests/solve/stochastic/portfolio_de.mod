/* Portfolio: one allocation, wealth over and under the goal per return outcome. */
set A := 1..3; set S := 1..4;
param p{S}; param r{S,A};
var X{A} >= 0; var O{S} >= 0; var U{S} >= 0;
maximize OBJ: sum{s in S} p[s] * (O[s] - 4 * U[s]);
s.t. BUDG: sum{a in A} X[a] = 1000;
s.t. W{s in S}: sum{a in A} r[s,a] * X[a] - O[s] + U[s] = 1100;
solve;
printf "OBJECTIVE %.6f\n", OBJ;
printf "STAGE0 %.6f\n", X[1];
data;
param p := 1 0.2 2 0.3 3 0.3 4 0.2;
param r : 1 2 3 := 1 1.35 1.08 1.02 2 1.15 1.06 1.02 3 1.02 1.04 1.02 4 0.80 1.03 1.02;
end;
