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
