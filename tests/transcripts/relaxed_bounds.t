# Points that hold their rows only within bounds relaxed by the local solver. Ipopt
# widens every bound by 1e-8 of its size while it runs (10 at 1e9) and moves the point
# back within the true bounds at the end; the rows must then be judged at that point.
# By hand: U = X - 1e9 with X <= 1e9 + 0.5 gives U <= 0.5, so (1 - U)^2 >= 0.25, at
# U = 0.5, X = 1e9 + 0.5. (Q - 1e6) P <= 1 with Q >= 1e6 + 0.5 gives P <= 2, at Q = 1e6 +
# 0.5. Both were "Global optimal" beyond them: 0 at U = 1, and 2.040816 at Q 0.01 below
# its bound. Ipopt works in Q - 1e6 (its bounds then relaxed by 1e-8, not by 0.01): the
# point it ends at may break Q1 by its tolerance (3e-8 here), no more.
=== a row judged at the point within the true bounds
--- input
MODEL:
MIN = (1 - U)^2;
[LINK] U = X - 1000000000;
@FREE( U);
@BND( 999999999.5, X, 1000000000.5);
END
TERSE
SET GLOBAL 1
GO
SET GLOBAL 0
GO
MODEL:
MAX = P;
[Q1] (Q - 1000000) * P <= 1;
@BND( 1000000.5, Q, 1000001);
@BND( 0, P, 10);
END
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          5       1       0    OPTIMAL         0.250         0.250
 
  Global optimal solution found.
  Objective value:                             0.2500000
  Objective bound:                             0.2500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.434         0.000
          5    OPTIMAL         0.250         0.000
 
  Global optimal solution found.
  Objective value:                             0.2500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         1.235    -1.000e+30
         16       1       1    OPTIMAL         2.000         2.000
 
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.02
 
: 
