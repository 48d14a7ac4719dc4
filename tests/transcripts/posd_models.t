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
         25    OPTIMAL         2.000         0.000
 
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.17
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
         82       4       0    OPTIMAL         3.125         3.125
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.125000
  Objective bound:                              3.125000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            82
  Elapsed runtime seconds:                          0.66
  Model is convex SDP.
 
: 
=== an infeasible semidefinite model
# X psd needs X11 >= 0 (its diagonal), which X11 <= -1 forbids: no point at all.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 2, 1) >= 1;
X( 1, 1) <= -1;
@FOR( L: @FREE( X));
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
 
      Iters     Status     Objective        Suminf
          7    UNKNOWN         0.000         0.000
         65 INFEASIBLE   6112370.007         0.586
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.5862308
  Total solver iterations:                            65
  Elapsed runtime seconds:                          0.36
  Model is convex SDP.
 
: 
=== an infeasible semidefinite model with a quadratic objective
# The same rows; the square in the objective hands the columns over one by one instead
# of as the matrix, and the answer must not change: no point.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) ^ 2 + X( 2, 2);
X( 2, 1) >= 1;
X( 1, 1) <= -1;
@FOR( L: @FREE( X));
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
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
         36 INFEASIBLE   1583319.000         0.572
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.5723005
  Total solver iterations:                            36
  Elapsed runtime seconds:                          1.19
  Model is convex SDP.
 
: 
=== an unbounded semidefinite model
# Only the matrix: X = t [[1, 1], [1, 1]] is psd for every t >= 0, so X21 = t grows
# without end.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MAX = X( 2, 1);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          3    UNKNOWN         0.000         0.000
          7  UNBOUNDED     1.501e+09         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== an unbounded semidefinite model with a row
# X11 = X22 kept: X = t [[1, 1], [1, 1]] still meets it, X21 = t without end.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MAX = X( 2, 1);
X( 1, 1) - X( 2, 2) = 0;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          2    UNKNOWN         0.000         0.000
          6  UNBOUNDED    159608.572         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== an integer model with no integer point
# X11 X22 >= X21^2 >= 1, so X22 >= 1 / X11 and X11 + 2 X22 >= X11 + 2 / X11, which is
# 3 at X11 = 1 and X11 = 2, 3.67 at 3 and more beyond: above 2.9 for every integer X11
# >= 1 (X11 = 0 forces X21 = 0). The relaxation has points: X11 = 1.4, X22 = 0.72,
# X21 = 1 gives 1.4 * 0.72 = 1.008 >= 1 and 1.4 + 1.44 = 2.84 <= 2.9.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 2, 1) >= 1;
X( 1, 1) + 2 * X( 2, 2) <= 2.9;
@FOR( L: @FREE( X));
@GIN( X( 1, 1));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         14       2       0    UNKNOWN     1.000e+30    -1.000e+30
        141       4       0 INFEASIBLE   -1.000e+307     1.000e+30
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               3
  Total solver iterations:                           141
  Elapsed runtime seconds:                          0.50
  Model is convex SDP.
 
: 
=== a run cut short by the iteration limit
# Three iterations do not reach the optimum 2: the point reached is kept as feasible
# (X21 >= 1 holds, the matrix is psd), with the limit's message, never as optimal.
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
SET ITRLIM 3
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    ITRLIM             0             3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          3    UNKNOWN         0.000         0.000
          3   FEASIBLE       132.685         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                              132.6854
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
  Model is convex SDP.
 
: 
=== a minimum the solver cannot prove
# X11 = 1, X21 = -t, X22 = t^2 is psd with objective 1 - t: no lower bound, but along a
# curve only; every straight direction d of the matrix cone with d21 < 0 has d11 > 0,
# which the square makes grow. The solver has no certificate: a numerical error,
# neither optimal nor unbounded.
--- input
TERSE
MODEL:
SETS:
 I /1..2/;
 L( I, I) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 1) + X( 1, 1) ^ 2;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          9    UNKNOWN         0.000         0.000
        106   FEASIBLE  -3417093.167         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
