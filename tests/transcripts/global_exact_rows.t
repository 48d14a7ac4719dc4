# The global solver's claims where a point holding a row only within the feasibility
# tolerance lies where that tolerance buys a large change of the objective: a row's
# violation of 1e-8 under a cube or fifth power moves a column by 2e-3 or 2.5e-2. Such a
# point must not prune the search; the optimum worked by hand in each comment is proven.
=== HS 13, the cusp: a point 2e-8 outside the row beats every feasible point by 0.0054
--- input
MODEL:
! X2 >= 0 and X2 <= (1 - X1)^3 need X1 <= 1, so (X1 - 2)^2 >= 1: the minimum is 1
  at (1, 0). X1 = 1.002715, X2 = 0 breaks the row by 0.002715^3 = 2.0e-8 and has
  objective 0.998285^2 = 0.9945785, below it;
MIN = (X1 - 2)^2 + X2^2;
[CUSP] (1 - X1)^3 - X2 >= 0;
@BND( 0, X1, 10);
@BND( 0, X2, 10);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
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
          1       1       0   FEASIBLE         4.000    -1.000e+30
        153       1       1    OPTIMAL         1.000         1.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Objective bound:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           153
  Elapsed runtime seconds:                          0.29
 
:   Global optimal solution found.
  Objective value:                              1.000000
  Objective bound:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           153
  Elapsed runtime seconds:                          0.29
 
                                Variable           Value        Reduced Cost
                                      X1        1.000000           0.0000000
                                      X2       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.000000           -1.000000
                                    CUSP       0.0000000           0.0000000
 
: 
=== a fifth power, maximised: 1e-8 of tolerance moves X by (1e-8)^(1/5) = 0.029
--- input
MODEL:
! Y >= 0 and (X - 1)^5 <= -Y need X <= 1, and then X + Y <= X + (1 - X)^5. Its
  derivative 1 - 5 (1 - X)^4 is below 0 for X below 1 - 5^(-1/4) = 0.331 and above 0
  past it, so on [0, 1] it is greatest at an end: 1 at X = 0 and 1 at X = 1. The
  maximum is 1, at (1, 0) and at (0, 1). X = 1.028854, Y = 0 breaks the row by
  0.028854^5 = 2.0e-8;
MAX = X + Y;
[R] (X - 1)^5 + Y <= 0;
@BND( 0, X, 3);
@BND( 0, Y, 3);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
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
          1       1       0   FEASIBLE         0.000    -1.000e+30
        249       3       1    OPTIMAL         1.000         1.000
 
  Global optimal solution found.
  Objective value:                              1.000000
  Objective bound:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                           249
  Elapsed runtime seconds:                          0.32
 
: 
