# Integer convex quadratic models along flat rays, by hand: a ray through whole points
# makes the model unbounded, and no point or bound of a search over local solves may
# stand against it.
# The first model: along d = (X1..X7) = (-208, -256, -208, 0, -216, 11/125000, 64) both
# squares' arguments keep their values (3(-208) + 208 - 432 - 176 + 1024 = 0 and
# 416 - 256 + 216 + 264 - 640 = 0), R1 and R2 keep theirs (-416 + 512 - 624 + 648 + 264
# - 384 = 0, -416 - 512 + 208 + 216 - 264 + 768 = 0), X7 rises off its bound, the
# integer columns move by whole steps, and the objective falls by 49.1323 a step
# (exact fractions). X = (0, 10, 0, 0, 1, 0, -5/3) is a whole point (R1: -20 - 3 + 10 =
# -13; R2: 20 - 1 - 20 = -1): unbounded. The search once printed "Feasible" at -9.9E16
# with that value as its bound, a point far out whose rows were off by 13.
# The second: along (12, 0, 0, -12, -19, 13, 12) the square, R1 (12 - 36 + 57 + 39 - 72
# = 0) and the integer columns' whole steps hold, R2 falls by 104, X1 rises off its
# bound and the objective rises by 13.5778 a step; its flat directions lie near the
# axis of X3 (coefficients of 2e-4 beside 2) once back in the model's units, where
# they were taken for dependent and dropped.
# The third: enumeration of the 343 whole points of the box gives -153.75 at
# (2, -1, -2).
=== a flat ray of whole steps over two equality rows: unbounded
--- input
SET TERSEO 1
MODEL:
MIN = 8e-1 * ( 3e0 * X1 - 1e0 * X3 + 3e0 * X4 + 2e0 * X5 - 2e6 * X6 + 16e0 * X7 - 1.0) ^ 2 + 1 * ( -2e0 * X1 + 1e0 * X2 - 1e0 * X5 + 3e6 * X6 - 10e0 * X7 + 1.5) ^ 2 + 432.7488205096256e0 * X1 - 81.8976410192512e0 * X2 - 89.5488205096256e0 * X3 + 268.9023589807488e0 * X4 + 261.3023589807488e0 * X5 - 425.0976410192512e6 * X6 + 2253.4464615288768e0 * X7;
[R1] 2e0 * X1 - 2e0 * X2 + 3e0 * X3 - 2e0 * X4 - 3e0 * X5 + 3e6 * X6 - 6e0 * X7 = -13.0;
[R2] 2e0 * X1 + 2e0 * X2 - 1e0 * X3 + 1e0 * X4 - 1e0 * X5 - 3e6 * X6 + 12e0 * X7 = -1.0;
@GIN( X1);
@FREE( X1);
@FREE( X2);
@GIN( X3);
@FREE( X3);
@GIN( X4);
@FREE( X4);
@GIN( X5);
@FREE( X5);
@FREE( X6);
@BND( -2.0, X7, 1E30);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         34       6       4  UNBOUNDED    -8.590e+09   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a flat ray whose directions lie near one column's axis: unbounded
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MAX = -1 * ( -2e0 * X1 - 2e0 * X2 + 2e-4 * X3 - 1e0 * X4 + 2e0 * X5 + 2e0 * X6 + 2e0 * X7 + 0.5) ^ 2 + 12.227560093218e0 * X1 + 12e0 * X2 - 12.075853364406e-4 * X3 + 5.772439906782e0 * X4 - 12.227560093218e0 * X5 - 11.848293271188e0 * X6 - 11.848293271188e0 * X7;
[R1] 1e0 * X1 + 3e-4 * X3 + 3e0 * X4 - 3e0 * X5 + 3e0 * X6 - 6e0 * X7 = -24.0;
[R2] -1e0 * X1 - 1e0 * X2 + 3e-4 * X3 + 2e0 * X4 + 1e0 * X5 - 1e0 * X6 - 3e0 * X7 <= -13.0;
@GIN( X1);
@BND( 2.0, X1, 1E30);
@GIN( X2);
@FREE( X2);
@BND( -1E30, X3, -20000.0);
@GIN( X4);
@FREE( X4);
@FREE( X5);
@GIN( X6);
@FREE( X6);
@GIN( X7);
@FREE( X7);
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         51       6       4  UNBOUNDED         5.107   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== integer columns in a box with a flat quadratic row: the optimum -153.75, and its bound
--- input
SET TERSEO 1
MODEL:
MIN = 1 * ( -3e0 * X1 + 2e0 * X2 + 2e0 * X3 + 1.5) ^ 2 - 66e0 * X1 + 44e0 * X2 + 44e0 * X3;
[R1] 2e0 * X1 + 3e0 * X2 + 1e0 * X3 >= -1.5;
[Q1] 1 * ( 2e0 * X1 - 2e0 * X2 - 2e0 * X3 + 2.0) ^ 2 <= 197.0;
[Q2] 4e-11 * ( 1e0 * X1 + 3e0 * X2 - 1e0 * X3 - 2.0) ^ 2 <= 1.0;
@GIN( X1);
@BND( -3.0, X1, 3.0);
@GIN( X2);
@BND( -3.0, X2, 3.0);
@GIN( X3);
@BND( -3.0, X3, 3.0);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
        211      28       0    OPTIMAL      -153.750      -153.750
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -153.7500
  Objective bound:                             -153.7500
  Infeasibilities:                             0.0000000
  Extended solver steps:                              27
  Total solver iterations:                           211
  Elapsed runtime seconds:                          0.19
  Model is convex quadratic
 
: 
=== a continuous column bounded on both sides that the whole-step ray must not move: unbounded (by hand, in fractions of the printed numbers: along t (1, 0, 1, 0, -1), whole in X1, X2 and X5, both squares stay, R1 keeps its rate of 0, X1 rises off its bound and the objective falls by 4371748029/25000000000000 t)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = 1 * ( -1e0 * X1 + 2e0 * X2 + 3e0 * X3 - 3e0 * X4 + 2e0 * X5 - 1.0) ^ 2 + 1.42 * ( -1e0 * X1 + 1e0 * X2 + 1e0 * X3 + 3e0 * X4 + 2.0) ^ 2 + 53.559965026015768e0 * X1 - 81.56e0 * X2 - 109.560069947968464e0 * X3 + 7.32e0 * X4 - 55.999930052031536e0 * X5;
[R1] -1e0 * X1 + 2e0 * X2 + 2e0 * X3 + 1e0 * X5 >= 0.0;
@GIN( X1);
@BND( 1.0, X1, 1E30);
@GIN( X2);
@FREE( X2);
@FREE( X3);
@BND( -3.0, X4, 0.0);
@GIN( X5);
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
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         48       5       3  UNBOUNDED      -343.741   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== squares of weights 4e-11 and 2e-10 beside squares of weight 1 and 4.547, whose directions the ray over the summed Hessian mixes in by 1e-5: unbounded (by hand, in fractions of the printed numbers: along t (-2, -1, 0, 0, -2, -2, 1), whole in the integer columns, all six squares stay, R1 keeps its rate of 0 and R2 rises by t, X5 falls from its bound and the objective falls by 47741652159300201/5000000000000000 t)
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
MIN = 1 * ( 2e0 * X1 - 1e0 * X2 + 1e0 * X4 - 3e0 * X5 + 2e0 * X6 + 1e0 * X7 + 1.5) ^ 2 + 4.547 * ( 1e0 * X1 - 1e0 * X2 - 2e0 * X3 - 3e0 * X4 + 2e0 * X5 - 3e0 * X6 - 1e0 * X7 - 1.0) ^ 2 + 4e-11 * ( -1e0 * X1 + 7e0 * X2 - 2e0 * X3 + 1e0 * X4 - 2e0 * X6 + 1e0 * X7 - 1.0) ^ 2 + 1 * ( -2e0 * X1 + 5e0 * X2 + 1e0 * X3 + 2e0 * X4 + 1e0 * X6 + 3e0 * X7 + 1.0) ^ 2 + 1e-6 * ( -3e0 * X1 + 3e0 * X2 - 3e0 * X3 - 3e0 * X4 - 1e0 * X5 - 5e0 * X7 + 2.0) ^ 2 + 2e-10 * ( -2e0 * X1 + 3e0 * X2 - 2e0 * X3 + 3e0 * X4 + 1e0 * X5 + 3e0 * X6 + 7e0 * X7 - 2.0) ^ 2 + 43.8785216163699933e0 * X1 - 63.0612984338700067e0 * X2 - 93.3487015737299933e0 * X3 - 148.41009003288e0 * X4 + 106.1227467994200134e0 * X5 - 145.2272232244199866e0 * X6 - 63.0615384829900067e0 * X7;
[R1] -3e0 * X1 - 3e0 * X2 - 3e0 * X4 + 3e0 * X5 + 2e0 * X6 + 1e0 * X7 <= -21.5;
[R2] 2e0 * X1 - 1e0 * X2 + 1e0 * X3 + 1e0 * X4 - 1e0 * X5 + 2e0 * X7 >= -1.5;
@GIN( X1);
@FREE( X1);
@GIN( X2);
@FREE( X2);
@GIN( X3);
@FREE( X3);
@GIN( X4);
@GIN( X5);
@BND( -1E30, X5, 0.0);
@FREE( X6);
@GIN( X7);
@FREE( X7);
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         76      10       8  UNBOUNDED        -2.833   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
