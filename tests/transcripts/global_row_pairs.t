# A least largest residual written as two rows, F(x) - T <= 0 and -F(x) - T <= 0, bounds
# T below by their sum, -2 T <= 0: the global search takes that bound on T before it
# starts, so a search whose optimum is such a bound closes on it. Rows whose nonlinear
# parts differ give no such bound. The optima are worked by hand in the comments.
=== the residuals of Himmelblau's stationary points, least at a root: 0
--- input
MODEL:
! The two equations' roots, (3, 2) among them, give T = 0, and T >= |F1| >= 0;
MIN = T;
[F1UP] 2*X2^2 + 4*X1*X2 - 42*X1 + 4*X1^3 - T - 14 <= 0;
[F1DN] -2*X2^2 - 4*X1*X2 + 42*X1 - 4*X1^3 - T + 14 <= 0;
[F2UP] 2*X1^2 + 4*X1*X2 - 26*X2 + 4*X2^3 - T - 22 <= 0;
[F2DN] -2*X1^2 - 4*X1*X2 + 26*X2 - 4*X2^3 - T + 22 <= 0;
@BND( -5, X1, 5); @BND( -5, X2, 5);
@FREE( T);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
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
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         49       1       1    OPTIMAL         0.000        -0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                            -0.2000000E-08
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            49
  Elapsed runtime seconds:                          0.07
 
: 
=== a pair of rows, one of them a G row, whose sum bounds T at the optimum, -4
--- input
MODEL:
! T >= X^2 - 5 and T >= -X^2 - 3: the larger is least where they meet, X^2 = 1,
  T = -4. The sum of the rows, -2 T - 8 <= 0, is T >= -4;
MIN = T;
[UP] X^2 - T <= 5;
[DN] T + X^2 >= -3;
@BND( -10, X, 10);
@FREE( T);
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
          1       1       0   FEASIBLE         0.000    -1.000e+30
         27       1       1    OPTIMAL        -4.000        -4.000
 
  Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       T       -4.000000           0.0000000
                                       X        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -4.000000           -1.000000
                                      UP       0.0000000           0.5000000
                                      DN       0.0000000          -0.5000000
 
: 
=== rows whose squares differ in their coefficients: no bound from their sum, same answer
--- input
MODEL:
! T >= X^2 - 5 and T >= -1.5 X^2 - 3: they meet at 2.5 X^2 = 2, X^2 = 0.8, T = -4.2.
  The sum of the rows, -0.5 X^2 - 2 T - 8 <= 0, bounds nothing on its own;
MIN = T;
[UP] X^2 - T <= 5;
[DN] T + 1.5*X^2 >= -3;
@BND( -10, X, 10);
@FREE( T);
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
          1       1       0   FEASIBLE         0.000    -1.000e+30
         27       1       1    OPTIMAL        -4.200        -4.200
 
  Global optimal solution found.
  Objective value:                             -4.200000
  Objective bound:                             -4.200000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                             -4.200000
  Objective bound:                             -4.200000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       T       -4.200000           0.0000000
                                       X       0.8944272           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -4.200000           -1.000000
                                      UP       0.0000000           0.6000000
                                      DN       0.0000000          -0.4000000
 
: 
