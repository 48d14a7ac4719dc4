# "Unbounded" only with a proof, for nonlinear models: objectives whose largest value over
# a box bounded by a row lies past the double range (no ray: a feasible point, not a
# proof), the same objectives without an upper bound (unbounded), linear objectives over
# a quadratic row flat along a direction they fall on (unbounded: the flat direction in
# exact fractions is in each model), log-sum-exp and softplus just past the edge of
# boundedness, and infima no point reaches (a feasible point, never an optimum). Each
# answer is worked by hand in its model.
=== objectives past the double range over a box a row bounds: feasible points, no ray
--- input
SET TERSEO 1
MODEL:
! X <= 712 as a row: the model is bounded (cosh 712 = 5.1e308 as a real number) but
  its largest value lies past the largest double, so no optimum can be printed;
MAX = @COSH( X);
X <= 712;
END
GO
MODEL:
! @EXP( X) with X <= 800: bounded by e^800 (past the double range);
MAX = @EXP( X);
X <= 800;
END
GO
MODEL:
! X ^ 400 with X <= 10: bounded by 1e400;
MAX = X ^ 400;
X <= 10;
END
GO
MODEL:
! @EXP( @EXP( X)) with X <= 7: bounded by e^1096.6;
MAX = @EXP( @EXP( X));
X <= 7;
END
GO
MODEL:
! - @EXP( X) with X + Y <= 800, Y >= 0: X <= 800, bounded below by -e^800;
MIN = - @EXP( X);
X + Y <= 800;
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
         16       1       0   FEASIBLE     9.560e+39   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.9560422E+40
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.11
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        163       1       0   FEASIBLE     1.195e+30   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.1194859E+31
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                           163
  Elapsed runtime seconds:                          0.10
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.4036357E+37
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          4       1       0   FEASIBLE     6.916e+74   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.6916324E+75
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        189       1       0   FEASIBLE    -1.307e+30   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                            -0.1306748E+31
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           189
  Elapsed runtime seconds:                          0.14
 
: 
=== the same objectives without an upper bound: unbounded
--- input
SET TERSEO 2
MODEL:
! X >= 1 and no upper bound: cosh X grows without end;
MAX = @COSH( X);
X >= 1;
END
GO
MODEL:
MAX = @EXP( X);
X >= 3;
END
GO
MODEL:
MAX = X ^ 400;
X >= 2;
END
GO
MODEL:
MAX = @EXP( @EXP( X));
END
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== linear objectives over a quadratic row flat along a direction: unbounded
--- input
SET TERSEO 2
MODEL:
! Columns X = A * XP, the matrix diag(A) Q diag(A) of the row has rank 2, its null
  vector z = (-98304/5, -32768/15, 1) in XP (exact fractions), and the slope of the
  objective along it is 102.1696: along -z from XP = 0 the row stays at 0 <= 11.8 and
  the objective falls without end;
SETS:
N/1..3/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A = 0.001953125 0.001953125 64.0;
C = -11.702 -6.078 -5.83;
Q = 416.0 96.0 256.0 96.0 576.0 96.0 256.0 96.0 160.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 11.8;
@FOR( N( J): @FREE( XP( J)));
END
GO
SET GLOBAL 1
GO
SET GLOBAL 0
MODEL:
! Rank 2 of 4: null vectors (1/512, -1/512, 1, 0) and (1/24, -5/24, 0, 1) in XP, slopes
  0.0822656 and 2.86;
SETS:
N/1..4/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A = 8.0 8.0 0.015625 2.0;
C = 8.794 -2.638 -6.167 -2.234;
Q = 2621440.0 2097152.0 -524288.0 1310720.0 2097152.0 2621440.0 524288.0 1835008.0
-524288.0 524288.0 1048576.0 524288.0 1310720.0 1835008.0 524288.0 1310720.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 3.92;
@FOR( N( J): @FREE( XP( J)));
END
GO
MODEL:
! Rank 1 of 3: null vectors (-1/8192, 1, 0) and (-3/8, 0, 1) in XP, slopes 4.6992e-7 and
  3.4996e-4 (the costs differ from a multiple of the vector of the row by about 1e-8);
SETS:
N/1..3/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A = 131072.0 16.0 32768.0;
C = -8.00000001068 -7.99999998131 -12.00000000534;
Q = 0.125 0.125 0.1875 0.125 0.125 0.1875 0.1875 0.1875 0.28125;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 22.5;
@FOR( N( J): @FREE( XP( J)));
END
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a quadratic row flat along a direction the objective does not fall on: an optimum
--- input
SET TERSEO 1
MODEL:
! (X - Y)^2 <= 4 is flat along X = Y, and X - Y is bounded by it: the least of
  X - Y - 2 Z with Z <= 1 is -2 - 2 = -4 (hand), X + Y free to move;
MIN = X - Y - 2 * Z;
( X - Y) ^ 2 <= 4;
Z <= 1;
@FREE( X); @FREE( Y);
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
          1    UNKNOWN        -2.327         0.250
          9    OPTIMAL        -4.000         0.000
 
  Global optimal solution found.
  Objective value:                             -4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.06
  Model is convex quadratic
 
: 
=== log-sum-exp and softplus past the edge of boundedness: unbounded
--- input
SET TERSEO 2
MODEL:
! Along X = Y = t the log-sum-exp rises by t and the linear part falls by
  (0.5 + 0.5000001) t: the objective falls by 1e-7 t without end;
MIN = @LOG( @EXP( X) + @EXP( Y)) - 0.5 * X - 0.5000001 * Y;
@FREE( X); @FREE( Y);
END
GO
SET GLOBAL 1
GO
SET GLOBAL 0
MODEL:
! a + b = 1 - 1e-7: along X = Y = -t it falls by 1e-7 t;
MIN = @LOG( @EXP( X) + @EXP( Y)) - 0.5 * X - 0.4999999 * Y;
@FREE( X); @FREE( Y);
END
GO
MODEL:
! a + b = 1.1: falls by 0.1 t along X = Y = t;
MIN = @LOG( @EXP( X) + @EXP( Y)) - 0.5 * X - 0.6 * Y;
@FREE( X); @FREE( Y);
END
GO
MODEL:
! Softplus rises by at most t along X = t, and -1.000001 X falls by 1.000001 t;
MIN = @LOG( 1 + @EXP( X)) - 1.000001 * X;
@FREE( X);
END
GO
MODEL:
MIN = @LOG( 1 + @EXP( X)) - 1.5 * X;
@FREE( X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
: ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== log-sum-exp with a + b = 1: an optimum (hand: 0.3 ln(1/0.3) + 0.7 ln(1/0.7) = 0.6108643)
--- input
SET TERSEO 1
MODEL:
MIN = @LOG( @EXP( X) + @EXP( Y)) - 0.3 * X - 0.7 * Y;
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          5       1       0    OPTIMAL         0.611         0.611
 
  Global optimal solution found.
  Objective value:                             0.6108643
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.07
 
: 
=== infima that no point reaches: feasible points, never an optimum
--- input
SET TERSEO 1
MODEL:
! @EXP( -X) falls towards 0 as X grows and never reaches it;
MIN = @EXP( -X);
END
GO
SET GLOBAL 1
GO
SET GLOBAL 0
MODEL:
! @EXP( X) over a free X: the same towards minus infinity;
MIN = @EXP( X);
@FREE( X);
END
GO
MODEL:
! softplus of -X: LOG( 1 + EXP( -X)) > 0 for every X, towards 0;
MIN = @LOG( 1 + @EXP( -X));
END
GO
MODEL:
! Y = 0, X >= 1 and growing: @EXP( -X) + Y towards 0;
MIN = @EXP( -X) + Y;
X + Y >= 1;
END
GO
MODEL:
! X - Y >= -5 by the row: the least is EXP( -5) = 0.006737947, reached on a line;
MIN = @EXP( X - Y);
@FREE( X);
Y <= X + 5;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         25       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.21
 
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
         25       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.07
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         22       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            22
  Elapsed runtime seconds:                          0.05
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         25       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.04
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         21       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            21
  Elapsed runtime seconds:                          0.04
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         10       1       0    OPTIMAL         0.007         0.007
 
  Global optimal solution found.
  Objective value:                             0.6737947E-02
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.01
 
: 
