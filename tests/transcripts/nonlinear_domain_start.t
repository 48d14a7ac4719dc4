# Nonlinear models whose start puts an affine argument of a logarithm, a root, a
# fractional power or a divisor outside its domain (the columns' default start is
# 1.23457, or the INIT section's): the local solver starts inside every such domain and
# the column bounds, and the solve ends with the optimum instead of "Undefined arithmetic
# operation". Each optimum is worked by hand, as each case's name says.
=== the log barrier with LOG( 1 - X), GLOBAL 0 and 1 (hand: X = (7 - sqrt 17) / 8 = 0.3596118, Y = (2 - X) / 2, -1.864839)
--- input
MODEL:
MAX = @LOG( X) + @LOG( 1 - X) + @LOG( Y) + @LOG( 2 - X - Y);
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL        -1.865        -1.865
 
  Global optimal solution found.
  Objective value:                             -1.864839
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                             -1.864839
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                       X       0.3596118           0.0000000
                                       Y       0.8201941           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.864839            1.000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL        -1.865        -1.865
 
  Global optimal solution found.
  Objective value:                             -1.864839
  Objective bound:                             -1.864839
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.02
 
: 
=== the log barrier of the triangle, GLOBAL 0 and 1 (hand: X = Y = 2/3, 3 log(2/3) = -1.216395)
--- input
MODEL:
MAX = @LOG( X) + @LOG( Y) + @LOG( 2 - X - Y);
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL        -1.216        -1.216
 
  Global optimal solution found.
  Objective value:                             -1.216395
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.08
 
:   Global optimal solution found.
  Objective value:                             -1.216395
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.08
 
                                Variable           Value        Reduced Cost
                                       X       0.6666667           0.0000000
                                       Y       0.6666667           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.216395            1.000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL        -1.216        -1.216
 
  Global optimal solution found.
  Objective value:                             -1.216395
  Objective bound:                             -1.216395
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.01
 
: 
=== a root of an affine form from a start outside it (hand: 1 = 1 / sqrt( 4 - X) at X = 3, Y = 0: 5)
--- input
MODEL:
MAX = X + 2 * @SQRT( 4 - X - Y);
INIT:
X = 5; Y = 5;
ENDINIT
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL         5.000         5.000
 
  Global optimal solution found.
  Objective value:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.54
 
:   Global optimal solution found.
  Objective value:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.54
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
                                       Y       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        5.000000            1.000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL         5.000         5.000
 
  Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.04
 
: 
=== a fractional power of 1 - X from the default start (hand: X = 1/2, 2 sqrt(1/2) = 1.414214)
--- input
MODEL:
MAX = ( 1 - X) ^ 0.5 + X ^ 0.5;
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         35       1       0  LOCAL_OPT         1.414   -1.000e+307
 
  Local optimal solution found.
  Objective value:                              1.414214
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            35
  Elapsed runtime seconds:                          0.36
 
:   Local optimal solution found.
  Objective value:                              1.414214
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            35
  Elapsed runtime seconds:                          0.38
 
                                Variable           Value        Reduced Cost
                                       X       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.414214            1.000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         1.000    -1.000e+30
         25       1       1    OPTIMAL         1.414         1.414
 
  Global optimal solution found.
  Objective value:                              1.414214
  Objective bound:                              1.414214
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.08
 
: 
=== a divisor that is 0 at the start (hand: X = 0, Y = 3 - 1 / sqrt 2 = 2.292893, 2 sqrt 2 - 6 = -3.171573)
--- input
MODEL:
MIN = 1 / ( 3 - X - Y) - X - 2 * Y;
X + Y <= 2.9;
INIT:
X = 1.5; Y = 1.5;
ENDINIT
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         54       1       0  LOCAL_OPT        -3.172   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             -3.171573
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            54
  Elapsed runtime seconds:                          0.27
 
:   Local optimal solution found.
  Objective value:                             -3.171573
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            54
  Elapsed runtime seconds:                          0.27
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        2.292893           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -3.171573           -1.000000
                                       2       0.6071068           0.0000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.333    -1.000e+30
        315     137       1  LOCAL_OPT        -3.172   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             -3.171573
  Infeasibilities:                             0.0000000
  Extended solver steps:                             136
  Total solver iterations:                           315
  Elapsed runtime seconds:                          0.30
 
: 
=== a logarithm of an affine form in a row, from a start outside it (hand: X + Y <= 2, Y = 2: 4)
--- input
MODEL:
MAX = X + 2 * Y;
@LOG( 3 - X - Y) >= 0;
INIT:
X = 2; Y = 2;
ENDINIT
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         4.000         4.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.000000            1.000000
                                       2       0.0000000           -2.000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         4.000         4.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Objective bound:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
 
: 
