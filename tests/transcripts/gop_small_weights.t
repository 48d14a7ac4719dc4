# The global solver on the entropy of three weights summing to 1e-9, the objective and
# the rows far below the local solver's absolute tolerances. The optimum, found by
# cvxopt's cp on the same rows at total 1 (they are homogeneous in the total, and
# -sum t y log(t y) = t (H(y) - log t) over sum y = 1), is 0.2125881883E-07; the
# bilinear row X(1) * X(2) <= 1E-17 never binds (each weight is at most 1E-9) and only
# keeps the model from being solved as a convex one. The local solves inside the
# search run with the objective and the rows scaled to size 1, so the point reported
# is that optimum (unscaled, they stopped at 0.2120394E-07, 0.26% short of it).
=== entropy of weights summing to 1e-9: the point found is the optimum
--- input
MODEL:
! Weights of total 1E-9, each within [0, 1E-9], a linear row binding at the optimum;
SETS:
S /1..3/: X;
ENDSETS
MAX = -@SUM(S(I): X(I) * @LOG(X(I)));
@SUM(S(I): X(I)) = 1e-09;
@FOR(S(I): @BND(0, X(I), 1e-09));
X(1) + 2 * X(2) + 3 * X(3) <= 1.2e-09;
X(1) * X(2) <= 1e-17;
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 3
    On variable: X( 3)
         In row: 3
  Smallest coef: 1e-17
    On variable: <right-hand side>
         In row: 4
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             0.2125882E-07
  Objective bound:                             0.2125898E-07
  Infeasibilities:                             0.0000000
  Extended solver steps:                              86
  Total solver iterations:                          1204
  Elapsed runtime seconds:                          1.02
 
                                Variable           Value        Reduced Cost
                                   X( 1)       0.0000000          -0.6159184E-08
                                   X( 2)       0.0000000           0.7600960E-08
                                   X( 3)       0.0000000           0.5012346E-07
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.2125882E-07        1.000000
                                       2       0.0000000            18.19031
                                       3       0.0000000            1.723757
                                       4       0.0000000           0.1371345
 
: 
