# Integer bounds rounded to whole numbers where the search needs it. Answers by hand.
# A semicontinuous integer column over 1.2 .. 1.7 holds no whole number when it is on,
# so it is 0: the choice of the set that turns it on has no point, and the optimum is
# proven. An integer column up to 1e10 stays within 1e10: the rounding of its bound
# allows at most 1e-6 past it, never 1e-9 of the bound (10).
=== semicontinuous integer columns whose range holds no whole number, one in an SOS1
# By enumeration: X1 and X4 are 0 (no whole number in 1.2 .. 1.7); of X1, X2 and X3 at
# most one is nonzero; X2 <= 2 + X3, and X3 costs, so X2 = 2 and X3 = 0: -4, proven.
--- input
TERSE
MODEL:
MIN = -2 * X1 - 2 * X2 + X3 - 3 * X4;
X2 - X3 <= 2;
@GIN( X1); @SEMIC( 1.2, X1, 1.7);
@GIN( X2); @GIN( X3);
@GIN( X4); @SEMIC( 1.2, X4, 1.7);
@SOS1( 'S', X1); @SOS1( 'S', X2); @SOS1( 'S', X3);
END
GO
SOLUTION
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000           -2.000000
                                      X2        2.000000           -2.000000
                                      X3       0.0000000            1.000000
                                      X4       0.0000000           -3.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -4.000000           -1.000000
                                       2       0.0000000           0.0000000
 
: 
=== an integer column whose bound is 1e10 stays within it, at either end
# By hand: X is at most 1e10, so X - 1e10 is at most 0; Y at least -1e10, so -Y - 1e10
# is at most 0.
--- input
TERSE
MODEL:
MAX = X - 1E10;
@GIN( X); @BND( 0, X, 1E10);
END
GO
SOLUTION
MODEL:
MAX = -Y - 1E10;
@GIN( Y); @BND( -1E10, Y, 0);
END
GO
SOLUTION
QUIT
--- output
@banner
: : ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       X       0.1000000E+11       -1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000            1.000000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       Y      -0.1000000E+11        1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000            1.000000
 
: 
