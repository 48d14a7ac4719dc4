# Models in ordinary units whose answers come from outside zolma.
# Flat rays: (X - 2Y)^2 is flat along (X, Y) = (2, 1); with X = a XP and Y = b YP written in columns
# of units a, b and a pull S X, the model falls without end (hand: X = 2t, Y = t gives -S 2t), for
# whole columns too. Blocked by X + Y <= U the optimum is -2 U S / 3 - S^2 / 36 (hand: with d = X - 2Y
# on the row, X = (2U + d) / 3 and the objective d^2 - S X is least at d = S / 6); by (X + Y)^2 <= U^2
# the same with U = 1e3; with whole columns and U = 999999, -S 666666 at X = 666666, Y = 333333.
# @ABS( X - 2Y) - 1e-7 Y falls along X = 2Y (glpsol --exact on min u + v - 1e-7 y, x - 2y = u - v:
# unbounded). The log-sum-exp of eight affine forms has its minimum 2.0864360663 (Newton's method in
# numpy); the proportional allocation max sum W log X with sum PR X = 1000 has X = W 1000 / (PR sum W)
# and the value 88.0616665437 (closed form). The least eigenvalue of the covariance C (rows of the
# matrix written times 1000) is 657373.23485 and the least trace of X with X and X - A semidefinite is
# the sum of A's positive eigenvalues, 2438.30848733 (numpy eigvalsh).
=== a flat ray with a pull of 1e-10 through columns in units 1e-4 and 1e6
--- input
SET TERSEO 1
MODEL:
MIN = ( 0.0001 * XP - 2 * 1000000.0 * YP) ^ 2 + ( Z - 1) ^ 2 - 1e-10 * 0.0001 * XP;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a whole-numbered flat ray with a pull of 1e-10 (GLOBAL 1)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( XP - 2 * YP) ^ 2 + ( Z - 1) ^ 2 - 1e-10 * XP;
@GIN( XP); @GIN( YP);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         18       4       2  UNBOUNDED        -0.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== the ray held by a linear row, pull 1, columns in units 1e6 and 1e-4
--- input
SET TERSEO 1
MODEL:
MIN = ( 1000000.0 * XP - 2 * 0.0001 * YP) ^ 2 + ( Z - 1) ^ 2 - 1.0 * 1000000.0 * XP;
[BLOCK] 1000000.0 * XP + 0.0001 * YP <= 1E6;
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.000e+10        98.449
         51    OPTIMAL   -666666.694         0.000
 
  Global optimal solution found.
  Objective value:                             -666666.7
  Infeasibilities:                             0.9255018E-08
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.06
  Model is convex quadratic
 
: 
=== the ray held by a quadratic row, pull 1e-4, columns in units 1e-4 and 1e6
--- input
SET TERSEO 1
MODEL:
MIN = ( 0.0001 * XP - 2 * 1000000.0 * YP) ^ 2 + ( Z - 1) ^ 2 - 0.0001 * 0.0001 * XP;
[QBLOCK] ( 0.0001 * XP + 1000000.0 * YP) ^ 2 <= 1E6;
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.520e+12     15802.721
         34    OPTIMAL        -0.067         0.000
 
  Global optimal solution found.
  Objective value:                            -0.6666667E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            34
  Elapsed runtime seconds:                          0.53
  Model is convex quadratic
 
: 
=== the whole-numbered ray held by a linear row, pull 1e-4
--- input
SET TERSEO 1
MODEL:
MIN = ( XP - 2 * YP) ^ 2 + ( Z - 1) ^ 2 - 0.0001 * XP;
[BLOCK] XP + YP <= 999999;
@GIN( XP); @GIN( YP);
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
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         55       4       0    OPTIMAL       -66.667       -66.667
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -66.66660
  Objective bound:                             -66.66660
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            55
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
: 
=== a flat ray of @ABS with a pull of 1e-7 (GLOBAL 0)
--- input
SET TERSEO 1
MODEL:
MIN = @ABS( X - 2 * Y) - 1E-7 * Y; @FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          1       1       0  UNBOUNDED         0.000   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== log-sum-exp of eight affine forms, columns of sizes 1 and 1e-2
--- input
SET TERSEO 1
MODEL:
MIN = @LOG( @EXP( -1.8633 * X + -9.9883 * Y + -0.7358) +
@EXP( -0.2238 * X + -19.1132 * Y + -0.7102) +
@EXP( -0.2668 * X + -28.8063 * Y + 1.5477) +
@EXP( 0.5592 * X + 162.3465 * Y + -0.6616) +
@EXP( 1.24 * X + -36.5108 * Y + -1.3431) +
@EXP( 2.5049 * X + -105.5025 * Y + 0.4317) +
@EXP( 0.3185 * X + -84.0149 * Y + -0.1717) +
@EXP( -1.0537 * X + -191.3317 * Y + 0.4223));
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL         2.086         2.086
 
  Global optimal solution found.
  Objective value:                              2.086436
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.02
 
: 
=== proportional allocation over prices of 1e-2 to 1e3
--- input
SET TERSEO 1
MODEL:
SETS: S/1..12/: X, W, PR; ENDSETS
DATA: W = 1.89 2.784 1.667 1.058 0.995 2.136 2.342 2.929
0.883 1.971 2.39 2.211;
PR = 0.2572 347.1059 314.3298 1.63 0.1334 0.2655 0.8246 0.0146
0.0796 322.9395 3.2865 0.4131; ENDDATA
MAX = @SUM( S( I): W( I) * @LOG( X( I)));
@SUM( S( I): PR( I) * X( I)) = 1000.0;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        12.023         0.000
         19    OPTIMAL        88.062         0.000
 
  Global optimal solution found.
  Objective value:                              88.06167
  Infeasibilities:                             0.0000000
  Total solver iterations:                            19
  Elapsed runtime seconds:                          0.05
 
: 
=== the least eigenvalue of a covariance in units of 1e6, rows written times 1000
--- input
SET TERSEO 1
MODEL:
SETS:
N/1..4/;
L(N, N) | &1 #GE# &2: M, C;
ENDSETS
DATA:
C =
1096900.0 -784993.0 6887550.0 544229.0 -2754360.0 2075670.0 513257.0 -2980360.0
1563670.0 2458790.0;
ENDDATA
MAX = T;
@FOR( L( I, J): 1000.0 * M( I, J) = 1000.0 * ( C( I, J) - @IF( I #EQ# J, T, 0)); @FREE( M( I, J)));
@FREE( T);
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         16    OPTIMAL    657373.220         0.000
 
  Global optimal solution found.
  Objective value:                              657373.2
  Infeasibilities:                             0.1192093E-06
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.08
  Model is convex SDP.
 
: 
=== the least trace over two semidefinite matrices, data to 1e3
--- input
SET TERSEO 1
MODEL:
SETS:
N/1..4/;
L(N, N) | &1 #GE# &2: X, Y, A;
ENDSETS
DATA:
A =
-45.3553 376.379 280.152 425.355 -422.506 854.908 -592.25 -824.089
-808.746 -600.667;
ENDDATA
MIN = @SUM( N( I): X( I, I));
@FOR( L( I, J): Y( I, J) = X( I, J) - A( I, J); @FREE( X( I, J)); @FREE( Y( I, J)));
@POSD( X);
@POSD( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         14    OPTIMAL      2438.308         0.000
 
  Global optimal solution found.
  Objective value:                              2438.308
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.10
  Model is convex SDP.
 
: 
