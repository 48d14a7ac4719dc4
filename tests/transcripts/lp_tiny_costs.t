# Linear models whose objective falls along a ray (or over a wide range) by a tiny cost
# per unit: the solver's 'optimal' is checked by its reduced costs times the distance
# each column may still move, so such models are unbounded or solved to the true optimum.
# Answers from glpsol --exact on the same models as LP files, or by hand.
=== a free column of cost 1E-5 in no row: unbounded
# Y falls without end and 1E-5 Y with it (by hand).
--- input
TERSE
MODEL:
MIN = 1E-5 * Y;
@FREE( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a free column of cost 1E-12 beside X >= 1: unbounded
# glpsol --exact on the LP file: UNBOUNDED (so for 1E-5: the claim was 1).
--- input
TERSE
MODEL:
MIN = X + 1E-12 * Y;
X >= 1;
@FREE( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a free column of cost 1E-5 bounded above: unbounded
# Y <= 1E9 leaves Y free below (by hand).
--- input
TERSE
MODEL:
MIN = X + 1E-5 * Y;
X >= 1;
Y <= 1E9;
@FREE( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 1e-05
    On variable: Y
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     10000.000         1.000
          2  UNBOUNDED   -489999.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a ray of cost -1E-7 per unit: unbounded
# X = Y = t keeps X - Y >= 0 and gives -1E-7 t (glpsol --exact: UNBOUNDED).
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y;
X - Y >= 0;
END
GO
QUIT
--- output
@banner
: : ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.000
          1  UNBOUNDED         0.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a ray of cost -1E-9 per unit: unbounded
# X = Y = t gives -1E-9 t (glpsol --exact: UNBOUNDED).
--- input
TERSE
MODEL:
MIN = 0.999999999 * X - Y;
X - Y >= 0;
END
GO
QUIT
--- output
@banner
: : ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.000
          1  UNBOUNDED         0.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== the ray of cost -1E-7 cut at 1E12: -100000
# X = Y = 1E12 (glpsol --exact: -100000); the claim was 0.
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y;
X - Y >= 0;
X <= 1E12;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.9999999000000001
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.000
          1    OPTIMAL   -100000.000         0.000
 
  Global optimal solution found.
  Objective value:                             -100000.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
: 
=== the ray of cost -1E-9 cut at 1E12: -1000
# X = Y = 1E12 (glpsol --exact: -1000).
--- input
TERSE
MODEL:
MIN = 0.999999999 * X - Y;
X - Y >= 0;
X <= 1E12;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.999999999
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.000
          1    OPTIMAL     -1000.000         0.000
 
  Global optimal solution found.
  Objective value:                             -1000.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
 
: 
=== the ray cut at 1E12, maximised: 100000
# X = Y = 1E12 (glpsol --exact: 100000).
--- input
TERSE
MODEL:
MAX = Y - 0.9999999 * X;
X - Y >= 0;
X <= 1E12;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.9999999000000001
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          1    OPTIMAL    100000.000         0.000
 
  Global optimal solution found.
  Objective value:                              100000.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
 
: 
=== a ray of cost -1E-7 through a row cut at 1E12: -100000
# X = Y = 1E12 again, the cut a row of two columns (glpsol --exact: -100000).
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y;
X - Y >= 0;
[CUT] X + 0.5 * Y <= 1.5E12;
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1500000000000
    On variable: <right-hand side>
         In row: CUT
  Smallest coef: 0.5
    On variable: Y
         In row: CUT
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.000
          2    OPTIMAL   -100000.000         0.000
 
  Global optimal solution found.
  Objective value:                             -100000.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.03
 
: 
=== a cost of 1E-12 over a range of 2E12: 0
# X = 1, Y = -1E12: 1 - 1 = 0 (glpsol --exact: 0).
--- input
TERSE
MODEL:
MIN = X + 1E-12 * Y;
X >= 1;
@BND( -1E12, Y, 1E12);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== an integer ray of cost -1E-7 per unit: unbounded
# X = Y = t, t whole, keeps X - Y >= 0 and gives -1E-7 t (by hand).
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y;
X - Y >= 0;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a mixed ray of cost -1E-9 per unit: unbounded
# X = Y = t, X whole, gives -1E-9 t (by hand).
--- input
TERSE
MODEL:
MIN = 0.999999999 * X - Y;
X - Y >= 0;
@GIN( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a continuous ray of cost -1E-7 cut at 1E12 beside an integer column: -99999
# X = Y = 1E12, Z = 1: 1 - 100000 (by hand; glpsol --exact on the LP with Z = 1: -99999).
# The search's own optimum, 1, stood on Clp's dual tolerance; its relaxation, settled, is
# searched again by settled nodes (Z <= 0 has no point, Z >= 1 is whole), proven.
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y + Z;
X - Y >= 0;
X <= 1E12;
Z >= 0.5;
@GIN( Z);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.5
    On variable: <right-hand side>
         In row: 4
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       4       0    OPTIMAL    -99999.000    -99999.000
          2       4       0    OPTIMAL    -99999.000    -99999.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -99999.00
  Objective bound:                             -99999.00
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
: 
=== a cost of -8.84E-12 over a column to 2.6E8 beside a tiny row: -0.0039191
# X1 = 2.6E8, X2 = 190 (glpsol --exact: -0.0039191); the primal passes of the claim's
# settling stayed at -0.00162069 (X1 = 483.7), called feasible.
--- input
MODEL:
MIN = 3.11E-11 * X0 - 8.84E-12 * X1 - 8.53E-6 * X2;
[R0] -0.789 * X0 - 0.438 * X1 + 1.115 * X2 <= 3.3E-7;
@BND( 0, X0, 26000);
@BND( 0, X1, 2.6E8);
@BND( 0, X2, 190);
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
          1    UNKNOWN        -0.002       190.000
          1    OPTIMAL        -0.004         0.000
 
  Global optimal solution found.
  Objective value:                            -0.3919100E-02
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
 
: 
