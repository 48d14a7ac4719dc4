# The SOLUTION report of a stochastic model: the model block with the core and
# deterministic-equivalent sizes, the stage-0 solution and the data-fixed
# variables, the staging and distribution reports and one report per scenario,
# at a wide and a narrow line. Checked by hand:
# newsvendor: Q = 100 in every scenario; demand 60, 100, 140 with 0.3, 0.5, 0.2
#   has mean 96 and standard deviation sqrt(10000 - 96^2) = 28; the scenarios'
#   profits are 8 x 60 - 400 = 80 and 8 x 100 - 400 = 400 (twice); the
#   equivalent has Q once and PROFIT, S, L per scenario (10 columns) and three
#   rows per scenario plus the objective (10 rows); S <= D leaves 140 - 100 = 40
#   in the third scenario.
# three-stage: D1 50/90 even has mean 70, deviation 20; D2 40/100 at 0.4/0.6
#   has mean 76 and deviation sqrt(6640 - 76^2) = 29.3939; scenario 1 (0.5 x
#   0.4 = 0.2) sells 50 then 40 and salvages 60: 250 + 240 + 30 - 300 = 220.
# A sampled uniform distribution on 50..150 is shown with its two parameters.
# At trace level 1 the generation lists the stages and the stochastic records
# (the outcome table 0.3/60, 0.5/100, 0.2/140 in exponent form).
# Two plants under sampled demand: a scenario whose demand 75.05 stays below
# the 80 built shows the surplus 80 - 75.05 = 4.95 of its ">=" row as positive.
# GEN writes "S <= D" with the random demand D by its own name.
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          4    OPTIMAL       304.000         0.000
 
  Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
 
  Expected value of:
     Objective (EV):                                         304.0000
     Wait-and-see model's objective (WS):                    384.0000
     Perfect information (EVPI = |EV - WS|):                 80.00000
     Policy based on mean outcome (EM):                      297.6000
     Modeling uncertainty (EVMU = |EM - EV|):                6.400000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           110
 
:   Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
 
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
   Parameter        Old Value     New Value
    LINLEN           110            64
 
:   Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
 
  Expected value of:
     Objective (EV):                                         304
     Wait-and-see model's objective (WS):                    384
     Perfect information (EVPI = |EV - WS|):                 80.
     Policy based on mean outcome (EM):                      297
     Modeling uncertainty (EVMU = |EM - EV|):                6.4
 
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
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
 
  Expected value of:
     Objective (EV):                                         304
     Wait-and-see model's objective (WS):                    384
     Perfect information (EVPI = |EV - WS|):                 80.
     Policy based on mean outcome (EM):                      297
     Modeling uncertainty (EVMU = |EM - EV|):                6.4
 
 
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
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
 
  Expected value of:
     Objective (EV):                                         304
     Wait-and-see model's objective (WS):                    384
     Perfect information (EVPI = |EV - WS|):                 80.
     Policy based on mean outcome (EM):                      297
     Modeling uncertainty (EVMU = |EM - EV|):                6.4
 
 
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
         13    OPTIMAL       458.000         0.000
 
  Global optimal solution found.
  Objective value:                              458.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
 
  Expected value of:
     Objective (EV):                                         458.0000
     Wait-and-see model's objective (WS):                    502.0000
     Perfect information (EVPI = |EV - WS|):                 44.00000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           100
 
:   Global optimal solution found.
  Objective value:                              458.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
 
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
   Parameter        Old Value     New Value
    LINLEN           100            66
 
:   Global optimal solution found.
  Objective value:                              458.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
 
  Expected value of:
     Objective (EV):                                         458.0
     Wait-and-see model's objective (WS):                    502.0
     Perfect information (EVPI = |EV - WS|):                 44.00
 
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          2    OPTIMAL       266.113         0.000
 
  Global optimal solution found.
  Objective value:                              266.1131
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         266.1131
     Wait-and-see model's objective (WS):                    422.5805
     Perfect information (EVPI = |EV - WS|):                 156.4674
     Policy based on mean outcome (EM):                      266.1131
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              266.1131
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         266.1131
     Wait-and-see model's objective (WS):                    422.5805
     Perfect information (EVPI = |EV - WS|):                 156.4674
     Policy based on mean outcome (EM):                      266.1131
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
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
 
  Total nonzeros:                       9             18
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
=== the stochastic data listings at trace level 1
--- input
TRACE 1
SET TERSEO 2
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
QUIT
--- output
@banner
:  
 Old value:       0
 New value:       1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  HAVE A NEW EXPRESSION, NUMEXP=           1
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           2
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           3
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           4
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           5
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           6
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           7
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           8
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           9
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          10
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          11
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          12
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          13
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          14
 EXPRESSION IS *NOT* THREAD SAFE
 
    EXPRESSION:      1
    ------------------
         1)   BEGROW
         2)   LINEMARK           1
         4)   PUSHV          PROFIT
         6)   ENDROW               MX
 
    EXPRESSION:      2
    ------------------
         8)   BEGROW
         9)   LINEMARK           2
        11)   PUSHV          PROFIT
        13)   PUSHN             0.90000000E+01
        16)   PUSHV          S
        18)   MUL
        19)   PUSHN             0.10000000E+01
        22)   PUSHV          L
        24)   MUL
        25)   ADD
        26)   PUSHN             0.50000000E+01
        29)   PUSHV          Q
        31)   MUL
        32)   SUB
        33)   SUB
        34)   ENDROW               EQ
 
    EXPRESSION:      3
    ------------------
        36)   BEGROW
        37)   LINEMARK           3
        39)   PUSHV          S
        41)   PUSHV          D
        43)   SUB
        44)   ENDROW               LT
 
    EXPRESSION:      4
    ------------------
        46)   BEGROW
        47)   LINEMARK           4
        49)   PUSHV          S
        51)   PUSHV          L
        53)   ADD
        54)   PUSHV          Q
        56)   SUB
        57)   ENDROW               EQ
 
    EXPRESSION:      5
    ------------------
        59)   BEGROW
        60)   LINEMARK           5
        62)   PUSHV          PROFIT
        64)   FREE
        65)   ENDROW               VT
 
    EXPRESSION:      6
    ------------------
        67)   BEGROW
        68)   LINEMARK           6
        70)   PUSHN             0.00000000E+00
        73)   PUSHV          Q
        75)   SPSTGVAR
        76)   ENDROW               VT
 
    EXPRESSION:      7
    ------------------
        78)   BEGROW
        79)   LINEMARK           7
        81)   PUSHN             0.10000000E+01
        84)   PUSHV          D
        86)   SPSTGRND
        87)   ENDROW               VT
 
    EXPRESSION:      8
    ------------------
        89)   BEGROW
        90)   LINEMARK           8
        92)   PUSHN             0.10000000E+01
        95)   PUSHV          S
        97)   SPSTGVAR
        98)   ENDROW               VT
 
    EXPRESSION:      9
    ------------------
       100)   BEGROW
       101)   LINEMARK           9
       103)   PUSHN             0.10000000E+01
       106)   PUSHV          L
       108)   SPSTGVAR
       109)   ENDROW               VT
 
    EXPRESSION:     10
    ------------------
       111)   BEGROW
       112)   LINEMARK          10
       114)   PUSHN             0.10000000E+01
       117)   PUSHV          PROFIT
       119)   SPSTGVAR
       120)   ENDROW               VT
 
    EXPRESSION:     11
    ------------------
       122)   BEGROW
       123)   LINEMARK          11
       125)   PUSH STR                6
       129)   PUSHN             0.30000000E+01
       132)   PUSHN             0.10000000E+01
       135)   SPTBLSHAPE
       136)   ENDROW               VT
 
    EXPRESSION:     12
    ------------------
       138)   BEGROW
       139)   LINEMARK          12
       141)   PUSH STR                6
       145)   PUSHN             0.30000000E+00
       148)   PUSHN             0.60000000E+02
       151)   PUSHN             0.50000000E+00
       154)   PUSHN             0.10000000E+03
       157)   PUSHN             0.20000000E+00
       160)   PUSHN             0.14000000E+03
       163)   SPTBLOUTC
       164)   ENDROW               VT
 
    EXPRESSION:     13
    ------------------
       166)   BEGROW
       167)   LINEMARK          13
       169)   PUSH STR                6
       173)   PUSH STR                8
       177)   SPTBLINST
       178)   ENDROW               VT
 
    EXPRESSION:     14
    ------------------
       180)   BEGROW
       181)   LINEMARK          14
       183)   PUSH STR                8
       187)   PUSHV          D
       189)   SPTBLRNDV
       190)   ENDROW               VT
 
ENTER STRUCTURAL ANALYZER...
 
------------------------------------------------------------------------------
BEGIN S.A. PASS:           1
------------------------------------------------------------------------------
PERFORM SYM EXEC FOR EXP:           1
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           1           0           1
FRAME FOR NEWLY DEFINED ROW:            1
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           2
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           2           0           1
FRAME FOR NEWLY DEFINED ROW:            2
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           3
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           3           0           1
FRAME FOR NEWLY DEFINED ROW:            3
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           4
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           4           0           1
FRAME FOR NEWLY DEFINED ROW:            4
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           5
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           5           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           6
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           6           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           7
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           7           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           8
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           8           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           9
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           9           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          10
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          10           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          11
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          11           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          12
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          12           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          13
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          13           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          14
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          14           0           0
MARKING EXPRESSION AS DONE...
EXIT FROM SYM EXEC LOOP...
 NUMBER OF NEW ROWS DEFINED:           4
   TOTAL ROWS DEFINED:           4
 INDEX OF OBJECTIVE (0 IF NONE) =           1
BUILDING COLUMN LISTS FOR NEWLY DEFINED ROWS...
NDFSAV, NUMCON=           0           4
EQUALITIES, SNF EQ, INEQUALITIES:           2           0           2
MODEL HAS EQUALITIES, SOLVE FOR FIXED VARS...
PERMUTING ROWS, SNG 1ST, EQ 2ND, THEN INEQS...
CALL TRNREC TO ASSIGN VARS TO ROWS...
NO. OF VARS ASSIGNED IN TRNREC:           2
TRNREC ASSIGNMENTS:
    VARIABLE: PROFIT               ASSIGNED TO ROW: 2
    VARIABLE: S                    ASSIGNED TO ROW: 4
CALLING TRIANGULARIZATION ROUTINES...
 VARIABLE VALUES:
             1. PROFIT                 1.23456788063049       2147483640
             2. S                      1.23456788063049       2147483640
             3. L                      1.23456788063049       2147483640
             4. Q                      1.23456788063049       2147483640
             5. D                      1.23456788063049       2147483640
ALL EXPRESSIONS NOW DEFINED...RE-PERMUTING...
EXIT SYMBOLIC EXECUTOR
LOADING FRAME FOR ROW, FRAME LENGTH =           1           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           2           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           3           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           4           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
 SCALARIZATION LOOP 1 TIME:   0.000000000000000E+000
 
 SCALARIZATION LOOP 2 TIME:   0.000000000000000E+000
 
 BACK FROM SCALARIZEMODEL, NERR=           0
 TIME TO SCALARIZE:   0.000000000000000E+000
 
 
 OBJECTIVE ROW:
              1)           1070
              2)           -101
              3)           1063
              4)              0
 
 
 CONSTRAINT:           1
              5)           1070
              6)           -101
              7)           1063
              8)              0
              9)           1062
             10)              0
             11)           1063
             12)              1
             13)           1003
             14)           1062
             15)              1
             16)           1063
             17)              2
             18)           1003
             19)           1001
             20)           1062
             21)              2
             22)           1063
             23)              3
             24)           1003
             25)           1002
             26)           1002
 
 
 CONSTRAINT:           2
             27)           1070
             28)           -101
             29)           1063
             30)              1
             31)           1092
             32)              0
             33)           1002
 
 
 CONSTRAINT:           3
             34)           1070
             35)           -101
             36)           1063
             37)              1
             38)           1063
             39)              2
             40)           1001
             41)           1063
             42)              3
             43)           1002
 
 
 
 
 VARIABLES IN SCALAR MODEL:
  VARIABLE    NAME            TYPE         LOWER                  UPPER
 --------------------------------------------------------------------------
           0  PROFIT            C -1.000000000000000E+307  1.000000000000000E+307
           1  S                 C  0.000000000000000E+000  1.000000000000000E+307
           2  L                 C  0.000000000000000E+000  1.000000000000000E+307
           3  Q                 C  0.000000000000000E+000  1.000000000000000E+307
           4  D                 C  0.000000000000000E+000  1.000000000000000E+307
 
 
 CONSTANTS IN SCALAR MODEL:
  INDEX    VALUE
 --------------------------------------------------------------------------
           0   9.00000000000000
           1   1.00000000000000
           2   5.00000000000000
 
 *** OBJECTIVE FUNCTION SCALAR LIST ***
 ZOLMA INTERNAL ROW:            1
 ZOLMA ROW NAME    : 1
 ROW TYPE          : G
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                PROFIT
 
 CONSTRAINT SCALAR INS LIST   :            1
 ZOLMA INTERNAL ROW:            2
 ZOLMA ROW NAME    : 2
 ROW TYPE          : E
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                PROFIT
   PUSHNUM                       9
   PUSHVAR                S
   MULTIPLY
   PUSHNUM                       1
   PUSHVAR                L
   MULTIPLY
   PLUS
   PUSHNUM                       5
   PUSHVAR                Q
   MULTIPLY
   MINUS
   MINUS
 
 CONSTRAINT SCALAR INS LIST   :            2
 ZOLMA INTERNAL ROW:            3
 ZOLMA ROW NAME    : 3
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                S
   PUSHRNDV               D
   MINUS
 
 CONSTRAINT SCALAR INS LIST   :            3
 ZOLMA INTERNAL ROW:            4
 ZOLMA ROW NAME    : 4
 ROW TYPE          : E
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                S
   PUSHVAR                L
   PLUS
   PUSHVAR                Q
   MINUS
 
    STOCHASTIC PROGRAMMING DATA:
    ----------------------------------------------------------------
    NUMBER OF STAGES: 1
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)   ******   2
         2)   ******   3
         3)   ******   4
 
    DISTRIBUTIONS DEFINED:
    ----------------------------------------------------------------
    DIST:  1   TYPE:  1   DIM:  1   SCENES:  3   DECLARED:  6
    NAME: DEMAND
    SCENARIOS:
    PROB, X(1),...,X(N):
     0.3000E+00  0.6000E+02
     0.5000E+00  0.1000E+03
     0.2000E+00  0.1400E+03
 
    RANDOM VARIABLES          BOUND TO LIVE DISTRIBUTION
    ----------------------------------------------------------------
         1)   D                                        1
 
    LIVE DISTRIBUTIONS (I.E., DIST & RV BINDINGS):
    ----------------------------------------------------------------
         1)   DEMAND_1                              DEMAND
                D
 
    STOCHASTIC PROGRAMMING DATA:
    ----------------------------------------------------------------
    NUMBER OF STAGES: 1
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)        1   2
         2)        1   3
         3)        1   4
 
    DISTRIBUTIONS DEFINED:
    ----------------------------------------------------------------
    DIST:  1   TYPE:  1   DIM:  1   SCENES:  3   DECLARED:  6
    NAME: DEMAND
    SCENARIOS:
    PROB, X(1),...,X(N):
     0.3000E+00  0.6000E+02
     0.5000E+00  0.1000E+03
     0.2000E+00  0.1400E+03
 
    RANDOM VARIABLES          BOUND TO LIVE DISTRIBUTION
    ----------------------------------------------------------------
         1)   D                                        1
 
    LIVE DISTRIBUTIONS (I.E., DIST & RV BINDINGS):
    ----------------------------------------------------------------
         1)   DEMAND_1                              DEMAND
                D
 
    STAGE DETERMINATION AFTER COMPILATION:
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)        1   2
         2)        1   3
         3)        1   4
: 
=== an integer first stage under a sampled demand
--- input
SET TERSEO 1
MODEL:
SETS:
 PLANT: CAP, BUILD;
ENDSETS
DATA:
 PLANT = A B;
 CAP = 80 60;
ENDDATA
MIN = @SUM(PLANT(i): 50 * BUILD(i)) + 4 * SHORT;
@SUM(PLANT(i): CAP(i) * BUILD(i)) + SHORT >= DEM;
@FOR(PLANT(i): @BIN(BUILD(i)); @SPSTGVAR(0, BUILD(i)));
@SPSTGRNDV(1, DEM);
@SPSTGVAR(1, SHORT);
@SPDISTNORM(70, 15, DEM);
@SPSAMPSIZE(1, 3);
END
GO
SET TERSEO 0
SOLUTION
NONZEROES BUILD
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
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          2       1       0    OPTIMAL        51.899        51.899
 
  Global optimal solution found.
  Objective value:                              51.89897
  Objective bound:                              51.89897
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.83
 
  Expected value of:
     Objective (EV):                                         51.89897
     Wait-and-see model's objective (WS):                    51.89897
     Perfect information (EVPI = |EV - WS|):                0.0000000
     Policy based on mean outcome (EM):                      51.89897
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              51.89897
  Objective bound:                              51.89897
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.83
 
  Expected value of:
     Objective (EV):                                         51.89897
     Wait-and-see model's objective (WS):                    51.89897
     Perfect information (EVPI = |EV - WS|):                0.0000000
     Policy based on mean outcome (EM):                      51.89897
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                MILP
 
  Total scenarios/leaf nodes:                          3
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      3              5
  Nonlinear variables:                  0              0
  Integer variables:                    2              2
 
  Total constraints:                    2              4
  Nonlinear constraints:                0              0
 
  Total nonzeros:                       6             14
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                   BUILD( A)        1.000000
                                                   BUILD( B)       0.0000000
 
 
 Fixed Variables/Parameters
 --------------------------
 
                                Variable           Value
                                 CAP( A)        80.00000
                                 CAP( B)        60.00000
 
 Staging Report
 --------------
 
                                             Random Variable           Stage
                                                         DEM               1
 
                                                    Variable           Stage
                                                       SHORT               1
                                                   BUILD( A)               0
                                                   BUILD( B)               0
 
                                                         Row           Stage
                                                           1               1*
                                                           2               1*
 
                                                      (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                   Sample        Sample
            Random Variable          Mean        StdDev      Distribution
                        DEM      68.00377      14.70252      NORMAL,70.00000,15.00000
 
 Scenario: 1   Probability: 0.3333333   Objective: 50.00000
 ----------------------------------------------------------
 
                                             Random Variable           Value
                                                         DEM        75.04724
 
                                                    Variable           Value
                                                       SHORT       0.0000000
                                                   BUILD( A)        1.000000
                                                   BUILD( B)       0.0000000
 
                                                         Row           Value
                                                           2        4.952759
 
 Scenario: 2   Probability: 0.3333333   Objective: 55.69692
 ----------------------------------------------------------
 
                                             Random Variable           Value
                                                         DEM        81.42423
 
                                                    Variable           Value
                                                       SHORT        1.424230
                                                   BUILD( A)        1.000000
                                                   BUILD( B)       0.0000000
 
                                                         Row           Value
                                                           2       0.0000000
 
 Scenario: 3   Probability: 0.3333333   Objective: 50.00000
 ----------------------------------------------------------
 
                                             Random Variable           Value
                                                         DEM        47.53983
 
                                                    Variable           Value
                                                       SHORT       0.0000000
                                                   BUILD( A)        1.000000
                                                   BUILD( B)       0.0000000
 
                                                         Row           Value
                                                           2        32.46017
 
:   Global optimal solution found.
  Objective value:                              51.89897
  Objective bound:                              51.89897
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.83
 
  Expected value of:
     Objective (EV):                                         51.89897
     Wait-and-see model's objective (WS):                    51.89897
     Perfect information (EVPI = |EV - WS|):                0.0000000
     Policy based on mean outcome (EM):                      51.89897
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                   BUILD( A)        1.000000
 
 
 Fixed Variables/Parameters
 --------------------------
 
 
 Scenario: 1   Probability: 0.3333333   Objective: 50.00000
 ----------------------------------------------------------
 
 
                                                    Variable           Value
                                                   BUILD( A)        1.000000
 
 Scenario: 2   Probability: 0.3333333   Objective: 55.69692
 ----------------------------------------------------------
 
 
                                                    Variable           Value
                                                   BUILD( A)        1.000000
 
 Scenario: 3   Probability: 0.3333333   Objective: 50.00000
 ----------------------------------------------------------
 
 
                                                    Variable           Value
                                                   BUILD( A)        1.000000
 
: 
=== a generated stochastic model without a solution has no report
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
DIVERT gen.txt
GEN
RVRT
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: :  
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== GEN names a random variable in the rows that use it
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
GEN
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
 MODEL:
 [_1] MAX= PROFIT;
 [_2] PROFIT = 9 * S + L - 5 * Q;
 [_3] S <= D;
 [_4] S + L = Q;
 @FREE( PROFIT);
 @SPSTGRNDV( 1, D);
 @SPSTGVAR( 1, PROFIT); @SPSTGVAR( 1, S); @SPSTGVAR( 1, L); @SPSTGVAR( 0, Q);
 @SPTABLESHAPE( 'DEMAND', 3, 1);
 @SPTABLEOUTC( 'DEMAND', 0.3, 60);
 @SPTABLEOUTC( 'DEMAND', 0.5, 100);
 @SPTABLEOUTC( 'DEMAND', 0.2, 140);
 @SPTABLEINST( 'DEMAND', 'DEMAND_1');
 @SPTABLERNDV( 'DEMAND_1', D);
 END
 
: 
