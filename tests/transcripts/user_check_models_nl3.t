# Models a user writes, each with its answer found outside zolma (numpy / cvxopt / enumeration).
# Logistic regression, eight points, ridge 0.1 on the slope: Newton to a gradient of 1e-15 gives
# 4.802252589 at A = -1.758307, B = 0.7814697. Indefinite quadratic over the simplex, GLOBAL 1:
# every support's stationary point on its face, least -1.340625 at (0.1875, 0.8125, 0).
# Weighted Fermat-Weber point of four customers: Weiszfeld 14.80869536 at (3.012467, 1.523295).
# Six-hump camel over [-3, 3] x [-2, 2], GLOBAL 1: -1.031628453 (grid of 1201^2 and Newton; two
# symmetric minimizers, so only the value is shown). Least squares with an equality row stated
# again in thousands: the KKT system by least squares, 0.33125 at (0.85, 1.425, 0.5375).
# Quadratic-cost flow around a cycle with a linear chord (every balance row kept): cvxopt qp
# 22.1666667 at (1/3, 1/3, 0, 11/3, 3). Soft-margin line by rows, C = 1: cvxopt qp 3 at W = (-1, 1).
=== logistic regression with a ridge on the slope
--- input
SET TERSEO 1
MODEL:
SETS:
 OBS /1..8/: X, Y;
ENDSETS
DATA:
 X = 0.5 1 1.5 2 2.5 3 3.5 4;
 Y = -1 -1 1 -1 1 1 -1 1;
ENDDATA
MIN = @SUM( OBS( I): @LOG( 1 + @EXP( - Y( I) * ( A + B * X( I))))) + 0.1 * B ^ 2;
@FREE( A); @FREE( B);
END
GO
SOLUTION A
SOLUTION B
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        87.132         0.000
         10    OPTIMAL         4.802         0.000
 
  Global optimal solution found.
  Objective value:                              4.802253
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                              4.802253
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       A       -1.758307           0.0000000
 
:   Global optimal solution found.
  Objective value:                              4.802253
  Infeasibilities:                             0.0000000
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       B       0.7814697           0.0000000
 
: 
=== indefinite quadratic over the simplex under GLOBAL 1
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
SETS:
 ITEM /1..3/: C, X;
 PAIR( ITEM, ITEM): Q;
ENDSETS
DATA:
 Q = 1 -2 0.5  -2 -1 1  0.5 1 2;
 C = 0.3 -0.2 0.1;
ENDDATA
MIN = @SUM( PAIR( I, J): Q( I, J) * X( I) * X( J)) + @SUM( ITEM( I): C( I) * X( I));
[SIMPLEX] @SUM( ITEM( I): X( I)) = 1;
END
GO
SOLUTION X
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
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        373      27       1    OPTIMAL        -1.341        -1.341
 
  Global optimal solution found.
  Objective value:                             -1.340625
  Objective bound:                             -1.340638
  Infeasibilities:                             0.0000000
  Extended solver steps:                              26
  Total solver iterations:                           373
  Elapsed runtime seconds:                          0.08
 
:   Global optimal solution found.
  Objective value:                             -1.340625
  Objective bound:                             -1.340638
  Infeasibilities:                             0.0000000
  Extended solver steps:                              26
  Total solver iterations:                           373
  Elapsed runtime seconds:                          0.08
 
                                Variable           Value        Reduced Cost
                                   X( 1)       0.1875000           0.0000000
                                   X( 2)       0.8125000           0.0000000
                                   X( 3)       0.0000000            4.487500
 
: 
=== weighted Fermat-Weber point through @SQRT
--- input
SET TERSEO 1
MODEL:
SETS:
 PT /1..4/: PX, PY, W;
ENDSETS
DATA:
 PX = 0 4 4 1;
 PY = 0 0 3 5;
 W = 1 2 1 1.5;
ENDDATA
MIN = @SUM( PT( I): W( I) * @SQRT( ( X - PX( I)) ^ 2 + ( Y - PY( I)) ^ 2));
@FREE( X); @FREE( Y);
END
GO
SOLUTION X
SOLUTION Y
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
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL        14.809        14.809
 
  Global optimal solution found.
  Objective value:                              14.80870
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                              14.80870
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                       X        3.012467           0.0000000
 
:   Global optimal solution found.
  Objective value:                              14.80870
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                       Y        1.523295           0.0000000
 
: 
=== six-hump camel over its box under GLOBAL 1
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = ( 4 - 2.1 * X ^ 2 + X ^ 4 / 3) * X ^ 2 + X * Y + ( -4 + 4 * Y ^ 2) * Y ^ 2;
@BND( -3, X, 3); @BND( -2, Y, 2);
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
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.000    -1.000e+30
       3528     183       1    OPTIMAL        -1.032        -1.032
 
  Global optimal solution found.
  Objective value:                             -1.031628
  Objective bound:                             -1.031637
  Infeasibilities:                             0.0000000
  Extended solver steps:                             182
  Total solver iterations:                          3528
  Elapsed runtime seconds:                          0.29
 
: 
=== least squares with an equality row given twice in other units
--- input
SET TERSEO 1
MODEL:
SETS:
 OBS /1..5/: Y;
 REG /1..3/: B;
 D( OBS, REG): A;
 EQ /1..2/: DD;
 E( EQ, REG): CC;
ENDSETS
DATA:
 A = 1 0 1  1 1 0  0 1 1  1 1 1  2 0 1;
 Y = 1 2 2 3 2.5;
 CC = 1 -1 2  1000 -1000 2000;
 DD = 0.5 500;
ENDDATA
MIN = @SUM( OBS( I): ( Y( I) - @SUM( REG( J): A( I, J) * B( J))) ^ 2);
@FOR( EQ( K): [ROW] @SUM( REG( J): CC( K, J) * B( J)) = DD( K));
@FOR( REG( J): @FREE( B( J)));
END
GO
SOLUTION B
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.331         0.000
          1    OPTIMAL         0.331         0.000
 
  Global optimal solution found.
  Objective value:                             0.3312500
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.3312500
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                   B( 1)       0.8500000           0.0000000
                                   B( 2)        1.425000           0.0000000
                                   B( 3)       0.5375000           0.0000000
 
: 
=== quadratic-cost flow around a cycle with a linear chord
--- input
SET TERSEO 1
MODEL:
SETS:
 NODE /1..4/: S;
 ARC /1..5/: FR, TO, QA, LC, F;
ENDSETS
DATA:
 S = 4 0 -1 -3;
 FR = 1 2 3 1 3;
 TO = 2 3 1 3 4;
 QA = 1 2 0.5 0 1;
 LC = 0 1 0 3 0.5;
ENDDATA
MIN = @SUM( ARC( E): QA( E) * F( E) ^ 2 + LC( E) * F( E));
@FOR( NODE( K): [BAL] @SUM( ARC( E) | FR( E) #EQ# K: F( E)) - @SUM( ARC( E) | TO( E) #EQ# K: F( E)) = S( K));
@FOR( ARC( E): @BND( 0, F( E), 5));
END
GO
SOLUTION F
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        27.852         0.000
          6    OPTIMAL        22.167         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              22.16667
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              22.16667
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                   F( 1)       0.3333333           0.0000000
                                   F( 2)       0.3333333           0.0000000
                                   F( 3)       0.0000000            3.000000
                                   F( 4)        3.666667           0.0000000
                                   F( 5)        3.000000           0.0000000
 
: 
=== soft-margin separating line by rows
--- input
SET TERSEO 1
MODEL:
SETS:
 OBS /1..7/: P1, P2, L, XI;
ENDSETS
DATA:
 P1 = 1 2 3 2 3 4 2.5;
 P2 = 2 3 3 1 2 1 2.5;
 L = 1 1 1 -1 -1 -1 -1;
ENDDATA
MIN = 0.5 * ( W1 ^ 2 + W2 ^ 2) + @SUM( OBS( I): XI( I));
@FOR( OBS( I): [MARG] L( I) * ( W1 * P1( I) + W2 * P2( I) + B) >= 1 - XI( I));
@FREE( W1); @FREE( W2); @FREE( B);
END
GO
SOLUTION W1
SOLUTION W2
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        72.933         0.000
          7    OPTIMAL         3.000         0.000
 
  Global optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                      W1       -1.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                      W2        1.000000           0.0000000
 
: 
