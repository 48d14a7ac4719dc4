# Nonlinear, quadratic and integer nonlinear models written the way practitioners write
# them: portfolios, dispatch, geometric programs, unconstrained test functions, circle
# packing, linearized tariffs, regression, plants with rising running costs, entropy and
# order quantities started where their functions are undefined, bands below zero, a
# reaction's equilibrium and objectives that grow without end. The figure each answer was
# checked against is in the case's title; models11/check.py computes them again without
# zolma (closed forms, KKT systems solved in fractions, grids and enumerations). A local
# optimum of a model not proven convex never reads as global.
=== Markowitz with short sales: least variance for a return of 10 percent, BOND held short (KKT system in fractions, met within the barrier tolerance of 1e-6: 0.04129280 at 0.1747735 -0.171817 0.5318645 0.4651789, duals -0.0547451 and 1.3733068)
--- input
MODEL:
! Markowitz: least variance for a target return, short sales allowed;
SETS:
  ASSET /GOLD BOND TECH UTIL/: RET, W;
  COV( ASSET, ASSET): V;
ENDSETS
DATA:
  RET = 0.06 0.04 0.12 0.07;
  V = 0.040 0.002 0.010 0.004
      0.002 0.010 0.001 0.002
      0.010 0.001 0.090 0.012
      0.004 0.002 0.012 0.030;
  TARGET = 0.10;
ENDDATA
MIN = @SUM( COV( I, J): W( I) * V( I, J) * W( J));
[BUDGET] @SUM( ASSET( I): W( I)) = 1;
[RETURN] @SUM( ASSET( I): RET( I) * W( I)) >= TARGET;
@FOR( ASSET( I): @FREE( W( I)));
END
SET TERSEO 1
GO
SOLUTION W
SOLUTION BUDGET
SOLUTION RETURN
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.115         0.063
          6    OPTIMAL         0.041         0.000
 
  Global optimal solution found.
  Objective value:                             0.4129280E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.27
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.4129280E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.27
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                W( GOLD)       0.1747735           0.0000000
                                W( BOND)      -0.1718170           0.0000000
                                W( TECH)       0.5318645           0.0000000
                                W( UTIL)       0.4651789           0.0000000
 
:   Global optimal solution found.
  Objective value:                             0.4129280E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.27
  Model is convex quadratic
 
 
                                     Row    Slack or Surplus      Dual Price
                                  BUDGET       0.0000000           0.5474507E-01
 
:   Global optimal solution found.
  Objective value:                             0.4129280E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.27
  Model is convex quadratic
 
 
                                     Row    Slack or Surplus      Dual Price
                                  RETURN       0.0000000           -1.373307
 
: 
=== economic dispatch with quadratic fuel costs: equal incremental costs, then U2 at its cap (lambda by hand: 9.148263 gives 393.1698 334.6038 122.2264, cost 8194.356; at 1150 MW U2 = 400, lambda 9.701786, cost 11012.06, U2 short of lambda by 0.299786)
--- input
MODEL:
! Economic dispatch: three units with quadratic fuel costs meet the demand;
SETS:
  UNIT /U1 U2 U3/: A, B, C, PMIN, PMAX, P;
ENDSETS
DATA:
  A = 561 310 78;
  B = 7.92 7.85 7.97;
  C = 0.001562 0.00194 0.00482;
  PMIN = 150 100 50;
  PMAX = 600 400 200;
  DEMAND = 850;
ENDDATA
MIN = @SUM( UNIT( I): A( I) + B( I) * P( I) + C( I) * P( I)^2);
[LOAD] @SUM( UNIT( I): P( I)) = DEMAND;
@FOR( UNIT( I): @BND( PMIN( I), P( I), PMAX( I)));
END
SET TERSEO 1
GO
SOLUTION P
ALTER 11 '850'1150'
GO
SOLUTION P
SOLUTION LOAD
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      8198.681         0.000
          7    OPTIMAL      8194.356         0.000
 
  Global optimal solution found.
  Objective value:                              8194.356
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              8194.356
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                  P( U1)        393.1698           0.0000000
                                  P( U2)        334.6038           0.0000000
                                  P( U3)        122.2264           0.0000000
 
:  
11]  DEMAND = 1150;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     10422.520        63.932
         16    OPTIMAL     11012.061         0.000
 
  Global optimal solution found.
  Objective value:                              11012.06
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              11012.06
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                  P( U1)        570.3541           0.0000000
                                  P( U2)        400.0000          -0.2997863
                                  P( U3)        179.6459           0.0000000
 
:   Global optimal solution found.
  Objective value:                              11012.06
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
 
                                     Row    Slack or Surplus      Dual Price
                                    LOAD       0.0000000           -9.701786
 
: 
=== the gravel box, a posynomial with negative powers, and the same in log variables through @EXP (dual weights 2/5 1/5 1/5 1/5: 100 at L 2, W 1, H 0.5; X ln 2, Y 0, Z -ln 2)
--- input
MODEL:
! Gravel box: ferry trips plus the cost of the sides, ends and bottom;
MIN = 40 * L^-1 * W^-1 * H^-1 + 20 * L * H + 40 * W * H + 10 * L * W;
END
SET TERSEO 1
GO
SOLUTION
MODEL:
! The same box in log variables;
MIN = 40 * @EXP( -X - Y - Z) + 20 * @EXP( X + Z) + 40 * @EXP( Y + Z) + 10 * @EXP( X + Y);
@FREE( X); @FREE( Y); @FREE( Z);
END
GO
SOLUTION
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       106.762         0.000
         82  LOCAL_OPT       100.000         0.000
 
  Local optimal solution found.
  Objective value:                              100.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            82
  Elapsed runtime seconds:                          0.16
 
:   Local optimal solution found.
  Objective value:                              100.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            82
  Elapsed runtime seconds:                          0.16
 
                                Variable           Value        Reduced Cost
                                       L        2.000000           0.0000000
                                       W        1.000000           0.0000000
                                       H       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        100.0000           -1.000000
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         11       1       0    OPTIMAL       100.000       100.000
 
  Global optimal solution found.
  Objective value:                              100.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              100.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X       0.6931472           0.0000000
                                       Y       0.0000000           0.0000000
                                       Z      -0.6931472           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        100.0000           -1.000000
 
: 
=== Rosenbrock from the usual start and Himmelblau's four valleys: local optima, also with the global option (by hand: 0 at 1, 1; Himmelblau 0 at 3, 2, at 3.584428, -1.848126 and two other points)
--- input
MODEL:
! Rosenbrock's banana valley from the usual start;
MIN = 100 * ( Y - X^2)^2 + ( 1 - X)^2;
@FREE( X); @FREE( Y);
INIT:
  X = -1.2; Y = 1;
ENDINIT
END
SET TERSEO 1
GO
SOLUTION
MODEL:
! Himmelblau's function: four valleys of equal depth;
MIN = ( X^2 + Y - 11)^2 + ( X + Y^2 - 7)^2;
@FREE( X); @FREE( Y);
INIT:
  X = -3; Y = -3;
ENDINIT
END
GO
SET GLOBAL 1
GO
SOLUTION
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
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         4.735         0.000
        181  LOCAL_OPT         0.000         0.000
 
  Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                           181
  Elapsed runtime seconds:                          0.18
 
:   Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                           181
  Elapsed runtime seconds:                          0.19
 
                                Variable           Value        Reduced Cost
                                       Y        1.000000           0.0000000
                                       X        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         49       1       0  LOCAL_OPT         0.000   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            49
  Elapsed runtime seconds:                          0.10
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         49       1       0  LOCAL_OPT         0.000   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            49
  Elapsed runtime seconds:                          0.11
 
:   Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            49
  Elapsed runtime seconds:                          0.11
 
                                Variable           Value        Reduced Cost
                                       X       -3.779310           0.0000000
                                       Y       -3.283186           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
 
: 
=== five equal circles in the unit square: a nonconvex model; the global option's search, cut short by an iteration limit, keeps the optimum with a bound above it, multistart a local optimum (by hand: (sqrt 2 - 1) / 2 = 0.2071068)
--- input
MODEL:
! Five equal circles in the unit square, as large as they fit;
SETS:
  CIRC /1..5/: X, Y;
  PAIR( CIRC, CIRC) | &1 #LT# &2;
ENDSETS
MAX = R;
@FOR( CIRC( I): @BND( 0, X( I), 1); @BND( 0, Y( I), 1);
  X( I) >= R; X( I) <= 1 - R; Y( I) >= R; Y( I) <= 1 - R);
@FOR( PAIR( I, J): ( X( I) - X( J))^2 + ( Y( I) - Y( J))^2 >= 4 * R^2);
INIT:
  X = 0.2 0.8 0.5 0.2 0.8;
  Y = 0.2 0.2 0.5 0.8 0.8;
ENDINIT
END
SET TERSEO 1
GO
SOLUTION R
SET GLOBAL 1
SET ITRLIM 3000
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION R
SET ITRLIM 0
SET GLOBAL 0
SET MULTIS 4
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.189         5.521
         20  LOCAL_OPT         0.207         0.000
 
  Local optimal solution found.
  Objective value:                             0.2071068
  Infeasibilities:                             0.0000000
  Total solver iterations:                            20
  Elapsed runtime seconds:                          0.11
 
:   Local optimal solution found.
  Objective value:                             0.2071068
  Infeasibilities:                             0.0000000
  Total solver iterations:                            20
  Elapsed runtime seconds:                          0.11
 
                                Variable           Value        Reduced Cost
                                       R       0.2071068           0.0000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    ITRLIM             0          3000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Feasible solution found.
  Objective value:                             0.2071068
  Objective bound:                             0.3350384
  Infeasibilities:                             0.0000000
  Extended solver steps:                              23
  Total solver iterations:                          3084
  Elapsed runtime seconds:                          0.74
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       R       0.2071068           0.0000000
 
:  
   Parameter        Old Value     New Value
    ITRLIM          3000             0
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             4
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        100       1       0  LOCAL_OPT         0.207   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             0.2071068
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           100
  Elapsed runtime seconds:                          0.07
 
: 
=== an electricity bill with a block tariff by @IF, a demand charge by @SMAX and plan penalties by @ABS, linearized (grid over both shifts in steps of 0.1: 100.75 at DAY 110, NIGHT 60)
--- input
MODEL:
! Electricity bill: the first 100 kWh at 0.20, the rest at 0.35, a demand charge
  on the larger of the two shifts' peaks, and a penalty for missing the plan either way;
SETS:
  SHIFT /DAY NIGHT/: KWH, PLAN, PEAK;
ENDSETS
DATA:
  PLAN = 140 60;
ENDDATA
TOTAL = @SUM( SHIFT( S): KWH( S));
MIN = @IF( TOTAL #LE# 100, 0.2 * TOTAL, 20 + 0.35 * ( TOTAL - 100))
    + 3 * @SMAX( PEAK( 1), PEAK( 2))
    + 0.5 * @SUM( SHIFT( S): @ABS( KWH( S) - PLAN( S)));
@FOR( SHIFT( S): PEAK( S) >= KWH( S) / 8);
[WORK] KWH( 1) + 2 * KWH( 2) >= 230;
END
SET LNRISE 3
SET TERSEO 1
GO
SOLUTION KWH
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    LNRISE             0             3
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              100.7500
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                              100.7500
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                               KWH( DAY)        110.0000           0.0000000
                             KWH( NIGHT)        60.00000           0.0000000
 
: 
=== ordinary least squares of fuel on load and speed, a convex QP over free coefficients (normal equations in fractions: B0 0.9300942, B1 0.8101735, B2 0.09353099, sum of squares 0.1529777)
--- input
MODEL:
! Ordinary least squares: fuel use against load and speed;
SETS:
  OBS /1..8/: LOAD, SPEED, FUEL, RES;
ENDSETS
DATA:
  LOAD  = 1.0 2.0 2.5 3.0 4.0 4.5 5.0 6.0;
  SPEED = 60 55 70 65 80 50 75 90;
  FUEL  = 7.1 7.9 9.6 9.4 11.8 9.2 12.0 14.1;
ENDDATA
MIN = @SUM( OBS( I): RES( I)^2);
@FOR( OBS( I): [FIT] RES( I) = FUEL( I) - B0 - B1 * LOAD( I) - B2 * SPEED( I));
@FREE( B0); @FREE( B1); @FREE( B2);
@FOR( OBS( I): @FREE( RES( I)));
END
SET TERSEO 1
GO
SET TERSEO 2
SOLUTION B0
SOLUTION B1
SOLUTION B2
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.153         0.000
          1    OPTIMAL         0.153         0.000
 
  Global optimal solution found.
  Objective value:                             0.1529777
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:                                 Variable           Value        Reduced Cost
                                      B0       0.9300942           0.0000000
 
:                                 Variable           Value        Reduced Cost
                                      B1       0.8101735           0.0000000
 
:                                 Variable           Value        Reduced Cost
                                      B2       0.9353099E-01       0.0000000
 
: 
=== plants with a fixed charge and a running cost in Q^1.5: a node that closes a plant holds its output at 0 by its row, where the power's second derivative is infinite; the node's box fixes it there, every node is solved, and the search proves the optimum, its relaxation convex by rules (enumeration of the open plants with the continuous part by bisection on the marginal cost: 1641.680 with P3 70, P4 250)
--- input
MODEL:
! Plants to open: a fixed charge, a unit cost and a running cost that
  grows faster than the output, Q to the power 1.5, output only at open plants;
SETS:
  PLANT /P1 P2 P3 P4/: FIX, UNIT, RUN, CAP, Q, OPEN;
ENDSETS
DATA:
  FIX  = 400 550 300 700;
  UNIT = 2.0 1.5 2.5 1.0;
  RUN  = 0.08 0.05 0.10 0.04;
  CAP  = 150 200 120 250;
  DEMAND = 320;
ENDDATA
MIN = @SUM( PLANT( J): FIX( J) * OPEN( J) + UNIT( J) * Q( J) + RUN( J) * Q( J)^1.5);
[MEET] @SUM( PLANT( J): Q( J)) = DEMAND;
@FOR( PLANT( J): [LIM] Q( J) <= CAP( J) * OPEN( J); @BIN( OPEN( J)));
END
SET TERSEO 1
GO
SET TERSEO 2
SOLUTION OPEN
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
        263       8       0    OPTIMAL      1641.680      1641.680
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1641.680
  Objective bound:                              1641.680
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                           263
  Elapsed runtime seconds:                          0.30
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:                                 Variable           Value        Reduced Cost
                               OPEN( P1)       0.0000000            400.0000
                               OPEN( P2)       0.0000000            550.0000
                               OPEN( P3)        1.000000            300.0000
                               OPEN( P4)        1.000000            248.4233
 
: 
=== the largest entropy for a given mean, started at P = 0 where @LOG is undefined (bisection on the exponent: P proportional to exp(b V), b = 0.6159, entropy 1.180611)
--- input
MODEL:
! Entropy of a distribution over four outcomes with a given mean;
SETS:
  OUT /1..4/: V, P;
ENDSETS
DATA:
  V = 1 2 3 4;
ENDDATA
MAX = -@SUM( OUT( I): P( I) * @LOG( P( I)));
@SUM( OUT( I): P( I)) = 1;
@SUM( OUT( I): V( I) * P( I)) = 3.2;
END
SET TERSEO 1
GO
SOLUTION P
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL         1.181         1.181
 
  Global optimal solution found.
  Objective value:                              1.180611
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.09
 
:   Global optimal solution found.
  Objective value:                              1.180611
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.09
 
                                Variable           Value        Reduced Cost
                                   P( 1)       0.7875564E-01       0.1154319E-08
                                   P( 2)       0.1461879           0.0000000
                                   P( 3)       0.2713572           0.0000000
                                   P( 4)       0.5036992           0.0000000
 
: 
=== the order quantity divides by a free Q started below zero and at zero: the local optimum on the right side (by hand: Q = sqrt(2 D S / H) = 200, cost 600)
--- input
MODEL:
! Economic order quantity, a free Q started below zero;
D = 1200; S = 50; H = 3;
MIN = D * S / Q + H * Q / 2;
@FREE( Q);
INIT:
  Q = -5;
ENDINIT
END
SET TERSEO 1
GO
SOLUTION Q
ALTER 6 '-5'0'
GO
SOLUTION Q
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         81       1       0  LOCAL_OPT       600.000   -1.000e+307
 
  Computing duals, step 1...
  Computing duals, step 2...
  Local optimal solution found.
  Objective value:                              600.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                            81
  Elapsed runtime seconds:                          0.46
 
:   Local optimal solution found.
  Objective value:                              600.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              2
  Total solver iterations:                            81
  Elapsed runtime seconds:                          0.46
 
                                Variable           Value        Reduced Cost
                                       Q        200.0000           0.0000000
 
:  
6]  Q = 0;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        100       1       0  LOCAL_OPT       600.000   -1.000e+307
 
  Computing duals, step 1...
  Computing duals, step 2...
  Local optimal solution found.
  Objective value:                              600.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           100
  Elapsed runtime seconds:                          0.36
 
:   Local optimal solution found.
  Objective value:                              600.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           100
  Elapsed runtime seconds:                          0.36
 
                                Variable           Value        Reduced Cost
                                       Q        200.0000           0.0000000
 
: 
=== positions in bands partly below zero by @BND, smoothed towards targets: a convex QP whose first position sits on its negative bound (linear system in fractions with X(1) = -10: 335.9863, X(1)'s gradient 0.8686695)
--- input
MODEL:
! A track of positions on a line, each within a band that reaches below zero;
SETS:
  T /1..5/: X, LO, HI, TARGET;
ENDSETS
DATA:
  LO = -10 -8 -6 -4 -2;
  HI = 5 5 5 5 5;
  TARGET = -20 -12 -3 4 9;
ENDDATA
MIN = @SUM( T( I): ( X( I) - TARGET( I))^2) + @SUM( T( I) | I #GT# 1: 4 * ( X( I) - X( I - 1))^2);
@FOR( T( I): @BND( LO( I), X( I), HI( I)));
END
SET TERSEO 1
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       343.992         0.100
          8    OPTIMAL       335.986         0.000
 
  Global optimal solution found.
  Objective value:                              335.9863
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.26
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              335.9863
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.26
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                   X( 1)       -10.00000           0.8686700
                                   X( 2)       -7.608584           0.0000000
                                   X( 3)       -4.119313           0.0000000
                                   X( 4)      -0.9098713           0.0000000
                                   X( 5)        1.072103           0.0000000
 
: 
=== N2O4 splits into NO2 at least Gibbs energy, both atom balances written: three equality rows on three columns still leave the equilibrium to optimise (by hand: K = exp(-0.5 * 2) = 4a^2 / (1 - a^2), a = 0.2902134, N2O4 0.7097866, NO2 0.5804268, -0.5975985)
--- input
MODEL:
! Dinitrogen tetroxide splits into nitrogen dioxide: least Gibbs energy at one bar,
  both atom balances written although one follows from the other;
SETS:
  SPECIES /N2O4 NO2/: G, N;
  ATOM /NIT OXY/: B;
  HOLDS( ATOM, SPECIES): A;
ENDSETS
DATA:
  G = 0 0.5;
  B = 2 4;
  A = 2 1
      4 2;
ENDDATA
TOTAL = @SUM( SPECIES( J): N( J));
MIN = @SUM( SPECIES( J): N( J) * ( G( J) + @LOG( N( J) / TOTAL)));
@FOR( ATOM( I): [BAL] @SUM( SPECIES( J): A( I, J) * N( J)) = B( I));
END
SET TERSEO 1
GO
SOLUTION N
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL        -0.598        -0.598
 
  Global optimal solution found.
  Objective value:                            -0.5975985
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                            -0.5975985
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                N( N2O4)       0.7097866           0.0000000
                                 N( NO2)       0.5804268           0.0000000
 
: 
=== an objective that grows without end through @EXP is unbounded, with a free and with an integer column, not a feasible point of 1E+222 after the iteration cap
--- input
MODEL:
! Exponential growth without a limit;
MAX = @EXP( X) - Y^2;
@FREE( Y);
END
SET TERSEO 1
GO
MODEL:
! The same with a whole-numbered second column;
MAX = @EXP( X) + Y;
Y <= 3.5;
@GIN( Y);
END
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
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.096         0.000
          5  UNBOUNDED     2.925e+45         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
          5       4       2  UNBOUNDED     2.905e+86   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== the lattice point nearest a curve with general integers below zero, searched to a local optimum (enumeration over X -5..5, Y -4..4: 0.3297871 at X -3, Y 0)
--- input
MODEL:
! Integer lattice point nearest a curve, the coordinates allowed below zero;
MIN = ( X + 2.6)^2 + ( Y - @EXP( X / 2))^2 + 0.1 * @ABS( Y + 1.2);
@GIN( X); @GIN( Y);
@BND( -5, X, 5); @BND( -4, Y, 4);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         37       6       0  LOCAL_OPT         0.330   -1.000e+307
 
 Running dual solver...
  Local optimal solution found.
  Objective value:                             0.3297871
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.10
 
:   Local optimal solution found.
  Objective value:                             0.3297871
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       X       -3.000000          -0.7502129
                                       Y       0.0000000          -0.3462603
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.3297871           -1.000000
 
: 
