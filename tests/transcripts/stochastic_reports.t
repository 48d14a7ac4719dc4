# The SOLUTION report of a stochastic model: the model block with the core and
# deterministic-equivalent sizes, the stage-0 solution and the data-fixed
# variables, the staging and distribution reports and one report per scenario,
# at a wide and a narrow line. Checked by hand:
# newsvendor: Q = 100 in every scenario; demand 60, 100, 140 with 0.3, 0.5, 0.2
#   has mean 96 and standard deviation sqrt(10000 - 96^2) = 28; the scenarios'
#   profits are 8 x 60 - 400 = 80 and 8 x 100 - 400 = 400 (twice); the
#   equivalent has Q once and PROFIT, S, L per scenario (10 columns) and three
#   rows per scenario plus the objective (10 rows); D <= S leaves 140 - 100 = 40
#   in the third scenario.
# three-stage: D1 50/90 even has mean 70, deviation 20; D2 40/100 at 0.4/0.6
#   has mean 76 and deviation sqrt(6640 - 76^2) = 29.3939; scenario 1 (0.5 x
#   0.4 = 0.2) sells 50 then 40 and salvages 60: 250 + 240 + 30 - 300 = 220.
# A sampled uniform distribution on 50..150 is shown with its two parameters.
=== newsvendor reports at two line widths
--- input
SET TERSEO 1
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + 1 * L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
GO
SET TERSEO 0
SET LINLEN 110
SOLUTION
SET LINLEN 64
SOLUTION
NONZEROES Q
SOLUTION X*Y*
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
  Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         304.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           110
 
:   Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         304.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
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
 
  Total nonzeros:                       9            N/A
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
   Parameter        Old Value     New Value
    LINLEN           110            64
 
:   Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         304
     Wait-and-see model's objective (WS):
     Perfect information (EVPI = |EV - WS|):
     Policy based on mean outcome (EM):
     Modeling uncertainty (EVMU = |EM - EV|):
 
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
 
  Total nonzeros:                       9            N/A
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
             RV          Mean        StdDev      Distribution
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
 
:   Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         304
     Wait-and-see model's objective (WS):
     Perfect information (EVPI = |EV - WS|):
     Policy based on mean outcome (EM):
     Modeling uncertainty (EVMU = |EM - EV|):
 
 
 Stage 0 Solution
 ----------------
 
           Variable           Value        Reduced Cost
                  Q        100.0000           0.0000000
 
 
 Scenario: 1   Probability: 0.3000000   Objective: 80.00000
 ----------------------------------------------------------
 
 
           Variable           Value        Reduced Cost
                  Q        100.0000           0.0000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 400.0000
 ----------------------------------------------------------
 
 
           Variable           Value        Reduced Cost
                  Q        100.0000           0.0000000
 
 Scenario: 3   Probability: 0.2000000   Objective: 400.0000
 ----------------------------------------------------------
 
 
           Variable           Value        Reduced Cost
                  Q        100.0000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         304
     Wait-and-see model's objective (WS):
     Perfect information (EVPI = |EV - WS|):
     Policy based on mean outcome (EM):
     Modeling uncertainty (EVMU = |EM - EV|):
 
 
 [Error Code:  328]
 
  Multiple wildcard characters (*) not supported.
 
: 
=== three-stage reports at two line widths
--- input
SET TERSEO 1
MODEL:
SETS:
  OUTCOME1: D1VAL, D1PRB;
  OUTCOME2: D2VAL, D2PRB;
ENDSETS
DATA:
  OUTCOME1 = LOW1 HIGH1;
  D1VAL = 50 90;
  D1PRB = 0.5 0.5;
  OUTCOME2 = LOW2 HIGH2;
  D2VAL = 40 100;
  D2PRB = 0.4 0.6;
ENDDATA
MAX = 5 * S1 + 6 * S2 + 0.5 * I2 - 2 * P0 - 3 * P1;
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
@SPDISTTABLE( D1VAL, D1, D1PRB);
@SPDISTTABLE( D2VAL, D2, D2PRB);
END
GO
SET TERSEO 0
SET LINLEN 100
SOLUTION
SET LINLEN 66
NONZEROES
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              458.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         458.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           100
 
:   Global optimal solution found.
  Objective value:                              458.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         458.0000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
 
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
 
  Total nonzeros:                      15            N/A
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
   Parameter        Old Value     New Value
    LINLEN           100            66
 
:   Global optimal solution found.
  Objective value:                              458.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         458.0
     Wait-and-see model's objective (WS):
     Perfect information (EVPI = |EV - WS|):
 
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
 
  Total nonzeros:                      15            N/A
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
 
                            Sample       Sample
      Random Variable         Mean       StdDev      Distribution
                   D1      70.0000      20.0000      D1VAL,D1PRB
                   D2      76.0000      29.3939      D2VAL,D2PRB
 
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
                   P0        150.0000           0.0000000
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
=== a sampled distribution in the distribution report
--- input
SET TERSEO 1
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPDISTUNIF( 50, 150, D);
@SPSAMPSIZE( 1, 2);
END
GO
SET TERSEO 0
SOLUTION *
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
  Global optimal solution found.
  Objective value:                              266.1131
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         266.1131
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              266.1131
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         266.1131
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                  LP
 
  Total scenarios/leaf nodes:                          2
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      4              7
  Nonlinear variables:                  0              0
  Integer variables:                    0              0
 
  Total constraints:                    4              7
  Nonlinear constraints:                0              0
 
  Total nonzeros:                       9            N/A
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       Q        66.52828           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       D               1
 
                                Variable           Stage
                                  PROFIT               1*
                                       S               1*
                                       L               1*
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
                         D      105.6451      39.11685      UNIFORM,50.00000,150.0000
 
 Scenario: 1   Probability: 0.5000000   Objective: 266.1131
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        144.7620
 
                                Variable           Value        Reduced Cost
                                  PROFIT        266.1131           0.0000000
                                       S        66.52828           0.0000000
                                       L       0.0000000            8.000000
                                       Q        66.52828           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3        78.23371           0.0000000
                                       4       0.0000000            9.000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 266.1131
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        66.52828
 
                                Variable           Value        Reduced Cost
                                  PROFIT        266.1131           0.0000000
                                       S        66.52828           0.0000000
                                       L       0.0000000           0.0000000
                                       Q        66.52828           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            8.000000
                                       4       0.0000000            1.000000
 
: 
