# Convex quadratic models whose rows are written in units far from 1. The local solver
# holds every row to an absolute tolerance, which rows of 1e15 cannot meet and rows of
# 1e-8 meet without holding: such rows are solved multiplied by a power of 2 near the
# inverse of their size, and each row's multiplier is reported in the row's own units.
# Answers from cvxopt at 1e-13 on the same data (qpscale2_table_check.py holds them).
=== a dispatch with every row times 1E13: the optimum (cvxopt: 15570.127290445935), the demand's price -35.99936504 / 1e13 (cvxopt's multiplier of the plain row)
--- input
SET TERSEO 1
SET PRECIS 10
SET CUTOFF 0
MODEL:
SETS:
 G /1..8/: PMIN, PMAX, A, B, P;
ENDSETS
DATA:
 PMIN = 8.4000000000000004 30.5 32.799999999999997 35.5 27.800000000000001 16.699999999999999 12.800000000000001 28.300000000000001;
 PMAX = 108 133.80000000000001 115.09999999999999 279 135.90000000000001 240.40000000000001 80.599999999999994 156.90000000000001;
 A = 0.033599999999999998 0.059499999999999997 0.0545 0.076600000000000001 0.014999999999999999 0.0309 0.041599999999999998 0.078700000000000006;
 B = 19.670000000000002 8.0999999999999996 28.870000000000001 8.4399999999999995 25.420000000000002 36.579999999999998 13.17 18.82;
ENDDATA
MIN = @SUM( G( I): A( I) * P( I)^2 + B( I) * P( I));
[DEMAND] 1E13 * @SUM( G( I): P( I)) = 1E13 * 698.79999999999995;
[LINE1] 1E13 * ( 0.72999999999999998 * P( 1) + 0.54000000000000004 * P( 2) + 0.39000000000000001 * P( 3) + 0.48999999999999999 * P( 4) + 0.38 * P( 5) - 0 * P( 6) - 0.77000000000000002 * P( 7) + 0.19 * P( 8)) <= 1E13 * 214.90000000000001;
[LINE2] 1E13 * ( 0.029999999999999999 * P( 1) + 0.60999999999999999 * P( 2) - 0.54000000000000004 * P( 3) + 0.91000000000000003 * P( 4) + 0.54000000000000004 * P( 5) - 0.68000000000000005 * P( 6) + 0.93000000000000005 * P( 7) + 0.94999999999999996 * P( 8)) <= 1E13 * 322.30000000000001;
@FOR( G( I): 1E13 * P( I) <= 1E13 * PMAX( I));
@FOR( G( I): 1E13 * P( I) >= 1E13 * PMIN( I));
END
GO
SOLU DEMAND
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 6988000000000000
    On variable: <right-hand side>
         In row: DEMAND
  Smallest coef: 300000000000
    On variable: P( 1)
         In row: LINE2
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     15995.843         0.000
          9    OPTIMAL     15570.127         1.000
 
  Global optimal solution found.
  Objective value:                           15570.12729
  Infeasibilities:                           1.000000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.30
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                           15570.12729
  Infeasibilities:                           1.000000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.30
  Model is convex quadratic
 
 
                               Row       Slack or Surplus         Dual Price
                            DEMAND       -1.000000000          -0.3599936504E-11
 
: 
=== a QCQP with free columns, a linear equation and a square row, rows times 1E13: the optimum (cvxopt, the square row as its two linear sides: 220.8220233831126)
--- input
SET TERSEO 1
SET PRECIS 10
MODEL:
MIN = 4.491 * ( 2.0 * X1 - 2.0 * X2 - 3.0 * X3 - 1.0 * X4 - 1.0 * X5 + 3.0 * X6 + 0.5) ^ 2 + 1.0 * ( 2.0 * X1 - 2.0 * X3 + 1.0 * X4 + 3.0 * X5 - 1.0 * X6 + 10.0) ^ 2 + 2.0 * ( - 2.0 * X1 + 2.0 * X2 + 2.0 * X4 - 3.0 * X5 - 3.0 * X6) ^ 2 + 0.001 * ( 3.0 * X1 + 1.0 * X2 + 3.0 * X4 - 2.0 * X5 - 3.0 * X6 + 1.0) ^ 2 + 1.0 * ( - 1.0 * X1 + 2.0 * X3 + 2.0 * X4 + 3.0 * X5 + 1.0 * X6 - 2.0) ^ 2 - 0.904 * X1 + 1.05 * X2 + 0.772 * X3 + 0.323 * X4 + 0.019 * X5 + 0.834 * X6;
[R1] - 30000000000000.0 * X1 + 30000000000000.0 * X2 + 30000000000000.0 * X4 + 10000000000000.0 * X6 = 20000000000000.0;
[Q1] 10000000000000.0 * ( 2.0 * X1 + 1.0 * X2 - 2.0 * X3 + 2.0 * X4 + 2.0 * X5 + 2.0 * X6 - 10.0) ^ 2 <= 20000000000000.0;
@FREE( X1);
@BND( -1.0, X2, 5.0);
@BND( -2.0, X3, 0);
@FREE( X4);
@FREE( X5);
@BND( 1.0, X6, 3.0);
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
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 980000000000000
    On variable: <right-hand side>
         In row: Q1
  Smallest coef: 10000000000000
    On variable: X6
         In row: R1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       340.908         2.874
         22    OPTIMAL       220.822     99965.484
 
  Global optimal solution found.
  Objective value:                           220.8220237
  Infeasibilities:                           99965.48438
  Total solver iterations:                            22
  Elapsed runtime seconds:                          0.47
  Model is convex quadratic
 
: 
=== maximum return under a variance row, returns in units of 1e-4, covariances of 1e-8, budget 100: the maximum (cvxopt's socp: 0.009713510158315388)
--- input
SET TERSEO 1
SET PRECIS 10
MODEL:
SETS:
 A /1..4/: X, R;
 C( A, A): V;
ENDSETS
DATA:
 R = 9.64874e-05 9.82115e-05 9.50059e-05 2.69369e-05;
 V = 3.820139e-08 -1.086729e-08 1.635633e-08 1.147551e-08 -1.086729e-08 6.0871e-09 -7.14138e-09 -5.70005e-09 1.635633e-08 -7.14138e-09 1.174582e-08 8.02461e-09 1.147551e-08 -5.70005e-09 8.02461e-09 8.50854e-09;
ENDDATA
[RET] MAX = @SUM( A( I): R( I) * X( I));
[RISK] @SUM( C( I, J): V( I, J) * X( I) * X( J)) <= 3.377713398e-05;
[BUD] @SUM( A( I): X( I)) = 100.0;
@FOR( A( I): @BND( 0, X( I), 50.0));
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
    PRECIS             7            10
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.008      2798.151
         29    OPTIMAL         0.010         0.000
 
  Global optimal solution found.
  Objective value:                          0.9713510158E-02
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            29
  Elapsed runtime seconds:                          0.32
  Model is convex quadratic
 
: 
