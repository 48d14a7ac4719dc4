/* Sudoku of user_models.t: the given cells as (row, column, digit); the
   objective is the sum of the digits on the main diagonal. */
set N := 1..9;
set GIVEN within N cross N cross N;
var X{N, N, N} binary;
maximize DIAG: sum{r in N, k in N} k * X[r, r, k];
s.t. ONE{r in N, c in N}: sum{k in N} X[r, c, k] = 1;
s.t. INROW{r in N, k in N}: sum{c in N} X[r, c, k] = 1;
s.t. INCOL{c in N, k in N}: sum{r in N} X[r, c, k] = 1;
s.t. INBOX{k in N, br in 1..3, bc in 1..3}:
  sum{r in N, c in N: floor((r - 1) / 3) = br - 1 and floor((c - 1) / 3) = bc - 1} X[r, c, k] = 1;
s.t. FIX{(r, c, k) in GIVEN}: X[r, c, k] = 1;
solve;
printf "OBJECTIVE %g\n", DIAG;
for{r in N} {
  printf{c in N} " %d", sum{k in N} k * X[r, c, k];
  printf "\n";
}
data;
set GIVEN := (1,1,5) (1,2,3) (1,5,7)
             (2,1,6) (2,4,1) (2,5,9) (2,6,5)
             (3,2,9) (3,3,8) (3,8,6)
             (4,1,8) (4,5,6) (4,9,3)
             (5,1,4) (5,4,8) (5,6,3) (5,9,1)
             (6,1,7) (6,5,2) (6,9,6)
             (7,2,6) (7,7,2) (7,8,8)
             (8,4,4) (8,5,1) (8,6,9) (8,9,5)
             (9,5,8) (9,8,7) (9,9,9);
end;
