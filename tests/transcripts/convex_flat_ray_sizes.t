# Convex quadratic models over columns of unlike sizes (coefficients from 1e-4 to 1e6 on
# columns of like meaning) falling along a flat ray: the ray's null vectors,
# the rows and the bounds judged with the columns at a unit diagonal. Answers by hand
# arithmetic along the rays, in exact fractions of the printed numbers.
=== a column with coefficients of 1e6 beside columns with coefficients of 1e-2 steps 1e-8 of the largest step along the ray, off its finite lower bound: unbounded (by hand, in fractions of the printed numbers: along t (0, 100, 1e-6) both squares and R1 stay 0, X3 rises from its bound and the objective falls by 0.490455550178832 t)
--- input
SET TERSEO 1
MODEL:
MIN = 1.698 * ( 1e-2 * X1 + 2e-2 * X2 - 2e6 * X3) ^ 2 + 1 * ( -1e-2 * X1 - 1e-2 * X2 + 1e6 * X3 - 0.5) ^ 2 - 16.678455550178832e-2 * X1 - 26.866455550178832e-2 * X2 + 26.376e6 * X3;
[R1] 1e-2 * X1 - 1e-2 * X2 + 1e6 * X3 = 0.0;
@FREE( X2);
@BND( -4e-06, X3, 1E30);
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
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a column with coefficients of 1e-4 and a lower bound that the ray does not move, its null entries carrying 1e4 times the others' rounding: unbounded (by hand, in fractions of the printed numbers: along t (0, 1, 2, 2, 1, -2) every square, both quadratic rows, R1 and R2 stay, X2 rises from its bound and the objective falls by 0.006366043843194282 t)
--- input
SET TERSEO 1
MODEL:
MIN = 2.646 * ( -3e-4 * X1 - 2e0 * X3 - 2e0 * X4 + 10e0 * X5 + 1e0 * X6 + 0.5) ^ 2 + 3e-7 * ( -2e-4 * X1 - 2e0 * X2 - 3e0 * X3 + 6e0 * X5 - 1e0 * X6 + 1.0) ^ 2 + 1 * ( 2e-4 * X1 + 13e0 * X2 - 1e0 * X3 - 2e0 * X4 - 3e0 * X5 + 2e0 * X6 - 1.0) ^ 2 + 3.856 * ( 3e-4 * X1 - 1e0 * X2 + 3e0 * X3 - 1e0 * X4 + 1e0 * X5 + 2e0 * X6 + 1.0) ^ 2 + 2e-9 * ( -1e-4 * X1 - 2e0 * X2 + 3e0 * X3 - 3e0 * X4 + 4e0 * X5 + 1e0 * X6 - 2.0) ^ 2 - 721.084763359686388564e-4 * X1 - 1165.158397387843194282e0 * X2 - 296.896046584e0 * X3 - 81.491268128313611436e0 * X4 + 1726.899361800313611436e0 * X5 - 97.513649484156805718e0 * X6;
[R1] 2e-4 * X1 - 1e0 * X2 - 1e0 * X3 + 1e0 * X4 + 3e0 * X5 + 1e0 * X6 <= -7.0;
[R2] 3e-4 * X1 - 1e0 * X2 - 1e0 * X3 - 2e0 * X4 + 13e0 * X5 + 3e0 * X6 >= -16.0;
[Q1] -2.56 * ( 2e-4 * X1 + 2e0 * X2 - 1e0 * X3 - 1e0 * X4 - 2e0 * X5 - 2e0 * X6 - 2.0) ^ 2 - 4.804 * ( -3e-4 * X1 + 9e0 * X2 - 2e0 * X3 + 1e0 * X4 - 3e0 * X5 + 2e0 * X6 - 2.0) ^ 2 >= -1887.0;
[Q2] 4e-5 * ( -3e-4 * X1 - 2e0 * X2 + 3e0 * X3 + 1e0 * X4 - 12e0 * X5 - 3e0 * X6 - 1.0) ^ 2 <= 2.0;
@BND( 1.0, X2, 1E30);
@FREE( X3);
@FREE( X4);
@FREE( X5);
@FREE( X6);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.004
         21  UNBOUNDED     2.395e+11         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== an equality row over columns the ray does not move, its rate along the null vector the rounding of columns with coefficients of 1e-4 and 1e4: unbounded (by hand, in fractions of the printed numbers: along t (1, 0, -0.01, 0, 0, 0, 0) every square, R1, R2 and both squares of Q1 stay, X3 falls from its upper bound and the objective rises by 3.2272244468464e-6 t, in MAX)
--- input
SET TERSEO 1
MODEL:
MAX = -1 * ( 1e0 * X1 - 3e0 * X2 + 1e2 * X3 - 1e4 * X5 + 3e-4 * X6 - 2e-4 * X7 - 1.0) ^ 2 - 8e-7 * ( 3e0 * X1 - 3e0 * X2 + 3e2 * X3 - 1e4 * X5 - 3e-4 * X6 - 3e-4 * X7 - 2.0) ^ 2 - 1 * ( 2e0 * X2 - 2e4 * X5 - 3e-4 * X6 - 1e-4 * X7 + 2.0) ^ 2 - 1 * ( 3e0 * X1 + 3e2 * X3 + 1e0 * X4 - 1e-4 * X6 - 1e-4 * X7) ^ 2 - 1 * ( 2e0 * X1 - 1e0 * X2 + 2e2 * X3 - 1e0 * X4 + 3e-4 * X6 - 1e-4 * X7) ^ 2 + 104.0000144e0 * X1 - 64.0000144e0 * X2 + 104.0000111727755531536e2 * X3 - 3.9999967727755531536e0 * X4 - 20.0000015727755531536e4 * X5 + 85.9999807591633297304e-4 * X6 - 70.0000127863877765768e-4 * X7;
[R1] -1e0 * X2 + 2e0 * X4 - 3e4 * X5 + 3e-4 * X6 - 1e-4 * X7 = -15.0;
[R2] -1e0 * X1 + 2e0 * X2 - 1e2 * X3 - 2e4 * X5 + 2e-4 * X7 = 0.0;
[Q1] 1 * ( -3e0 * X1 + 2e0 * X2 - 3e2 * X3 - 1e4 * X5 - 3e-4 * X6 + 3e-4 * X7) ^ 2 + 1 * ( -2e0 * X1 - 2e0 * X2 - 2e2 * X3 + 3e0 * X4 + 2e4 * X5 - 3e-4 * X6 + 3e-4 * X7 - 1.0) ^ 2 <= 75.0;
@FREE( X1);
@FREE( X2);
@BND( -1E30, X3, 0.05);
@BND( -2.0, X4, 1E30);
@FREE( X5);
@BND( -10000.0, X6, 30000.0);
@FREE( X7);
END
GO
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000        15.483
         11  UNBOUNDED    -1.506e+11         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a square over columns with coefficients of 0.2 to 1e6, its three null directions of unlike sizes, one along the columns with coefficients of 3e4 and 1e6 alone: unbounded (by hand, in fractions of the printed numbers: along t (0, 0, -10, 2) the square and R2 stay, R1 falls by 6 t, X3 falls from its upper bound and the objective falls by 1.34e-10 t)
--- input
SET TERSEO 1
MODEL:
MIN = 9e-10 * ( 3e4 * X1 - 1e6 * X2 - 2e-1 * X3 - 1e0 * X4) ^ 2 + 0.00000001093400000000000001e4 * X1 - 0.00000000346599999999999999e6 * X2 - 0.00000000733400000000000001e-1 * X3 - 0.00000000373400000000000001e0 * X4;
[R1] 3e4 * X1 - 1e6 * X2 - 3e0 * X4 <= 2.5;
[R2] -2e4 * X1 - 2e6 * X2 + 4e-1 * X3 + 2e0 * X4 <= -3.5;
@FREE( X2);
@BND( -1E30, X3, 20.0);
@FREE( X4);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a row the only ray keeps at a rate of exactly 0, beside a square of weight 3e-11 in a quadratic row: unbounded (by hand, in fractions of the printed numbers: along t (-1, 0, 2000, 2, 1/50) the objective's square, both squares of Q1, R1 and R2 stay as they are, X2 keeps its bounds and the objective falls by 18430083699/6250000000 t)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = 1 * ( 6e0 * X1 + 2e0 * X2 + 1e-3 * X3 + 2e2 * X5) ^ 2 - 47.63139832602e0 * X1 - 16e0 * X2 - 8.36860167398e-3 * X3 - 0.55290251097e0 * X4 - 16.36860167398e2 * X5;
[R1] -2e0 * X1 + 2e0 * X2 - 3e-3 * X3 - 1e0 * X4 + 3e2 * X5 <= -10.5;
[R2] 6e0 * X1 - 3e0 * X2 + 3e-3 * X3 = -9.0;
[Q1] 8e-2 * ( -8e0 * X1 + 3e0 * X2 - 2e-3 * X3 - 2e0 * X4 - 1.0) ^ 2 + 3e-11 * ( -2e0 * X1 - 2e0 * X2 + 1e-3 * X3 - 2e0 * X4 + 2.0) ^ 2 <= 11.0;
@FREE( X1);
@BND( -1.0, X2, 1.0);
@FREE( X3);
@FREE( X4);
@FREE( X5);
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
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
         14  UNBOUNDED     2.760e+10         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a ray from a point far out, where the objective's own rounding hides its fall of 6.3e-7 a unit: unbounded (by hand, in fractions of the printed numbers: along t (0, 1/100000, -1/50) both squares stay, R1 and R2 keep their rates of 0, X1 stays on its bound and the objective falls by 616221/976562500000 t)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = 4.722 * ( -2e0 * X1 + 6e5 * X2 + 3e2 * X3 + 1.5) ^ 2 - 37.776e0 * X1 + 113.327999368989696e5 * X2 + 56.664e2 * X3;
[R1] -4e5 * X2 - 2e2 * X3 <= 8.0;
[R2] 3e0 * X1 + 2e5 * X2 + 1e2 * X3 >= -13.0;
[Q1] -1.609 * ( -1e0 * X1 - 6e5 * X2 - 3e2 * X3 - 1.0) ^ 2 >= -317.0;
@BND( -5.0, X1, 1E30);
@FREE( X2);
@FREE( X3);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         30       1       0  UNBOUNDED      2321.846   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a quadratic row flat along a direction the rows' point is sought on, which a run without an objective drifts along to columns of 1e24: unbounded (by hand, in fractions of the printed numbers: along t (0, 0, 0, 10000, -20) the objective's square and both squares of Q1 stay, R1 keeps its rate of 0 and the objective falls by 120811/2000000000 t)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = 1e-6 * ( -2e6 * X1 + 1e-3 * X2 - 2e0 * X3 - 2e-4 * X4 - 1e-1 * X5 - 2.0) ^ 2 + 0.0000202433e6 * X1 - 0.0000161622e-3 * X2 - 0.0000280811e0 * X3 - 0.0000522433e-4 * X4 + 0.0000040811e-1 * X5;
[R1] 2e6 * X1 - 2e-3 * X2 - 2e0 * X3 - 6e-4 * X4 - 3e-1 * X5 >= 19.0;
[Q1] -1 * ( -2e6 * X1 - 3e0 * X3 - 4e-4 * X4 - 2e-1 * X5 - 1.0) ^ 2 - 1 * ( -3e6 * X1 - 1e-3 * X2 - 2e0 * X3 + 6e-4 * X4 + 3e-1 * X5) ^ 2 >= -438.0;
@BND( -1E30, X1, 1e-06);
@BND( 0.0, X2, 1000.0);
@FREE( X3);
@FREE( X4);
@FREE( X5);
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000      2180.235
         71  UNBOUNDED         0.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a column bounded on both sides pins the only null direction the rows leave: no ray falls, the optimum 72.09922 (cvxopt at tight tolerances: 72.0992222)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = 1.468 * ( 2e4 * X1 + 3e0 * X2 + 3e0 * X3 + 0.5) ^ 2 + 1 * ( 2e4 * X1 + 3e0 * X3) ^ 2 + 56.988e4 * X1 + 33.732e0 * X2 + 78.982e0 * X3;
[R1] 2e0 * X2 + 1e0 * X3 >= 5.5;
[R2] -3e4 * X1 + 2e0 * X2 <= 14.0;
[R3] -2e4 * X1 - 2e0 * X2 - 3e0 * X3 <= -3.0;
@FREE( X1);
@BND( 2.0, X2, 1E30);
@BND( 1.0, X3, 3.0);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         23       1       0    OPTIMAL        72.099        72.099
 
  Global optimal solution found.
  Objective value:                              72.09922
  Objective bound:                              72.09922
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.31
  Model is convex quadratic
 
: 
=== a linear part made of the rows' multipliers beside a square of weight 8e-11: no ray falls, the optimum -11 (glpsol on the linear part over the rows: -11, a bound the square only raises)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = 8e-11 * ( 3e2 * X2 - 3e-3 * X3 + 1e0 * X4 + 2e-1 * X5 - 0.5) ^ 2 - 4.5e0 * X1 - 6.75e2 * X2 - 1.5e-3 * X3 - 4.25e0 * X4 + 0.75e-1 * X5 - 1.5e-1 * X6 - 4e0 * X7;
[R1] -2e0 * X1 + 1e2 * X2 + 2e-3 * X3 + 3e0 * X4 - 1e-1 * X5 + 2e-1 * X6 <= -12.0;
[R2] 2e2 * X2 + 1e-3 * X3 + 3e0 * X4 - 1e-1 * X5 + 2e-1 * X6 - 1e0 * X7 <= -7.5;
[R3] -3e0 * X1 - 3e2 * X2 - 1e0 * X4 - 2e0 * X7 >= -10.0;
@FREE( X1);
@BND( -1E30, X2, 0.02);
@FREE( X3);
@FREE( X4);
@FREE( X5);
@FREE( X6);
@BND( -1E30, X7, 5.0);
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      5848.856         0.000
         13    OPTIMAL       -11.000         0.000
 
  Global optimal solution found.
  Objective value:                             -11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.50
  Model is convex quadratic
 
: 
