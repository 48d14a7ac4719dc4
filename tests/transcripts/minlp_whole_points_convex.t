# Integer quadratic models whose whole points are few, each point's model convex.
# An indicator model (X <= U Z, X >= L Z, six binaries, at most four on, X in units of
# 1e-5) whose covariance, rounded to four digits, has an eigenvalue of -3.4e-6 of its
# largest while every support of at most four items is positive definite. Reference:
# every Z, its support's QP solved by cvxopt qp at 1e-13: 7.38868068 at Z = (0, 1, 0,
# 1, 0, 1), X(2) = 6.2E-6, X(4) = 2.5E-5 (its bound), X(6) = 4.78E-5 (its bound). It was
# "Local optimal" 7.39832507117484 at that same Z, above that Z's own optimum. Its
# reduced costs by hand: (Q x + C)_j less the demand row's dual (Q x + C)_2, X(2) lying
# inside its bounds: -596168.8 for X(1), 205311.8 and -37810.2 for X(3) and X(5), all
# at 0; X(4) and X(6) lie on their rows ON, which take their slopes.
# A cardinality portfolio at a budget of 1E-7 (two assets of six, risk 100 x'Vx):
# enumeration of supports with cvxopt qp gives 2.5517461168e-15 at X(1) = 1.0625E-8,
# X(5) = 8.9375E-8 (was "Feasible" 2.75e-15). Its duals by hand (numpy, the two
# interior weights' gradient 200 V x on the budget and return rows): 1.634224792e-7 and
# -2.192815967e-6; the reduced costs of the weights at 0, 200 (V x)_j less those rows:
# 5.31047495e-8, 7.30739876e-8, -5.34975071e-8, 1.89270106e-8 (they were 1e21..1e23,
# and 1.2e-3 on a weight inside its bounds).
=== an indicator model convex at each whole point: global at the enumeration's optimum
--- input
SET TERSEO 1
SET PRECIS 15
SET CUTOFF 0
MODEL:
SETS:
 ITEM /1..6/: C, FC, U, L, X, Z;
 PAIR( ITEM, ITEM): Q;
ENDSETS
DATA:
 Q = 49858999999.99999 -4494999999.999999 -22774999999.999996 5461999999.999999 7084999999.999999 4474999999.999999 -4494999999.999999 29221999999.999996 44916999999.99999 2686999999.9999995 4452999999.999999 702999999.9999999 -22774999999.999996 44916999999.99999 100071999999.99997 13907999999.999998 21904999999.999996 -5945999999.999999 5461999999.999999 2686999999.9999995 13907999999.999998 6212999999.999999 9227999999.999998 -1896999999.9999998 7084999999.999999 4452999999.999999 21904999999.999996 9227999999.999998 13934999999.999998 -2879999999.9999995 4474999999.999999 702999999.9999999 -5945999999.999999 -1896999999.9999998 -2879999999.9999995 1652999999.9999998;
 C = -406099.99999999994 230699.99999999997 375999.99999999994 214800.0 354199.99999999994 -123999.99999999999;
 FC = 2.769 0.646 3.114 1.959 1.919 1.161;
 U = 2.4e-05 2.5800000000000004e-05 4.3e-05 2.5e-05 3.19e-05 4.78e-05;
 L = 0 0 -1.4700000000000002e-05 0 -1.3200000000000002e-05 0;
 D = 7.900000000000001e-05; K = 4; OSC = 1.0;
ENDDATA
MIN = OSC * ( 0.5 * @SUM( PAIR( I, J): Q( I, J) * X( I) * X( J)) + @SUM( ITEM( I): C( I) * X( I) + FC( I) * Z( I)));
@FOR( ITEM( I): [ON] X( I) <= U( I) * Z( I); [ONL] X( I) >= L( I) * Z( I); @BIN( Z( I)); @FREE( X( I)));
[DEM] @SUM( ITEM( I): X( I)) >= D;
[CARD] @SUM( ITEM( I): Z( I)) <= K;
END
GO
SOLU X
SOLU Z
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         17       1       0    OPTIMAL         7.389         7.389
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                      7.38868068000000
  Objective bound:                      7.38868068000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              57
  Total solver iterations:                           436
  Elapsed runtime seconds:                          0.60
 
:   Global optimal solution found.
  Objective value:                      7.38868068000000
  Objective bound:                      7.38868068000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              57
  Total solver iterations:                           436
  Elapsed runtime seconds:                          0.60
 
                Variable                   Value                Reduced Cost
                   X( 1)       0.000000000000000           -596168.800001168
                   X( 2)       0.620000000000001E-05       0.000000000000000
                   X( 3)       0.000000000000000            205311.799998832
                   X( 4)       0.250000000000000E-04       0.000000000000000
                   X( 5)       0.000000000000000           -37810.2000011678
                   X( 6)       0.478000000000000E-04       0.000000000000000
 
:   Global optimal solution found.
  Objective value:                      7.38868068000000
  Objective bound:                      7.38868068000000
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              57
  Total solver iterations:                           436
  Elapsed runtime seconds:                          0.60
 
                Variable                   Value                Reduced Cost
                   Z( 1)       0.000000000000000            2.76900000000000
                   Z( 2)        1.00000000000000           0.645999999986837
                   Z( 3)       0.000000000000000            3.11400000000000
                   Z( 4)        1.00000000000000           -3.45467500004004
                   Z( 5)       0.000000000000000            1.91900000000000
                   Z( 6)        1.00000000000000           -27.5528328400602
 
: 
=== a cardinality portfolio at a budget of 1E-7: global, with its duals and reduced costs
--- input
SET TERSEO 1
SET PRECIS 15
SET CUTOFF 0
MODEL:
SETS:
 ASSET /1..6/: MU, X, Z;
 COV( ASSET, ASSET): V;
ENDSETS
DATA:
 MU = 0.0549 0.0767 0.0462 0.1147 0.1029 0.0172;
 V = 0.02276503 -0.01706055 -0.00256723 -0.00378882 -0.00511399 0.01626825 -0.01706055 0.030798 0.00326004 0.00153446 0.00526573 -0.01401834 -0.00256723 0.00326004 0.00769829 0.00061155 0.00091832 -0.00284185 -0.00378882 0.00153446 0.00061155 0.00967901 0.00238586 -0.01018726 -0.00511399 0.00526573 0.00091832 0.00238586 0.0040887 -0.00790764 0.01626825 -0.01401834 -0.00284185 -0.01018726 -0.00790764 0.03783598;
 BUD = 1e-07; R = 0.0978; LO = 0.05; K = 2; OSC = 100.0;
ENDDATA
MIN = OSC * @SUM( COV( I, J): V( I, J) * X( I) * X( J));
[BUDGET] @SUM( ASSET( I): X( I)) = BUD;
[RET] @SUM( ASSET( I): MU( I) * X( I)) >= R * BUD;
@FOR( ASSET( I): [UP] X( I) <= BUD * Z( I); [DOWN] X( I) >= LO * BUD * Z( I); @BIN( Z( I)));
[CARD] @SUM( ASSET( I): Z( I)) <= K;
END
GO
SOLU X
SOLU BUDGET
SOLU RET
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         16       1       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                     0.255174611679687E-14
  Objective bound:                     0.255174611679687E-14
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              22
  Total solver iterations:                            92
  Elapsed runtime seconds:                          0.19
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     0.255174611679687E-14
  Objective bound:                     0.255174611679687E-14
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              22
  Total solver iterations:                            92
  Elapsed runtime seconds:                          0.19
  Model is convex quadratic
 
                Variable                   Value                Reduced Cost
                   X( 1)       0.106250000000000E-07       0.534996598309400E-16
                   X( 2)       0.000000000000000           0.531047495692534E-07
                   X( 3)       0.000000000000000           0.730739878525619E-07
                   X( 4)       0.000000000000000          -0.534975072263437E-07
                   X( 5)       0.893750000000000E-07       0.636009756710122E-17
                   X( 6)       0.000000000000000           0.189270109334125E-07
 
:   Global optimal solution found.
  Objective value:                     0.255174611679687E-14
  Objective bound:                     0.255174611679687E-14
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              22
  Total solver iterations:                            92
  Elapsed runtime seconds:                          0.19
  Model is convex quadratic
 
 
                     Row            Slack or Surplus              Dual Price
                  BUDGET       0.000000000000000           0.163422479338262E-06
 
:   Global optimal solution found.
  Objective value:                     0.255174611679687E-14
  Objective bound:                     0.255174611679687E-14
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              22
  Total solver iterations:                            92
  Elapsed runtime seconds:                          0.19
  Model is convex quadratic
 
 
                     Row            Slack or Surplus              Dual Price
                     RET       0.000000000000000          -0.219281596830519E-05
 
: 
