# Convex models whose rows have tiny coefficients. The local solver holds a row to
# absolute tolerances (its bound relaxed by 1e-8), which a row of coefficients 1e-11
# meets 400 times beyond its right-hand side, and the row's huge multiplier loosens its
# stationarity test by as much: a point that breaks a row in the row's own units, or
# that the multipliers do not show stationary in the model's units, is solved again with
# every row scaled to size 1. Answers from outside: cvxopt at 1e-12 on the rows scaled
# to size 1, enumeration of the whole columns, hand arithmetic (in each case's title).
=== a convex model whose one row has coefficients of 1e-11: its optimum (cvxopt at 1e-12 on the row times 1e11: 4.889960 at X0 = 2.254108, X1 = -0.478438)
--- input
SET TERSEO 1
MODEL:
MIN = - 0.2457 * @LOG( X0 / 13.61) + 0.01805 * X0 + 4.294 * @EXP( -X1 / 18.34);
[R] 2.37386e-11 * X0 + 6.27249e-11 * X1 <= 2.34994e-11;
@BND( 1E-6, X0, 1E6);
@FREE( X1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         26       1       0    OPTIMAL         4.890         4.890
 
  Global optimal solution found.
  Objective value:                              4.889960
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.05
 
: 
=== the same with X0 whole (enumeration of X0 = 1..50, X1 on the row, where the objective is least: 4.891710 at X0 = 2)
--- input
SET TERSEO 1
MODEL:
MIN = - 0.2457 * @LOG( X0 / 13.61) + 0.01805 * X0 + 4.294 * @EXP( -X1 / 18.34);
[R] 2.37386e-11 * X0 + 6.27249e-11 * X1 <= 2.34994e-11;
@BND( 1E-6, X0, 1E6);
@FREE( X1); @GIN( X0);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         65       4       0    OPTIMAL         4.892         4.892
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              4.891710
  Objective bound:                              4.891710
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            65
  Elapsed runtime seconds:                          0.64
 
: 
=== a whole column and a row of coefficients 2e-5 and 1.3e-4 (enumeration of X0, X1 on the row: 4.942338 at X0 = 10, X1 = 2.559202)
--- input
SET TERSEO 1
MODEL:
MIN = 4.799 * @EXP( 0 - X0 / 23.53) + 5.672 * @EXP( 0 - X1 / 2.235);
[R] 2.16896e-05 * X0 + 0.000131718 * X1 <= 0.000553989;
@BND( 1E-3, X0, 1E3);
@BND( 1E-3, X1, 1E3);
@GIN( X0);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         64       4       0    OPTIMAL         4.942         4.942
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              4.942338
  Objective bound:                              4.942338
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            64
  Elapsed runtime seconds:                          0.48
 
: 
=== a whole column and a row of coefficients 2e-10 (enumeration of X0 with X1 by cvxopt at 1e-11: 0.4558554 at X0 = 1)
--- input
SET TERSEO 1
MODEL:
MIN = 8.778 * ( X0 - 1.436) ^ 4 + 0.3498 * @EXP( 0 - X1 / 22.85);
[R] 2.2405e-10 * X0 + 1.61978e-10 * X1 <= 3.64919e-09;
@BND( 1E-3, X0, 1E3);
@BND( 1E-3, X1, 1E3);
@GIN( X0);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         74       4       0    OPTIMAL         0.456         0.456
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.4558554
  Objective bound:                             0.4558554
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            74
  Elapsed runtime seconds:                          0.48
 
: 
=== a convex quadratic model with a row of 1e-11: (3, 4) projected on X + Y <= 1 is (0, 1), 9 + 9 = 18 (hand)
--- input
SET TERSEO 1
MODEL:
MIN = ( X - 3) ^ 2 + ( Y - 4) ^ 2;
1E-11 * X + 1E-11 * Y <= 1E-11;
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        29.135         0.000
          6    OPTIMAL        18.000         0.000
 
  Global optimal solution found.
  Objective value:                              18.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
=== the same with X whole: the projection (0, 1) is whole, 18 (hand)
--- input
SET TERSEO 1
MODEL:
MIN = ( X - 3) ^ 2 + ( Y - 4) ^ 2;
1E-11 * X + 1E-11 * Y <= 1E-11;
@FREE( X); @FREE( Y); @GIN( X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
          6       2       0    OPTIMAL        18.000        18.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              18.00000
  Objective bound:                              18.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
: 
=== a cone program whose line has coefficients of 1e-11: the shortest rod from the origin to X + 2 Y >= 5 is 5 / sqrt( 5) = 2.236068 (hand)
--- input
SET TERSEO 1
MODEL:
MIN = Z;
Z ^ 2 >= X ^ 2 + Y ^ 2;
1E-11 * X + 2E-11 * Y >= 5E-11;
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.079         0.319
         23    OPTIMAL         2.236         0.000
 
  Global optimal solution found.
  Objective value:                              2.236068
  Infeasibilities:                             0.0000000
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.69
  Model is a second-order cone
 
: 
=== the same rod priced at 1e-6: 2.236068e-6 (hand)
--- input
SET TERSEO 1
MODEL:
MIN = 1E-6 * Z;
Z ^ 2 >= X ^ 2 + Y ^ 2;
1E-11 * X + 2E-11 * Y >= 5E-11;
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.284
         26    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.2236068E-05
  Infeasibilities:                             0.0000000
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.12
  Model is a second-order cone
 
: 
=== a cone of coefficients 1.2e-6, Z <= 71.94712: Z + c.X is least at X = -Z c / |c| with Z at its bound, 71.94712 (1 - |c|) = -4.160679 (hand)
--- input
SET TERSEO 1
MODEL:
MIN = Z + 0.9154 * X0 + 0.234 * X1 + -0.4757 * X2;
[C] 1.20681e-06 * ( X0 ^ 2 + X1 ^ 2 + X2 ^ 2) <= 1.20681e-06 * Z ^ 2;
[B] 1.20681e-06 * Z <= 8.68265e-05;
@FREE( X0);
@FREE( X1);
@FREE( X2);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.223         0.010
         30    OPTIMAL        -4.161         0.000
 
  Global optimal solution found.
  Objective value:                             -4.160679
  Infeasibilities:                             0.0000000
  Total solver iterations:                            30
  Elapsed runtime seconds:                          0.43
  Model is a second-order cone
 
: 
=== exponentials over an equality row of coefficients 1e-12: the multiplier of 1e12 let the first run stop where the Lagrangian still falls at 0.87 a unit (cvxopt at 1e-12 on the row times 1e12: 4.854404 at X = (5.445918, 0.623837, -10.028724))
--- input
SET TERSEO 1
MODEL:
MIN = 1.471 * @EXP( X0 / 4.924) + 4.038 * @EXP( 0 - X1 / 2.305) + 2.412 * @EXP( X2 / 0.5336) + 0.0574 * X0 + 0.001799 * X1 + 0.2977 * X2;
[E] 3.13599e-12 * X0 + -4.35868e-12 * X1 + 9.72217e-13 * X2 = 4.60914e-12;
@FREE( X0);
@FREE( X1);
@FREE( X2);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         12       1       0    OPTIMAL         4.854         4.854
 
  Global optimal solution found.
  Objective value:                              4.854404
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.12
 
: 
=== two exponentials over an equality row of coefficients 1e-10 (cvxopt at 1e-12 on the row scaled to size 1: 6.132582 at X = (-7.479412, 0.533330))
--- input
SET TERSEO 1
MODEL:
MIN = 1.014 * @EXP( X0 / 3.266) + 1.571 * @EXP( X1 / 4.071) + -0.5121 * X0 + 0.7665 * X1;
[E] -7.77077e-11 * X0 + 1.95039e-10 * X1 = 6.85228e-10;
@FREE( X0);
@FREE( X1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         6.133         6.133
 
  Global optimal solution found.
  Objective value:                              6.132582
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.18
 
: 
=== a convex quadratic model over an equality row of coefficients 1e-11, which is no row of zeros (hand: the least of sum w (x - c)^2 over a.x = b is (b - a.c)^2 / sum a^2 / w = 82.25916)
--- input
SET TERSEO 1
MODEL:
MIN = 5.854 * ( X0 - -3.416) ^ 2 + 4.364 * ( X1 - -1.065) ^ 2;
[E] 1.0168e-11 * X0 + -4.43402e-12 * X1 = 1.26894e-11;
@FREE( X0);
@FREE( X1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        82.259         0.000
          1    OPTIMAL        82.259         0.000
 
  Global optimal solution found.
  Objective value:                              82.25916
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.16
  Model is convex quadratic
 
: 
