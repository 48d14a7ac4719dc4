# A linear program that the dual simplex ended "optimal" with a column strictly inside
# its bounds at a nonzero reduced cost. Answer worked by hand in the comment.
=== an unbounded LP once called optimal at -600097.2
# Along X2 - 1, X3 + 3, X5 - 4 (the others held) R1 changes by 4 (-1) - (-4) = 0, R2 by
# (-1) - 3 - (-4) = 0, every bound holds (X2, X5 have no lower one, X3 no upper one),
# and the objective changes by 3 (-1) - 2 (3) - 2 (-4) = -1: it falls without end
# (glpsol and Clp's program agree).
--- input
TERSE
MODEL:
MIN = -1 * X1 + 3 * X2 + -2 * X3 + 5 * X4 + -2 * X5 + 5 * X6;
[R1] 1 * X1 + 4 * X2 + 0 * X3 + 4 * X4 + -1 * X5 + 0 * X6 = -3;
[R2] -3 * X1 + 1 * X2 + -1 * X3 + -1 * X4 + -1 * X5 + 0 * X6 >= 12;
@BND( -1000000, X1, 1000000);
@BND( -1E30, X2, 11);
@BND( -3, X3, 1E30);
@BND( -1E30, X4, 6);
@BND( -1E30, X5, 10);
@BND( -13, X6, -7);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -6.000e+10     3.000e+10
          5  UNBOUNDED   -600093.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
