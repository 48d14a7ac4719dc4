# Convex models with a norm row a * @SQRT( g) <= c (g a sum of squares), solved in the
# squared form a * (g - r^2) / (2r) <= 0, r = c / a, whose Hessian is g's own, and with
# a 1.5-power row over columns whose minimum lies at their bound 0, where a step past the
# relaxed bound has no value. Before: the first model ended "Feasible" at -0.7156074 after
# 15,000 iterations (a run stepping past X = -1e-8 at every iteration until its cap) and
# the second took 2,812.
=== a 1.5-power row and a norm row over five columns in hundredths
--- input
MODEL:
! cvxopt cp on the same data (the norm row squared, columns in units of S):
  -2.5592952842 at X = 1E-2 * (2.0318999, 0, 0.3459208, 1.0180361, 0);
SETS:
 J /1..5/: X, C, P, W;
ENDSETS
DATA:
 C = -82.040226 119.06844 -39.188311 -74.335232 26.839286;
 P = 0.0089930349 0.002168919 1.4891163e-05 0.009052486 0.0035175539;
 W = 0.73757431 1.1460045 1.0902977 1.5845181 1.9922293;
 S = 0.01; RS = 1000;
ENDDATA
MIN = @SUM( J( K): C( K) * X( K));
[RPOW] RS * @SUM( J( K): W( K) * ( X( K) / S) ^ 1.5) <= 3985.6887;
[RNORM] RS * @SQRT( @SUM( J( K): ( X( K) - P( K)) ^ 2)) <= 12.589292;
END
SET TERSEO 1
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         34       1       0    OPTIMAL        -2.559        -2.559
 
  Global optimal solution found.
  Objective value:                             -2.559295
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            34
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                             -2.559295
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            34
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                   X( 1)       0.2031900E-01       0.4474093E-08
                                   X( 2)       0.0000000            112.2747
                                   X( 3)       0.3459208E-02       0.2628032E-07
                                   X( 4)       0.1018036E-01       0.8929849E-08
                                   X( 5)       0.0000000            15.82253
 
: 
=== the same with the norm row written squared: only the power row's bound is met
--- input
MODEL:
! The same set of points to 1e-10 (0.012589292^2 = 0.000158490273...): cvxopt
  -2.5592952842;
SETS:
 J /1..5/: X, C, P, W;
ENDSETS
DATA:
 C = -82.040226 119.06844 -39.188311 -74.335232 26.839286;
 P = 0.0089930349 0.002168919 1.4891163e-05 0.009052486 0.0035175539;
 W = 0.73757431 1.1460045 1.0902977 1.5845181 1.9922293;
 S = 0.01; RS = 1000;
ENDDATA
MIN = @SUM( J( K): C( K) * X( K));
[RPOW] RS * @SUM( J( K): W( K) * ( X( K) / S) ^ 1.5) <= 3985.6887;
[RNORM] @SUM( J( K): ( X( K) - P( K)) ^ 2) <= 0.0001584902731;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.905         0.157
         35    OPTIMAL        -2.559         0.000
 
  Global optimal solution found.
  Objective value:                             -2.559295
  Infeasibilities:                             0.0000000
  Total solver iterations:                            35
  Elapsed runtime seconds:                          0.05
 
: 
=== a norm row active, each way round: its dual price is the root row's
--- input
MODEL:
! By hand: the disc of radius 6 / 2 = 3 about (1, 2), where -X - Y is least at
  (1, 2) + 3 (1, 1) / SQRT( 2) = (3.1213203, 4.1213203): -3 - 3 SQRT( 2) = -7.2426407.
  Per unit of the right-hand side 6 the radius grows by 1/2 and the objective falls
  by SQRT( 2) / 2 = 0.7071068;
MIN = -X - Y;
[R] 2 * @SQRT( ( X - 1)^2 + ( Y - 2)^2) <= 6;
@FREE( X); @FREE( Y);
END
SET TERSEO 1
GO
SOLUTION
MODEL:
! The same row written the other way round, its root as a power of 0.5, maximized;
MAX = X + Y;
[R] 6 >= 2 * ( ( X - 1)^2 + ( Y - 2)^2) ^ 0.5;
@FREE( X); @FREE( Y);
END
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL        -7.243        -7.243
 
  Global optimal solution found.
  Objective value:                             -7.242641
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                             -7.242641
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       X        3.121320           0.0000000
                                       Y        4.121320           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -7.242641           -1.000000
                                       R       0.0000000           0.7071068
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL         7.243         7.243
 
  Global optimal solution found.
  Objective value:                              7.242641
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              7.242641
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        3.121320           0.0000000
                                       Y        4.121320           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        7.242641            1.000000
                                       R       0.0000000          -0.7071068
 
: 
=== a norm row slack at its own centre, where the root has no derivative
--- input
MODEL:
! By hand: the minimum 0 at the centre (1, 2), the row slack by 1 and its price 0;
MIN = ( X - 1)^2 + ( Y - 2)^2;
[R] @SQRT( ( X - 1)^2 + ( Y - 2)^2) <= 1;
@FREE( X); @FREE( Y);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.178         0.072
          8    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.13
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.13
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
                                       R        1.000000           0.0000000
 
: 
