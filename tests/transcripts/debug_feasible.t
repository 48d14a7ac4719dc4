# DEBUG of a model the local solver calls infeasible, whose search for an infeasible set
# finds a point of the whole model instead: no set is listed, and message 263 says so.
=== a locally infeasible model with a point cannot be debugged
# exp(-X^2) >= 0.5 holds for X^2 <= ln 2, |X| <= 0.8326 (X = 0 gives 1 >= 0.5, by hand).
# From X = 30 the row's gradient, -2 X exp(-X^2), is 0 to double precision, and the local
# solve ends locally infeasible (GO shows it); DEBUG's search then finds the model feasible.
--- input
MODEL:
MIN = X;
[ROW] @EXP( -X * X) >= 0.5;
@FREE( X);
INIT:
X = 30;
ENDINIT
END
TERSE
GO
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         61       1       0 LCL_INFEAS      -446.379   -1.000e+307
 
 
 [Error Code:  201]
 
  The model is locally infeasible.  However, feasible solutions
  may or may not exist in other regions.  Consider invoking the
  global solver or the multistart feature.
 
  Solution is locally infeasible
  Infeasibilities:                             0.5000000
  Extended solver steps:                               0
  Total solver iterations:                            61
  Elapsed runtime seconds:                          0.20
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 
 [Error Code:  263]
 
  Model was found to be feasible and cannot be debugged.
 
: 
