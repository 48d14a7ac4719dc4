# Stochastic programs with nonlinear rows or objectives: the equivalent keeps each
# row's instruction list per scenario node and is solved by the nonlinear path (a
# proven optimum only for a convex quadratic equivalent, else a local one) or, when
# its nonlinear parts allow, linearized. The models' comments work the answers out by
# hand; tests/solve/stochastic/check_nonlinear.py checks them again numerically
# and against glpsol on a hand linearization.
=== quadratic holding cost: a proven optimum, the equivalent's nonlinear sizes
--- input from tests/solve/stochastic/newsvendor_quad.zm
--- output
@banner
: : : : : : : : : ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         13    OPTIMAL       409.000         0.000
         13    OPTIMAL       409.000         0.000
 
  Global optimal solution found.
  Objective value:                              409.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          1.26
 
  Expected value of:
     Objective (EV):                                         409.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                  QP
 
  Total scenarios/leaf nodes:                          3
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      3              7
  Nonlinear variables:                  1              3
  Integer variables:                    0              0
 
  Total constraints:                    3              7
  Nonlinear constraints:                1              1
 
  Total nonzeros:                       7             27
  Nonlinear nonzeros:                   1              3
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       Q        88.00000           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       D               1
 
                                Variable           Stage
                                       S               1
                                       Q               0
                                       L               1
 
                                     Row           Stage
                                       1               1*
                                       2               1*
                                       3               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                            Sample        Sample
                     Random Variable          Mean        StdDev      Distribution
                                   D      100.0000      28.28427      DEMAND,DEMAND_1
 
 Scenario: 1   Probability: 0.2500000   Objective: 52.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        60.00000
 
                                Variable           Value        Reduced Cost
                                       S        60.00000           0.0000000
                                       Q        88.00000           0.0000000
                                       L        28.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            24.00000
                                       3       0.0000000           -14.00000
 
 Scenario: 2   Probability: 0.5000000   Objective: 528.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        100.0000
 
                                Variable           Value        Reduced Cost
                                       S        88.00000           0.0000000
                                       Q        88.00000           0.0000000
                                       L       0.0000000            10.00000
 
                                     Row           Value          Dual Price
                                       2        12.00000           0.0000000
                                       3       0.0000000            10.00000
 
 Scenario: 3   Probability: 0.2500000   Objective: 528.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        140.0000
 
                                Variable           Value        Reduced Cost
                                       S        88.00000           0.0000000
                                       Q        88.00000           0.0000000
                                       L       0.0000000            10.00000
 
                                     Row           Value          Dual Price
                                       2        52.00000           0.0000000
                                       3       0.0000000            10.00000
 
: 
=== a random variable inside a logarithm: a local optimum
--- input from tests/solve/stochastic/log_utility.zm
--- output
@banner
: : : : : : : : ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         35       1       0  LOCAL_OPT   -1.000e+307   -1.000e+307
         35       1       0  LOCAL_OPT         0.025   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             0.2526715E-01
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            35
  Elapsed runtime seconds:                          0.32
 
  Expected value of:
     Objective (EV):                                        0.2526715E-01
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                 NLP
 
  Total scenarios/leaf nodes:                          3
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      2              4
  Nonlinear variables:                  1              1
  Integer variables:                    0              0
 
  Total constraints:                    2              4
  Nonlinear constraints:                1              2
 
  Total nonzeros:                       2              6
  Nonlinear nonzeros:                   1              2
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       F       0.2500000           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       R               1
 
                                Variable           Stage
                                       U               1
                                       F               0
 
                                     Row           Stage
                                       1               1*
                                       2               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                            Sample        Sample
                     Random Variable          Mean        StdDev      Distribution
                                   R      1.200000     0.8717798      RETURN,RETURN_1
 
 Scenario: 1   Probability: 0.5000000   Objective: 0.2231436
 -----------------------------------------------------------
 
                         Random Variable           Value
                                       R        2.000000
 
                                Variable           Value        Reduced Cost
                                       U       0.2231436           0.0000000
                                       F       0.2500000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
 
 Scenario: 2   Probability: 0.2000000   Objective: 0.0000000
 -----------------------------------------------------------
 
                         Random Variable           Value
                                       R        1.000000
 
                                Variable           Value        Reduced Cost
                                       U       0.0000000           0.0000000
                                       F       0.2500000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
 
 Scenario: 3   Probability: 0.3000000   Objective: -0.2876821
 ------------------------------------------------------------
 
                         Random Variable           Value
                                       R       0.0000000
 
                                Variable           Value        Reduced Cost
                                       U      -0.2876821           0.0000000
                                       F       0.2500000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
 
: 
=== an absolute value: the equivalent is linearized
--- input from tests/solve/stochastic/abs_order.zm
--- output
@banner
: : : : : : : ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          4       1       0    OPTIMAL       160.000   -1.000e+307
 
  Global optimal solution found.
  Objective value:                              160.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.19
 
  Expected value of:
     Objective (EV):                                         160.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                 NLP
 
  Total scenarios/leaf nodes:                          3
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      2              4
  Nonlinear variables:                  1              1
  Integer variables:                    0              0
 
  Total constraints:                    2              4
  Nonlinear constraints:                1              3
 
  Total nonzeros:                       3              7
  Nonlinear nonzeros:                   1              3
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       Q        100.0000           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       D               1
 
                                Variable           Stage
                                       Q               0
                                     GAP               1
 
                                     Row           Stage
                                       1               1*
                                       2               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                            Sample        Sample
                     Random Variable          Mean        StdDev      Distribution
                                   D      96.00000      28.00000      DEMAND,DEMAND_1
 
 Scenario: 1   Probability: 0.3000000   Objective: 220.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        60.00000
 
                                Variable           Value        Reduced Cost
                                       Q        100.0000           0.0000000
                                     GAP        40.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000           -3.000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 100.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        100.0000
 
                                Variable           Value        Reduced Cost
                                       Q        100.0000           0.0000000
                                     GAP       0.0000000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000           -3.000000
 
 Scenario: 3   Probability: 0.2000000   Objective: 220.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        140.0000
 
                                Variable           Value        Reduced Cost
                                       Q        100.0000           0.0000000
                                     GAP        40.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000           -3.000000
 
: 
=== an integer order with a quadratic holding cost
# By hand (see newsvendor_quad.zm, with h = 0.3): 150 + 3.5 Q - 0.075 (Q - 60)^2 is
# highest at Q = 83.33; the integer orders 83 and 84 give 400.825 and 400.8. With
# Q = 83 only D = 60 leaves 23 over: mean leftovers 0.25 x 23 = 5.75.
--- input
SET TERSEO 2
MODEL:
MAX = 10 * S - 4 * Q - 0.3 * L^2;
S <= D;
S + L = Q;
@GIN( Q);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.25, 60, 0.5, 100, 0.25, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
CALC:
@SOLVE();
@WRITE( 'order ', @FORMAT( @SPMEAN( Q), '.4f'), ' mean leftovers ', @FORMAT( @SPMEAN( L), '.4f'), @NEWLINE( 1));
@SPLOADSCENE( 1);
@WRITE( 'scenario 1: demand ', D, ' sales ', @FORMAT( S, '.4f'), ' leftovers ', @FORMAT( L, '.4f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : order 83.0000 mean leftovers 5.7500
scenario 1: demand 60 sales 60.0000 leftovers 23.0000
: 
=== a nonconvex equivalent: local optima, the global one proven with GLOBAL
# min E[-Y^2], Y = Q - D, Q <= 10, D = 2 or 4: a concave objective under MIN. Its
# local minima are the bounds of Q: Q = 0 gives -(4 + 16) / 2 = -10, Q = 10 gives
# -(64 + 36) / 2 = -50; only the global search proves the second.
--- input
MODEL:
MIN = -1 * Y^2;
Y = Q - D;
@FREE( Y);
Q <= 10;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, Y);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 2, 0.5, 4);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
TERSE
GO
SET GLOBAL 1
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
         54  LOCAL_OPT       -50.000         0.000
         54  LOCAL_OPT       -50.000         0.000
 
  Local optimal solution found.
  Objective value:                             -50.00000
  Infeasibilities:                             0.9996754E-08
  Total solver iterations:                            54
  Elapsed runtime seconds:                          0.49
 
  Expected value of:
     Objective (EV):                                        -50.00000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         21       2       0    OPTIMAL   -1.000e+307   -1.000e+307
         21       2       0    OPTIMAL       -50.000   -1.000e+307
 
  Global optimal solution found.
  Objective value:                             -50.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            21
  Elapsed runtime seconds:                          0.17
 
  Expected value of:
     Objective (EV):                                        -50.00000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== XDETEQ and SCENE keep the nonlinear rows
--- input
MODEL:
MAX = 10 * S - 4 * Q - 0.25 * L^2;
S <= D;
S + L = Q;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.25, 60, 0.5, 100, 0.25, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
XDETEQ
SCENE 3
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating deterministic equivalent...
  Generating ZOLMA equivalent ...
 MODEL:
 [_1] MAX= ( 10 * S_SC1 - 4 * Q_SC1 - 0.25 * L_SC1 ^ 2) * 0.25 + ( 10 * S_SC2 - 4 *
  Q_SC1 - 0.25 * L_SC2 ^ 2) * 0.5 + ( 10 * S_SC3 - 4 * Q_SC1 - 0.25 * L_SC3 ^ 2) *
  0.25;
 [_2_SC1] S_SC1 <= 60;
 [_2_SC2] S_SC2 <= 100;
 [_2_SC3] S_SC3 <= 140;
 [_3_SC1] - Q_SC1 + S_SC1 + L_SC1 = 0;
 [_3_SC2] - Q_SC1 + S_SC2 + L_SC2 = 0;
 [_3_SC3] - Q_SC1 + S_SC3 + L_SC3 = 0;
 END
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating scenario...
  Generating ZOLMA equivalent ...
 
 MODEL:
 TITLE Scenario 3;
 [_1] MAX= 10 * S - 4 * Q - 0.25 * L ^ 2;
 [_2] S <= 140;
 [_3] S - Q + L = 0;
 END
 
: 
=== a semicontinuous order is carried into the equivalent
# Q in {0} or [110, 200]: without the restriction the order would be 100 (304). On
# [100, 140] the expected profit is .3 (480 - 4Q) + .5 (800 - 4Q) + .2 (4Q) = 544 - 2.4 Q,
# falling: Q = 110 gives 280 (Q = 0 gives 0). The equivalent lists the copy of Q as
# semicontinuous; its figures are left out (scenarios alone would lose the set).
--- input
MODEL:
MAX = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@SEMIC( 110, Q, 200);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
TERSE
GO
XDETEQ
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       1    UNKNOWN   -1.000e+307   -1.000e+307
          6       3       0    OPTIMAL       280.000       280.000
 
  Global optimal solution found.
  Objective value:                              280.0000
  Objective bound:                              280.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.20
 
  Expected value of:
     Objective (EV):                                         280.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating deterministic equivalent...
  Generating ZOLMA equivalent ...
 MODEL:
 [_1] MAX= - 5 * Q_SC1 + 2.6999999999999997 * S_SC1 + 0.3 * L_SC1 + 4.5 * S_SC2
  + 0.5 * L_SC2 + 1.8 * S_SC3 + 0.2 * L_SC3;
 [_2_SC1] S_SC1 <= 60;
 [_2_SC2] S_SC2 <= 100;
 [_2_SC3] S_SC3 <= 140;
 [_3_SC1] - Q_SC1 + S_SC1 + L_SC1 = 0;
 [_3_SC2] - Q_SC1 + S_SC2 + L_SC2 = 0;
 [_3_SC3] - Q_SC1 + S_SC3 + L_SC3 = 0;
 @SEMIC( 110,  Q_SC1, 200);
 END
: 
=== three stages: each row copied per node of its own stage
# threestage_sp.zm with quadratic costs of the stage-1 production and stock: the
# listing shows stage-1 copies shared by the scenarios through their node (_SC1 for
# scenarios 1-2, _SC3 for 3-4); the listed model, solved as it is, gives the same
# 378.5 (tests/solve/stochastic/check_nonlinear.py does the same for its models).
--- input
MODEL:
MAX = 5 * S1 + 6 * S2 + 0.5 * I2 - 2 * P0 - 3 * P1 - 0.02 * P1^2 - 0.01 * I1^2;
P0 <= 150;
S1 <= D1;
I1 = P0 - S1;
S2 <= D2;
I2 = I1 + P1 - S2;
@SPSTGVAR( 0, P0);
@SPSTGRNDV( 1, D1);
@SPSTGVAR( 1, S1);
@SPSTGVAR( 1, I1);
@SPSTGVAR( 1, P1);
@SPSTGRNDV( 2, D2);
@SPSTGVAR( 2, S2);
@SPSTGVAR( 2, I2);
@SPTABLESHAPE( 'D1T', 2, 1);
@SPTABLEOUTC( 'D1T', 0.5, 50, 0.5, 90);
@SPTABLEINST( 'D1T', 'D1I');
@SPTABLERNDV( 'D1I', D1);
@SPTABLESHAPE( 'D2T', 2, 1);
@SPTABLEOUTC( 'D2T', 0.4, 40, 0.6, 100);
@SPTABLEINST( 'D2T', 'D2I');
@SPTABLERNDV( 'D2I', D2);
END
TERSE
GO
XDETEQ
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         18    OPTIMAL       378.500         0.000
         18    OPTIMAL       378.500         0.000
 
  Global optimal solution found.
  Objective value:                              378.5000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.33
 
  Expected value of:
     Objective (EV):                                         378.5000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating deterministic equivalent...
  Generating ZOLMA equivalent ...
 MODEL:
 [_1] MAX= ( 5 * S1_SC1 + 6 * S2_SC1 + 0.5 * I2_SC1 - 2 * P0_SC1 - 3 * P1_SC1 -
  0.02 * P1_SC1 ^ 2 - 0.01 * I1_SC1 ^ 2) * 0.2 + ( 5 * S1_SC1 + 6 * S2_SC2 + 0.5 *
  I2_SC2 - 2 * P0_SC1 - 3 * P1_SC1 - 0.02 * P1_SC1 ^ 2 - 0.01 * I1_SC1 ^ 2) * 0.3 +
  ( 5 * S1_SC3 + 6 * S2_SC3 + 0.5 * I2_SC3 - 2 * P0_SC1 - 3 * P1_SC3 - 0.02 *
  P1_SC3 ^ 2 - 0.01 * I1_SC3 ^ 2) * 0.2 + ( 5 * S1_SC3 + 6 * S2_SC4 + 0.5 * I2_SC4
  - 2 * P0_SC1 - 3 * P1_SC3 - 0.02 * P1_SC3 ^ 2 - 0.01 * I1_SC3 ^ 2) * 0.3;
 [_2_SC1] P0_SC1 <= 150;
 [_3_SC1] S1_SC1 <= 50;
 [_3_SC3] S1_SC3 <= 90;
 [_4_SC1] - P0_SC1 + S1_SC1 + I1_SC1 = 0;
 [_4_SC3] - P0_SC1 + S1_SC3 + I1_SC3 = 0;
 [_5_SC1] S2_SC1 <= 40;
 [_5_SC2] S2_SC2 <= 100;
 [_5_SC3] S2_SC3 <= 40;
 [_5_SC4] S2_SC4 <= 100;
 [_6_SC1] - P1_SC1 - I1_SC1 + S2_SC1 + I2_SC1 = 0;
 [_6_SC2] - P1_SC1 - I1_SC1 + S2_SC2 + I2_SC2 = 0;
 [_6_SC3] - P1_SC3 - I1_SC3 + S2_SC3 + I2_SC3 = 0;
 [_6_SC4] - P1_SC3 - I1_SC3 + S2_SC4 + I2_SC4 = 0;
 END
: 
