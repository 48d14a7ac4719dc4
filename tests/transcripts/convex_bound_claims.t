# Claims on convex quadratic models: a bound printed is a true bound, and a point
# printed holds its rows by their own coefficients. Answers from outside:
# - the first, by hand: with u = 3e2 X1 - 1e6 X2 + 0.3 X3 + 3 X4 + 0.5 and
#   v = -1e2 X1 + 2e6 X2 - 0.5 the objective is u^2 - 2 u + v^2 - 12 v - 5, at least
#   -1 - 36 - 5 = -42, reached at X1 = 0, X2 = 3.25e-6 (v = 6) and u = 1 by X3 (cvxopt
#   agrees); a bound above -42 is false. It used to print -41.9995, formed at a point
#   drifted to X3 = -5.8e6 along the flat direction (10, -1) of X3, X4; moved back
#   along it, the point's own bound proves -42.
# - the second falls without end: d = (0, -1/5000, -1, 0) keeps the three squares' and
#   R1's forms (their coefficients have rank 3, by exact fractions), R2's form too, and
#   lowers the linear part by 3063963e-11 a unit; X1 = 1500, X4 = 0.015 holds both
#   rows. It used to print a bound of -322.1962.
# - the third: Q1 holds only with 2 X1 + X2 - 3 X3 + 3 X4 + 2 = 0; cvxopt (tolerances
#   1e-12) and enumeration over a grid of that plane give the maximum -131.7778 at
#   X = (-1, -2, -2, -4/3). A point of -78.598 broke Q1 by 1e-8, its square at 10, and
#   used to be printed as feasible.
=== the optimum -42 along a flat direction is claimed with a bound that does not pass it
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = 1 * ( 3e2 * X1 - 1e6 * X2 + 3e-1 * X3 + 3e0 * X4 + 0.5) ^ 2 + 1 * ( -1e2 * X1 + 2e6 * X2 - 0.5) ^ 2 + 6e2 * X1 - 22e6 * X2 - 6e-1 * X3 - 6e0 * X4;
[Q1] 1 * ( -1e2 * X1 - 1.0) ^ 2 <= 10.0;
@FREE( X1);
@BND( -3e-06, X2, 1E30);
@FREE( X3);
@FREE( X4);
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
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         90       1       0    OPTIMAL       -42.000       -42.000
 
  Global optimal solution found.
  Objective value:                             -42.00000
  Objective bound:                             -42.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            90
  Elapsed runtime seconds:                          0.27
  Model is convex quadratic
 
: 
=== a model falling along three squares' flat direction prints no bound: unbounded (by hand, in fractions of the printed numbers: the squares and R1 are flat along t (0, -1/5000, -1, 0), R2 keeps its rate of 0 and the objective falls by 0.00003063963 t)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = 2e-9 * ( -3e4 * X2 + 6e0 * X3 + 3e2 * X4 + 1.0) ^ 2 + 9e-10 * ( -1e4 * X2 + 2e0 * X3 - 2e2 * X4 + 0.5) ^ 2 + 4.375 * ( 3e-3 * X1 + 1e4 * X2 - 2e0 * X3 + 2e2 * X4 - 2.0) ^ 2 + 210e-3 * X1 + 70.000015179415e4 * X2 - 139.9999997192e0 * X3 + 139.99998993799e2 * X4;
[R1] 3e-3 * X1 - 1e4 * X2 + 2e0 * X3 - 1e2 * X4 = 3.0;
[R2] 3e-3 * X1 + 3e4 * X2 - 6e0 * X3 + 1e2 * X4 >= 6.0;
@FREE( X1);
@FREE( X2);
@FREE( X3);
@FREE( X4);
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
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a point breaking a row of coefficients 1e-9 is no feasible point: solved with the row scaled to size 1, its optimum (cvxopt at 1e-12: -131.7778 at X = (-1, -2, -2, -1.333333))
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MAX = -1 * ( -2e0 * X1 + 3e0 * X3 - 1.0) ^ 2 - 1 * ( 1e0 * X1 + 2e0 * X4 - 2.0) ^ 2 - 1e-8 * ( -3e0 * X1 + 2e0 * X3 - 2e0 * X4 + 0.5) ^ 2 + 8.00000048e0 * X1 + 11.99999968e0 * X3 + 32.00000032e0 * X4;
[Q1] 1e-9 * ( 2e0 * X1 + 1e0 * X2 - 3e0 * X3 + 3e0 * X4 + 2.0) ^ 2 <= 0.0;
@BND( -1.0, X1, 1E30);
@BND( -2.0, X2, 1E30);
@BND( -1E30, X3, -2.0);
@BND( -3.0, X4, 1E30);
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
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       -26.078        54.954
        126    OPTIMAL      -131.778         0.000
 
  Global optimal solution found.
  Objective value:                             -131.7778
  Infeasibilities:                             0.0000000
  Total solver iterations:                           126
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
