# Local claims of nonlinear models in small units, and a p-norm fit written as a root with
# columns in unlike units. Each answer worked by hand or by an outside reference in the
# case's comment lines.
=== a product of squares under a budget of 1E-4 (local solver)
# X^2 Y^2 rises in both columns wherever they are positive, so the budget is tight at a
# maximum, and by symmetry X = Y = 5E-5: 6.25E-18, the only point where the slopes
# balance the budget (the local solver's absolute tests once passed X = Y = 4.09E-5,
# 2.79E-18, with the budget slack). The budget's price is 2 X Y^2 = 2.5E-13.
--- input
SET TERSEO 1
SET CUTOFF 0
MODEL:
MAX = X ^ 2 * Y ^ 2;
[B] X + Y <= 1E-4;
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         53       1       0  LOCAL_OPT         0.000   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             0.6250000E-17
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.54
 
:   Local optimal solution found.
  Objective value:                             0.6250000E-17
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.54
 
                                Variable           Value        Reduced Cost
                                       X       0.5000000E-04       0.6091428E-22
                                       Y       0.5000000E-04       0.6091428E-22
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.6250000E-17        1.000000
                                       B       0.1218285E-13       0.2500000E-12
 
: 
=== a product of two columns under a budget of 0.1 in units of 1000 (local solver)
# X + Y <= 1E-4 again, so X = Y = 5E-5 and X Y = 2.5E-9 (once claimed at 2.499989E-9,
# 4.4e-6 of itself short).
--- input
SET TERSEO 1
SET CUTOFF 0
MODEL:
MAX = X * Y;
1000 * X + 1000 * Y <= 0.1;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000       196.830
         56  LOCAL_OPT         0.000         0.000
 
  Local optimal solution found.
  Objective value:                             0.2500000E-08
  Infeasibilities:                             0.0000000
  Total solver iterations:                            56
  Elapsed runtime seconds:                          0.78
 
: 
=== a 1.5-norm fit as a root, its columns in units 0.01 and 1E5 (global)
# With B1' = 0.01 B1 and B2' = 1E5 B2 the residuals are 1 - B1' - B2', 2 - B1' + B2',
# 3 - B1' - 2 B2'. A damped Newton run on the sum of |r|^1.5 in those columns (numpy, its
# gradient 1e-16) and a 2001^2 grid about it give the minimum of the root 1.514267 at
# B1' = 2.0556, B2' = 0.19444: B1 = 205.5556, B2 = 1.944444E-6. The root of a sum of
# powers of absolute values is a norm, convex, so the point is the global minimum (it
# once ended "Feasible" at 352681.8 with no word of why).
--- input
SET TERSEO 1
MODEL:
MIN = ( @ABS( 1 - 0.01 * B1 - 1E5 * B2) ^ 1.5 + @ABS( 2 - 0.01 * B1 + 1E5 * B2) ^ 1.5
      + @ABS( 3 - 0.01 * B1 - 2E5 * B2) ^ 1.5) ^ ( 1 / 1.5);
@FREE( B1); @FREE( B2);
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         12       1       0    OPTIMAL         1.514         1.514
 
  Global optimal solution found.
  Objective value:                              1.514267
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.21
 
:   Global optimal solution found.
  Objective value:                              1.514267
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.21
 
                                Variable           Value        Reduced Cost
                                      B1        205.5556           0.0000000
                                      B2       0.1944444E-05       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.514267           -1.000000
 
: 
