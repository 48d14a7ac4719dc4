# Semidefinite models in ordinary units, optima from outside zolma.
# min <C, X> over X PSD with X( I, I) = D( I) of sizes 1e-4 to 1e4, each diagonal row written
# times a factor 1e-4 to 1e4: cvxopt's sdp solver on the same problem with X = S Y S, Y( I, I) = 1
# (S the square roots of D), at tolerances 1e-12 or the tightest it reaches:
#   seed 3 (n=5 d=2e-04..2e+02 rows x0.0001): -322.4472541 (cvxopt optimal)
#   seed 4 (n=5 d=6e-03..5e+03 rows x10000): 537.6180716 (cvxopt optimal)
#   seed 11 (n=3 d=9e-02..2e+01 rows x0.001): -45.23538669 (cvxopt optimal)
# min a X + b Y over whole X, Y with [[u (X + p), u Y], [u Y, u (q - X)]] PSD, u from 1e-6 to 1e6:
# enumeration of X in -p..q and Y with (X + p)(q - X) >= Y^2:
#   seed 0 (u=1e-06 p=1 q=2 best at (0, 1)): -0.396
#   seed 15 (u=1e+06 p=2 q=6 best at (5, 2)): -27.085
#   seed 24 (u=1e-05 p=3 q=6 best at (-3, 0)): -12.156
=== a spread diagonal, n=5 d=2e-04..2e+02 rows x0.0001
--- input
MODEL:
SETS: N /1..5/: D; L( N, N) | &2 #LE# &1: X, C; ENDSETS
DATA: D = 0.589491 153.53807 0.000175 45.260648 0.098617;
C =
-2.556
-0.801 -0.232
-0.46049999999999996 -0.573 -0.668
0.014499999999999985 1.542 -0.04849999999999999 -0.2
0.665 0.3855 -0.448 -0.0795 0.541;
ENDDATA
MIN = @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * C( I, J) * X( I, J));
@FOR( N( I): 0.0001 * X( I, I) = 0.0001 * D( I));
@FOR( L: @FREE( X));
@POSD( X);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         16    OPTIMAL      -322.447         0.000
 
  Global optimal solution found.
  Objective value:                             -322.4473
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.08
  Model is convex SDP.
 
: 
=== a spread diagonal, n=5 d=6e-03..5e+03 rows x10000
--- input
MODEL:
SETS: N /1..5/: D; L( N, N) | &2 #LE# &1: X, C; ENDSETS
DATA: D = 1.004175 4662.923483 0.063023 0.006168 1.50209;
C =
-0.175
0.5205 0.149
1.1175000000000002 -0.6455000000000001 0.511
-1.7785 0.672 -0.9115000000000001 -0.881
-0.3385 0.3075 1.0715000000000001 0.41350000000000003 -1.83;
ENDDATA
MIN = @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * C( I, J) * X( I, J));
@FOR( N( I): 10000.0 * X( I, I) = 10000.0 * D( I));
@FOR( L: @FREE( X));
@POSD( X);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         27    OPTIMAL       537.618         0.000
 
  Global optimal solution found.
  Objective value:                              537.6181
  Infeasibilities:                             0.0000000
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.11
  Model is convex SDP.
 
: 
=== a spread diagonal, n=3 d=9e-02..2e+01 rows x0.001
--- input
MODEL:
SETS: N /1..3/: D; L( N, N) | &2 #LE# &1: X, C; ENDSETS
DATA: D = 0.089525 1.233446 20.079071;
C =
1.36
0.4635 -0.527
-0.28300000000000003 0.6585 -1.847;
ENDDATA
MIN = @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * C( I, J) * X( I, J));
@FOR( N( I): 0.001 * X( I, I) = 0.001 * D( I));
@FOR( L: @FREE( X));
@POSD( X);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         12    UNKNOWN         0.000         0.000
         12    OPTIMAL       -45.235         0.000
 
  Global optimal solution found.
  Objective value:                             -45.23539
  Infeasibilities:                             0.0000000
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.07
  Model is convex SDP.
 
: 
=== a small integer semidefinite model, u=1e-06 p=1 q=2
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = 0.377 * X + -0.396 * Y;
M( 1, 1) = 1e-06 * ( X + 1); M( 2, 1) = 1e-06 * Y; M( 2, 2) = 1e-06 * ( 2 - X);
@FOR( L: @FREE( M)); @FREE( X); @FREE( Y); @GIN( X); @GIN( Y);
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         17       2       0    UNKNOWN     1.000e+30    -1.000e+30
        227       6       0    OPTIMAL        -0.396        -0.396
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.3960000
  Objective bound:                            -0.3960000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                           227
  Elapsed runtime seconds:                          0.08
  Model is convex SDP.
 
: 
=== a small integer semidefinite model, u=1e+06 p=2 q=6
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = -4.293 * X + -2.81 * Y;
M( 1, 1) = 1000000.0 * ( X + 2); M( 2, 1) = 1000000.0 * Y; M( 2, 2) = 1000000.0 * ( 6 - X);
@FOR( L: @FREE( M)); @FREE( X); @FREE( Y); @GIN( X); @GIN( Y);
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         15       2       0    UNKNOWN     1.000e+30    -1.000e+30
        317      12       0    OPTIMAL       -27.085       -27.085
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -27.08500
  Objective bound:                             -27.08500
  Infeasibilities:                             0.0000000
  Extended solver steps:                              11
  Total solver iterations:                           317
  Elapsed runtime seconds:                          0.13
  Model is convex SDP.
 
: 
=== a small integer semidefinite model, u=1e-05 p=3 q=6
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = 4.052 * X + 1.029 * Y;
M( 1, 1) = 1e-05 * ( X + 3); M( 2, 1) = 1e-05 * Y; M( 2, 2) = 1e-05 * ( 6 - X);
@FOR( L: @FREE( M)); @FREE( X); @FREE( Y); @GIN( X); @GIN( Y);
@POSD( M);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       2       0    UNKNOWN     1.000e+30    -1.000e+30
         31       4       0    OPTIMAL       -12.156       -12.156
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -12.15600
  Objective bound:                             -12.15600
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            31
  Elapsed runtime seconds:                          0.13
  Model is convex SDP.
 
: 
