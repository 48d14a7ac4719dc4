# Least squares that fit exactly: the least sum of squares is 0 (a sum of squares is
# never below 0, and the residual rows can all be met), and the solve proves it though
# the rows' prices are all 0. By hand: the 2 x 3 system A + B + 2C = 1, A + 2B + C = 3
# has solutions (C = 0, B = 2, A = -1); in the second, B and B2 are one regressor
# entered twice, and A + 1000 (B + B2) + C = 2, 2A + 0.001 C = 5, 1000 (B + B2) = 1 has
# the determinant 2000 in (A, B + B2, C), so a solution.
=== more regressors than observations
--- input
MODEL:
MIN = R1 ^ 2 + R2 ^ 2;
R1 = 1 - A - B - 2 * C;
R2 = 3 - A - 2 * B - C;
@FREE( R1); @FREE( R2); @FREE( A); @FREE( B); @FREE( C);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          1    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
=== a regressor entered twice, data of unlike sizes
--- input
MODEL:
MIN = R1 ^ 2 + R2 ^ 2 + R3 ^ 2;
R1 = 2 - A - 1000 * B - 1000 * B2 - C;
R2 = 5 - 2 * A - 0.001 * C;
R3 = 1 - 1000 * B - 1000 * B2;
@FREE( R1); @FREE( R2); @FREE( R3); @FREE( A); @FREE( B); @FREE( B2); @FREE( C);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          1    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
