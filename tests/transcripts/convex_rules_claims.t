# Models convex by the rules over their expressions, with linear rows: sums of
# negated logarithms and roots, x log x, reciprocals over columns bounded away from 0, sums
# of exponentials. Each runs with GLOBAL 0 and then GLOBAL 1. The local solver ends
# about 1e-8 past a row, where the objective lies below the optimum; the claim comes
# from the point moved onto its active rows by Newton steps, which holds them. Answers
# by hand (Lagrange conditions):
#   -LOG X - LOG Y, X + Y <= 2: X = Y = 1, 0.
#   -LOG X - 2 LOG Y - 3 LOG Z, X + Y + Z = 6: 1, 2, 3; -(2 ln 2 + 3 ln 3) = -4.68213122712422.
#   SQRT X + SQRT Y at most, X + Y <= 2: X = Y = 1, 2.
#   X LOG X + Y LOG Y, X + Y = 1: X = Y = 1/2, -ln 2 = -0.693147180559945.
#   1/X + 4/Y, X + Y <= 3: 1/X^2 = 4/Y^2 gives Y = 2 X, so X = 1, Y = 2, 3.
#   EXP X + EXP Y, X + Y >= 2: X = Y = 1, 2e = 5.43656365691809.
#   EXP X + EXP 2Y + EXP(-X - Y), X + Y = 1, free: X = (2 + ln 2)/3 = 0.897715726853315,
#   1.5 e^X + 1/e = 4.04886611805383.
=== negated logarithms over X + Y <= 2 (hand: 0 at X = Y = 1)
--- input
SET PRECIS 15
MODEL:
MIN = -@LOG( X) - @LOG( Y);
X + Y <= 2;
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL        -0.000        -0.000
 
  Global optimal solution found.
  Objective value:                     0.000000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                     0.000000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.10
 
                Variable                   Value                Reduced Cost
                       X        1.00000000000000           0.000000000000000
                       Y        1.00000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1       0.000000000000000           -1.00000000000000
                       2       0.000000000000000            1.00000000000000
 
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
          7       1       0    OPTIMAL        -0.000         0.000
 
  Global optimal solution found.
  Objective value:                     0.000000000000000
  Objective bound:                     0.000000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.02
 
: 
=== weighted negated logarithms over an equation (hand: -4.68213122712422 at 1, 2, 3)
--- input
SET PRECIS 15
MODEL:
MIN = -@LOG( X) - 2 * @LOG( Y) - 3 * @LOG( Z);
X + Y + Z = 6;
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL        -4.682        -4.682
 
  Global optimal solution found.
  Objective value:                     -4.68213122712422
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                     -4.68213122712422
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.05
 
                Variable                   Value                Reduced Cost
                       X        1.00000000004545           0.000000000000000
                       Y        2.00000000000000           0.000000000000000
                       Z        2.99999999995455           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1       -4.68213122712422           -1.00000000000000
                       2       0.000000000000000            1.00000000004545
 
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
          7       1       0    OPTIMAL        -4.682        -4.682
 
  Global optimal solution found.
  Objective value:                     -4.68213122712422
  Objective bound:                     -4.68213122712422
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
 
: 
=== the largest sum of roots (hand: 2 at X = Y = 1)
--- input
SET PRECIS 15
MODEL:
MAX = @SQRT( X) + @SQRT( Y);
X + Y <= 2;
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         2.000         2.000
 
  Global optimal solution found.
  Objective value:                      2.00000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                      2.00000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.05
 
                Variable                   Value                Reduced Cost
                       X        1.00000000000000           0.000000000000000
                       Y        1.00000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1        2.00000000000000            1.00000000000000
                       2       0.000000000000000           0.500000000000000
 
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
          7       1       0    OPTIMAL         2.000         2.000
 
  Global optimal solution found.
  Objective value:                      2.00000000000000
  Objective bound:                      2.00000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
 
: 
=== x log x over a simplex (hand: -0.693147180559945 at 1/2, 1/2)
--- input
SET PRECIS 15
MODEL:
MIN = X * @LOG( X) + Y * @LOG( Y);
X + Y = 1;
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL        -0.693        -0.693
 
  Global optimal solution found.
  Objective value:                    -0.693147180559945
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                    -0.693147180559945
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.10
 
                Variable                   Value                Reduced Cost
                       X       0.500000000000000           0.000000000000000
                       Y       0.500000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1      -0.693147180559945           -1.00000000000000
                       2       0.000000000000000          -0.306852819258237
 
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
          6       1       0    OPTIMAL        -0.693        -0.693
 
  Global optimal solution found.
  Objective value:                    -0.693147180559945
  Objective bound:                    -0.693147180559945
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
: 
=== reciprocals over columns bounded away from 0 (hand: 3 at X = 1, Y = 2)
--- input
SET PRECIS 15
MODEL:
MIN = 1 / X + 4 / Y;
X + Y <= 3;
@BND( 0.01, X, 100); @BND( 0.01, Y, 100);
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         3.000         3.000
 
  Global optimal solution found.
  Objective value:                      3.00000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                      3.00000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
 
                Variable                   Value                Reduced Cost
                       X        1.00000000000000           0.000000000000000
                       Y        2.00000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1        3.00000000000000           -1.00000000000000
                       2       0.000000000000000            1.00000000000000
 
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
          7       1       0    OPTIMAL         3.000         3.000
 
  Global optimal solution found.
  Objective value:                      3.00000000000000
  Objective bound:                      3.00000000000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
 
: 
=== exponentials over X + Y >= 2 (hand: 5.43656365691809 at X = Y = 1)
--- input
SET PRECIS 15
MODEL:
MIN = @EXP( X) + @EXP( Y);
X + Y >= 2;
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         5.437         5.437
 
  Global optimal solution found.
  Objective value:                      5.43656365691809
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.09
 
:   Global optimal solution found.
  Objective value:                      5.43656365691809
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.09
 
                Variable                   Value                Reduced Cost
                       X        1.00000000000000           0.000000000000000
                       Y        1.00000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1        5.43656365691809           -1.00000000000000
                       2       0.000000000000000           -2.71828182845905
 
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
          6       1       0    OPTIMAL         5.437         5.437
 
  Global optimal solution found.
  Objective value:                      5.43656365691809
  Objective bound:                      5.43656365691809
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.01
 
: 
=== exponentials of free columns over an equation (hand: 4.04886611805383 at X = 0.897715726853315)
--- input
SET PRECIS 15
MODEL:
MIN = @EXP( X) + @EXP( 2 * Y) + @EXP( -X - Y);
X + Y = 1;
@FREE( X); @FREE( Y);
END
TERSE
GO
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         4.049         4.049
 
  Global optimal solution found.
  Objective value:                      4.04886611805383
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                      4.04886611805383
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.06
 
                Variable                   Value                Reduced Cost
                       X       0.897715726853302           0.000000000000000
                       Y       0.102284273146698           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1        4.04886611805383           -1.00000000000000
                       2       0.000000000000000           -2.08611167675009
 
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
          6       1       0    OPTIMAL         4.049         4.049
 
  Global optimal solution found.
  Objective value:                      4.04886611805383
  Objective bound:                      4.04886611805383
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.01
 
: 
