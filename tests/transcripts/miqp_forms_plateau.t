# Integer convex quadratic models whose columns meet the objective and rows only through
# fewer linear forms than there are columns, by hand and by enumeration over the lattice
# of the forms' whole values: a direction the forms all ignore is a plateau, not a ray,
# and the search ends at the optimum, proven, instead of at its step limit.
# The first model reads X, Y, Z through z = X + 2 Y + 3 Z and w = X - Y (HOLD: w <= 10);
# (1, 1, -1) leaves both unchanged and the objective's linear part too (-0.3 + 0.9 -
# 0.6 = 0). The whole values of (z, w) are the pairs with z = w modulo 3 (the images of
# the unit columns, (1, 1), (2, -1), (3, 0), generate them), and the objective is
# (z - 0.4)^2 + 0.2 z - 0.5 w: w = 10 with z = 1 gives 0.36 + 0.2 - 5 = -4.44; w = 9 with
# z = 0 gives -4.34, w = 8 with z = -1 or 2 gives -2.24 or -1.04, and every other z is
# worse (hand). X = 10, Y = 0, Z = -3 is such a point. The search over X, Y, Z once
# stopped at its 2000 steps after 35 s, "Feasible" -4.44 beside a bound of -4.93.
# The second adds 1e-6 X: along -(1, 1, -1) the objective falls by 1e-6 a step, past
# rounding: unbounded.
# The others are generated: the square of a form c.Y with whole coefficients plus a
# linear part g that is a c + b r to 16 digits (r the row BLOCK's form), over five or two
# free whole columns. Enumeration over the lattice of whole values of (c.Y, r.Y), the
# least objective for each c.Y at the largest r.Y the row allows: five columns held by
# a row of halves, -6.594040 at c.Y = 20, r.Y = 100; -20.67699 at c.Y = -18, r.Y = 98;
# two columns, 0.02883637 at c.Y = -1, r.Y = 99. The first ran 500 s to the step limit,
# the second had no answer after 900 s, the third stopped at the step limit unproven.
# The last reads three free whole columns through two squares and BLOCK (full rank): its
# one coordinate past the squares moves BLOCK alone and the objective by -0.0059 of
# BLOCK's value, so an optimum lies within a step of BLOCK's limit. Enumeration over the
# squares' forms near their continuous optimum, each with the largest whole-valued BLOCK
# <= 100 (exact fractions): 17.25465 at (-20 Y0 + 5 Y1 + 5 Y2, 6 Y0 + 3 Y1 - 6 Y2) =
# (-5, -12), BLOCK 98. The search over the columns ran past 60 s.
=== three whole columns read through two forms, a plateau held by a row: optimum by hand
--- input
SET TERSEO 1
MODEL:
MIN = ( X + 2 * Y + 3 * Z - 0.4) ^ 2 + 0.2 * ( X + 2 * Y + 3 * Z) - 0.5 * ( X - Y);
[HOLD] X - Y <= 10;
@GIN( X); @GIN( Y); @GIN( Z);
@FREE( X); @FREE( Y); @FREE( Z);
END
GO
SOLU
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         39       6       0    OPTIMAL        -4.440        -4.440
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -4.440000
  Objective bound:                             -4.440000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            39
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             -4.440000
  Objective bound:                             -4.440000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            39
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X        10.00000           0.9000000
                                       Y       0.0000000            3.300000
                                       Z       -3.000000            4.200000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -4.440000           -1.000000
                                    HOLD       0.0000000           0.0000000
 
: 
=== the same with a fall of 1e-6 a step along the plateau: unbounded
--- input
SET TERSEO 1
MODEL:
MIN = ( X + 2 * Y + 3 * Z - 0.4) ^ 2 + 0.2 * ( X + 2 * Y + 3 * Z) - 0.5 * ( X - Y) + 1E-6 * X;
[HOLD] X - Y <= 10;
@GIN( X); @GIN( Y); @GIN( Z);
@FREE( X); @FREE( Y); @FREE( Z);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         26       5       3  UNBOUNDED        -0.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== five whole columns, a row of halves, GLOBAL 0: optimum by enumeration
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( 27.0 * Y0 + -80.0 * Y1 + -58.0 * Y2 + -44.0 * Y3 + -27.0 * Y4 + -20.2) ^ 2 + -6.242220267685234 * Y0 + 18.5645671758891 * Y1 + 13.472031832070872 * Y2 + 10.185070687636454 * Y3 + 6.242220267685234 * Y4;
[BLOCK] -1.0 * Y0 + -0.5 * Y1 + -1.0 * Y2 + 1.0 * Y3 + 1.0 * Y4 <= 100;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
@FREE( Y3);
@FREE( Y4);
@GIN( Y0);
@GIN( Y1);
@GIN( Y2);
@GIN( Y3);
@GIN( Y4);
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
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         24       4       0    OPTIMAL        -6.594        -6.594
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -6.594040
  Objective bound:                             -6.594040
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            24
  Elapsed runtime seconds:                          0.12
  Model is convex quadratic
 
: 
=== five whole columns, GLOBAL 1: optimum by enumeration
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( -24.0 * Y0 + -13.0 * Y1 + 16.0 * Y2 + -3.0 * Y3 + -50.0 * Y4 + 17.626) ^ 2 + -27.755712908321307 * Y0 + -15.034345354574823 * Y1 + 18.503809985655455 * Y2 + -3.469464631080631 * Y3 + -57.824403617470956 * Y4;
[BLOCK] -1.0 * Y0 + 0.5 * Y1 + -1.0 * Y2 + 0.5 * Y3 + 0.0 * Y4 <= 100;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
@FREE( Y3);
@FREE( Y4);
@GIN( Y0);
@GIN( Y1);
@GIN( Y2);
@GIN( Y3);
@GIN( Y4);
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
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         25       5       0    OPTIMAL       -20.677       -20.677
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -20.67699
  Objective bound:                             -20.67699
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.12
  Model is convex quadratic
 
: 
=== two whole columns, GLOBAL 1: optimum by enumeration
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( 1.0 * Y0 + 1.0 * Y1 + 0.731) ^ 2 + 0.04351530934155986 * Y0 + 0.04351511912501927 * Y1;
[BLOCK] -1.0 * Y0 + 1.0 * Y1 <= 100;
@FREE( Y0);
@FREE( Y1);
@GIN( Y0);
@GIN( Y1);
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
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         39       6       0    OPTIMAL         0.029         0.029
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.2883637E-01
  Objective bound:                             0.2883637E-01
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            39
  Elapsed runtime seconds:                          0.14
  Model is convex quadratic
 
: 
=== three whole columns, two squares and a row of halves, GLOBAL 0: optimum by enumeration
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = ( -20.0 * Y0 + 5.0 * Y1 + 5.0 * Y2 + 5.414) ^ 2 + ( 6.0 * Y0 + 3.0 * Y1 + -6.0 * Y2 + 7.49) ^ 2 + 19.61552286097344 * Y0 + -2.3816267275948118 * Y1 + -7.4393339420565345 * Y2;
[BLOCK] 0.5 * Y0 + 1.0 * Y1 + 1.0 * Y2 <= 100;
@FREE( Y0);
@FREE( Y1);
@FREE( Y2);
@GIN( Y0);
@GIN( Y1);
@GIN( Y2);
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
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
       7518     338       0    OPTIMAL        17.255        17.255
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              17.25465
  Objective bound:                              17.25465
  Infeasibilities:                             0.0000000
  Extended solver steps:                             337
  Total solver iterations:                          7518
  Elapsed runtime seconds:                          5.00
  Model is convex quadratic
 
: 
