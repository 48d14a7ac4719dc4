# A model whose rows have a value only on part of a ray is not unbounded along it. Here
# the square root's argument falls below 0 as X grows: @SQRT( 0.5^X - 0.25) has a value
# only for X <= 2 (0.5^2 = 0.25), and @SQRT( X^(-0.5) - 0.5) only for 0 < X <= 4; the
# maxima are X = 2 and X = 4. Intervals clipped to the root's domain lie within the
# row's range all along the ray, but no point past 2 (or 4) is a point of the model. A
# point where a row has no value is no feasible point either: the local solver's answer
# must be one where every row has a value.
=== a root whose argument leaves its domain along the ray: not unbounded
--- input
MODEL:
MAX = X;
[R] @SQRT( 0.5^X - 0.25) >= 0;
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           162
  Elapsed runtime seconds:                          0.09
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000            1.000000
                                       R       0.2801547E-05      -0.3233421E-04
 
: 
=== a root of a negative power of a free column: not unbounded
--- input
MODEL:
MAX = X;
[R] @SQRT( X^(-0.5) - 0.5) >= 0;
@FREE( X);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Feasible solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           387
  Elapsed runtime seconds:                          0.31
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X        4.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.000000            1.000000
                                       R       0.1680498E-05       0.0000000
 
: 
