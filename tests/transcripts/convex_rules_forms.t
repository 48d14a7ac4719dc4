# Everyday convex functions proven convex as wholes: log(1 + exp) (softplus), the log of a
# sum of exponentials, the Euclidean norm sqrt of a sum of squares; and integer models
# whose relaxations are so proven, searched to a claimed optimum with its bound. Each
# answer is from outside zolma, as each case's name says.
=== a logistic fit with a ridge term (softplus) is claimed (cvxopt cp: 2.0865143644)
--- input
MODEL:
SETS:
  P /1..5/: T, L;
ENDSETS
DATA:
  T = -2 -1 0.5 1 2.5;
  L = -1 -1 1 -1 1;
ENDDATA
MIN = @SUM( P( I): @LOG( 1 + @EXP( -L( I) * ( A * T( I) + B)))) + 0.05 * ( A ^ 2 + B ^ 2);
@FREE( A); @FREE( B);
END
TERSE
SET GLOBAL 1
GO
SOLUTION A
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         2.087         2.087
 
  Global optimal solution found.
  Objective value:                              2.086514
  Objective bound:                              2.086514
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                              2.086514
  Objective bound:                              2.086514
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       A        1.217010           0.0000000
 
: 
=== the log of a sum of exponentials on a line (hand: x = 1 - y, 3 y = 1 - ln 2, x + ln 1.5 = 1.30318083)
--- input
MODEL:
MIN = @LOG( @EXP( X) + @EXP( 2 * Y));
X + Y = 1;
@FREE( X); @FREE( Y);
END
TERSE
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          5       1       0    OPTIMAL         1.303         1.303
 
  Global optimal solution found.
  Objective value:                              1.303181
  Objective bound:                              1.303181
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                              1.303181
  Objective bound:                              1.303181
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       X       0.8977157           0.0000000
                                       Y       0.1022843           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.303181           -1.000000
                                       2       0.0000000          -0.6666667
 
: 
=== the distance from (3, 4) to the half-plane X + Y <= 1 as a norm (hand: 6 / sqrt 2 = 4.24264069)
--- input
MODEL:
MIN = @SQRT( ( X - 3) ^ 2 + ( Y - 4) ^ 2);
X + Y <= 1;
@FREE( X); @FREE( Y);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          5       1       0    OPTIMAL         4.243         4.243
 
  Global optimal solution found.
  Objective value:                              4.242641
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.12
 
:   Global optimal solution found.
  Objective value:                              4.242641
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.242641           -1.000000
                                       2       0.0000000           0.7071068
 
: 
=== the same distance under a norm row: the least X + Y within 2 of (3, 4) (hand: 7 - 2 sqrt 2 = 4.17157288)
--- input
MODEL:
MIN = X + Y;
@SQRT( ( X - 3) ^ 2 + ( Y - 4) ^ 2) <= 2;
@FREE( X); @FREE( Y);
END
TERSE
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         4.172         4.172
 
  Global optimal solution found.
  Objective value:                              4.171573
  Objective bound:                              4.171573
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
 
: 
=== integer log-sum-exp and norm over [-3, 5]^2 with X + Y >= 1 (enumeration: 1.42144163 at X = 0, Y = 3)
--- input
MODEL:
MIN = @LOG( @EXP( X - 2.6) + @EXP( 1.3 - Y)) + @SQRT( ( X - 1.2) ^ 2 + ( Y - 0.7) ^ 2 + 1) + 0.2 * X;
X + Y >= 1;
@GIN( X); @GIN( Y);
@BND( -3, X, 5); @BND( -3, Y, 5);
END
TERSE
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         50       8       0    OPTIMAL         1.421         1.421
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1.421442
  Objective bound:                              1.421442
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                            50
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                              1.421442
  Objective bound:                              1.421442
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                            50
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.5744050E-01
                                       Y        3.000000           0.1163030
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.421442           -1.000000
                                       2        2.000000           0.0000000
 
: 
=== integer and continuous columns under exp, a square and a log (enumeration: -3.32724411 at X = 1, Y = 0, Z = 3.5)
--- input
MODEL:
MIN = @EXP( X) - 3.7 * X + ( Y - 0.4) ^ 2 - 2 * @LOG( Z);
X + Y + Z <= 4.5;
@GIN( X); @GIN( Y); @BND( 0.1, Z, 10);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         49       6       0    OPTIMAL        -3.327        -3.327
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -3.327244
  Objective bound:                             -3.327244
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            55
  Elapsed runtime seconds:                          0.08
 
:   Global optimal solution found.
  Objective value:                             -3.327244
  Objective bound:                             -3.327244
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            55
  Elapsed runtime seconds:                          0.08
 
                                Variable           Value        Reduced Cost
                                       X        1.000000          -0.4102896
                                       Y       0.0000000          -0.2285714
                                       Z        3.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -3.327244           -1.000000
                                       2       0.0000000           0.5714286
 
: 
