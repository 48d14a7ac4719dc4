# Nonlinear models a local solver used to circle around for thousands of iterations:
# kinked terms that the sense makes tight (rewritten as smooth rows, so that they are
# solved in a handful of iterations even with the linearization off), and a plant
# whose cost has a power 1.5 that is not used at the optimum (Q = 0, where the power's
# second derivative is infinite), which used to end "Feasible".
# By hand: min |X| with X >= -1 is 0 at X = 0; max(X^2, (X - 2)^2) is smallest where the
# pieces cross, X = 1, value 1 (left of 1 the second piece is the larger and falls, right
# of 1 the first is the larger and rises). tests/qorda/plant_grid.py finds the plants'
# optimum again by a grid search; by hand, plants 1 and 2 share the demand at equal
# marginal cost 2 + 0.75 sqrt(15.91393) = 3 + 0.3 sqrt(44.08607) = 4.99192, below plant
# 3's 30, whose reduced cost is 30 - 4.99192 = 25.00808.
=== Tight absolute value and maximum without the linearization
--- input
SET TERSEO 1
SET LNRISE 1
MODEL:
MIN = @ABS( X);
X >= -1;
@FREE( X);
END
GO
SOLUTION X
MODEL:
MIN = @SMAX( X ^ 2, ( X - 2) ^ 2);
@FREE( X);
END
GO
SOLUTION X
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    LNRISE             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         1.000         1.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
 
: 
=== Plant costs with a power 1.5 end at their optimum, proven (the powers are convex over q >= 0)
--- input
SET TERSEO 1
MODEL:
SETS:
  PLANT /1..3/: A, B, CAP, Q;
ENDSETS
DATA:
  A = 2 3 30;
  B = 0.5 0.2 0.8;
  CAP = 40 50 30;
ENDDATA
MIN = @SUM( PLANT( I): A( I) * Q( I) + B( I) * Q( I) ^ 1.5);
[DEMAND] @SUM( PLANT( I): Q( I)) = 60;
@FOR( PLANT( I): [LIMIT] Q( I) <= CAP( I));
END
GO
SOLUTION Q
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         27       1       0    OPTIMAL       254.372       254.372
 
  Global optimal solution found.
  Objective value:                              254.3722
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.20
 
:   Global optimal solution found.
  Objective value:                              254.3722
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.20
 
                                Variable           Value        Reduced Cost
                                   Q( 1)        15.91393           0.0000000
                                   Q( 2)        44.08607           0.0000000
                                   Q( 3)       0.0000000            25.00808
 
: 
