# An integer semidefinite model whose parts lie at sizes from 1e-6 to 1e14: the matrix X
# is fixed by the one whole column XV in 0..3. The search's nodes that the semidefinite
# solver calls empty are given up only on a certificate that holds for every point of
# their box, each bounded column taken at its worst. By numpy (eigenvalues of X scaled
# to a unit diagonal) X is indefinite at XV = 0 and 1 (least -2.19, -0.594) and
# semidefinite at XV = 2 and 3 (0.306, 0.296): the optimum is 48.17542 * 2 = 96.35084,
# as the sdpa program finds on the model at size 1.
=== a whole column that fixes a matrix of unlike sizes: its least semidefinite value
--- input
SET TERSEO 1
MODEL:
SETS:
 V /1..4/;
 K /1..1/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = 48.175420000000003 * XV( 1);
10 * X( 1, 1) - 0.000444 * XV( 1) = 0.00086629999999999986;
1000000 * X( 2, 1) - 88400000 * XV( 1) = -268810000;
1 * X( 2, 2) - 9000000 * XV( 1) = 143539999.99999997;
10 * X( 3, 1) - -17.599999999999998 * XV( 1) = -69.250000000000014;
0.10000000000000001 * X( 3, 2) - 37000 * XV( 1) = 617699.99999999988;
100 * X( 3, 3) - 89200000 * XV( 1) = 41220000.000000022;
10000 * X( 4, 1) - 320000 * XV( 1) = -8988000;
100000 * X( 4, 2) - 66200000000000 * XV( 1) = -125840000000000;
10 * X( 4, 3) - -410000000 * XV( 1) = 1410300000;
100000 * X( 4, 4) - 448000000000000 * XV( 1) = 1169500000000000.2;
[RY1] 1000000 * Y1 + -1000000 * Y2 + 750000 * XV( 1) = -2710000;
[RY2] 100 * Y3 + -300 * Y4 + 100 * Y5 = -300;
[RY3] 100 * Y6 + 100 * XV( 1) = -67;
[RY8] 1 * Y8 + 1 * XV( 1) = 4.2199999999999998;
@FOR( L: @FREE( X));
@GIN( XV( 1)); @BND( 0, XV( 1), 3);
@FREE( Y6);
@POSD( X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1169500000000000
    On variable: <right-hand side>
         In row: 11
  Smallest coef: 0.000444
    On variable: XV( 1)
         In row: 2
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         10       2       0    UNKNOWN     1.000e+30    -1.000e+30
        204       4       0    OPTIMAL        96.351        96.351
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              96.35084
  Objective bound:                              96.35084
  Infeasibilities:                             0.2500000
  Extended solver steps:                               3
  Total solver iterations:                           204
  Elapsed runtime seconds:                          1.26
  Model is convex SDP.
 
: 
