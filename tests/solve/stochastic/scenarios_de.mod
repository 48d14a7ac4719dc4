/* Production against four equally likely demand scenarios. */
set J := 1..3; set S := 1..4;
param price{J}; param uc{J}; param h{J}; param d{S,J};
var M{J} >= 0; var X{S,J} >= 0; var W{S,J} >= 0;
maximize OBJ: sum{s in S} 0.25 * sum{j in J} price[j] * X[s,j] - sum{j in J} uc[j] * M[j];
s.t. HRS: sum{j in J} h[j] * M[j] <= 150;
s.t. MK{s in S, j in J}: X[s,j] <= d[s,j];
s.t. FL{s in S, j in J}: X[s,j] + W[s,j] = M[j];
solve;
printf "OBJECTIVE %.6f\n", OBJ;
printf "STAGE0 %.6f\n", M[1];
data;
param price := 1 12 2 10 3 15; param uc := 1 5 2 4 3 7; param h := 1 2 2 1 3 3;
param d : 1 2 3 := 1 30 50 10 2 20 60 25 3 40 20 15 4 10 40 30;
end;
