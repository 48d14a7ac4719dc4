# A linear objective over one convex quadratic row whose right-hand side lies far below
# the local solver's absolute tolerance of 1e-8, with columns in units of powers of two.
# The local solver ends at points that break the row by about 1e-8, all of its side
# and more, where the objective lies 3 to 45 times below the optimum; the row's
# expanded terms are far larger than its value there (the form is singular or nearly
# so), and cancel. No such point is reported: the point given holds the row in its own size
# and lies at or above the optimum. Answers from exact fractions (Python's Fraction):
# with z the columns in their units, the optimum of c'z over z'Qz <= R is
# -sqrt(R c'y) for any y with Q y = c. The first model's point is the one nearest 0
# along its flat direction, 1.9e-12 and -1.9e-10, below the report's zero cutoff.
=== a rank-one form in units 64 and 4096, side 1.05e-11: the optimum, not claimed (exact: -6.87386354243376e-06)
--- input
SET TERSEO 1
SET GLOBAL 0
SET PRECIS 15
MODEL:
SETS:
N/1..2/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
64.0 4096.0;
C =
-6.0 9.0;
Q =
8.0 -12.0 -12.0 18.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 1.05e-11;
@FOR( N( J): @FREE( XP( J)));
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 36864
    On variable: XP( 2)
         In row: 1
  Smallest coef: 1.05e-11
    On variable: <right-hand side>
         In row: QR
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     22518.319      3438.942
       1407   FEASIBLE        -0.000         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                    -0.687386354243351E-05
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                          1407
  Elapsed runtime seconds:                          1.08
  Model is convex quadratic
 
:   Feasible solution found.
  Objective value:                    -0.687386354243351E-05
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                          1407
  Elapsed runtime seconds:                          1.08
  Model is convex quadratic
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                Variable                   Value                Reduced Cost
                  XP( 1)       0.000000000000000           0.000000000000000
                  XP( 2)       0.000000000000000           0.000000000000000
                   A( 1)        64.0000000000000           0.000000000000000
                   A( 2)        4096.00000000000           0.000000000000000
                   C( 1)       -6.00000000000000           0.000000000000000
                   C( 2)        9.00000000000000           0.000000000000000
                Q( 1, 1)        8.00000000000000           0.000000000000000
                Q( 1, 2)       -12.0000000000000           0.000000000000000
                Q( 2, 1)       -12.0000000000000           0.000000000000000
                Q( 2, 2)        18.0000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1      -0.687386354243351E-05       -1.00000000000000
                      QR       0.000000000000000           0.000000000000000
 
: 
=== the same with GLOBAL 1 (exact: -6.87386354243376e-06)
--- input
SET TERSEO 1
SET GLOBAL 1
SET PRECIS 15
MODEL:
SETS:
N/1..2/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
64.0 4096.0;
C =
-6.0 9.0;
Q =
8.0 -12.0 -12.0 18.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 1.05e-11;
@FOR( N( J): @FREE( XP( J)));
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 36864
    On variable: XP( 2)
         In row: 1
  Smallest coef: 1.05e-11
    On variable: <right-hand side>
         In row: QR
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
       1407       1       0   FEASIBLE        -0.000        -0.008
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                    -0.687386354243351E-05
  Objective bound:                    -0.790530921944446E-02
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                          1407
  Elapsed runtime seconds:                          0.91
 
:   Feasible solution found.
  Objective value:                    -0.687386354243351E-05
  Objective bound:                    -0.790530921944446E-02
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                          1407
  Elapsed runtime seconds:                          0.91
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                Variable                   Value                Reduced Cost
                  XP( 1)       0.000000000000000           0.000000000000000
                  XP( 2)       0.000000000000000           0.000000000000000
                   A( 1)        64.0000000000000           0.000000000000000
                   A( 2)        4096.00000000000           0.000000000000000
                   C( 1)       -6.00000000000000           0.000000000000000
                   C( 2)        9.00000000000000           0.000000000000000
                Q( 1, 1)        8.00000000000000           0.000000000000000
                Q( 1, 2)       -12.0000000000000           0.000000000000000
                Q( 2, 1)       -12.0000000000000           0.000000000000000
                Q( 2, 2)        18.0000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1      -0.687386354243351E-05       -1.00000000000000
                      QR       0.000000000000000           0.000000000000000
 
: 
=== a definite form of four columns in units 1/8 to 32768, side 1.1e-9: the optimum within 5.3e-12, proven (exact: -5.32563611224049e-04)
--- input
SET TERSEO 1
SET GLOBAL 0
SET PRECIS 15
MODEL:
SETS:
N/1..4/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
0.125 16384.0 32768.0 0.00390625;
C =
4.0 5.0 -5.0 -4.0;
Q =
28.0 -5.0 7.0 -9.0 -5.0 13.0 -12.0 -11.0
7.0 -12.0 15.0 14.0 -9.0 -11.0 14.0 23.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 1.1e-09;
@FOR( N( J): @FREE( XP( J)));
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 163840
    On variable: XP( 3)
         In row: 1
  Smallest coef: 1.1e-09
    On variable: <right-hand side>
         In row: QR
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -2.388e+07     3.983e+13
         70    OPTIMAL        -0.001         0.000
 
  Global optimal solution found.
  Objective value:                    -0.532563611221268E-03
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            70
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                    -0.532563611221268E-03
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            70
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
                Variable                   Value                Reduced Cost
                  XP( 1)      -0.594528040078847E-03       0.000000000000000
                  XP( 2)       0.118250802141130E-08       0.000000000000000
                  XP( 3)       0.487753042093854E-08       0.000000000000000
                  XP( 4)      -0.298856918957255E-01       0.000000000000000
                   A( 1)       0.125000000000000           0.000000000000000
                   A( 2)        16384.0000000000           0.000000000000000
                   A( 3)        32768.0000000000           0.000000000000000
                   A( 4)       0.390625000000000E-02       0.000000000000000
                   C( 1)        4.00000000000000           0.000000000000000
                   C( 2)        5.00000000000000           0.000000000000000
                   C( 3)       -5.00000000000000           0.000000000000000
                   C( 4)       -4.00000000000000           0.000000000000000
                Q( 1, 1)        28.0000000000000           0.000000000000000
                Q( 1, 2)       -5.00000000000000           0.000000000000000
                Q( 1, 3)        7.00000000000000           0.000000000000000
                Q( 1, 4)       -9.00000000000000           0.000000000000000
                Q( 2, 1)       -5.00000000000000           0.000000000000000
                Q( 2, 2)        13.0000000000000           0.000000000000000
                Q( 2, 3)       -12.0000000000000           0.000000000000000
                Q( 2, 4)       -11.0000000000000           0.000000000000000
                Q( 3, 1)        7.00000000000000           0.000000000000000
                Q( 3, 2)       -12.0000000000000           0.000000000000000
                Q( 3, 3)        15.0000000000000           0.000000000000000
                Q( 3, 4)        14.0000000000000           0.000000000000000
                Q( 4, 1)       -9.00000000000000           0.000000000000000
                Q( 4, 2)       -11.0000000000000           0.000000000000000
                Q( 4, 3)        14.0000000000000           0.000000000000000
                Q( 4, 4)        23.0000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1      -0.532563611221268E-03       -1.00000000000000
                      QR       0.000000000000000            242074.368739452
 
: 
=== a form of rank two over four columns in units 2^-13 to 8, side 4.95e-12: a point 6.7e-7 above the optimum, not claimed (exact: -3.24326224656595e-06)
--- input
SET TERSEO 1
SET GLOBAL 0
SET PRECIS 15
MODEL:
SETS:
N/1..4/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
0.0625 1.0 8.0 0.0001220703125;
C =
6.0 7.0 -2.0 5.0;
Q =
40.0 56.0 24.0 24.0 56.0 80.0 40.0 32.0
24.0 40.0 40.0 8.0 24.0 32.0 8.0 16.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 4.95e-12;
@FOR( N( J): @FREE( XP( J)));
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 16
    On variable: XP( 3)
         In row: 1
  Smallest coef: 4.95e-12
    On variable: <right-hand side>
         In row: QR
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -5.587     10093.837
        473   FEASIBLE        -0.000         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                    -0.324326009028698E-05
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                           473
  Elapsed runtime seconds:                          0.44
  Model is convex quadratic
 
:   Feasible solution found.
  Objective value:                    -0.324326009028698E-05
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                           473
  Elapsed runtime seconds:                          0.44
  Model is convex quadratic
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                Variable                   Value                Reduced Cost
                  XP( 1)      -0.555518597255240           0.000000000000000
                  XP( 2)       0.269089152449274E-01       0.000000000000000
                  XP( 3)      -0.795722742557762E-03       0.000000000000000
                  XP( 4)        11.8329509727584           0.000000000000000
                   A( 1)       0.625000000000000E-01       0.000000000000000
                   A( 2)        1.00000000000000           0.000000000000000
                   A( 3)        8.00000000000000           0.000000000000000
                   A( 4)       0.122070312500000E-03       0.000000000000000
                   C( 1)        6.00000000000000           0.000000000000000
                   C( 2)        7.00000000000000           0.000000000000000
                   C( 3)       -2.00000000000000           0.000000000000000
                   C( 4)        5.00000000000000           0.000000000000000
                Q( 1, 1)        40.0000000000000           0.000000000000000
                Q( 1, 2)        56.0000000000000           0.000000000000000
                Q( 1, 3)        24.0000000000000           0.000000000000000
                Q( 1, 4)        24.0000000000000           0.000000000000000
                Q( 2, 1)        56.0000000000000           0.000000000000000
                Q( 2, 2)        80.0000000000000           0.000000000000000
                Q( 2, 3)        40.0000000000000           0.000000000000000
                Q( 2, 4)        32.0000000000000           0.000000000000000
                Q( 3, 1)        24.0000000000000           0.000000000000000
                Q( 3, 2)        40.0000000000000           0.000000000000000
                Q( 3, 3)        40.0000000000000           0.000000000000000
                Q( 3, 4)        8.00000000000000           0.000000000000000
                Q( 4, 1)        24.0000000000000           0.000000000000000
                Q( 4, 2)        32.0000000000000           0.000000000000000
                Q( 4, 3)        8.00000000000000           0.000000000000000
                Q( 4, 4)        16.0000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1      -0.324326009028698E-05       -1.00000000000000
                      QR       0.000000000000000           0.000000000000000
 
: 
