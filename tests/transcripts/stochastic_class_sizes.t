# The class and sizes that open the SOLUTION report of a stochastic model, as the
# guide shows them for Birge and Louveaux's farmer (its model exactly, with the
# unused attribute PLANT): after TERSE, SOLUTION leaves them out; at TERSEO 0 it
# prints them. The highest stage is 1, so the class line reads "SINGLE-STAGE
# STOCHASTIC" with "Total stages: 2". By hand: the core's variables are the three
# areas, the six purchases and sales and the three PLANT, 12 (the yields are counted
# as random variables); its rows are PROFIT, LAND, NEEDW, NEEDC and BEET, the last
# three multiplying a yield by an area (nonlinear in the core, with the three areas
# as nonlinear variables). The equivalent holds the areas and PLANT once and the six
# stage-1 variables per scenario, 6 + 3 x 6 = 24, and the objective, LAND and the
# three stage-1 rows per scenario, 2 + 3 x 3 = 11, none nonlinear (an LP).
=== farmer: class and sizes only at TERSEO 0
--- input
MODEL:
SETS:
 CROP /WHEAT CORN BEETS/: PLANT, COST, YIELD, ACRES;
ENDSETS
DATA:
 COST = 150 230 260;
ENDDATA
[PROFIT] MAX = -@SUM( CROP( C): COST( C) * ACRES( C))
  - 238 * BUYW + 170 * SELLW - 210 * BUYC + 150 * SELLC + 36 * BEETLO + 10 * BEETHI;
[LAND] @SUM( CROP( C): ACRES( C)) <= 500;
[NEEDW] YIELD( 1) * ACRES( 1) + BUYW - SELLW >= 200;
[NEEDC] YIELD( 2) * ACRES( 2) + BUYC - SELLC >= 240;
[BEET] BEETLO + BEETHI <= YIELD( 3) * ACRES( 3);
@BND( 0, BEETLO, 6000);
@FOR( CROP( C): @SPSTGVAR( 0, ACRES( C)); @SPSTGRNDV( 1, YIELD( C)));
@SPTABLESHAPE( 'YIELDS', 3, 3);
@SPTABLEOUTC( 'YIELDS', 1/3, 3, 3.6, 24,  1/3, 2.5, 3, 20,  1/3, 2, 2.4, 16);
@SPTABLEINST( 'YIELDS', 'Y');
@SPTABLERNDV( 'Y', YIELD( 1), YIELD( 2), YIELD( 3));
END
TERSE
SET SPEXPV 0
GO
SOLUTION
SET TERSEO 0
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    SPEXPV             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -1.367e+13         0.000
         11    OPTIMAL    108390.000         0.000
 
  Global optimal solution found.
  Objective value:                              108390.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              108390.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.00
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                           PLANT( WHEAT)       0.0000000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    LAND       0.0000000            275.0000
 
 
 Fixed Variables/Parameters
 --------------------------
 
                                Variable           Value
                            COST( WHEAT)        150.0000
                             COST( CORN)        230.0000
                            COST( BEETS)        260.0000
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                           YIELD( WHEAT)               1
                            YIELD( CORN)               1
                           YIELD( BEETS)               1
 
                                Variable           Stage
                                    BUYW               1*
                                   SELLW               1*
                                    BUYC               1*
                                   SELLC               1*
                                  BEETLO               1*
                                  BEETHI               1*
                           PLANT( WHEAT)               0*
                           ACRES( WHEAT)               0
                            PLANT( CORN)               0*
                            ACRES( CORN)               0
                           PLANT( BEETS)               0*
                           ACRES( BEETS)               0
 
                                     Row           Stage
                                  PROFIT               1*
                                    LAND               0*
                                   NEEDW               1*
                                   NEEDC               1*
                                    BEET               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                          YIELD( WHEAT)      2.500000     0.4082483      YIELDS,Y,1
                           YIELD( CORN)      3.000000     0.4898979      YIELDS,Y,2
                          YIELD( BEETS)      20.00000      3.265986      YIELDS,Y,3
 
 Scenario: 1   Probability: 0.3333333   Objective: 167000.0
 ----------------------------------------------------------
 
                         Random Variable           Value
                           YIELD( WHEAT)        3.000000
                            YIELD( CORN)        3.600000
                           YIELD( BEETS)        24.00000
 
                                Variable           Value        Reduced Cost
                                    BUYW       0.0000000            68.00000
                                   SELLW        310.0000           0.0000000
                                    BUYC       0.0000000            60.00000
                                   SELLC        48.00000           0.0000000
                                  BEETLO        6000.000           -23.12500
                                  BEETHI       0.0000000            2.875000
                           PLANT( WHEAT)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row           Value          Dual Price
                                    LAND       0.0000000            275.0000
                                   NEEDW       0.0000000           -170.0000
                                   NEEDC       0.0000000           -150.0000
                                    BEET       0.0000000            12.87500
 
 Scenario: 2   Probability: 0.3333333   Objective: 109350.0
 ----------------------------------------------------------
 
                         Random Variable           Value
                           YIELD( WHEAT)        2.500000
                            YIELD( CORN)        3.000000
                           YIELD( BEETS)        20.00000
 
                                Variable           Value        Reduced Cost
                                    BUYW       0.0000000            68.00000
                                   SELLW        225.0000           0.0000000
                                    BUYC       0.0000000            53.00000
                                   SELLC       0.0000000            7.000000
                                  BEETLO        5000.000           0.0000000
                                  BEETHI       0.0000000            26.00000
                           PLANT( WHEAT)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row           Value          Dual Price
                                    LAND       0.0000000            275.0000
                                   NEEDW       0.0000000           -170.0000
                                   NEEDC       0.0000000           -157.0000
                                    BEET       0.0000000            36.00000
 
 Scenario: 3   Probability: 0.3333333   Objective: 48820.00
 ----------------------------------------------------------
 
                         Random Variable           Value
                           YIELD( WHEAT)        2.000000
                            YIELD( CORN)        2.400000
                           YIELD( BEETS)        16.00000
 
                                Variable           Value        Reduced Cost
                                    BUYW       0.0000000            68.00000
                                   SELLW        140.0000           0.0000000
                                    BUYC        48.00000           0.0000000
                                   SELLC       0.0000000            60.00000
                                  BEETLO        4000.000           0.0000000
                                  BEETHI       0.0000000            26.00000
                           PLANT( WHEAT)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row           Value          Dual Price
                                    LAND       0.0000000            275.0000
                                   NEEDW       0.0000000           -170.0000
                                   NEEDC       0.0000000           -210.0000
                                    BEET       0.0000000            36.00000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:   Global optimal solution found.
  Objective value:                              108390.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.00
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                  LP
 
  Total scenarios/leaf nodes:                          3
  Total random variables:                              3
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                     12             24
  Nonlinear variables:                  3              0
  Integer variables:                    0              0
 
  Total constraints:                    5             11
  Nonlinear constraints:                3              0
 
  Total nonzeros:                      18             51
  Nonlinear nonzeros:                   3              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                           PLANT( WHEAT)       0.0000000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    LAND       0.0000000            275.0000
 
 
 Fixed Variables/Parameters
 --------------------------
 
                                Variable           Value
                            COST( WHEAT)        150.0000
                             COST( CORN)        230.0000
                            COST( BEETS)        260.0000
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                           YIELD( WHEAT)               1
                            YIELD( CORN)               1
                           YIELD( BEETS)               1
 
                                Variable           Stage
                                    BUYW               1*
                                   SELLW               1*
                                    BUYC               1*
                                   SELLC               1*
                                  BEETLO               1*
                                  BEETHI               1*
                           PLANT( WHEAT)               0*
                           ACRES( WHEAT)               0
                            PLANT( CORN)               0*
                            ACRES( CORN)               0
                           PLANT( BEETS)               0*
                           ACRES( BEETS)               0
 
                                     Row           Stage
                                  PROFIT               1*
                                    LAND               0*
                                   NEEDW               1*
                                   NEEDC               1*
                                    BEET               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                          YIELD( WHEAT)      2.500000     0.4082483      YIELDS,Y,1
                           YIELD( CORN)      3.000000     0.4898979      YIELDS,Y,2
                          YIELD( BEETS)      20.00000      3.265986      YIELDS,Y,3
 
 Scenario: 1   Probability: 0.3333333   Objective: 167000.0
 ----------------------------------------------------------
 
                         Random Variable           Value
                           YIELD( WHEAT)        3.000000
                            YIELD( CORN)        3.600000
                           YIELD( BEETS)        24.00000
 
                                Variable           Value        Reduced Cost
                                    BUYW       0.0000000            68.00000
                                   SELLW        310.0000           0.0000000
                                    BUYC       0.0000000            60.00000
                                   SELLC        48.00000           0.0000000
                                  BEETLO        6000.000           -23.12500
                                  BEETHI       0.0000000            2.875000
                           PLANT( WHEAT)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row           Value          Dual Price
                                    LAND       0.0000000            275.0000
                                   NEEDW       0.0000000           -170.0000
                                   NEEDC       0.0000000           -150.0000
                                    BEET       0.0000000            12.87500
 
 Scenario: 2   Probability: 0.3333333   Objective: 109350.0
 ----------------------------------------------------------
 
                         Random Variable           Value
                           YIELD( WHEAT)        2.500000
                            YIELD( CORN)        3.000000
                           YIELD( BEETS)        20.00000
 
                                Variable           Value        Reduced Cost
                                    BUYW       0.0000000            68.00000
                                   SELLW        225.0000           0.0000000
                                    BUYC       0.0000000            53.00000
                                   SELLC       0.0000000            7.000000
                                  BEETLO        5000.000           0.0000000
                                  BEETHI       0.0000000            26.00000
                           PLANT( WHEAT)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row           Value          Dual Price
                                    LAND       0.0000000            275.0000
                                   NEEDW       0.0000000           -170.0000
                                   NEEDC       0.0000000           -157.0000
                                    BEET       0.0000000            36.00000
 
 Scenario: 3   Probability: 0.3333333   Objective: 48820.00
 ----------------------------------------------------------
 
                         Random Variable           Value
                           YIELD( WHEAT)        2.000000
                            YIELD( CORN)        2.400000
                           YIELD( BEETS)        16.00000
 
                                Variable           Value        Reduced Cost
                                    BUYW       0.0000000            68.00000
                                   SELLW        140.0000           0.0000000
                                    BUYC        48.00000           0.0000000
                                   SELLC       0.0000000            60.00000
                                  BEETLO        4000.000           0.0000000
                                  BEETHI       0.0000000            26.00000
                           PLANT( WHEAT)       0.0000000           0.0000000
                           ACRES( WHEAT)        170.0000           0.0000000
                            PLANT( CORN)       0.0000000           0.0000000
                            ACRES( CORN)        80.00000           0.0000000
                           PLANT( BEETS)       0.0000000           0.0000000
                           ACRES( BEETS)        250.0000           0.0000000
 
                                     Row           Value          Dual Price
                                    LAND       0.0000000            275.0000
                                   NEEDW       0.0000000           -170.0000
                                   NEEDC       0.0000000           -210.0000
                                    BEET       0.0000000            36.00000
 
: 
