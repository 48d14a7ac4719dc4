# The global solver's gap closes at an optimum of 0 whose objective is a sum of terms far
# larger than it: the relaxation bounds such a sum only to within a rounding of its terms,
# so the boxes around the optimum, too narrow to split, close when their bound and the
# objective at their middle lie within that rounding (the bound printed is the least of
# theirs). The optimum is worked by hand in the comment.
=== a quartic expanded: 4 X^2 - 4 X^3 + X^4 = X^2 (X - 2)^2 >= 0, 0 at X = 2, terms of size 32 there
--- input
MODEL:
! X^2 (X - 2)^2 expands to X^4 - 4 X^3 + 4 X^2, a product of squares: never below 0,
  and 0 at X = 2 (inside [1, 5]) and at X = 0 (outside). At X = 2 the terms are 16,
  -32 and 16;
MIN = 4*X^2 - 4*X^3 + X^4;
@BND( 1, X, 5);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.893    -1.000e+30
       6907    2765       1    OPTIMAL         0.000        -0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                            -0.1371952E-06
  Infeasibilities:                             0.0000000
  Extended solver steps:                            2764
  Total solver iterations:                          6907
  Elapsed runtime seconds:                          0.28
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                            -0.1371952E-06
  Infeasibilities:                             0.0000000
  Extended solver steps:                            2764
  Total solver iterations:                          6907
  Elapsed runtime seconds:                          0.28
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
 
: 
