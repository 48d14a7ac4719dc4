# Models written the way users write them, on what the solvers answer: nonlinear
# fits and equilibria, multistart and the global option, integer nonlinear search,
# general integers with large bounds, K-best loops, the LP methods and their race, and
# the model class through ALTER. The figure each answer was checked against is in the
# case's title (glpsol on the MathProg copies and the grid searches and enumerations of
# models5/, rerun by models5/run_all.sh; hand KKT conditions). A local optimum of a
# model not proven convex never reads as global; the global option's search proves one. Races whose winner depends on timing
# are not compared: the raced cores here run the same method.
=== exponential decay fitted by least squares (grid over B, A solved for: 0.009614343 at A 5.07706, B -0.50389)
--- input
MODEL:
! Fit Y = A * exp( B * T) to measured decay data by least squares;
SETS:
  OBS /1..6/: T, Y;
ENDSETS
DATA:
  T = 0 1 2 3 4 5;
  Y = 5.1 3.0 1.9 1.1 0.72 0.4;
ENDDATA
MIN = @SUM( OBS( I): ( Y( I) - A * @EXP( B * T( I)))^2);
@FREE( B);
A >= 0;
END
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION A
SOLUTION B
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             0.9614343E-02
  Infeasibilities:                             0.0000000
  Total solver iterations:                            34
  Elapsed runtime seconds:                          0.14
 
                                Variable           Value        Reduced Cost
                                       A        5.077058           0.0000000
 
:   Local optimal solution found.
  Objective value:                             0.9614343E-02
  Infeasibilities:                             0.0000000
  Total solver iterations:                            34
  Elapsed runtime seconds:                          0.14
 
                                Variable           Value        Reduced Cost
                                       B      -0.5038886           0.0000000
 
: 
=== chemical equilibrium of ten species (published optimum -47.76109; the atom balances hold at the X shown)
--- input
MODEL:
! Chemical equilibrium of a hydrazine mixture (Bracken and McCormick):
  minimise the Gibbs free energy subject to the atom balances;
SETS:
  SPECIES /H HH HHO N NN NH NO O OO OH/: C, X;
  ELEM /EH EN EO/: B;
  MAT( ELEM, SPECIES): A;
ENDSETS
DATA:
  C = -6.089 -17.164 -34.054 -5.914 -24.721 -14.986 -24.100 -10.708 -26.662 -22.179;
  B = 2 1 1;
  A = 1 2 2 0 0 1 0 0 0 1
      0 0 0 1 2 1 1 0 0 0
      0 0 1 0 0 0 1 1 2 1;
ENDDATA
TOTAL = @SUM( SPECIES( J): X( J));
MIN = @SUM( SPECIES( J): X( J) * ( C( J) + @LOG( X( J) / TOTAL)));
@FOR( ELEM( I): @SUM( SPECIES( J): A( I, J) * X( J)) = B( I));
@FOR( SPECIES( J): X( J) >= 1.E-6);
END
SET TERSEO 1
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      -153.740         5.959
         18    OPTIMAL       -47.761         0.000
 
  Global optimal solution found.
  Objective value:                             -47.76109
  Infeasibilities:                             0.0000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.09
 
:   Global optimal solution found.
  Objective value:                             -47.76109
  Infeasibilities:                             0.0000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.09
 
                                Variable           Value        Reduced Cost
                                   X( H)       0.4066809E-01       0.2235399E-08
                                  X( HH)       0.1477304           0.0000000
                                 X( HHO)       0.7831534           0.0000000
                                   X( N)       0.1414220E-02       0.6428751E-07
                                  X( NN)       0.4852466           0.0000000
                                  X( NH)       0.6931723E-03       0.1311717E-06
                                  X( NO)       0.2739931E-01       0.3317943E-08
                                   X( O)       0.1794728E-01       0.5065370E-08
                                  X( OO)       0.3731437E-01       0.2436306E-08
                                  X( OH)       0.9687132E-01       0.0000000
 
: 
=== economic order quantities sharing storage (KKT by hand: Q = sqrt(D S / (H/2 + 7.32244 SPACE)) gives 221.915 192.778 281.571, cost 8855.727)
--- input
MODEL:
! Economic order quantities of three items sharing 1000 sq ft of storage;
SETS:
  ITEM /WIDGET GADGET GIZMO/: DEMAND, SETUP, HOLD, SPACE, Q;
ENDSETS
DATA:
  DEMAND = 12000 5000 8000;
  SETUP  = 50 120 80;
  HOLD   = 2.4 3.0 1.5;
  SPACE  = 1.5 2 1;
  STORE  = 1000;
ENDDATA
MIN = @SUM( ITEM( I): DEMAND( I) * SETUP( I) / Q( I) + HOLD( I) * Q( I) / 2);
@SUM( ITEM( I): SPACE( I) * Q( I)) <= STORE;
@FOR( ITEM( I): Q( I) >= 1);
END
SET TERSEO 1
GO
SOLUTION Q
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         25       1       0    OPTIMAL      8855.727      8855.727
 
  Global optimal solution found.
  Objective value:                              8855.727
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                              8855.727
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.06
 
                                Variable           Value        Reduced Cost
                              Q( WIDGET)        221.9150           0.0000000
                              Q( GADGET)        192.7783           0.0000000
                               Q( GIZMO)        281.5708           0.0000000
 
: 
=== least-variance portfolio, a convex QP (search along the two active rows: 0.02241381 at 0.530091 0.356411 0.113498)
--- input
MODEL:
! Markowitz portfolio: least variance for an expected return of 15 percent;
SETS:
  ASSET /ATT GMC USX/: RET, W;
  COV( ASSET, ASSET): V;
ENDSETS
DATA:
  RET = 1.089083 1.213667 1.234583;
  V = 0.01080754 0.01240721 0.01307513
      0.01240721 0.05839170 0.05542639
      0.01307513 0.05542639 0.09422681;
  TARGET = 1.15;
ENDDATA
MIN = @SUM( COV( I, J): W( I) * W( J) * V( I, J));
@SUM( ASSET: W) = 1;
@SUM( ASSET: RET * W) >= TARGET;
@FOR( ASSET: @BND( 0, W, 0.75));
END
SET TERSEO 1
GO
SOLUTION W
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.038         0.071
          7    OPTIMAL         0.022         0.000
 
  Global optimal solution found.
  Objective value:                             0.2241381E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.26
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.2241381E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.26
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                 W( ATT)       0.5300914           0.0000000
                                 W( GMC)       0.3564117           0.0000000
                                 W( USX)       0.1134969           0.0000000
 
: 
=== least absolute deviations with a charge written by @IF and the peak by @SMAX, linearized (grid over the slope: 0.9 at slope 1, B0 0.2)
--- input
MODEL:
! Least absolute deviations line fit, with a fixed charge written with @IF;
SETS:
  PT /1..5/: XV, YV, ERR;
ENDSETS
DATA:
  XV = 1 2 3 4 5;
  YV = 1.2 1.9 3.4 3.9 5.3;
ENDDATA
MIN = @SUM( PT: @ABS( ERR)) + @IF( SLOPE #GT# 1, 0.5, 0);
@FOR( PT: ERR = YV - ( B0 + SLOPE * XV); @FREE( ERR));
@FREE( B0);
@BND( 0, SLOPE, 3);
PEAK = @SMAX( ERR( 1), ERR( 2), ERR( 3), ERR( 4), ERR( 5));
@FREE( PEAK);
END
SET TERSEO 1
GO
SOLUTION ERR
SOLUTION SLOPE
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             0.9000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                             0.9000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                 ERR( 1)       0.0000000           0.0000000
                                 ERR( 2)      -0.3000000           0.0000000
                                 ERR( 3)       0.2000000           0.0000000
                                 ERR( 4)      -0.3000000           0.0000000
                                 ERR( 5)       0.1000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                             0.9000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                   SLOPE        1.000000           0.0000000
 
: 
=== a quartic with two valleys: one start stays in its valley, five starts find the other, the global option proves it; the iteration limit holds over all starts (grid: -7.503937 at 2.984188, -9.503876 at -1.015446)
--- input
MODEL:
! A quartic with two valleys, started in the right one;
MIN = X^4 - 4 * X^3 - 2 * X^2 + 12.5 * X;
@BND( -3, X, 5);
INIT:
  X = 4;
ENDINIT
END
SET TERSEO 2
SET MULTIS 1
GO
SET TERSEO 1
SOLUTION X
SET TERSEO 2
SET MULTIS 0
GO
SET TERSEO 1
SOLUTION X
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION X
SET TERSEO 2
SET GLOBAL 0
SET MULTIS 5
SET ITRLIM 12
GO
SET TERSEO 1
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             -7.503937
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X        2.984188           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             1             0
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             -9.503876
  Infeasibilities:                             0.0000000
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       X       -1.015446           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -9.503876
  Objective bound:                             -9.503888
  Infeasibilities:                             0.0000000
  Extended solver steps:                              16
  Total solver iterations:                           192
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                       X       -1.015446           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             5
 
:  
   Parameter        Old Value     New Value
    ITRLIM             0            12
 
:  
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             -7.503937
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X        2.984188           0.0000000
 
: 
=== nearest point outside the unit disc, a nonconvex row (grid over the circle: 0.6027864 at 0.894427, 0.447214)
--- input
MODEL:
! Closest point to the origin outside the unit disc, nonconvex;
MIN = ( X - 0.2)^2 + ( Y - 0.1)^2;
X^2 + Y^2 >= 1;
@FREE( X); @FREE( Y);
END
SET TERSEO 1
GO
SOLUTION X
SOLUTION Y
SET GLOBAL 1
GO
SOLUTION X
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.446         0.616
         95  LOCAL_OPT         0.603         0.000
 
  Local optimal solution found.
  Objective value:                             0.6027864
  Infeasibilities:                             0.0000000
  Total solver iterations:                            95
  Elapsed runtime seconds:                          0.12
 
:   Local optimal solution found.
  Objective value:                             0.6027864
  Infeasibilities:                             0.0000000
  Total solver iterations:                            95
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                       X       0.8944272           0.0000000
 
:   Local optimal solution found.
  Objective value:                             0.6027864
  Infeasibilities:                             0.0000000
  Total solver iterations:                            95
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                       Y       0.4472136           0.0000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0     LOADED     1.000e+30    -1.000e+30
         18       1       0    OPTIMAL         0.603         0.603
 
  Global optimal solution found.
  Objective value:                             0.6027864
  Objective bound:                             0.6027864
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                             0.6027864
  Objective bound:                             0.6027864
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       X       0.8944272           0.0000000
 
: 
=== whole batches with economies of scale: an integer model concave by rules is searched to its proven optimum and bound (enumeration: 370.7978 at A 12, B 6)
--- input
MODEL:
! Batches of two products with economies of scale, whole batches only;
MAX = 40 * @POW( A, 0.8) + 55 * @POW( B, 0.7) - 6 * A - 7 * B;
3 * A + 4 * B <= 60;
A + B <= 18;
@GIN( A); @GIN( B);
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         10       2       0    OPTIMAL       370.798       370.798
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              370.7978
  Objective bound:                              370.7978
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.07
 
  Model Class:                                     PINLP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    2
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   2
 
 
                                Variable           Value        Reduced Cost
                                       A        12.00000           -13.46766
                                       B        6.000000           -15.49134
 
                                     Row    Slack or Surplus      Dual Price
                                       1        370.7978            1.000000
                                       2       0.0000000           0.0000000
                                       3       0.0000000           0.0000000
 
: 
=== truckloads of three products with bounds of 200000 (glpsol: 368179926 at 200000, 41787, 2299)
# At the defaults (IPTOLR 1e-5 only after TIM2RL 100 seconds) the search, done in well
# under a second, proves glpsol's optimum. With TIM2RL 0 the gap applies at once and the
# search may stop within 1e-5 of the bound (368179926 x 1e-5 = 3682): it stops at
# 0.3681771E+09 with the bound 0.3681800E+09.
--- input
MODEL:
! Cutting large orders: whole truckloads of three products, big bounds;
SETS:
  PROD /P1 P2 P3/: PROFIT, WEIGHT, VOLUME, N;
ENDSETS
DATA:
  PROFIT = 1373 2189 917;
  WEIGHT = 37 58 23;
  VOLUME = 11 19 8;
  WCAP = 9876543;
  VCAP = 3012345;
ENDDATA
MAX = @SUM( PROD: PROFIT * N);
@SUM( PROD: WEIGHT * N) <= WCAP;
@SUM( PROD: VOLUME * N) <= VCAP;
@FOR( PROD: @GIN( N); @BND( 0, N, 200000));
N( P1) - 2 * N( P3) >= 1;
END
SET TERSEO 1
SET USEPNM 1
GO
SOLUTION N
SET TIM2RL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    USEPNM             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          9       1       0    OPTIMAL     3.682e+08     3.682e+08
          9       1       0    OPTIMAL     3.682e+08     3.682e+08
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.3681799E+09
  Objective bound:                             0.3681799E+09
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                             0.3681799E+09
  Objective bound:                             0.3681799E+09
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                  N( P1)        200000.0           -1373.000
                                  N( P2)        41787.00           -2189.000
                                  N( P3)        2299.000           -917.0000
 
:  
   Parameter        Old Value     New Value
    TIM2RL           100             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL     3.682e+08     3.682e+08
          2       1       0    OPTIMAL     3.682e+08     3.682e+08
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.3681771E+09
  Objective bound:                             0.3681800E+09
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
: 
=== the four best project portfolios within a budget (enumeration: 29 ACE, 28 ABF, 27 AEF, 27 CDE)
--- input
MODEL:
! Pick projects within a budget, show the four best portfolios;
SETS:
  PROJ /A B C D E F/: VALUE, COST, PICK;
ENDSETS
DATA:
  VALUE = 10 13 7 8 12 5;
  COST  =  4  6 3 4  5 2;
  BUDGET = 12;
ENDDATA
MAX = @SUM( PROJ: VALUE * PICK);
@SUM( PROJ: COST * PICK) <= BUDGET;
@FOR( PROJ: @BIN( PICK));
END
SET TERSEO 1
SET KBESTS 4
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    KBESTS             1             4
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL        29.000        29.000
          2       1       0    OPTIMAL        29.000        29.000
 
  Global optimal solution found.
  Objective value:                              29.00000
  Objective bound:                              29.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                                    Variable           Value
                                                      BUDGET        12.00000
                                                   VALUE( A)        10.00000
                                                   VALUE( B)        13.00000
                                                   VALUE( C)        7.000000
                                                   VALUE( D)        8.000000
                                                   VALUE( E)        12.00000
                                                   VALUE( F)        5.000000
                                                    COST( A)        4.000000
                                                    COST( B)        6.000000
                                                    COST( C)        3.000000
                                                    COST( D)        4.000000
                                                    COST( E)        5.000000
                                                    COST( F)        2.000000
                                                    PICK( A)        1.000000
                                                    PICK( B)       0.0000000
                                                    PICK( C)        1.000000
                                                    PICK( D)       0.0000000
                                                    PICK( E)        1.000000
                                                    PICK( F)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1        29.00000
                                                           2       0.0000000
 
 Solving...
  Global optimal solution found.
  Objective value:                              28.00000
  Objective bound:                              28.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
                                                    Variable           Value
                                                      BUDGET        12.00000
                                                   VALUE( A)        10.00000
                                                   VALUE( B)        13.00000
                                                   VALUE( C)        7.000000
                                                   VALUE( D)        8.000000
                                                   VALUE( E)        12.00000
                                                   VALUE( F)        5.000000
                                                    COST( A)        4.000000
                                                    COST( B)        6.000000
                                                    COST( C)        3.000000
                                                    COST( D)        4.000000
                                                    COST( E)        5.000000
                                                    COST( F)        2.000000
                                                    PICK( A)        1.000000
                                                    PICK( B)        1.000000
                                                    PICK( C)       0.0000000
                                                    PICK( D)       0.0000000
                                                    PICK( E)       0.0000000
                                                    PICK( F)        1.000000
 
                                                         Row    Slack or Surplus
                                                           1        28.00000
                                                           2       0.0000000
 
 Solving...
  Global optimal solution found.
  Objective value:                              27.00000
  Objective bound:                              27.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.04
 
                                                    Variable           Value
                                                      BUDGET        12.00000
                                                   VALUE( A)        10.00000
                                                   VALUE( B)        13.00000
                                                   VALUE( C)        7.000000
                                                   VALUE( D)        8.000000
                                                   VALUE( E)        12.00000
                                                   VALUE( F)        5.000000
                                                    COST( A)        4.000000
                                                    COST( B)        6.000000
                                                    COST( C)        3.000000
                                                    COST( D)        4.000000
                                                    COST( E)        5.000000
                                                    COST( F)        2.000000
                                                    PICK( A)        1.000000
                                                    PICK( B)       0.0000000
                                                    PICK( C)       0.0000000
                                                    PICK( D)       0.0000000
                                                    PICK( E)        1.000000
                                                    PICK( F)        1.000000
 
                                                         Row    Slack or Surplus
                                                           1        27.00000
                                                           2        1.000000
 
 Solving...
  Global optimal solution found.
  Objective value:                              27.00000
  Objective bound:                              27.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.07
 
                                                    Variable           Value
                                                      BUDGET        12.00000
                                                   VALUE( A)        10.00000
                                                   VALUE( B)        13.00000
                                                   VALUE( C)        7.000000
                                                   VALUE( D)        8.000000
                                                   VALUE( E)        12.00000
                                                   VALUE( F)        5.000000
                                                    COST( A)        4.000000
                                                    COST( B)        6.000000
                                                    COST( C)        3.000000
                                                    COST( D)        4.000000
                                                    COST( E)        5.000000
                                                    COST( F)        2.000000
                                                    PICK( A)       0.0000000
                                                    PICK( B)       0.0000000
                                                    PICK( C)        1.000000
                                                    PICK( D)        1.000000
                                                    PICK( E)        1.000000
                                                    PICK( F)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1        27.00000
                                                           2       0.0000000
 
 K-Best termination cause: Solution limit reached.
 
: 
=== the three cheapest warehouse pairs (glpsol per choice of open warehouses: 505 W2 W3, 530 W1 W3, 575 W3 W4 or W1 W2 W3)
--- input
MODEL:
! Two warehouses out of four serve three shops, the three cheapest plans;
SETS:
  WH /W1 W2 W3 W4/: FIX, CAP, OPEN;
  SHOP /S1 S2 S3/: DEM;
  LANE( WH, SHOP): C, FLOW;
ENDSETS
DATA:
  FIX = 100 120 90 110;
  CAP = 60 80 50 70;
  DEM = 30 25 35;
  C = 4 6 9
      5 3 7
      8 6 2
      6 5 4;
ENDDATA
MIN = @SUM( WH: FIX * OPEN) + @SUM( LANE: C * FLOW);
@FOR( WH( I): @SUM( SHOP( J): FLOW( I, J)) <= CAP( I) * OPEN( I));
@FOR( SHOP( J): @SUM( WH( I): FLOW( I, J)) = DEM( J));
@FOR( WH: @BIN( OPEN));
END
SET TERSEO 2
SET KBESTS 3
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    KBESTS             1             3
 
:                                                     Variable           Value
                                                    FIX( W1)        100.0000
                                                    FIX( W2)        120.0000
                                                    FIX( W3)        90.00000
                                                    FIX( W4)        110.0000
                                                    CAP( W1)        60.00000
                                                    CAP( W2)        80.00000
                                                    CAP( W3)        50.00000
                                                    CAP( W4)        70.00000
                                                   OPEN( W1)       0.0000000
                                                   OPEN( W2)        1.000000
                                                   OPEN( W3)        1.000000
                                                   OPEN( W4)       0.0000000
                                                    DEM( S1)        30.00000
                                                    DEM( S2)        25.00000
                                                    DEM( S3)        35.00000
                                                  C( W1, S1)        4.000000
                                                  C( W1, S2)        6.000000
                                                  C( W1, S3)        9.000000
                                                  C( W2, S1)        5.000000
                                                  C( W2, S2)        3.000000
                                                  C( W2, S3)        7.000000
                                                  C( W3, S1)        8.000000
                                                  C( W3, S2)        6.000000
                                                  C( W3, S3)        2.000000
                                                  C( W4, S1)        6.000000
                                                  C( W4, S2)        5.000000
                                                  C( W4, S3)        4.000000
                                               FLOW( W1, S1)       0.0000000
                                               FLOW( W1, S2)       0.0000000
                                               FLOW( W1, S3)       0.0000000
                                               FLOW( W2, S1)        30.00000
                                               FLOW( W2, S2)        25.00000
                                               FLOW( W2, S3)       0.0000000
                                               FLOW( W3, S1)       0.0000000
                                               FLOW( W3, S2)       0.0000000
                                               FLOW( W3, S3)        35.00000
                                               FLOW( W4, S1)       0.0000000
                                               FLOW( W4, S2)       0.0000000
                                               FLOW( W4, S3)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1        505.0000
                                                           2       0.0000000
                                                           3        25.00000
                                                           4        15.00000
                                                           5       0.0000000
                                                           6       0.0000000
                                                           7       0.0000000
                                                           8       0.0000000
 
                                                    Variable           Value
                                                    FIX( W1)        100.0000
                                                    FIX( W2)        120.0000
                                                    FIX( W3)        90.00000
                                                    FIX( W4)        110.0000
                                                    CAP( W1)        60.00000
                                                    CAP( W2)        80.00000
                                                    CAP( W3)        50.00000
                                                    CAP( W4)        70.00000
                                                   OPEN( W1)        1.000000
                                                   OPEN( W2)       0.0000000
                                                   OPEN( W3)        1.000000
                                                   OPEN( W4)       0.0000000
                                                    DEM( S1)        30.00000
                                                    DEM( S2)        25.00000
                                                    DEM( S3)        35.00000
                                                  C( W1, S1)        4.000000
                                                  C( W1, S2)        6.000000
                                                  C( W1, S3)        9.000000
                                                  C( W2, S1)        5.000000
                                                  C( W2, S2)        3.000000
                                                  C( W2, S3)        7.000000
                                                  C( W3, S1)        8.000000
                                                  C( W3, S2)        6.000000
                                                  C( W3, S3)        2.000000
                                                  C( W4, S1)        6.000000
                                                  C( W4, S2)        5.000000
                                                  C( W4, S3)        4.000000
                                               FLOW( W1, S1)        30.00000
                                               FLOW( W1, S2)        25.00000
                                               FLOW( W1, S3)       0.0000000
                                               FLOW( W2, S1)       0.0000000
                                               FLOW( W2, S2)       0.0000000
                                               FLOW( W2, S3)       0.0000000
                                               FLOW( W3, S1)       0.0000000
                                               FLOW( W3, S2)       0.0000000
                                               FLOW( W3, S3)        35.00000
                                               FLOW( W4, S1)       0.0000000
                                               FLOW( W4, S2)       0.0000000
                                               FLOW( W4, S3)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1        530.0000
                                                           2        5.000000
                                                           3       0.0000000
                                                           4        15.00000
                                                           5       0.0000000
                                                           6       0.0000000
                                                           7       0.0000000
                                                           8       0.0000000
 
                                                    Variable           Value
                                                    FIX( W1)        100.0000
                                                    FIX( W2)        120.0000
                                                    FIX( W3)        90.00000
                                                    FIX( W4)        110.0000
                                                    CAP( W1)        60.00000
                                                    CAP( W2)        80.00000
                                                    CAP( W3)        50.00000
                                                    CAP( W4)        70.00000
                                                   OPEN( W1)       0.0000000
                                                   OPEN( W2)       0.0000000
                                                   OPEN( W3)        1.000000
                                                   OPEN( W4)        1.000000
                                                    DEM( S1)        30.00000
                                                    DEM( S2)        25.00000
                                                    DEM( S3)        35.00000
                                                  C( W1, S1)        4.000000
                                                  C( W1, S2)        6.000000
                                                  C( W1, S3)        9.000000
                                                  C( W2, S1)        5.000000
                                                  C( W2, S2)        3.000000
                                                  C( W2, S3)        7.000000
                                                  C( W3, S1)        8.000000
                                                  C( W3, S2)        6.000000
                                                  C( W3, S3)        2.000000
                                                  C( W4, S1)        6.000000
                                                  C( W4, S2)        5.000000
                                                  C( W4, S3)        4.000000
                                               FLOW( W1, S1)       0.0000000
                                               FLOW( W1, S2)       0.0000000
                                               FLOW( W1, S3)       0.0000000
                                               FLOW( W2, S1)       0.0000000
                                               FLOW( W2, S2)       0.0000000
                                               FLOW( W2, S3)       0.0000000
                                               FLOW( W3, S1)       0.0000000
                                               FLOW( W3, S2)       0.0000000
                                               FLOW( W3, S3)        35.00000
                                               FLOW( W4, S1)        30.00000
                                               FLOW( W4, S2)        25.00000
                                               FLOW( W4, S3)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1        575.0000
                                                           2       0.0000000
                                                           3       0.0000000
                                                           4        15.00000
                                                           5        15.00000
                                                           6       0.0000000
                                                           7       0.0000000
                                                           8       0.0000000
 
 K-Best termination cause: Solution limit reached.
 
: 
=== K-best is not tried with a general integer, and a binary model without solutions ends without a termination line (enumeration: 20 at X 4, Y 0)
--- input
MODEL:
MAX = 5 * X + 4 * Y;
6 * X + 4 * Y <= 24;
X + 2 * Y <= 6;
@GIN( X); @BIN( Y);
END
SET TERSEO 1
SET KBESTS 3
GO
ALTER 4 '@GIN( X)'@BIN( X)'
ALTER 2 '<= 24'>= 24'
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    KBESTS             1             3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        20.000        20.000
          1       1       0    OPTIMAL        20.000        20.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              20.00000
  Objective bound:                              20.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
:  
4]@BIN( X); @BIN( Y);
 
:  
2]6 * X + 4 * Y >= 24;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== transportation solved by the barrier and by a race of dual simplex cores: the same optimum and duals (glpsol: 3663; NEED duals 8 4 13 3 11 6 5 8 5 6 8 9 5 8 12 7 5 10)
--- input
MODEL:
! Transportation, twelve plants and eighteen markets;
SETS:
  PLANT /P1..P12/: SUP;
  MKT /M1..M18/: DEM;
  ROUTE( PLANT, MKT): COST, SHIP;
ENDSETS
DATA:
  SUP = 91 69 100 56 59 118 62 96 57 114 77 54;
  DEM = 25 47 46 24 35 25 55 47 23 56 27 34 60 60 57 23 56 57;
  COST =
    26 4 15 3 36 9 19 27 10 35 8 37 20 36 12 7 38 37
    13 24 7 36 5 37 4 40 14 32 35 28 21 30 38 30 24 20
    16 12 16 6 37 20 34 32 22 29 19 39 5 8 33 27 11 22
    10 32 27 3 5 36 37 21 22 23 39 32 38 30 5 6 18 31
    5 4 20 37 29 19 25 23 2 30 23 11 40 8 32 4 14 19
    9 16 26 26 32 6 11 29 26 36 18 9 28 36 18 27 23 25
    15 10 6 12 10 15 15 1 32 38 12 17 19 1 10 27 35 24
    40 37 21 9 33 40 4 30 36 26 26 26 26 7 31 26 4 13
    5 14 29 11 8 22 39 4 7 1 37 10 35 7 24 40 2 5
    14 40 25 10 17 23 39 24 31 8 8 32 30 31 31 20 6 10
    7 22 17 31 11 34 2 14 34 24 10 35 2 34 20 6 17 34
    24 11 23 15 35 35 33 22 15 40 13 16 26 15 13 34 32 23;
ENDDATA
MIN = @SUM( ROUTE: COST * SHIP);
@FOR( PLANT( I): [CAP] @SUM( MKT( J): SHIP( I, J)) <= SUP( I));
@FOR( MKT( J): [NEED] @SUM( PLANT( I): SHIP( I, J)) >= DEM( J));
END
SET TERSEO 1
SET SOLVEL 3
GO
SOLUTION NEED
SET SOLVEL 0
SET LCORES 3
SET LCORE1 2
SET LCORE3 2
GO
SOLUTION NEED
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    SOLVEL             0             3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      3663.000         0.000
         12    OPTIMAL      3663.000         0.000
 
  Global optimal solution found.
  Objective value:                              3663.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                              3663.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.03
 
 
                                     Row    Slack or Surplus      Dual Price
                               NEED( M1)       0.0000000           -8.000000
                               NEED( M2)       0.0000000           -4.000000
                               NEED( M3)       0.0000000           -13.00000
                               NEED( M4)       0.0000000           -3.000000
                               NEED( M5)       0.0000000           -11.00000
                               NEED( M6)       0.0000000           -6.000000
                               NEED( M7)       0.0000000           -5.000000
                               NEED( M8)       0.0000000           -8.000000
                               NEED( M9)       0.0000000           -5.000000
                              NEED( M10)       0.0000000           -6.000000
                              NEED( M11)       0.0000000           -8.000000
                              NEED( M12)       0.0000000           -9.000000
                              NEED( M13)       0.0000000           -5.000000
                              NEED( M14)       0.0000000           -8.000000
                              NEED( M15)       0.0000000           -12.00000
                              NEED( M16)       0.0000000           -7.000000
                              NEED( M17)       0.0000000           -5.000000
                              NEED( M18)       0.0000000           -10.00000
 
:  
   Parameter        Old Value     New Value
    SOLVEL             3             0
 
:  
   Parameter        Old Value     New Value
    LCORES             1             3
 
:  
   Parameter        Old Value     New Value
    LCORE1             1             2
 
:  
   Parameter        Old Value     New Value
    LCORE3             3             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       120.002       757.000
         31    OPTIMAL      3663.000         0.000
 
 First returning solver: DUAL SIMPLEX
  Global optimal solution found.
  Objective value:                              3663.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            31
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              3663.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            31
  Elapsed runtime seconds:                          0.01
 
 
                                     Row    Slack or Surplus      Dual Price
                               NEED( M1)       0.0000000           -8.000000
                               NEED( M2)       0.0000000           -4.000000
                               NEED( M3)       0.0000000           -13.00000
                               NEED( M4)       0.0000000           -3.000000
                               NEED( M5)       0.0000000           -11.00000
                               NEED( M6)       0.0000000           -6.000000
                               NEED( M7)       0.0000000           -5.000000
                               NEED( M8)       0.0000000           -8.000000
                               NEED( M9)       0.0000000           -5.000000
                              NEED( M10)       0.0000000           -6.000000
                              NEED( M11)       0.0000000           -8.000000
                              NEED( M12)       0.0000000           -9.000000
                              NEED( M13)       0.0000000           -5.000000
                              NEED( M14)       0.0000000           -8.000000
                              NEED( M15)       0.0000000           -12.00000
                              NEED( M16)       0.0000000           -7.000000
                              NEED( M17)       0.0000000           -5.000000
                              NEED( M18)       0.0000000           -10.00000
 
: 
=== a small LP raced, refused without a barrier for primal-two, infeasible, and unbounded by every method (by hand: 11 at X 3, Y 1; X + 3Y >= 16 misses X + Y <= 4, X <= 3; Z is in no row)
--- input
MODEL:
MAX = 3 * X + 2 * Y;
X + Y <= 4;
X + 3 * Y <= 6;
X <= 3;
END
SET TERSEO 1
SET LCORES 2
SET LCORE1 1
SET LCORE2 4
GO
SET LCORES 3
SET LCORE1 2
SET LCORE2 2
SET LCORE3 2
GO
ALTER 3 '<= 6'>= 16'
GO
SET LCORES 1
SET SOLVEL 3
GO
ALTER 3 '>= 16'<= 6'
ALTER 1 '3 * X'3 * X + Z'
GO
SET LCORES 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    LCORES             1             2
 
:  
   Parameter        Old Value     New Value
    LCORE1             1             1
 
:  
   Parameter        Old Value     New Value
    LCORE2             2             4
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:  276]
 
  Primal2 may not be run without barrier running in parallel.
  Please enable barrier on a core.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:  
   Parameter        Old Value     New Value
    LCORES             2             3
 
:  
   Parameter        Old Value     New Value
    LCORE1             1             2
 
:  
   Parameter        Old Value     New Value
    LCORE2             4             2
 
:  
   Parameter        Old Value     New Value
    LCORE3             3             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        11.000         2.200
          1    OPTIMAL        11.000         0.000
 
 First returning solver: DUAL SIMPLEX
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
:  
3]X + 3 * Y >= 16;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.067e+11         0.000
          1 INFEASIBLE        10.667         1.333
 
 First returning solver: DUAL SIMPLEX
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              1.333333
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:  
   Parameter        Old Value     New Value
    LCORES             3             1
 
:  
   Parameter        Old Value     New Value
    SOLVEL             0             3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        10.670         0.000
         90 INFEASIBLE         6.000         2.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              2.000000
  Total solver iterations:                            90
  Elapsed runtime seconds:                          0.03
 
:  
3]X + 3 * Y <= 6;
 
:  
1]MAX = 3 * X + Z + 2 * Y;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     5.510e+20         0.000
          2  UNBOUNDED         0.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
   Parameter        Old Value     New Value
    LCORES             1             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 First returning solver: DUAL SIMPLEX
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== the model class follows ALTER: LP, QP, MIQP, PIQP, PINLP (by hand and enumeration: 9.5 at 2.5, 1.5; 9.75 at 1.5, 2.5; -8.5 at 0.5, 3.5; -8 with Y 3 or 4; -8; -7 at 0, 4; -9.281718 at 1, 3 or 1, 4)
--- input
SET TERSEO 1
MODEL:
MIN = 2 * X + 3 * Y;
X + Y >= 4;
X - Y <= 1;
X <= 10;
Y <= 10;
END
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
ALTER 1 '2 * X'X ^ 2'
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
ALTER 1 '3 * Y'Y ^ 2 - 6 * Y'
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
ALTER 5 'Y <= 10'@GIN( Y); Y <= 10'
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
ALTER 5 '@GIN( Y)'@GIN( Y); @GIN( X)'
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
ALTER 1 'X ^ 2'@EXP( X)'
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
ALTER 1 '- 6 * Y'- 6 * Y - X * Y'
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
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
          1    UNKNOWN         8.000         4.000
          2    OPTIMAL         9.500         0.000
 
  Global optimal solution found.
  Objective value:                              9.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              9.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    5
  Nonlinear constraints:                0
 
  Total nonzeros:                       8
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        2.500000           0.0000000
                                       Y        1.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.500000           -1.000000
                                       2       0.0000000           -2.500000
                                       3       0.0000000           0.5000000
                                       4        7.500000           0.0000000
                                       5        8.500000           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
1]MIN = X ^ 2 + 3 * Y;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        28.613         0.000
          7    OPTIMAL         9.750         0.000
 
  Global optimal solution found.
  Objective value:                              9.750000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.02
  Model is convex quadratic
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              9.750000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.02
  Model is convex quadratic
 
  Model Class:                                        QP
 
  Total variables:                      2
  Nonlinear variables:                  1
  Integer variables:                    0
 
  Total constraints:                    5
  Nonlinear constraints:                1
 
  Total nonzeros:                       8
  Nonlinear nonzeros:                   1
 
 
                                Variable           Value        Reduced Cost
                                       X        1.500000           0.0000000
                                       Y        2.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.750000           -1.000000
                                       2       0.0000000           -3.000000
                                       3        2.000000           0.0000000
                                       4        8.500000           0.0000000
                                       5        7.500000           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
1]MIN = X ^ 2 + Y ^ 2 - 6 * Y;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         8.237         0.000
          7    OPTIMAL        -8.500         0.000
 
  Global optimal solution found.
  Objective value:                             -8.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                             -8.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
  Model Class:                                        QP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    0
 
  Total constraints:                    5
  Nonlinear constraints:                1
 
  Total nonzeros:                       9
  Nonlinear nonzeros:                   2
 
 
                                Variable           Value        Reduced Cost
                                       X       0.5000000           0.0000000
                                       Y        3.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -8.500000           -1.000000
                                       2       0.0000000           -1.000000
                                       3        4.000000           0.0000000
                                       4        9.500000           0.0000000
                                       5        6.500000           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
5]@GIN( Y); Y <= 10;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         30       4       0    OPTIMAL        -8.000        -8.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -8.000000
  Objective bound:                             -8.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            36
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                             -8.000000
  Objective bound:                             -8.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            36
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
  Model Class:                                      MIQP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    1
 
  Total constraints:                    5
  Nonlinear constraints:                1
 
  Total nonzeros:                       9
  Nonlinear nonzeros:                   2
 
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        3.000000           -2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -8.000000           -1.000000
                                       2       0.0000000           -2.000000
                                       3        3.000000           0.0000000
                                       4        9.000000           0.0000000
                                       5        7.000000           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
5]@GIN( Y); @GIN( X); Y <= 10;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         28       4       0    OPTIMAL        -8.000        -8.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -8.000000
  Objective bound:                             -8.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                             -8.000000
  Objective bound:                             -8.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.03
  Model is convex quadratic
 
  Model Class:                                      PIQP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    2
 
  Total constraints:                    5
  Nonlinear constraints:                1
 
  Total nonzeros:                       9
  Nonlinear nonzeros:                   2
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y        4.000000            2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -8.000000           -1.000000
                                       2       0.0000000           0.0000000
                                       3        5.000000           0.0000000
                                       4        10.00000           0.0000000
                                       5        6.000000           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
1]MIN = @EXP( X) + Y ^ 2 - 6 * Y;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         29       4       0    OPTIMAL        -7.000        -7.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -7.000000
  Objective bound:                             -7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            29
  Elapsed runtime seconds:                          0.02
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                             -7.000000
  Objective bound:                             -7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            29
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                     PINLP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    2
 
  Total constraints:                    5
  Nonlinear constraints:                1
 
  Total nonzeros:                       9
  Nonlinear nonzeros:                   2
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        4.000000            2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -7.000000           -1.000000
                                       2       0.0000000           0.0000000
                                       3        5.000000           0.0000000
                                       4        10.00000           0.0000000
                                       5        6.000000           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
1]MIN = @EXP( X) + Y ^ 2 - 6 * Y - X * Y;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         52       8       0  LOCAL_OPT        -9.282   -1.000e+307
 
 Running dual solver...
  Local optimal solution found.
  Objective value:                             -9.281718
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                            52
  Elapsed runtime seconds:                          0.04
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Local optimal solution found.
  Objective value:                             -9.281718
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                            52
  Elapsed runtime seconds:                          0.04
 
  Model Class:                                     PINLP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    2
 
  Total constraints:                    5
  Nonlinear constraints:                1
 
  Total nonzeros:                      10
  Nonlinear nonzeros:                   3
 
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           -1.281718
                                       Y        4.000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -9.281718           -1.000000
                                       2        1.000000           0.0000000
                                       3        4.000000           0.0000000
                                       4        9.000000           0.0000000
                                       5        6.000000           0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: 
=== a cone written as a quadratic row in either sense is a second-order cone program: global, SOCP; a hyperboloid is not; with an integer MISOCP, searched locally (by hand: distance 5 / sqrt(5) = 2.236068 at X 1, Y 2; with Z^2 + 1 the rod is 2)
--- input
MODEL:
! Shortest rod Z from the origin to the line X + 2 Y = 5, the rod a cone;
MIN = Z;
Z^2 >= X^2 + Y^2;
X + 2 * Y = 5;
@FREE( X); @FREE( Y);
END
SET TERSEO 1
GO
SET TERSEO 0
SOLUTION
SET TERSEO 1
ALTER 3 'Z^2 >='Z^2 + 1 >='
GO
ALTER 3 'Z^2 + 1 >='Z^2 >='
ALTER 5 '@FREE( Y);'@FREE( Y); @GIN( X);'
GO
SET TERSEO 0
SOLUTION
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
          1    UNKNOWN         1.463         2.001
          9    OPTIMAL         2.236         0.000
 
  Global optimal solution found.
  Objective value:                              2.236068
  Infeasibilities:                             0.9593442E-08
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.03
  Model is a second-order cone
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              2.236068
  Infeasibilities:                             0.9593442E-08
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.03
  Model is a second-order cone
 
  Model Class:                                      SOCP
 
  Total variables:                      3
  Nonlinear variables:                  3
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   3
 
 
                                Variable           Value        Reduced Cost
                                       Z        2.236068           0.0000000
                                       X        1.000000           0.0000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.236068           -1.000000
                                       2      -0.9593442E-08      -0.2236068
                                       3       0.0000000          -0.4472136
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
3]Z^2 + 1 >= X^2 + Y^2;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.417         3.920
        156  LOCAL_OPT         2.000         0.000
 
  Local optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.9636364E-08
  Total solver iterations:                           156
  Elapsed runtime seconds:                          0.28
 
:  
3]Z^2 >= X^2 + Y^2;
 
:  
5]@FREE( X); @FREE( Y); @GIN( X);
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
          9       2       0  LOCAL_OPT         2.236   -1.000e+307
 
 Running dual solver...
  Local optimal solution found.
  Objective value:                              2.236068
  Infeasibilities:                             0.9593442E-08
  Extended solver steps:                               1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.02
  Model is a second-order cone
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Local optimal solution found.
  Objective value:                              2.236068
  Infeasibilities:                             0.9593442E-08
  Extended solver steps:                               1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.02
  Model is a second-order cone
 
  Model Class:                                    MISOCP
 
  Total variables:                      3
  Nonlinear variables:                  3
  Integer variables:                    1
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   3
 
 
                                Variable           Value        Reduced Cost
                                       Z        2.236068           0.0000000
                                       X        1.000000           0.0000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.236068           -1.000000
                                       2      -0.9593442E-08      -0.2236068
                                       3       0.0000000          -0.4472136
 
: 
=== multistart with the SLP option is refused, on a cone (by hand: 2.236068)
--- input
MODEL:
! Cone: the shortest rod Z from the origin to the line X + 2 Y = 5;
MIN = Z;
X^2 + Y^2 <= Z^2;
X + 2 * Y = 5;
@FREE( X); @FREE( Y);
END
SET TERSEO 1
GO
SET MULTIS 3
SET NSLPSV 1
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
          1    UNKNOWN         1.463         2.001
          9    OPTIMAL         2.236         0.000
 
  Global optimal solution found.
  Objective value:                              2.236068
  Infeasibilities:                             0.9593442E-08
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.04
  Model is a second-order cone
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             3
 
:  
   Parameter        Old Value     New Value
    NSLPSV             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  351]
 
  The multistart option may not be used in conjunction with
  SLP solver option.  Multistart will be disabled.
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.463         2.001
          9    OPTIMAL         2.236         0.000
 
  Global optimal solution found.
  Objective value:                              2.236068
  Infeasibilities:                             0.9593442E-08
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.02
  Model is a second-order cone
 
: 
=== a convex QP without a feasible point (X + Y is at most sqrt(2) on the disc)
--- input
MODEL:
! A disc that the half-plane misses, convex, so infeasible for certain;
MIN = X + Y;
X^2 + Y^2 <= 1;
X + Y >= 3;
END
SET TERSEO 1
GO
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.464         2.041
         51 INFEASIBLE         1.414         1.586
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              1.585786
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
=== X LN X grows without end
--- input
MODEL:
MAX = X * @LOG( X) + Y;
Y <= 5;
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         33       1       0  UNBOUNDED     7.757e+21   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== mean-variance trade-off, a concave maximisation (grid over the weights: 1.064371 at 0.679, 0.246, 0.075)
--- input
MODEL:
! Mean-variance trade-off, maximise return less risk;
SETS:
  ASSET /ATT GMC USX/: RET, W;
  COV( ASSET, ASSET): V;
ENDSETS
DATA:
  RET = 1.089083 1.213667 1.234583;
  V = 0.01080754 0.01240721 0.01307513
      0.01240721 0.05839170 0.05542639
      0.01307513 0.05542639 0.09422681;
  LAMBDA = 4;
ENDDATA
MAX = @SUM( ASSET: RET * W) - LAMBDA * @SUM( COV( I, J): W( I) * W( J) * V( I, J));
@SUM( ASSET: W) = 1;
END
SET TERSEO 1
GO
SOLUTION W
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.039         0.000
          7    OPTIMAL         1.064         0.000
 
  Global optimal solution found.
  Objective value:                              1.064371
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                              1.064371
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                 W( ATT)       0.6790773           0.0000000
                                 W( GMC)       0.2463983           0.0000000
                                 W( USX)       0.7452440E-01       0.0000000
 
: 
=== minimax depot location by @SMAX of @ABS terms, linearized to a proven optimum (grid: 4.5, at 2, 2.5 among others)
--- input
MODEL:
! Minimax location of a depot among four towns, written with @SMAX;
SETS:
  TOWN /T1 T2 T3 T4/: TX, TY;
ENDSETS
DATA:
  TX = 0 4 1 5;
  TY = 0 0 3 4;
ENDDATA
MIN = @SMAX( @ABS( X - TX( 1)) + @ABS( Y - TY( 1)), @ABS( X - TX( 2)) + @ABS( Y - TY( 2)),
             @ABS( X - TX( 3)) + @ABS( Y - TY( 3)), @ABS( X - TX( 4)) + @ABS( Y - TY( 4)));
END
SET TERSEO 1
GO
SOLUTION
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
         10       1       0    OPTIMAL         4.500         4.500
         10       1       0    OPTIMAL         4.500         4.500
 
  Global optimal solution found.
  Objective value:                              4.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                              4.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X        3.500000           0.0000000
                                       Y        1.000000           0.0000000
                                 TX( T1)       0.0000000           0.0000000
                                 TX( T2)        4.000000           0.0000000
                                 TX( T3)        1.000000           0.0000000
                                 TX( T4)        5.000000           0.0000000
                                 TY( T1)       0.0000000           0.0000000
                                 TY( T2)       0.0000000           0.0000000
                                 TY( T3)        3.000000           0.0000000
                                 TY( T4)        4.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.500000           -1.000000
 
: 
=== Cobb-Douglas output on a budget, the first start outside the domain of the powers (by hand: K = 0.3/0.9 * 120/4 = 10, L = 0.6/0.9 * 120/3 = 26.667, output 143.0808)
--- input
MODEL:
! Cobb-Douglas production with a budget, a start point outside the domain;
MAX = 10 * K^0.3 * L^0.6;
4 * K + 3 * L <= 120;
@FREE( K);
INIT:
  K = -1;
ENDINIT
END
SET TERSEO 1
GO
SOLUTION
ALTER 4 '@FREE( K);'K >= 0;'
GO
SOLUTION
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
         41       1       0  LOCAL_OPT       143.081   -1.000e+307
 
  Local optimal solution found.
  Objective value:                              143.0808
  Infeasibilities:                             0.9915297E-08
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            41
  Elapsed runtime seconds:                          0.27
 
:   Local optimal solution found.
  Objective value:                              143.0808
  Infeasibilities:                             0.9915297E-08
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            41
  Elapsed runtime seconds:                          0.27
 
                                Variable           Value        Reduced Cost
                                       K        10.00000           0.0000000
                                       L        26.66667           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        143.0808            1.000000
                                       2      -0.9915297E-08        1.073106
 
:  
4]K >= 0;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL       143.081       143.081
 
  Global optimal solution found.
  Objective value:                              143.0808
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.12
 
:   Global optimal solution found.
  Objective value:                              143.0808
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                       K        10.00000           0.0000000
                                       L        26.66667           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        143.0808            1.000000
                                       2       0.0000000            1.073106
                                       3        10.00000           0.0000000
 
: 
=== every seating of three guests but one, a binary model without objective (enumeration: 4 of the 6 orders keep ANN off C1)
--- input
MODEL:
! Seat three guests on three chairs, no objective: list the seatings;
SETS:
  G /ANN BOB CY/;
  C /C1 C2 C3/;
  SEAT( G, C): S;
ENDSETS
@FOR( G( I): @SUM( C( J): S( I, J)) = 1);
@FOR( C( J): @SUM( G( I): S( I, J)) = 1);
S( 1, 1) = 0;
@FOR( SEAT: @BIN( S));
END
SET TERSEO 2
SET KBESTS 6
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    KBESTS             1             6
 
:                                                     Variable           Value
                                                 S( ANN, C1)       0.0000000
                                                 S( ANN, C2)       0.0000000
                                                 S( ANN, C3)        1.000000
                                                 S( BOB, C1)       0.0000000
                                                 S( BOB, C2)        1.000000
                                                 S( BOB, C3)       0.0000000
                                                  S( CY, C1)        1.000000
                                                  S( CY, C2)       0.0000000
                                                  S( CY, C3)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1       0.0000000
                                                           2       0.0000000
                                                           3       0.0000000
                                                           4       0.0000000
                                                           5       0.0000000
                                                           6       0.0000000
                                                           7       0.0000000
 
                                                    Variable           Value
                                                 S( ANN, C1)       0.0000000
                                                 S( ANN, C2)        1.000000
                                                 S( ANN, C3)       0.0000000
                                                 S( BOB, C1)        1.000000
                                                 S( BOB, C2)       0.0000000
                                                 S( BOB, C3)       0.0000000
                                                  S( CY, C1)       0.0000000
                                                  S( CY, C2)       0.0000000
                                                  S( CY, C3)        1.000000
 
                                                         Row    Slack or Surplus
                                                           1       0.0000000
                                                           2       0.0000000
                                                           3       0.0000000
                                                           4       0.0000000
                                                           5       0.0000000
                                                           6       0.0000000
                                                           7       0.0000000
 
                                                    Variable           Value
                                                 S( ANN, C1)       0.0000000
                                                 S( ANN, C2)        1.000000
                                                 S( ANN, C3)       0.0000000
                                                 S( BOB, C1)       0.0000000
                                                 S( BOB, C2)       0.0000000
                                                 S( BOB, C3)        1.000000
                                                  S( CY, C1)        1.000000
                                                  S( CY, C2)       0.0000000
                                                  S( CY, C3)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1       0.0000000
                                                           2       0.0000000
                                                           3       0.0000000
                                                           4       0.0000000
                                                           5       0.0000000
                                                           6       0.0000000
                                                           7       0.0000000
 
                                                    Variable           Value
                                                 S( ANN, C1)       0.0000000
                                                 S( ANN, C2)       0.0000000
                                                 S( ANN, C3)        1.000000
                                                 S( BOB, C1)        1.000000
                                                 S( BOB, C2)       0.0000000
                                                 S( BOB, C3)       0.0000000
                                                  S( CY, C1)       0.0000000
                                                  S( CY, C2)        1.000000
                                                  S( CY, C3)       0.0000000
 
                                                         Row    Slack or Surplus
                                                           1       0.0000000
                                                           2       0.0000000
                                                           3       0.0000000
                                                           4       0.0000000
                                                           5       0.0000000
                                                           6       0.0000000
                                                           7       0.0000000
 
 K-Best termination cause: No feasible solution found.
 
: 
=== ranges after a race are those of the single solve (by hand: A 60, C 30; A may fall 5 in cost, C rise 10)
--- input
MODEL:
MAX = 20 * A + 30 * C;
A <= 60;
C <= 50;
A + 2 * C <= 120;
END
SET TERSEO 2
SET DUALCO 2
SET LCORES 3
SET LCORE1 2
SET LCORE3 2
GO
RANGE
SET LCORES 1
GO
RANGE
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:  
   Parameter        Old Value     New Value
    LCORES             1             3
 
:  
   Parameter        Old Value     New Value
    LCORE1             1             2
 
:  
   Parameter        Old Value     New Value
    LCORE3             3             2
 
: :  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                             A         20.00000         INFINITY         5.000000
                             C         30.00000         10.00000         30.00000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                             2         60.00000         60.00000         40.00000
                             3         50.00000         INFINITY         20.00000
                             4         120.0000         40.00000         60.00000
 
:  
   Parameter        Old Value     New Value
    LCORES             3             1
 
: :  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                             A         20.00000         INFINITY         5.000000
                             C         30.00000         10.00000         30.00000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                             2         60.00000         60.00000         40.00000
                             3         50.00000         INFINITY         20.00000
                             4         120.0000         40.00000         60.00000
 
: 
=== largest fenced rectangle: a nonconvex QP stays a local optimum without the global option and is proven with it (grid: 168 at 14, 12)
--- input
MODEL:
! Largest rectangle area with a fence of 40 and one side on a wall of at most 12;
MAX = X * Y;
2 * X + Y <= 40;
Y <= 12;
END
SET GLOBAL 1
GO
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         1.524    -1.000e+30
         18       1       1    OPTIMAL       168.000       168.000
 
  Global optimal solution found.
  Objective value:                              168.0000
  Objective bound:                              168.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.04
 
  Model Class:                                        QP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   1
 
 
                                Variable           Value        Reduced Cost
                                       X        14.00000           0.0000000
                                       Y        12.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        168.0000            1.000000
                                       2       0.0000000            6.000000
                                       3       0.0000000            8.000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       140.788         0.000
         43  LOCAL_OPT       168.000         0.000
 
  Local optimal solution found.
  Objective value:                              168.0000
  Infeasibilities:                             0.9988636E-08
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        QP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   1
 
 
                                Variable           Value        Reduced Cost
                                       X        14.00000           0.0000000
                                       Y        12.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        168.0000            1.000000
                                       2      -0.9984849E-08        6.000000
                                       3      -0.9988636E-08        8.000000
 
: 
=== a portfolio of at most three assets at 10 percent or more, a convex MIQP (grid over every subset of three, then along the active return row of the best: 0.01434475 with A1, A2, A8)
--- input
MODEL:
! Portfolio of at most three assets, each held at 10 percent or more;
SETS:
  ASSET /A1..A8/: RET, W, PICK;
  COV( ASSET, ASSET): V;
ENDSETS
DATA:
  RET = 1.0976 1.1588 1.124 1.1708 1.1751 1.0631 1.0526 1.2175;
  V =
    0.01661 0.00627 0.01719 0.00966 0.01489 0.00972 0.01208 0.00506
    0.00627 0.02594 0.0163 0.00916 0.01412 0.00921 0.01145 0.0048
    0.01719 0.0163 0.0747 0.02512 0.03872 0.02527 0.03139 0.01316
    0.00966 0.00916 0.02512 0.05411 0.02176 0.0142 0.01764 0.00739
    0.01489 0.01412 0.03872 0.02176 0.08354 0.02189 0.0272 0.0114
    0.00972 0.00921 0.02527 0.0142 0.02189 0.07428 0.01775 0.00744
    0.01208 0.01145 0.03139 0.01764 0.0272 0.01775 0.09205 0.00924
    0.00506 0.0048 0.01316 0.00739 0.0114 0.00744 0.00924 0.08387;
ENDDATA
MIN = @SUM( COV( I, J): W( I) * W( J) * V( I, J));
@SUM( ASSET: W) = 1;
@SUM( ASSET: RET * W) >= 1.15;
@FOR( ASSET: W <= PICK; W >= 0.1 * PICK; @BIN( PICK));
@SUM( ASSET: PICK) <= 3;
END
SET TERSEO 1
GO
SOLUTION W
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         11       1       0    OPTIMAL         0.014         0.014
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.1434475E-01
  Objective bound:                             0.1434475E-01
  Infeasibilities:                             0.0000000
  Extended solver steps:                              93
  Total solver iterations:                           497
  Elapsed runtime seconds:                          0.56
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                             0.1434475E-01
  Objective bound:                             0.1434475E-01
  Infeasibilities:                             0.0000000
  Extended solver steps:                              93
  Total solver iterations:                           497
  Elapsed runtime seconds:                          0.56
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                  W( A1)       0.3344185           0.0000000
                                  W( A2)       0.4668350           0.0000000
                                  W( A3)       0.0000000           0.8077903E-02
                                  W( A4)       0.0000000          -0.1459485E-01
                                  W( A5)       0.0000000          -0.5669085E-02
                                  W( A6)       0.0000000           0.5478854E-02
                                  W( A7)       0.0000000           0.1181086E-01
                                  W( A8)       0.1987464           0.0000000
 
: 
=== least metal for a can of volume 500, the radius cap fixed by a row that the analyzer solves out: its dual is computed (by hand: R 4, H 500/(16 pi) = 9.947184, cost 350.5310; dual prices 2/R = 0.5 and 62.5 - 16 pi = 12.23452)
--- input
MODEL:
! A cylinder can of volume 500 with least metal, the radius bound fixed by a row;
MIN = 2 * 3.14159265 * R^2 + 2 * 3.14159265 * R * H;
[VOL] 3.14159265 * R^2 * H >= 500;
[CAP] RMAX = 2 + 2;
R <= RMAX;
END
SET TERSEO 1
GO
SOLUTION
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
          1    UNKNOWN       409.104         0.000
          9    OPTIMAL       350.531         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              350.5310
  Infeasibilities:                             0.0000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                              350.5310
  Infeasibilities:                             0.0000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                       R        4.000000           0.0000000
                                       H        9.947184           0.0000000
                                    RMAX        4.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        350.5310           -1.000000
                                     VOL       0.0000000          -0.5000000
                                     CAP       0.0000000            12.23452
                                       4       0.0000000            12.23452
 
: 
=== whole batches under the global option: the optimum is proven and bounded (enumeration: 370.7978)
--- input
MODEL:
! Batches of two products with economies of scale, whole batches only;
MAX = 40 * @POW( A, 0.8) + 55 * @POW( B, 0.7) - 6 * A - 7 * B;
3 * A + 4 * B <= 60;
A + B <= 18;
@GIN( A); @GIN( B);
END
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         10       2       0    OPTIMAL       370.798       370.798
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              370.7978
  Objective bound:                              370.7978
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.08
 
  Model Class:                                     PINLP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    2
 
  Total constraints:                    3
  Nonlinear constraints:                1
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   2
 
 
                                Variable           Value        Reduced Cost
                                       A        12.00000           -13.46766
                                       B        6.000000           -15.49134
 
                                     Row    Slack or Surplus      Dual Price
                                       1        370.7978            1.000000
                                       2       0.0000000           0.0000000
                                       3       0.0000000           0.0000000
 
: 
=== an iteration limit of 5 stops the integer nonlinear search with the iteration-limit message, before the root node ends
--- input
MODEL:
! Batches of two products with economies of scale, whole batches only;
MAX = 40 * @POW( A, 0.8) + 55 * @POW( B, 0.7) - 6 * A - 7 * B;
3 * A + 4 * B <= 60;
A + B <= 18;
@GIN( A); @GIN( B);
END
SET ITRLIM 5
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    ITRLIM             0             5
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
          5       2       0    UNKNOWN   -1.000e+307   -1.000e+307
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== cones at their apex, scaled and under a cap, all global (by hand: 0 at the apex; 2 sqrt(x^2 + 1) + x is least at x = -1/sqrt(3), 1.732051; 3 sqrt(2) = 4.242641)
--- input
MODEL:
! Cones at their apex, scaled and under a cap;
MIN = Z; X^2 + Y^2 <= Z^2; X + Y = 0; @FREE( X); @FREE( Y);
END
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
ALTER 2 'MIN = Z; X^2 + Y^2 <= Z^2; X + Y = 0; @FREE( X); @FREE( Y);'MIN = Z + X; 4 * X^2 + Y^2 <= Z^2; Y >= 2; @FREE( X);'
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
ALTER 2 'MIN = Z + X; 4 * X^2 + Y^2 <= Z^2; Y >= 2; @FREE( X);'MAX = X + Y; X^2 + Y^2 <= Z^2; Z <= 3;'
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            21
  Elapsed runtime seconds:                          0.06
  Model is a second-order cone
 
                                Variable           Value        Reduced Cost
                                       Z       0.0000000            1.000000
                                       X       0.0000000           0.0000000
                                       Y       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.0000000           -1.000000
                                       2       0.0000000           0.9090909E-02
                                       3       0.0000000           0.0000000
 
:  
2]MIN = Z + X; 4 * X^2 + Y^2 <= Z^2; Y >= 2; @FREE( X);
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              1.732051
  Infeasibilities:                             0.0000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.02
  Model is a second-order cone
 
                                Variable           Value        Reduced Cost
                                       Z        2.309401           0.0000000
                                       X      -0.5773503           0.0000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.732051           -1.000000
                                       2       0.0000000           0.2165064
                                       3       0.0000000          -0.8660254
 
:  
2]MAX = X + Y; X^2 + Y^2 <= Z^2; Z <= 3;
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              4.242641
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Model is a second-order cone
 
                                Variable           Value        Reduced Cost
                                       X        2.121320           0.0000000
                                       Y        2.121320           0.0000000
                                       Z        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.242641            1.000000
                                       2       0.0000000           0.2357023
                                       3       0.0000000            1.414214
 
: 
=== linearized @ABS over a free X: a feasible model is not called infeasible because of the big M, an optimum found only within M is no global one (by hand: 250000 for X in [0, 250000], met with LNBIGM 1e6, and by the nonlinear solver, the model being convex, where no M reaches the free X; Y - |X| has no minimum)
--- input
MODEL:
! Deviations from two targets far apart, written with @ABS over a free X;
MIN = @ABS( X - 250000) + @ABS( X);
@FREE( X);
END
SET TERSEO 1
GO
SET LNBIGM 1000000
GO
SOLUTION X
ALTER 2 '@ABS( X - 250000) + @ABS( X)'Y - @ABS( X)'
ALTER 3 '@FREE( X);'@FREE( X); Y >= 1;'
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          2       1       0    OPTIMAL    250000.000    250000.000
 
  Global optimal solution found.
  Objective value:                              250000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
:  
   Parameter        Old Value     New Value
    LNBIGM          100000.      0.100000E+07
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL    250000.000    250000.000
          1       1       0    OPTIMAL    250000.000    250000.000
 
  Global optimal solution found.
  Objective value:                              250000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              250000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
 
:  
2]MIN = Y - @ABS( X);
 
:  
3]@FREE( X); Y >= 1;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Feasible solution found.
  Objective value:                            -0.1000000E+09
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
: 
=== linearized @MAX and @ABS with bounds and rows past the big M: the answers of an M that cuts nothing
--- input
MODEL:
! By hand: the larger of X and 2e5 over X >= 3e5 is least at X = 3e5: 300000.
  Within the default LNBIGM of 1e5 no X was left, and the model was once called
  locally infeasible. No M reaches the open X: the model, convex, is solved as it is;
MIN = @SMAX( X, 200000);
X >= 300000;
END
SET TERSEO 1
GO
MODEL:
! X + Y = 1e7 with Y in [-1e7, 1e7]: X = 1e7 - Y lies in [0, 2e7]. For X in [0, 3]
  |X - 3| - |Y| = 3 - X - (1e7 - X) = -9999997, for X in [3, 1e7] it is
  2X - 3 - 1e7 >= -9999997 and past 1e7 it is 1e7 - 3. The least value is
  -9999997. Within M the model had no point, nor with M a hundred times wider, and
  was once called infeasible. The row bounds X by 2e7, so the model is linearized
  again with an M of 2e7, which cuts nothing;
MIN = @ABS( X - 3) - @ABS( Y);
X + Y = 1E7;
@FREE( X); @BND( -1E7, Y, 1E7);
END
GO
SOLUTION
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
  Global optimal solution found.
  Objective value:                              300000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             -9999997.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             -9999997.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y       0.1000000E+08       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -9999997.           -1.000000
                                       2       0.0000000            1.000000
 
: 
