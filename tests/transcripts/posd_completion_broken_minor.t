# Least-trace completions whose given entries break one 2 x 2 minor: no PSD matrix has
# them. By hand: with v = e2 - e3, v'Xv = X22 + X33 - 2 X32 = 1 + 1 - 3 = -1 < 0. The
# entries X11 and X44 are free, so every certificate has its weight on rows and columns
# 2 and 3 alone; the same model with X32 = 1 (the minor at its edge) has the point
# X = J (all ones), whose trace 4 is the optimum: X11 >= X21^2 / X22 = 1 and likewise
# X44 >= X43^2 / X33 = 1.
=== a broken minor beside free diagonals is "No feasible"
--- input
MODEL:
SETS:
 NX /1..4/;
 LX( NX, NX) | &2 #LE# &1: X;
ENDSETS
MIN = @SUM( NX( I): X( I, I));
X( 2, 1) = 1; X( 2, 2) = 1; X( 3, 1) = 1; X( 3, 2) = 1.5; X( 3, 3) = 1; X( 4, 3) = 1;
@FOR( LX: @FREE( X));
@POSD( X);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
         53 INFEASIBLE       424.568         0.501
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.5012029
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
: 
=== the minor at its edge has the optimum 4
--- input
MODEL:
SETS:
 NX /1..4/;
 LX( NX, NX) | &2 #LE# &1: X;
ENDSETS
MIN = @SUM( NX( I): X( I, I));
X( 2, 1) = 1; X( 2, 2) = 1; X( 3, 1) = 1; X( 3, 2) = 1; X( 3, 3) = 1; X( 4, 3) = 1;
@FOR( LX: @FREE( X));
@POSD( X);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         28    OPTIMAL         4.000         0.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.05
  Model is convex SDP.
 
: 
