# Nonlinear models whose linear equality rows imply one another or fix every column,
# and roots and fractional powers whose optimum sits on the edge of their domain. Each
# answer worked by hand in the case's comment lines.
=== a column held at 0.4 by its bounds, after which two rows both fix X1 (global)
# X1 = 1 - 0.4 = 0.6 by R1 and X1 = 1.4 - 0.8 = 0.6 by R2; in doubles the two miss
# each other by 1e-16. The one point gives e^0.6 = 1.822119.
--- input
TERSE
MODEL:
MIN = @EXP( X1);
[R1] X1 + X2 = 1;
[R2] X1 + 2 * X2 = 1.4;
@BND( 0.4, X2, 0.4);
END
SET GLOBAL 1
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         1.822         1.822
 
  Global optimal solution found.
  Objective value:                              1.822119
  Objective bound:                              1.822119
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.19
 
: 
=== more linear equations than columns, consistent (local solver)
# B is 2 A, and A with C gives X = Y = 0.5: e^0.5 + 0.25 = 1.898721.
--- input
TERSE
MODEL:
MIN = @EXP( X) + Y^2;
[A] X + Y = 1;
[B] 2 * X + 2 * Y = 2;
[C] X - Y = 0;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.899         0.000
          6    OPTIMAL         1.899         0.000
 
  Global optimal solution found.
  Objective value:                              1.898721
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.08
 
: 
=== a held column and a chain of equations fix every column of a convex model
# X2 = 0.4, R3 gives X3 = 0.8, R2 X1 = 0.8, and R1 0.8 + 0.4 + 0.8 = 2 holds: the one
# point, objective 0.8^2 = 0.64.
--- input
TERSE
MODEL:
MIN = X1^2;
[R1] X1 + X2 + X3 = 2;
[R2] X1 - X3 = 0;
[R3] X2 + 2 * X3 = 2;
[HOLD] X2 = 0.4;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.640         0.000
          5    OPTIMAL         0.640         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                             0.6400000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.09
  Model is convex quadratic
 
: 
=== more linear equations than columns, inconsistent
# A and C give X = Y = 0.5, where B's left side is 2, not 2.5: no point.
--- input
TERSE
MODEL:
MIN = @EXP( X) + Y^2;
[A] X + Y = 1;
[B] 2 * X + 2 * Y = 2.5;
[C] X - Y = 0;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.5000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== two nonlinear equations over one column
# X = 1 is the only point (X^2 = 1 and X^3 = 1). The local solver refuses two
# equations over one column; the global solver finds it.
--- input
TERSE
MODEL:
MIN = X;
[A] X^2 = 1;
[B] X^3 = 1;
@BND( -5, X, 5);
END
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:  201]
 
  The model is locally infeasible.  However, feasible solutions
  may or may not exist in other regions.  Consider invoking the
  global solver or the multistart feature.
 
  Solution is locally infeasible
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.24
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              1.000000
  Objective bound:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
: 
=== a fractional power whose optimum is at the edge of its domain
# (X - 1)^0.75 is 0 at X = 1, its least value; its derivative is infinite there.
--- input
TERSE
MODEL:
MIN = (X - 1)^0.75;
@BND( 1, X, 3);
END
GO
QUIT
--- output
@banner
: : ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.11
 
: 
