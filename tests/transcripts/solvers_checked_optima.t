# Optima the solvers report are checked on the model as written. A badly scaled LP
# (coefficients of 1e8 beside 1e-9) with one column in no row: Clp's presolve and
# scaling handed back an "optimum" of -13.15381 whose row duals broke their sides;
# glpsol on the same LP file (and Clp without presolve or scaling) gives -536.3681801.
# The same LP with every row multiplied by -1 (>= rows, the same optimum): the duals
# that break their sides are then at the rows' lower ends; glpsol gives -536.3681801.
# A convex quadratic row X^2 <= 1e18 with MIN = -X: the optimum is X = 1e9 (by hand),
# and a point of Ipopt's that its own scaled test passed (X = 6.3e8, where the
# objective still falls at 1 a unit and the row is far from tight) is no optimum; run
# again from it with the bounds exact, the optimum -1e9 is reached and proven.
# A convex quadratic objective 70.5257 (a.x + 1.04188)^2 + c.x with a = (-0.0204346,
# 47.706) and c = (0.000337559, -0.000293554) has no minimum: along d = (47.706,
# 0.0204346), a.d = 0 and c.d = 0.016103589 - 0.000005999 = 0.0160976 > 0, so it falls
# by 0.0161 a unit towards -d without end. Started far out, Ipopt ended at a point
# where that slope is left in the objective's gradient: no optimum is claimed there,
# and the LP over the directions that leave the square flat finds -d: unbounded.
# So with 70 (-0.02 X + 48 Y + 1)^2 + 0.0003 X - 0.0003 Y: on the line 48 Y = 0.02 X - 1
# it is 0.0003 X (1 - 1/2400) + 0.00000625, without end as X falls. The first start
# runs off past -1e13; a second stopped at -20.58923, its slope of 3e-4 under the
# solver's tolerance, which is no optimum beside the point the first start reached.
# 290.57 (-0.394398 X - 51.8197 Y - 0.0904701)^2 + 0.000182226 Y with Y >= 0 is at least
# 0, and 0 at Y = 0, X = -0.0904701 / 0.394398 = -0.229388: its optimum. Started at
# X = -2.5e7, Y = 4e7, where the gradient is 1e12, Ipopt scaled the objective down by
# as much and stopped at 7073.463 in the valley, its slope of 1.8e-4 under the scaled
# tolerance; a run from there, at the optimum's own scale, goes on to 0.
# Two squares of linear forms a.x and b.x in three free columns, a = (0.0368536,
# 0.125891, -0.0441132), b = (-45.4653, 1.48786, -0.176018), less 0.000220678 X and
# 0.000423828 Y: along d = a x b = (0.0434752, 2.0121068, 5.7785051) both forms stay
# put and the objective changes by -0.000220678 * 0.0434752 - 0.000423828 * 2.0121068
# = -0.000862 a unit: no minimum. One start ran off past -1e10; another stopped at
# -23705.48, which is no optimum beside it. These three models are unbounded, and the
# LP over their flat directions says so before any local solve.
=== a badly scaled LP with a column in no row
--- input
MODEL:
MIN = 7 * X1 + 9 * X2 + 3 * X3 - 6.232 * X4 + 7.29 * X5 - 0.00025 * X6;
[C1] 8.712 * X1 - 1E8 * X2 - X3 + 5 * X4 + 1E-9 * X5 + 6 * X6 <= -64178173.655738086;
[C2] -1E-5 * X1 - 1E8 * X3 + 1E-9 * X4 + 2.949 * X5 <= -407695870.0787582;
[C3] 9 * X1 - 1E6 * X2 - 2 * X3 + 4.355 * X4 - 0.00025 * X5 + 1.944 * X6 <= -641762.9467353604;
[C4] -2 * X2 + 7 * X3 + 1E6 * X4 - 0.905 * X5 + 2.097 * X6 <= 5000035.44253428;
@BND( 0, Y, 1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 407695870.0787582
    On variable: <right-hand side>
         In row: C2
  Smallest coef: 1e-09
    On variable: X4
         In row: C2
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -7.263e+09     2.167e+12
          5    OPTIMAL      -536.368         0.000
 
  Global optimal solution found.
  Objective value:                             -536.3682
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.00
 
: 
=== the same LP with its rows turned into >= rows
--- input
MODEL:
MIN = 7 * X1 + 9 * X2 + 3 * X3 - 6.232 * X4 + 7.29 * X5 - 0.00025 * X6;
[C1] -8.712 * X1 + 1E8 * X2 + X3 - 5 * X4 - 1E-9 * X5 - 6 * X6 >= 64178173.655738086;
[C2] 1E-5 * X1 + 1E8 * X3 - 1E-9 * X4 - 2.949 * X5 >= 407695870.0787582;
[C3] -9 * X1 + 1E6 * X2 + 2 * X3 - 4.355 * X4 + 0.00025 * X5 - 1.944 * X6 >= 641762.9467353604;
[C4] 2 * X2 - 7 * X3 - 1E6 * X4 + 0.905 * X5 - 2.097 * X6 >= -5000035.44253428;
@BND( 0, Y, 1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 407695870.0787582
    On variable: <right-hand side>
         In row: C2
  Smallest coef: 1e-09
    On variable: X4
         In row: C2
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -7.263e+09     2.167e+12
          5    OPTIMAL      -536.368         0.000
 
  Global optimal solution found.
  Objective value:                             -536.3682
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.00
 
: 
=== a convex quadratic row at 1e18: no optimum claimed at a point that is none (hand: the least -X over X^2 <= 1e18 is -1e9 at X = 1e9)
--- input
MODEL:
MIN = -X;
[RING] X^2 <= 1E18;
@FREE( X);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+18
    On variable: <right-hand side>
         In row: RING
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -5.369e+10      2499.999
         25    OPTIMAL    -1.000e+09         0.000
 
  Global optimal solution found.
  Objective value:                            -0.1000000E+10
  Infeasibilities:                             0.0000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
: 
=== a convex quadratic that falls along a valley without end: no optimum claimed
--- input
MODEL:
MIN = 70.5257 * (-0.0204346 * X + 47.706 * Y + 1.04188)^2 + 0.000337559 * X - 0.000293554 * Y;
@FREE(X); @FREE(Y);
INIT:
X = -7.69882E10; Y = 5.81803E10;
ENDINIT
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a convex quadratic falling without end, one start running off and one stopping
--- input
MODEL:
MIN = 70 * (-0.02 * X + 48 * Y + 1)^2 + 0.0003 * X - 0.0003 * Y;
@FREE(X); @FREE(Y);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a valley left far out by a run whose objective was scaled down at its start
--- input
MODEL:
MIN = 290.57 * (-0.394398 * X - 51.8197 * Y - 0.0904701)^2 + 0.000182226 * Y;
@FREE(X);
INIT:
X = -2.50437E7; Y = 4.03794E7;
ENDINIT
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      7805.347         0.100
         46   FEASIBLE         0.000         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.17
  Model is convex quadratic
 
: 
=== two squares in three free columns, falling along the line both keep
--- input
MODEL:
MIN = 0.00227 * (0.0368536 * X + 0.125891 * Y - 0.0441132 * Z + 80.9446)^2
    + 0.472411 * (-45.4653 * X + 1.48786 * Y - 0.176018 * Z + 391.581)^2
    - 0.000220678 * X - 0.000423828 * Y;
@FREE(X); @FREE(Y); @FREE(Z);
INIT:
X = 44251.4; Y = 43455.3; Z = 98229.5;
ENDINIT
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
