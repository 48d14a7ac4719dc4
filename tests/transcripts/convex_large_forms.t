# Convex quadratic models past the size of a dense eigenproblem: the convexity proof
# and the flat-direction check read the Hessian's nonzeros (a banded form of 3,200
# columns, definite but without a dominant diagonal). Answer from numpy's dense solve
# of H x = c.
=== second differences of 3,200 columns with a small ridge: proven convex and optimal (numpy: -38426.94, X( 1) 12.985, X( 1600) 33.241)
--- input
MODEL:
SETS:
 S /1..3200/: X;
ENDSETS
MIN = @SUM( S( I) | I #LE# 3198: ( X( I) - 2 * X( I + 1) + X( I + 2))^2) + 0.01 * @SUM( S( I): X( I)^2) - @SUM( S( I): @SIN( I / 7) * X( I));
@FOR( S( I): @FREE( X( I)));
END
TERSE
GO
SOLU X( 1)
SOLU X( 1600)
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -38423.099         0.100
          5    OPTIMAL    -38426.942         0.000
 
  Global optimal solution found.
  Objective value:                             -38426.94
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.18
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             -38426.94
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.18
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                   X( 1)        12.98500           0.0000000
 
:   Global optimal solution found.
  Objective value:                             -38426.94
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.18
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                X( 1600)        33.24113           0.0000000
 
: 
