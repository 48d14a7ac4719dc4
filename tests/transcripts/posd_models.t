# Models with a positive semidefinite matrix (@POSD), solved by the semidefinite solver.
=== the smallest semidefinite model
# min X11 + X22 with X21 >= 1 and [[X11, X21], [X21, X22]] psd: X11 X22 >= X21^2 >= 1,
# so X11 + X22 >= 2 sqrt(X11 X22) >= 2, met at X = [[1, 1], [1, 1]]. Raising the
# right-hand side to b gives 2b: the row's dual price is -2.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 2, 1) >= 1;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
RANGE
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         12    UNKNOWN         0.000         0.000
         12    OPTIMAL         2.000         0.000
 
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.06
  Model is convex SDP.
 
:  
 [Error Code:  232]
 
  Range analysis not available on quadratic programs.
 
: 
=== an integer column in a semidefinite matrix
# X11 a general integer, X21 >= 1.5, [[X11, X21], [X21, X22]] psd: X22 >= 2.25 / X11, so
# the objective is X11 + 2.25 / X11 over the integers X11 >= 1: 3.25 at 1, 3.125 at 2,
# 3.75 at 3 and growing after; the optimum is 3.125 at X11 = 2, X22 = 1.125 (the
# continuous relaxation gives 3 at X11 = X22 = 1.5).
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 2, 1) >= 1.5;
@FOR( L: @FREE( X));
@GIN( X( 1, 1));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         12       2       0    UNKNOWN     1.000e+30    -1.000e+30
         40       4       0    OPTIMAL         3.125         3.125
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.125000
  Objective bound:                              3.125000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            40
  Elapsed runtime seconds:                          0.36
  Model is convex SDP.
 
: 
