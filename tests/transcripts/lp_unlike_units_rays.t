# Linear models in unlike units whose objective falls without end along a ray far above
# rounding but below Clp's absolute dual tolerance in its scaled units, beside their
# bounded twins. Verdicts: glpsol --exact on the same doubles and the rays by hand.
=== columns of unlike sizes fall along X1 = t, X2 = 1e-8 t (R1 and R3 keep their activity, the objective falls by 1.408e-9 t, 1e-7 of X1's cost): unbounded (glpsol --exact: unbounded)
--- input
SET TERSEO 1
MODEL:
MIN = 0.014079998592 * X1 - 1408000.0 * X2;
[R1] 2e-05 * X1 - 2000.0 * X2 >= -0.003;
[R3] 30000.0 * X1 - 3000000000000.0 * X2 <= 1000000.0;
@BND( -2e-06, X2, 1E30);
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
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 3000000000000
    On variable: X2
         In row: R3
  Smallest coef: 2e-05
    On variable: X1
         In row: R1
 
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== its twin whose cost rises 1.408e-9 t along that ray: X1 = 0, X2 = 1.5e-6, -2.112 (glpsol --exact: optimal -2.112)
--- input
SET TERSEO 1
MODEL:
MIN = 0.014080001408 * X1 - 1408000.0 * X2;
[R1] 2e-05 * X1 - 2000.0 * X2 >= -0.003;
[R3] 30000.0 * X1 - 3000000000000.0 * X2 <= 1000000.0;
@BND( -2e-06, X2, 1E30);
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
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 3000000000000
    On variable: X2
         In row: R3
  Smallest coef: 2e-05
    On variable: X1
         In row: R1
 
 Solving...
  Global optimal solution found.
  Objective value:                             -2.112000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
: 
=== rows in units of 1e-6 rising along X1 = t, X2 = 0.001 t - 0.001 at 1.59 a unit: unbounded, not numeric trouble (glpsol --exact: unbounded)
--- input
SET TERSEO 1
MODEL:
MAX = 0.15600000000000014 * X1 + 1434.0 * X2;
[R1] - 3e-06 * X1 + 0.003 * X2 = -3e-06;
[R2] - 2e-06 * X1 + 0.002 * X2 >= -4.9999999999999996e-06;
@BND( 0, X1, 1E30);
@FREE( X2);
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
          1    UNKNOWN  19999998.566         0.000
          3  UNBOUNDED        -1.434         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== its twin falling 2e-7 a unit along that ray: X1 = 0, X2 = -0.001, -1.434 (glpsol --exact: optimal -1.434)
--- input
SET TERSEO 1
MODEL:
MAX = - 1.4340002 * X1 + 1434.0 * X2;
[R1] - 3e-06 * X1 + 0.003 * X2 = -3e-06;
[R2] - 2e-06 * X1 + 0.002 * X2 >= -4.9999999999999996e-06;
@BND( 0, X1, 1E30);
@FREE( X2);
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
  Global optimal solution found.
  Objective value:                             -1.434000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
: 
