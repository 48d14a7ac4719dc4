# Regression, geometric, ellipsoid, trigonometric and knapsack models as users write them
# (ridge and lasso fits, a least-squares fit with equality rows and a regressor repeated in
# other units, a geometric program in log-sum-exp form, a linear objective over two
# ellipsoids, sines and cosines over a box under GLOBAL 1, a quadratic knapsack), each answer
# from outside zolma as its case's name says.
=== ridge fit of a line, data in thousands (numpy normal equations: 18636894.3089431)
--- input
MODEL:
SETS:
  OBS /1..6/: X, Y;
ENDSETS
DATA:
  X = 1 2 3 4 5 6;
  Y = 2100 3900 6200 7800 10100 12200;
  LAM = 5;
ENDDATA
MIN = @SUM( OBS( I): ( Y( I) - B0 - B1 * X( I)) ^ 2) + LAM * ( B0 ^ 2 + B1 ^ 2);
@FREE( B0); @FREE( B1);
END
TERSE
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN  18672005.613         0.100
         11    OPTIMAL  18636894.309         0.000
 
  Global optimal solution found.
  Objective value:                         18636894.3089
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
: 
=== lasso through @ABS with the second regressor twice the first (cvxopt qp on split columns: 2.33240158017)
--- input
MODEL:
SETS:
  OBS /1..6/: X1, X3, Y;
  REG /1..3/: B;
ENDSETS
DATA:
  X1 = 1 -1 2 0.5 -2 1.5;
  X3 = 0.3 1 -0.4 2 0.1 -1;
  Y = 2 -1.5 4.1 2.2 -3.9 2;
  LAM = 1.5;
ENDDATA
MIN = 0.5 * @SUM( OBS( I): ( Y( I) - B( 1) * X1( I) - B( 2) * 2 * X1( I) - B( 3) * X3( I)) ^ 2)
  + LAM * @SUM( REG( J): @ABS( B( J)));
@FOR( REG( J): @FREE( B( J)));
END
TERSE
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        42.106         0.100
          7    OPTIMAL         2.332         0.000
 
  Global optimal solution found.
  Objective value:                         2.33240158017
  Infeasibilities:                        0.000000000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.18
 
: 
=== least squares with two equality rows and a regressor repeated x3 (numpy KKT: 3.95105882353)
--- input
MODEL:
SETS:
  OBS /1..5/: T, Y;
ENDSETS
DATA:
  T = 0 1 2 3 4;
  Y = 1 2.9 5.2 7.1 8.8;
ENDDATA
MIN = @SUM( OBS( I): ( Y( I) - B1 - B2 * T( I) - B3 * 3 * T( I)) ^ 2);
[SUM1] B1 + B2 + B3 = 1;
[DIFF] B2 - B3 = 0.5;
@FREE( B1); @FREE( B2); @FREE( B3);
END
TERSE
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         3.951         0.000
          1    OPTIMAL         3.951         0.000
 
  Global optimal solution found.
  Objective value:                         3.95105882353
  Infeasibilities:                        0.000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
=== geometric program in log-sum-exp form (cvxopt gp: 1.26527895533 at Y1 = -1/6, Y2 = 1/3)
--- input
MODEL:
MIN = @LOG( @EXP( Y1 + Y2) + @EXP( - Y1) + @EXP( 0.5 - Y2));
[CAP] @LOG( @EXP( Y1 - 1) + @EXP( Y2 - 1.5)) <= 0;
@FREE( Y1); @FREE( Y2);
END
TERSE
SET PRECIS 12
GO
SOLUTION Y1
SOLUTION Y2
QUIT
--- output
@banner
: ? ? ? ? : :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          9       1       0    OPTIMAL         1.265         1.265
 
  Global optimal solution found.
  Objective value:                         1.26527895533
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                         1.26527895533
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.10
 
                      Variable                Value             Reduced Cost
                            Y1      -0.166666666763           0.000000000000
 
:   Global optimal solution found.
  Objective value:                         1.26527895533
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.10
 
                      Variable                Value             Reduced Cost
                            Y2       0.333333333237           0.000000000000
 
: 
=== linear objective over two ellipsoids (hand: 2 * @SQRT( 10.5) = 6.48074069841; cvxopt socp agrees)
--- input
MODEL:
MAX = 3 * X + 2 * Y + Z;
[E1] X ^ 2 + 4 * Y ^ 2 + 2 * Z ^ 2 <= 4;
[E2] 2 * ( X - 0.5) ^ 2 + ( X - 0.5) * Y + Y ^ 2 + ( Z - 0.5) ^ 2 <= 6.25;
@FREE( X); @FREE( Y); @FREE( Z);
END
TERSE
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         7.948         3.202
          9    OPTIMAL         6.481         0.000
 
  Global optimal solution found.
  Objective value:                         6.48074069841
  Infeasibilities:                        0.000000000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.06
  Model is convex quadratic
 
: 
=== sines and cosines over a box under GLOBAL 1 (grid of 4001^2 + Newton: -2.26284927312)
--- input
MODEL:
MIN = @SIN( 3 * X) + @COS( 2 * Y) + 0.3 * X * Y;
@BND( -2, X, 2); @BND( -1, Y, 3);
END
TERSE
SET PRECIS 12
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? : :  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE        -0.858    -1.000e+30
        243      31       1    OPTIMAL        -2.263        -2.263
 
  Global optimal solution found.
  Objective value:                        -2.26284927312
  Objective bound:                        -2.26286581903
  Infeasibilities:                        0.000000000000
  Extended solver steps:                              30
  Total solver iterations:                           243
  Elapsed runtime seconds:                          0.05
 
: 
=== quadratic knapsack over eight items (enumeration of 2^8: 46)
--- input
MODEL:
SETS:
  ITEM /1..8/: P, W, X;
  PAIR( ITEM, ITEM): PP;
ENDSETS
DATA:
  P = 10 7 12 3 9 4 8 6;
  W = 5 3 6 2 4 2 5 3;
  PP = 0 2 6 0 0 0 0 0
       0 0 0 0 5 0 0 0
       0 0 0 0 0 0 -4 0
       0 0 0 0 0 9 0 0
       0 0 0 0 0 0 0 3
       0 0 0 0 0 0 0 0
       0 0 0 0 0 0 0 0
       0 0 0 0 0 0 0 0;
  C = 14;
ENDDATA
MAX = @SUM( ITEM( I): P( I) * X( I)) + @SUM( PAIR( I, J) | J #GT# I: PP( I, J) * X( I) * X( J));
[CAP] @SUM( ITEM( I): W( I) * X( I)) <= C;
@FOR( ITEM( I): @BIN( X( I)));
END
TERSE
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              46.00000
  Objective bound:                              46.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                             120
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.09
 
:   Global optimal solution found.
  Objective value:                              46.00000
  Objective bound:                              46.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                             120
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.09
 
                                Variable           Value        Reduced Cost
                                   X( 1)       0.0000000           -12.00000
                                   X( 2)        1.000000           -12.00000
                                   X( 3)       0.0000000           -12.00000
                                   X( 4)        1.000000           -12.00000
                                   X( 5)        1.000000           -17.00000
                                   X( 6)        1.000000           -13.00000
                                   X( 7)       0.0000000           -8.000000
                                   X( 8)        1.000000           -9.000000
 
: 
