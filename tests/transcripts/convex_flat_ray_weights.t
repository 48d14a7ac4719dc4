# Convex quadratic models falling along a flat ray beside squares of small weight, whose
# null vectors come out of the eigenvalue solver mixed with the small square's direction.
# Answers by hand arithmetic along the rays.
=== a square of weight 2e-8 beside a square of weight 1, over an equality row flat along the ray: unbounded (by hand: along t (1, 1, 1) both squares and R1 stay 0 and the objective is -1e-6 t)
--- input
SET TERSEO 1
MODEL:
MIN = ( X1 - X2) ^ 2 + 2e-8 * ( X1 + X2 - 2 * X3) ^ 2 - 1e-6 * X1;
[R1] X1 + X2 - 2 * X3 = 0;
@FREE( X1); @FREE( X2); @FREE( X3);
END
GO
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
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== an integer model with a quadratic row and a bounded column the ray does not move: unbounded (by hand: along t (1, 0, -1, 0, 50) both squares, Q1 and R1 keep their values, X4 stays, and the objective falls by 19.2 t)
--- input
SET TERSEO 1
MODEL:
MIN = ( 3 * X1 + 2 * X2 - 2 * X3 - 2 * X4 - 0.1 * X5 - 1) ^ 2 + 2.611 * ( -3 * X1 + 2 * X2 + X3 + 3 * X4 + 0.08 * X5 + 1) ^ 2 + 0.8 * X1 - 0.4 * X5;
[R1] X1 - X2 - X3 - 0.04 * X5 = -8;
[Q1] ( 2 * X1 - X2 + 3 * X3 + 0.02 * X5) ^ 2 <= 225;
@FREE( X1); @FREE( X2); @FREE( X3); @BND( -4, X4, 1E30); @FREE( X5);
@GIN( X1); @GIN( X2); @GIN( X4);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         26       5       3  UNBOUNDED        -3.151   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a square of weight 1e-15 beside a square of weight 1 curves the falling direction back: no ray, the optimum far out, proven by the exact least-squares route (by hand: with S = X + Y and E = X - Y the objective is E^2 - E / 2 + 1e-15 S^2 - S / 2, least at E = 0.25 and S = 2.5e14, -0.0625 - 6.25e13)
--- input
SET TERSEO 1
MODEL:
MIN = ( X - Y) ^ 2 + 1e-15 * ( X + Y) ^ 2 - X;
@FREE( X); @FREE( Y);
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
          1    UNKNOWN    -6.250e+13         0.000
          1    OPTIMAL    -6.250e+13         0.000
 
  Global optimal solution found.
  Objective value:                            -0.6250000E+14
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
