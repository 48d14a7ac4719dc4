# Linear and integer models where glpsol is not a reference, with answers in exact fractions
# (Python's Fraction on the coefficients as written) and from HiGHS (scipy's milp).
# 1. Costs nearly proportional to the row's coefficients (-2, 1): along (X0, X1) = (t, 2t) the
#    row -14.036 X0 + 7.018 X1 stays at 0 exactly (7.018 doubled is 14.036 in binary too) and the
#    cost falls by 1.2278e-11 per unit step, so the model is unbounded; glpsol --exact calls
#    it optimal at -0.5276633161 with a reduced cost of -6.1e-12 shown as "< eps".
# 2. Costs nearly proportional to both rows: the vertex X1 = 1e6 (its bound) with the first row
#    active, X0 = 999999.92488278..., holds the second row by 1.2810167 and costs
#    -0.01152228959644 in fractions, below the -0.01147415522 that glpsol --exact calls optimal.
# 3. Whole columns with bounds up to 3.3e8 and right-hand sides of 1e-11 to 1e-7: every
#    column with a negative cost at its upper bound holds all four rows (by hand: R3 has
#    3304650 to spare); HiGHS gives -15035.9720008 (X0 = 100 adds -8e-7); glpsol stops at -9348.62.
=== costs along a direction that keeps the row, falling by 1.2e-11 a step
--- input
SET TERSEO 1
MODEL:
MIN = -0.19764000000245566 * X0 + 0.09881999999508868 * X1;
-14.036 * X0 + 7.018 * X1 >= -37.4736;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.528         0.000
          1  UNBOUNDED        -0.528         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== the best vertex at a column's bound of 1e6, beyond glpsol's answer
--- input
SET TERSEO 1
MODEL:
MIN = 0.15274999997593286 * X0 + -0.15275000002406713 * X1;
6.185000000000002 * X0 + -6.184999999999998 * X1 >= -0.4646;
-4.1949999999999985 * X0 + 4.195 * X1 >= -0.9659;
@BND( 0, X0, 1000000.0);
@BND( 0, X1, 1000000.0);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.012    999999.925
          1    OPTIMAL        -0.012         0.000
 
  Global optimal solution found.
  Objective value:                            -0.1152229E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
: 
=== whole columns to 3.3e8 with right-hand sides of 1e-11 to 1e-7
--- input
SET TERSEO 1
MODEL:
MIN = -8e-09 * X0 + -0.00012 * X1 + -0.00228 * X2 + -1.72e-05 * X3 + -1.72e-07 * X4 + 0.00392 * X5;
[R0] 0.208 * X0 + -0.085 * X1 + 1.059 * X2 + 1.882 * X3 + -0.223 * X4 + 0.34 * X5 >= -2.58e-11;
[R1] -2.939 * X0 + 0.073 * X1 + 1.087 * X2 + 0.118 * X3 + 0.668 * X4 + -0.261 * X5 >= 1.19e-09;
[R2] 0.133 * X0 + -1.462 * X1 + 0.13 * X2 + -1.302 * X3 + -0.867 * X4 + -2.006 * X5 <= 2.99e-08;
[R3] -1.384 * X0 + -1.65 * X1 + -0.727 * X2 + -0.083 * X3 + 0.823 * X4 + 1.202 * X5 >= 1.56e-07;
@BND( 0, X0, 100.0);
@BND( 0, X1, 41000.0);
@BND( 0, X2, 4100000.0);
@BND( 0, X3, 330000000.0);
@BND( 0, X4, 41000000.0);
@BND( 0, X5, 10000000.0);
@GIN( X0); @GIN( X1); @GIN( X2); @GIN( X3); @GIN( X4); @GIN( X5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -15035.97
  Objective bound:                             -15035.97
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.11
 
: 
