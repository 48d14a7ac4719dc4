# Stochastic programs: the two shipped examples (their expected objectives and
# stage-0 decisions are found again by glpsol on the deterministic equivalents in
# tests/solve/stochastic), a sampled distribution with the scenario
# functions of CALC sections, and the messages of the declarations, of the
# stochastic model checks and of the scenario functions.
# The joint outcome table, by hand: each product orders the largest Q with
# P(D > Q) >= 1/3 (price 3, cost 1): A (10 or 20 with 0.4, 0.6) orders 20 for
# 3 x 16 - 20 = 28; B (30 or 10) orders 30 for 3 x 18 - 30 = 24; together 52.
# Its figures: each outcome alone orders its demands, O1 2 x 10 + 2 x 30 = 80 and O2
# 2 x 20 + 2 x 10 = 60, so WS = 0.4 x 80 + 0.6 x 60 = 68; the mean demands 16 and 18
# earn 3 x 13.6 - 16 + 3 x 13.2 - 18 = 46.4 (EM).
# The three-stage example's scenarios alone earn 310, 550, 430 and 630 (probabilities
# 0.2, 0.3, 0.2, 0.3), so WS = 502 and EVPI = 502 - 458 = 44; the newsvendor's figures
# are worked out in check_figures.py.
=== two-stage newsvendor
--- input from examples/newsvendor_sp.zm
--- output
@banner
: : : : : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          4    OPTIMAL       304.000         0.000
 
  Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         304.0000
     Wait-and-see model's objective (WS):                    384.0000
     Perfect information (EVPI = |EV - WS|):                 80.00000
     Policy based on mean outcome (EM):                      297.6000
     Modeling uncertainty (EVMU = |EM - EV|):                6.400000
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                  LP
 
  Total scenarios/leaf nodes:                          3
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      4             10
  Nonlinear variables:                  0              0
  Integer variables:                    0              0
 
  Total constraints:                    4             10
  Nonlinear constraints:                0              0
 
  Total nonzeros:                       9             27
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       Q        100.0000           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       D               1
 
                                Variable           Stage
                                  PROFIT               1
                                       S               1
                                       L               1
                                       Q               0
 
                                     Row           Stage
                                       1               1*
                                       2               1*
                                       3               1*
                                       4               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                            Sample        Sample
                     Random Variable          Mean        StdDev      Distribution
                                   D      96.00000      28.00000      DEMAND,DEMAND_1
 
 Scenario: 1   Probability: 0.3000000   Objective: 80.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        60.00000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        80.00000           0.0000000
                                       S        60.00000           0.0000000
                                       L        40.00000           0.0000000
                                       Q        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            8.000000
                                       4       0.0000000            1.000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 400.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        100.0000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        400.0000           0.0000000
                                       S        100.0000           0.0000000
                                       L       0.0000000            4.800000
                                       Q        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            3.200000
                                       4       0.0000000            5.800000
 
 Scenario: 3   Probability: 0.2000000   Objective: 400.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        140.0000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        400.0000           0.0000000
                                       S        100.0000           0.0000000
                                       L       0.0000000            8.000000
                                       Q        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3        40.00000           0.0000000
                                       4       0.0000000            9.000000
 
: 
=== three-stage production
--- input from examples/threestage_sp.zm
--- output
@banner
: : : : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
         13    OPTIMAL       458.000         0.000
 
  Global optimal solution found.
  Objective value:                              458.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         458.0000
     Wait-and-see model's objective (WS):                    502.0000
     Perfect information (EVPI = |EV - WS|):                 44.00000
 
  Stochastic Model Class:         MULTI-STAGE STOCHASTIC
  Deteq Model Class:                                  LP
 
  Total scenarios/leaf nodes:                          4
  Total random variables:                              2
  Total stages:                                        3
 
                                     Core          Deteq
  Total variables:                      6             15
  Nonlinear variables:                  0              0
  Integer variables:                    0              0
 
  Total constraints:                    6             14
  Nonlinear constraints:                0              0
 
  Total nonzeros:                      15             42
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                      P0        150.0000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       2       0.0000000            1.000000
 
 
 Fixed Variables/Parameters
 --------------------------
 
                                Variable           Value
                            D1VAL( LOW1)        50.00000
                           D1VAL( HIGH1)        90.00000
                            D1PRB( LOW1)       0.5000000
                           D1PRB( HIGH1)       0.5000000
                            D2VAL( LOW2)        40.00000
                           D2VAL( HIGH2)        100.0000
                            D2PRB( LOW2)       0.4000000
                           D2PRB( HIGH2)       0.6000000
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                      D1               1
                                      D2               2
 
                                Variable           Stage
                                      S1               1
                                      S2               2
                                      I2               2
                                      P0               0
                                      P1               1
                                      I1               1
 
                                     Row           Stage
                                       1               2*
                                       2               0*
                                       3               1*
                                       4               1*
                                       5               2*
                                       6               2*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                     D1      70.00000      20.00000      D1VAL,D1PRB
                                     D2      76.00000      29.39388      D2VAL,D2PRB
 
 Scenario: 1   Probability: 0.2000000   Objective: 220.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                      D1        50.00000
                                      D2        40.00000
 
                                Variable           Value        Reduced Cost
                                      S1        50.00000           0.0000000
                                      S2        40.00000           0.0000000
                                      I2        60.00000           0.0000000
                                      P0        150.0000           0.0000000
                                      P1       0.0000000           0.0000000
                                      I1        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            2.000000
                                       4       0.0000000            3.000000
                                       5       0.0000000            5.500000
                                       6       0.0000000           0.5000000
 
 Scenario: 2   Probability: 0.3000000   Objective: 550.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                      D1        50.00000
                                      D2        100.0000
 
                                Variable           Value        Reduced Cost
                                      S1        50.00000           0.0000000
                                      S2        100.0000           0.0000000
                                      I2       0.0000000            4.166667
                                      P0        150.0000           0.0000000
                                      P1       0.0000000           0.0000000
                                      I1        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            2.000000
                                       4       0.0000000            3.000000
                                       5       0.0000000            1.333333
                                       6       0.0000000            4.666667
 
 Scenario: 3   Probability: 0.2000000   Objective: 300.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                      D1        90.00000
                                      D2        40.00000
 
                                Variable           Value        Reduced Cost
                                      S1        90.00000           0.0000000
                                      S2        40.00000           0.0000000
                                      I2        60.00000           0.0000000
                                      P0        150.0000           0.0000000
                                      P1        40.00000           0.0000000
                                      I1        60.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            2.000000
                                       4       0.0000000            3.000000
                                       5       0.0000000            5.500000
                                       6       0.0000000           0.5000000
 
 Scenario: 4   Probability: 0.3000000   Objective: 630.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                      D1        90.00000
                                      D2        100.0000
 
                                Variable           Value        Reduced Cost
                                      S1        90.00000           0.0000000
                                      S2        100.0000           0.0000000
                                      I2       0.0000000            4.166667
                                      P0        150.0000           0.0000000
                                      P1        40.00000           0.0000000
                                      I1        60.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            2.000000
                                       4       0.0000000            3.000000
                                       5       0.0000000            1.333333
                                       6       0.0000000            4.666667
 
: 
=== row stages settle the undeclared variables
--- input
SET TERSEO 1
MODEL:
MAX = PROFIT;
[P] PROFIT = 9 * S + L - 5 * Q;
[SOLD] S <= D;
[SPLIT] S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGROW( 1, SOLD);
@SPSTGROW( 1, SPLIT);
@SPSTGROW( 1, P);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
GO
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
          1    UNKNOWN         0.000         0.000
          4    OPTIMAL       304.000         0.000
 
  Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         304.0000
     Wait-and-see model's objective (WS):                    384.0000
     Perfect information (EVPI = |EV - WS|):                 80.00000
     Policy based on mean outcome (EM):                      297.6000
     Modeling uncertainty (EVMU = |EM - EV|):                6.400000
 
: 
=== a joint outcome table held in attributes
--- input
MODEL:
SETS:
  OUT: PRB;
  PROD: Q, S, DEM;
  TAB( OUT, PROD): VAL;
ENDSETS
DATA:
  OUT = O1 O2;
  PRB = 0.4 0.6;
  PROD = A B;
  VAL = 10 30
        20 10;
ENDDATA
MAX = @SUM( PROD( P): 3 * S( P) - Q( P));
@FOR( PROD( P): S( P) <= DEM( P); S( P) <= Q( P));
@FOR( PROD( P): @SPSTGVAR( 0, Q( P)); @SPSTGRNDV( 1, DEM( P)); @SPSTGVAR( 1, S( P)));
@SPDISTTABLE( VAL, DEM, PRB);
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        72.000        70.000
          2    OPTIMAL        52.000         0.000
 
  Global optimal solution found.
  Objective value:                              52.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
  Expected value of:
     Objective (EV):                                         52.00000
     Wait-and-see model's objective (WS):                    68.00000
     Perfect information (EVPI = |EV - WS|):                 16.00000
     Policy based on mean outcome (EM):                      46.40000
     Modeling uncertainty (EVMU = |EM - EV|):                5.600000
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                  LP
 
  Total scenarios/leaf nodes:                          2
  Total random variables:                              2
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      4              6
  Nonlinear variables:                  0              0
  Integer variables:                    0              0
 
  Total constraints:                    5              9
  Nonlinear constraints:                0              0
 
  Total nonzeros:                      10             18
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                   Q( A)        20.00000           0.0000000
                                   Q( B)        30.00000           0.0000000
 
 
 Fixed Variables/Parameters
 --------------------------
 
                                Variable           Value
                                PRB( O1)       0.4000000
                                PRB( O2)       0.6000000
                             VAL( O1, A)        10.00000
                             VAL( O1, B)        30.00000
                             VAL( O2, A)        20.00000
                             VAL( O2, B)        10.00000
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                 DEM( A)               1
                                 DEM( B)               1
 
                                Variable           Stage
                                   Q( A)               0
                                   S( A)               1
                                   Q( B)               0
                                   S( B)               1
 
                                     Row           Stage
                                       1               1*
                                       2               1*
                                       3               1*
                                       4               1*
                                       5               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                DEM( A)      16.00000      4.898979      VAL,PRB
                                DEM( B)      18.00000      9.797959      VAL,PRB
 
 Scenario: 1   Probability: 0.4000000   Objective: 70.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                 DEM( A)        10.00000
                                 DEM( B)        30.00000
 
                                Variable           Value        Reduced Cost
                                   Q( A)        20.00000           0.0000000
                                   S( A)        10.00000           0.0000000
                                   Q( B)        30.00000           0.0000000
                                   S( B)        30.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            3.000000
                                       3        10.00000           0.0000000
                                       4       0.0000000           0.5000000
                                       5       0.0000000            2.500000
 
 Scenario: 2   Probability: 0.6000000   Objective: 40.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                 DEM( A)        20.00000
                                 DEM( B)        10.00000
 
                                Variable           Value        Reduced Cost
                                   Q( A)        20.00000           0.0000000
                                   S( A)        20.00000           0.0000000
                                   Q( B)        30.00000           0.0000000
                                   S( B)        10.00000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.333333
                                       3       0.0000000            1.666667
                                       4       0.0000000            3.000000
                                       5        20.00000           0.0000000
 
: 
=== sampled demand and the scenario functions
--- input
SET TERSEO 2
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPDISTUNIF( 50, 150, D);
@SPSAMPSIZE( 1, 4);
CALC:
@SOLVE();
@WRITE( 'scenarios ', @SPNUMSCENE(), ' p(2) ', @SPPRBSCENE(2), @NEWLINE(1));
@WRITE( 'order ', @SPMEAN(Q), ' sd ', @SPSTDDEV(Q), @NEWLINE(1));
@WRITE( 'sales min ', @SPMIN(S), ' max ', @SPMAX(S), @NEWLINE(1));
@SPLOADSCENE(4);
@WRITE( 'scenario 4: demand ', D, ' sales ', S, ' profit ', PROFIT, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : scenarios 4 p(2) 0.25
order 83.26413851023295 sd 0
sales min 55.03638219190971 max 83.26413851023295
scenario 4: demand 119.1656219886736 sales 83.26413851023295 profit 333.0565540409318
: 
=== scenario functions refused
--- input
SET TERSEO 2
MODEL:
MAX = X;
X <= 4;
CALC:
@SOLVE();
@WRITE( @SPNUMSCENE());
ENDCALC
END
GO
MODEL:
MAX = X;
X <= 4;
CALC:
@SOLVE();
@WRITE( @SPMAX( 3));
ENDCALC
END
GO
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 60, 0.5, 100);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', D);
CALC:
@SOLVE();
@WRITE( @SPPRBSCENE( 1.5));
ENDCALC
END
GO
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 60, 0.5, 100);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', D);
CALC:
@SOLVE();
@SPLOADSCENE( 3);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? :  
 [Error Code:   71]
 
  Improper use of a variable domain function
  (e.g., @BIN, @BND, @FREE, @GIN or @SEMIC).
 
  The error occurred on or near the following line:
     5]@WRITE( @SPNUMSCENE());
 
 
: ? ? ? ? ? ? ? :  
 [Error Code:  222]
 
  A variable or row reference argument was expected
  for the following function:
     @SPMAX()
 
  The error occurred on or near the following line:
     5]@WRITE( @SPMAX( 3));
 
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  314]
 
  Scenario index out of range.  Index value:           1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  314]
 
  Scenario index out of range.  Index value:           3
 
: 
=== declaration errors
--- input
SET TERSEO 2
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 0, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGVAR( 1, X);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 2.0000005, X);
@SPSTGRNDV( 1.9999995, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTTRIA( 1, 5, 7, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPDISTNORM( 1, 5, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTNORM( 10, 0, D);
@SPDISTNORM( 10, 1, D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 1, 1);
@SPTABLEOUTC( 'T', 1, 2, 3);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTNORM( 10, 1, D);
@SPTABLESHAPE( '1', 1, 1);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPTABLEOUTC( 'NONE', 1, 2);
END
GO
MODEL:
MAX = X;
X <= D + E;
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPCORRPEARSON( D, E, 0.5);
@SPCORRKENDALL( D, E, 0.5);
END
GO
MODEL:
MAX = X;
X <= D + E;
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPCORRPEARSON( D, E, 1.5);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTNORM( 10, 1, D);
@SPTABLEOUTC( '1', 0.5, 2);
END
GO
MODEL:
MAX = X;
X <= D + E;
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPDISTNORM( 10, 1, D);
@SPTABLERNDV( '1_1', E);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGRNDV( 1, D);
@SPDISTWLCX( 3, D);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? :  
 [Error Code:  288]
 
  Invalid stage value. Stages must be non-negative integers.
  In addition, random variables are not allowed in stage 0.
 
  The error occurred on or near the following line:
     3]@SPSTGRNDV( 0, D);
 
 
: ? ? ? ? ? :  
 [Error Code:  289]
 
  Stochastic properties may only be assigned once.
 
  The error occurred on or near the following line:
     4]@SPSTGVAR( 1, X);
 
 
: ? ? ? ? ? :  
 [Error Code:  288]
 
  Invalid stage value. Stages must be non-negative integers.
  In addition, random variables are not allowed in stage 0.
 
  The error occurred on or near the following line:
     4]@SPSTGRNDV( 1.9999995, D);
 
 
: ? ? ? ? ? :  
 [Error Code:  293]
 
  Invalid distribution parameter:   7.00000000000000
 
  The error occurred on or near the following line:
     4]@SPDISTTRIA( 1, 5, 7, D);
 
 
: ? ? ? ? :  
 [Error Code:  299]
 
  Variables assigned to distributions must be designated
  as random variables using @SPSTGRNDV().
 
: ? ? ? ? ? ? :  
 [Error Code:  300]
 
  Random variables can be assigned to only one distribution.
 
: ? ? ? ? ? ? :  
 [Error Code:  296]
 
  Incorrect number of outcomes for outcome table: T
 
: ? ? ? ? ? ? :  
 [Error Code:  292]
 
  Name already in use: 1
 
: ? ? ? ? ? :  
 [Error Code:  295]
 
  Outcome table name not previously defined: NONE
 
: ? ? ? ? ? ? ? :  
 [Error Code:  306]
 
  SP correlation types can't be mixed in the same model.
 
  The error occurred on or near the following line:
     6]@SPCORRKENDALL( D, E, 0.5);
 
 
: ? ? ? ? ? ? :  
 [Error Code:  312]
 
  Invalid correlation coefficient:    1.50000000000000
  for the following variables:
    D
    E
 
: ? ? ? ? ? ? :  
 [Error Code:  294]
 
  Invalid use of @SPTABLEOUTC( 'NAME', PROB, X1,...,XN).
 
: ? ? ? ? ? ? ? :  
 [Error Code:  297]
 
  Invalid use of @SPTABLERNDV( 'NAME', RV1,...,RVN).
 
: ? ? ? ? ? :  
 [Error Code:  293]
 
  Invalid distribution parameter:   3.00000000000000
 
  The error occurred on or near the following line:
     4]@SPDISTWLCX( 3, D);
 
 
: 
=== stochastic model checks
--- input
SET TERSEO 2
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.5, 1, 0.4, 2);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D);
END
GO
MODEL:
MAX = X;
X <= 4;
@SPSTGVAR( 0, X);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
END
GO
MODEL:
MAX = X + Y;
X <= D;
Y <= E;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 2, E);
@SPDISTUNIF( 0, 1, D);
@SPDISTUNIF( 0, 1, E);
END
GO
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 1, 1);
@SPTABLEOUTC( 'T', 1, 2);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D);
END
GO
MODEL:
MAX = X;
[R1] X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPDISTUNIF( 0, 1, D);
@SPCHANCE( 'CC', '<=', 0.9);
@SPCHANCE( 'CC', R1);
END
GO
MODEL:
SETS:
  OUT: PRB;
  PROD: Q, S, DEM;
  TAB( OUT, PROD): VAL;
ENDSETS
DATA:
  OUT = O1 O2;
  PRB = 0.4 0.6;
  PROD = A B;
  VAL = 10 30
        20 10;
ENDDATA
MAX = @SUM( PROD( P): 3 * S( P) - Q( P));
@FOR( PROD( P): S( P) <= DEM( P); S( P) <= Q( P); @SPSTGVAR( 0, Q( P)); @SPSTGVAR( 1, S( P)));
@SPSTGRNDV( 1, DEM( 1));
@SPSTGRNDV( 2, DEM( 2));
@SPDISTTABLE( VAL, DEM, PRB);
END
GO
MODEL:
MAX = X;
[R1] X <= 4;
@SPCHANCE( 'CC', '>=', 0.9, 2);
@SPCHANCE( 'CC', R1);
END
GO
SET LINEAR 1
MODEL:
MAX = X;
X <= D;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPDISTUNIF( 0, 1, D);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? :  
 [Error Code:  303]
 
  Probabilities do not sum to 1 for outcome table:
    T
  Sum of probabilities:   0.900000000000000
 
: ? ? ? ? ? ? ? ? :  
 [Error Code:  304]
 
  No outcomes declared for outcome table:
    T
 
: ? ? ? ? :  
 [Error Code:  307]
 
  Stochastic programs must have at least two stages.
 
: ? ? ? ? ? :  
 [Error Code:  323]
 
  The following random variable is not assigned
  to a stochastic distribution:
 
    D
 
: ? ? ? ? ? ? ? ? ? :  
 [Error Code:  334]
 
  No recourse variables assigned to stage:           1
 
: ? ? ? ? ? ? ? ? ? :  
 [Error Code:  343]
 
  Stochastic models must have at least 2 scenarios.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: ? ? ? ? ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  324]
 
  The following random variable attribute has
  elements belonging to different stages:
 
    DEM
 
: ? ? ? ? ? :  
 [Error Code:  340]
 
  The chance-constrained row:
 
      R1
 
  does not contain any random variables.
 
:  
   Parameter        Old Value     New Value
    LINEAR             0             1
 
: ? ? ? ? ? ? :  
 [Error Code:  342]
 
  The 'Assume Model is Linear' option may not be applied
  to stochastic models.
 
: 
=== a sampled stage needs a sample of two points or more: a size of 1 is refused alike by GO, XDETEQ and SCENE; SPSMSZ 1 leaves an outcome table whole (by hand: D = 60 or 100 at 1/2; Q = 60 gives 9 x 60 - 5 x 60 = 240, as Q = 100 does: 0.5 (540 + 40 - 500) + 0.5 (900 - 500))
--- input
SET TERSEO 2
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPDISTUNIF( 50, 150, D);
@SPSAMPSIZE( 1, 1);
END
GO
XDETEQ
SCENE 1
SET SPSMSZ 1
MODEL:
SETS:
 O /1..2/: V, P;
ENDSETS
DATA:
 V = 60 100;
 P = 0.5 0.5;
ENDDATA
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPDISTTABLE( V, D, P);
CALC:
@SOLVE();
@WRITE( 'scenarios ', @SPNUMSCENE(), ' order ', Q, ' expected profit ', PROFIT, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  326]
 
  The SP sample sizes are not large enough to
  generate a meaningful sample.
 
:  
 [Error Code:  326]
 
  The SP sample sizes are not large enough to
  generate a meaningful sample.
 
:  
 [Error Code:  326]
 
  The SP sample sizes are not large enough to
  generate a meaningful sample.
 
:  
   Parameter        Old Value     New Value
    SPSMSZ             2             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : scenarios 2 order 60 expected profit 240
: 
