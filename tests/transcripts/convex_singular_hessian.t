# Convex quadratic models whose Hessian is singular: a regressor entered twice, a row
# written twice, flat rays along which the objective falls, columns of unlike sizes.
# Answers from outside: numpy's least squares, cvxopt at tolerances of 1e-12, hand
# arithmetic along the rays.
=== least squares with the slope entered twice (B + C) and as a multiple (B + 2 C): the least sum of squares, claimed, every row held (numpy: 0.128 at A -0.02, slope 2.02)
--- input
MODEL:
! least squares with the same regressor entered twice, B and C;
SETS:
 OBS /1..6/: X, Y, R;
ENDSETS
DATA:
 X = 1 2 3 4 5 6;
 Y = 2.1 3.9 6.2 7.8 10.1 12.2;
ENDDATA
MIN = @SUM( OBS( I): R( I)^2);
@FOR( OBS( I): [FIT] A + B * X( I) + C * X( I) + R( I) = Y( I); @FREE( R( I)));
@FREE( A); @FREE( B); @FREE( C);
END
TERSE
GO
SOLU B
SOLU C
SOLU FIT

MODEL:
! least squares with a redundant column, C multiplies 2 times X;
SETS:
 OBS /1..6/: X, Y, R;
ENDSETS
DATA:
 X = 1 2 3 4 5 6;
 Y = 2.1 3.9 6.2 7.8 10.1 12.2;
ENDDATA
MIN = @SUM( OBS( I): R( I)^2);
@FOR( OBS( I): R( I) = Y( I) - A - B * X( I) - C * 2 * X( I); @FREE( R( I)));
@FREE( A); @FREE( B); @FREE( C);
END
TERSE
GO
SOLU A

QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.128         0.000
          1    OPTIMAL         0.128         0.000
 
  Global optimal solution found.
  Objective value:                             0.1280000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.1280000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       B        2.020000           0.0000000
 
:   Global optimal solution found.
  Objective value:                             0.1280000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       C       0.0000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                             0.1280000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
 
                                     Row    Slack or Surplus      Dual Price
                                 FIT( 1)       0.0000000          -0.2000000
                                 FIT( 2)       0.0000000           0.2400000
                                 FIT( 3)       0.0000000          -0.3200000
                                 FIT( 4)       0.0000000           0.5200000
                                 FIT( 5)       0.0000000          -0.4000000E-01
                                 FIT( 6)       0.0000000          -0.2000000
 
: : ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.128         0.000
          1    OPTIMAL         0.128         0.000
 
  Global optimal solution found.
  Objective value:                             0.1280000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.1280000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       A      -0.2000000E-01       0.0000000
 
: : 
=== a portfolio with its budget row written twice: proven, with the bound beside it (cvxopt: 5.44625 at 0.3 0.2583333 0.1333333 0.3083333)
--- input
! A mean-variance portfolio: split one unit of money over four assets so that
! the expected return is at least TARGET percent and the variance of the
! return is as small as possible; no asset may take more than its MAXW share.
! The objective is quadratic, so this is a nonlinear (convex quadratic) model.;
MODEL:
SETS:
  ASSETS: RET, MAXW, W;
  COVS( ASSETS, ASSETS): COV;
ENDSETS
DATA:
  ASSETS = BONDS STOCKS REALTY GOLD;
  ! Expected yearly return in percent;
  RET  =  4    9    7    5;
  MAXW = 0.3  0.5  0.5  0.5;
  ! Covariance of the returns in percent squared;
  COV  =  4    2    1   -1
          2   36   12   -3
          1   12   25    2
         -1   -3    2   16;
  TARGET = 6;
ENDDATA
[VARIANCE] MIN = @SUM( COVS( I, J): COV( I, J) * W( I) * W( J));
[BUDGET] @SUM( ASSETS( I): W( I)) = 1;
[BUDGET2] @SUM( ASSETS( I): 2 * W( I)) = 2;
[YIELD] @SUM( ASSETS( I): RET( I) * W( I)) >= TARGET;
@FOR( ASSETS( I): @BND( 0, W( I), MAXW( I)));
END
TERSE
SET GLOBAL 1
GO
SOLU W
QUIT

--- output
@banner
: : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         5.446         5.446
 
  Global optimal solution found.
  Objective value:                              5.446250
  Objective bound:                              5.446250
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          1.00
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              5.446250
  Objective bound:                              5.446250
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          1.00
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                               W( BONDS)       0.3000000           -1.941667
                              W( STOCKS)       0.2583333           0.0000000
                              W( REALTY)       0.1333333           0.0000000
                                W( GOLD)       0.3083333           0.0000000
 
: 
=== flat rays that fall by 1e-6 a unit, over a quadratic row, two squares, columns of unlike sizes and integer columns: unbounded (by hand: along (1, 1, 1), (1, -1, 1), (-1e-5, 1) and (1, 1) every row holds and the objective falls)
--- input
SET TERSEO 1
MODEL:
MIN = ( X3 - X1) ^ 2 - 1e-6 * X2;
[R1] X3 - X1 <= 1;
[Q1] ( X2 - X1) ^ 2 <= 1;
END
GO
MODEL:
MIN = ( X3 - X1) ^ 2 + ( X1 + X2) ^ 2 + X1 + 0.5 * X2 - 0.500001 * X3;
[R1] X2 + X3 = 0;
@FREE( X1); @FREE( X2); @FREE( X3);
END
GO
MODEL:
MIN = ( 2000 * X1 + 0.02 * X3) ^ 2 + 1000.01 * X1 + 0.01 * X3;
[R2] -2000 * X1 - 0.02 * X3 <= 1;
@FREE( X1); @FREE( X3);
END
GO
MODEL:
MIN = ( X - Y) ^ 2 - 1e-6 * X;
@GIN( X); @GIN( Y);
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
         17  UNBOUNDED     3.043e+08         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         17       4       2  UNBOUNDED        -1.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== a feasible model of columns of sizes 1e-4 to 1e6 with a quadratic row is not declared infeasible, and falls along a flat ray over squares of weights 1e-12 to 3e-10: unbounded (by hand: a point holding every row, in the model's head; glpsol on the exact recession LP: the objective rises by up to 1.536e-5 along a direction within -1 to 1 that leaves every square and Q1 flat and keeps R1 to R4 and the bounds)
--- input
SET TERSEO 1
MODEL:
MAX = -2.0511876831605185e-06 * ( -0.00011 * X1 + 0.0002 * X2 + 0.1 * X3 - 1e-05 * X4 + 0.001 * X5 + 1e-05 * X6 + 2e-06 * X7 - 1e-06 * X8 + 0.0002 * X9 + 1e-06 * X10 - 0.1 * X11 + 30 * X12 + 1e-05 * X14 - 20 * X15 - 0.0002 * X16 + 20 * X17 + 0.003 * X18 + 3 * X19 - 1 * X20 - 20000 * X21 + 1 * X22 + 1 * X23 - 2000 * X25 + 10) ^ 2 - 1 * ( 1e-05 * X1 + 0.0001 * X2 + 0.1 * X3 + 2e-05 * X4 - 0.001 * X5 + 3e-05 * X6 + 0.0001 * X9 - 0.2 * X11 + 10000 * X13 - 0.0001 * X16 - 20 * X17 - 0.002 * X18 + 1 * X19 - 2 * X20 + 10000 * X21 - 5 * X22 - 1 * X23 + 1 * X24 + 22.5) ^ 2 - 1.2017227507665355e-12 * ( 1e-05 * X1 + 0.0002 * X2 - 0.1 * X3 + 2e-05 * X4 - 2e-05 * X6 - 1e-06 * X8 - 2e-06 * X10 + 0.1 * X11 + 30000 * X13 + 3e-05 * X14 - 10 * X15 + 0.0001 * X16 + 40 * X17 + 1 * X19 + 10000 * X21 - 2 * X23 + 1 * X24 + 2000 * X25 - 10.5) ^ 2 - 1 * ( 1e-05 * X1 - 0.0001 * X2 + 0.1 * X3 + 1e-05 * X4 + 0.003 * X5 + 1e-05 * X6 + 2e-06 * X8 - 1e-06 * X10 + 0.2 * X11 + 10 * X12 + 1e-05 * X14 + 0.0003 * X16 + 30 * X17 - 2 * X20 - 1 * X22 + 3 * X23 + 1 * X24 + 12000 * X25 - 28) ^ 2 - 1.1047994230769025e-11 * ( -5e-05 * X1 + 0.0003 * X2 + 0.3 * X3 + 0.003 * X5 + 1e-06 * X7 - 2e-06 * X8 + 0.0002 * X9 - 1e-06 * X10 - 0.2 * X11 + 20 * X12 + 10000 * X13 + 1e-05 * X14 - 20 * X15 - 0.0002 * X16 + 30 * X17 + 0.002 * X18 + 2 * X19 + 10000 * X21 - 1 * X22 + 1 * X23 - 1 * X24 + 1000 * X25 + 19.5) ^ 2 - 1 * ( 2e-05 * X1 - 1e-05 * X4 - 2e-05 * X6 + 2e-06 * X7 - 1e-06 * X8 - 1e-06 * X10 + 0.2 * X11 - 130 * X12 - 10000 * X13 - 2e-05 * X14 - 20 * X17 + 1 * X19 - 1 * X20 + 2 * X22 + 2 * X23 + 2 * X24 - 64) ^ 2 - 0.5 * ( -1e-05 * X1 + 0.0001 * X2 + 0.1 * X3 + 1e-05 * X6 + 3e-06 * X7 - 1e-05 * X8 + 0.1 * X11 - 20 * X12 - 10000 * X13 + 1e-05 * X14 + 20 * X15 + 0.0003 * X16 - 10 * X17 + 0.001 * X18 + 3 * X19 + 3 * X20 + 30000 * X21 + 2 * X22 + 3 * X23 + 2 * X24 + 3000 * X25 - 35) ^ 2 - 5.1789102092939294e-11 * ( 1e-05 * X1 - 0.0002 * X2 + 3e-05 * X6 + 2e-06 * X8 - 0.0001 * X9 + 0.3 * X11 - 20 * X12 - 10 * X15 + 10 * X17 - 0.001 * X18 - 2 * X19 + 10000 * X21 + 2 * X23 - 38) ^ 2 - 7.998282479111206e-08 * ( 3e-05 * X1 + 0.2 * X3 + 1e-05 * X4 - 0.002 * X5 - 6e-05 * X6 + 1e-06 * X7 + 3e-06 * X8 - 0.0001 * X9 - 1e-06 * X10 + 0.1 * X11 + 10 * X12 - 10000 * X13 - 2e-05 * X14 + 0.0001 * X16 + 20 * X17 + 0.002 * X18 - 1 * X19 + 2 * X20 - 20000 * X21 - 2 * X23 - 1 * X24 + 2000 * X25 + 7) ^ 2 - 1 * ( 2e-05 * X1 - 0.0001 * X2 + 0.2 * X3 + 2e-05 * X6 + 2e-06 * X7 - 1e-06 * X8 - 0.0001 * X9 + 1e-06 * X10 - 0.1 * X11 + 20 * X12 - 1e-05 * X14 + 10 * X15 - 0.0002 * X16 + 10 * X17 + 0.001 * X18 + 1 * X19 + 10000 * X21 + 1 * X22 - 2 * X23 - 2 * X24 + 1000 * X25 + 33) ^ 2 - 1 * ( 1e-05 * X1 - 0.5 * X3 + 3e-05 * X6 - 1e-06 * X7 + 2e-06 * X8 - 0.0001 * X9 + 0.2 * X11 - 20000 * X13 - 1e-05 * X14 + 10 * X15 + 0.0001 * X16 - 10 * X17 - 0.001 * X18 + 1 * X19 - 1 * X20 - 1 * X22 + 2 * X23 + 2 * X24 - 35.5) ^ 2 - 1 * ( -2e-05 * X1 - 0.0001 * X2 + 0.3 * X3 + 1e-05 * X4 - 0.002 * X5 - 2e-05 * X6 + 1e-06 * X7 - 2e-06 * X8 + 0.0001 * X9 - 70 * X12 + 20000 * X13 + 3e-05 * X14 + 10 * X15 + 0.0003 * X16 + 30 * X17 + 0.001 * X18 - 2 * X19 + 1 * X20 + 30000 * X21 + 3 * X22 + 1 * X24 - 1000 * X25 - 52) ^ 2 - 0.00016055834360886734 * ( 2e-05 * X1 - 0.0001 * X2 + 0.3 * X3 + 0.002 * X5 - 1e-05 * X6 + 0.0001 * X9 - 1e-06 * X10 + 0.1 * X11 - 20000 * X13 + 1e-05 * X14 + 20 * X15 + 0.001 * X18 + 3 * X19 + 13 * X20 + 10000 * X21 - 2 * X23 + 1 * X24 + 21.5) ^ 2 - 3.0859291525749316e-08 * ( 1e-05 * X1 + 0.0002 * X2 + 0.3 * X3 + 2e-05 * X4 - 0.014 * X5 + 1e-05 * X6 + 1e-06 * X8 + 0.0001 * X9 + 3e-06 * X10 - 0.1 * X11 + 10 * X12 - 20000 * X13 + 2e-05 * X14 + 10 * X15 - 20 * X17 + 0.001 * X18 + 2 * X19 + 1 * X20 + 10000 * X21 + 1 * X24 + 3000 * X25 - 13.5) ^ 2 - 0.5 * ( -0.0001 * X2 + 0.3 * X3 - 5e-05 * X4 - 0.002 * X5 - 2e-05 * X6 + 0.0001 * X9 - 2e-06 * X10 + 30 * X12 + 10000 * X13 + 3e-05 * X14 + 10 * X17 + 0.001 * X18 + 1 * X19 - 20000 * X21 + 2 * X22 + 3000 * X25 - 1) ^ 2 - 3.2260382078440954e-10 * ( -2e-05 * X1 + 0.0001 * X2 + 0.3 * X3 + 2e-05 * X4 + 0.001 * X5 - 1e-06 * X7 + 1e-06 * X8 + 0.0002 * X9 + 3e-06 * X10 + 0.1 * X11 + 10 * X12 + 10000 * X13 + 0.0001 * X16 + 0.001 * X18 - 2 * X19 - 1 * X20 - 130000 * X21 + 1 * X22 - 2000 * X25 + 45.5) ^ 2 + 3.5e-05 * X1 + 0.0001 * X2 + 0.1 * X3 - 5e-06 * X4 - 0.001 * X5 + 3e-05 * X6 + 3e-06 * X7 - 5e-07 * X8 - 5e-05 * X9 - 2e-06 * X10 + 10 * X12 - 10000 * X13 - 10 * X15 - 5e-05 * X16 - 0.0005 * X18 - 1 * X20 - 20000 * X21;
[R1] 0.0001 * X2 + 0.1 * X3 + 0.001 * X5 + 1e-05 * X6 - 1e-06 * X7 - 1e-06 * X8 + 2e-06 * X10 + 0.1 * X11 + 10000 * X13 - 20 * X15 + 20 * X17 - 1 * X20 - 1 * X22 = -11;
[R2] -0.1 * X3 - 1e-06 * X7 - 1e-06 * X8 + 0.0001 * X9 - 20 * X12 - 2e-05 * X14 - 20 * X15 - 0.0002 * X16 - 0.002 * X18 - 1 * X20 + 2 * X22 + 3 * X24 <= -4;
[R3] -0.0002 * X2 - 1e-06 * X8 + 0.0002 * X9 + 10000 * X13 + 1e-05 * X14 - 0.0001 * X16 - 1 * X19 + 3 * X20 + 2 * X24 >= -9.5;
[R4] 2e-05 * X1 + 0.2 * X3 - 1e-05 * X4 - 0.001 * X5 - 1e-06 * X7 + 2e-06 * X8 - 1e-06 * X10 - 2e-05 * X14 - 0.0002 * X16 - 20 * X17 - 2 * X24 <= -10.5;
[Q1] ( -0.00013 * X1 - 0.0001 * X2 + 0.1 * X3 + 2e-05 * X4 + 0.002 * X5 + 2e-06 * X7 + 1e-06 * X8 - 1e-06 * X10 + 0.2 * X11 - 10 * X12 + 1e-05 * X14 + 10 * X15 + 0.0002 * X16 + 2 * X19 + 1 * X20 + 2 * X22 + 1 * X23 - 38) ^ 2 <= 1.5;
@FREE( X1);
@FREE( X2);
@FREE( X3);
@FREE( X4);
@FREE( X5);
@FREE( X6);
@FREE( X7);
@FREE( X8);
@FREE( X9);
@FREE( X10);
@FREE( X11);
@FREE( X12);
@FREE( X13);
@FREE( X14);
@BND( -1E30, X15, 0.1);
@FREE( X16);
@FREE( X17);
@BND( 1000, X18, 5000);
@FREE( X19);
@FREE( X20);
@FREE( X21);
@BND( 2, X22, 1E30);
@FREE( X23);
@FREE( X24);
@FREE( X25);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000        50.155
         15  UNBOUNDED    -2.257e+10         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== data fitted exactly, with the slope entered twice and with weights at sizes of 1e4: the least sum of squares 0 is claimed (by hand: Y = 1 + 2 X and Y = 5000 - 300 X at every point, so every residual is 0 and no sum of squares lies below 0)
--- input
MODEL:
! an exact fit, the slope entered twice;
SETS:
 OBS /1..6/: X, Y, R;
ENDSETS
DATA:
 X = 1 2 3 4 5 6;
 Y = 3 5 7 9 11 13;
ENDDATA
MIN = @SUM( OBS: R^2);
@FOR( OBS( I): R( I) = Y( I) - A - B * X( I) - C * X( I); @FREE( R( I)));
@FREE( A); @FREE( B); @FREE( C);
END
TERSE
GO

MODEL:
! an exact weighted fit at larger sizes;
SETS:
 OBS /1..5/: X, Y, W, R;
ENDSETS
DATA:
 X = 10 20 30 40 50;
 Y = 2000 -1000 -4000 -7000 -10000;
 W = 1 2 3 0.5 4;
ENDDATA
MIN = @SUM( OBS: W * R^2);
@FOR( OBS( I): [FIT] A + B * X( I) + R( I) = Y( I); @FREE( R( I)));
@FREE( A); @FREE( B);
END
TERSE
GO
SOLU A
SOLU B

QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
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
  Elapsed runtime seconds:                          0.09
  Model is convex quadratic
 
: : ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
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
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       A        5000.000           0.0000000
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       B       -300.0000           0.0000000
 
: : 
=== a flat direction of two columns in unlike units with a pull of 1e-14 per unit of XP, blocked only by a far row: no claim at the point where the local solver stops (hand: X = 1e-4 XP, Y = 1e6 YP, the optimum -6.6667e-05 at X = 2e6/3, Y = 1e6/3, Z = 1 lies 32 times below it)
--- input
SET TERSEO 1
MODEL:
MIN = ( 0.0001 * XP - 2 * 1000000.0 * YP) ^ 2 + ( Z - 1) ^ 2 - 1e-10 * 0.0001 * XP;
[BLOCK] 0.0001 * XP + 1000000.0 * YP <= 1E6;
END
GO
SET GLOBAL 1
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
          1    UNKNOWN     4.000e+10        68.089
        395   FEASIBLE        -0.000         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                            -0.6666667E-04
  Infeasibilities:                             0.0000000
  Total solver iterations:                           395
  Elapsed runtime seconds:                          0.35
  Model is convex quadratic
 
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
        395       1       0   FEASIBLE        -0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                            -0.6666667E-04
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           395
  Elapsed runtime seconds:                          0.31
 
: 
