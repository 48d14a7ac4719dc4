# Quadratic and nonlinear models as users write them (a logistic and a Poisson fit, a
# support vector machine, a Chebyshev fit through @SMAX of @ABS, a portfolio with
# transaction costs and a turnover row in @ABS, a cart steered to rest, Haverly's
# pooling problem), each answer from outside zolma as its case's name says.
=== logistic regression over eight points (Newton's method in numpy: 4.734619)
--- input
MODEL:
SETS:
  OBS /1..8/: X, Y;
ENDSETS
DATA:
  X = 1 2 3 4 5 6 7 8;
  Y = 0 0 1 0 1 1 0 1;
ENDDATA
MIN = @SUM( OBS( I): @LOG( 1 + @EXP( A + B * X( I))) - Y( I) * ( A + B * X( I)));
@FREE( A); @FREE( B);
END
TERSE
GO
SOLUTION A
SOLUTION B
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        991       1       0    OPTIMAL         4.735         4.735
 
  Global optimal solution found.
  Objective value:                              4.734619
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           991
  Elapsed runtime seconds:                          0.58
 
:   Global optimal solution found.
  Objective value:                              4.734619
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           991
  Elapsed runtime seconds:                          0.58
 
                                Variable           Value        Reduced Cost
                                       A       -1.949407           0.0000000
 
:   Global optimal solution found.
  Objective value:                              4.734619
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           991
  Elapsed runtime seconds:                          0.58
 
                                Variable           Value        Reduced Cost
                                       B       0.4332015           0.0000000
 
: 
=== Poisson regression of six counts (Newton's method in numpy: -18.95947)
--- input
MODEL:
SETS:
  OBS /1..6/: X, Y;
ENDSETS
DATA:
  X = 0 1 2 3 4 5;
  Y = 1 1 2 4 6 11;
ENDDATA
MIN = @SUM( OBS( I): @EXP( A + B * X( I)) - Y( I) * ( A + B * X( I)));
@FREE( A); @FREE( B);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         13       1       0    OPTIMAL       -18.959       -18.959
 
  Global optimal solution found.
  Objective value:                             -18.95947
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.06
 
: 
=== a soft-margin support vector machine over seven points (cvxopt qp: 3)
--- input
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
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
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
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
=== a Chebyshev line through five points with @SMAX of @ABS in a row (glpsol --exact: 0.325)
--- input
MODEL:
MIN = E;
[DEV] @SMAX( @ABS( 1 - A), @ABS( 2.2 - A - B), @ABS( 2.8 - A - 2 * B), @ABS( 4.5 - A - 3 * B), @ABS( 4.9 - A - 4 * B)) <= E;
@FREE( A); @FREE( B);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         13       1       0    OPTIMAL         0.325         0.325
         13       1       0    OPTIMAL         0.325         0.325
 
  Global optimal solution found.
  Objective value:                             0.3250000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.01
 
: 
=== a portfolio with transaction costs and a turnover row in @ABS (cvxopt qp on the split: -0.04974297)
--- input
MODEL:
SETS:
  AS /1..4/: X, X0, MU, TC;
  C( AS, AS): V;
ENDSETS
DATA:
  X0 = 0.25 0.25 0.25 0.25;
  MU = 0.08 0.12 0.07 0.03;
  TC = 0.01 0.01 0.005 0.002;
  V = 0.04 0.006 0.002 0 0.006 0.09 0.01 0.003 0.002 0.01 0.0225 0.001 0 0.003 0.001 0.01;
ENDDATA
MIN = 2 * @SUM( C( I, J): V( I, J) * X( I) * X( J)) - @SUM( AS( I): MU( I) * X( I))
  + @SUM( AS( I): TC( I) * @ABS( X( I) - X0( I)));
[BUD] @SUM( AS( I): X( I)) = 1;
[TURN] @SUM( AS( I): @ABS( X( I) - X0( I))) <= 0.3;
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.128         7.817
         14    OPTIMAL        -0.050         0.000
 
  Global optimal solution found.
  Objective value:                            -0.4974297E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.08
 
: 
=== a cart brought to rest in ten steps, dynamics as rows (cvxopt qp: 50 / 33 = 1.515152)
--- input
MODEL:
SETS:
  TS /1..11/: P, V;
  T /1..10/: U;
ENDSETS
MIN = 0.2 * @SUM( T( K): U( K) ^ 2);
@FOR( T( K): [DP] P( K + 1) = P( K) + 0.2 * V( K); [DV] V( K + 1) = V( K) + 0.2 * U( K));
P( 1) = 1; V( 1) = 0; P( 11) = 0; V( 11) = 0;
@FOR( TS( K): @FREE( P( K)); @FREE( V( K)));
@FOR( T( K): @BND( -2, U( K), 2));
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.563         0.000
          6    OPTIMAL         1.515         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              1.515152
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.09
  Model is convex quadratic
 
: 
=== Haverly's first pooling problem with the global solver (the literature's 400)
--- input
SET GLOBAL 1
MODEL:
MAX = 9 * ( PX + CX) + 15 * ( PY + CY) - 6 * A - 16 * B - 10 * ( CX + CY);
[PBAL] A + B = PX + PY;
[PQ] Q * ( PX + PY) = 3 * A + B;
[XQ] Q * PX + 2 * CX <= 2.5 * ( PX + CX);
[YQ] Q * PY + 2 * CY <= 1.5 * ( PY + CY);
[XD] PX + CX <= 100;
[YD] PY + CY <= 200;
@BND( 1, Q, 3);
END
TERSE
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.000    -1.000e+30
        480      29       1    OPTIMAL       400.000       400.000
 
  Global optimal solution found.
  Objective value:                              400.0000
  Objective bound:                              400.0000
  Infeasibilities:                             0.1223394E-06
  Extended solver steps:                              28
  Total solver iterations:                           480
  Elapsed runtime seconds:                          0.22
 
: 
