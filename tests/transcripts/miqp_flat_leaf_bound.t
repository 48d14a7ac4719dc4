# An integer convex quadratic model whose relaxation's optimum lies along a flat
# direction and is whole: MIN = (X - 2Y)^2 - 1E-9 X over whole X <= 1E6, Y >= 0. By
# hand: the square is >= 0 and 0 on X = 2Y, and -1E-9 X is least at X = 1E6 (even,
# Y = 500000): -0.001, the relaxation's own optimum too, so the bound is -0.001. The
# search once ended "Feasible" with a bound of -0.0047: the Lagrangian bound at the
# local solve's point, short of the whole point, fell along the flat direction.
=== a whole relaxation optimum along a flat direction: global optimal with its bound
--- input
SET TERSEO 1
SET CUTOFF 0
MODEL:
MIN = ( X - 2 * Y)^2 - 1E-9 * X;
@GIN( X); @GIN( Y); @BND( 0, X, 1E6);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         14       1       0    OPTIMAL        -0.001        -0.001
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.1000000E-02
  Objective bound:                            -0.1000000E-02
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.14
  Model is convex quadratic
 
: 
