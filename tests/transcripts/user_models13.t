# Stochastic programs as practitioners write them. Every expected objective is found
# again by glpsol on the deterministic equivalent written by hand (models13/run_all.sh);
# the other figures by hand:
# - capacity (margins 13 and 10, capacity 10 a unit; demands (20,30) 0.3, (40,40) 0.5,
#   (60,70) 0.2): K = 50 gives 0.3 x 60 + 0.5 x 120 + 0.2 x 150 = 108. Each scenario
#   alone buys its total demand: WS = 0.3 x 60 + 0.5 x 120 + 0.2 x 180 = 114, EVPI 6.
#   The mean demands (38, 43) buy 81: 0.3 x -250 + 0.5 x 110 + 0.2 x 180 = 16 = EM,
#   EVMU 92. Sample std. dev. of DEM(P1): sqrt(0.3 x 324 + 0.5 x 4 + 0.2 x 484) = 14.
# - the same in blocks of 20 at 11 a unit (integer first stage): enumerated over
#   0..200, 40 is best with 62; WS 76; the mean demands also buy 40, so EM 62, EVMU 0.
# - forward contract at 3 against a spot price 2 (0.3) or 6 (0.7) and demand 40 or 80:
#   F = 40, EV = 120 + 0.5 x 40 x 4.8 = 216; WS = 60 x (0.3 x 2 + 0.7 x 3) = 162;
#   the means (60, 4.8) contract 60: EM = 180 + 0.5 x 20 x 4.8 = 228, EVMU 12.
#   Objective over the scenarios: 120 (0.5), 200 (0.15), 360 (0.35): standard
#   deviation sqrt(58560 - 216^2) = 109.105.
# - three-stage inventory (sell at 6, buy 2 now, 3 later; demand 30/50 at even odds,
#   then 20 (0.4) / 60 (0.6)): EV 294; WS = 4 x (40 + 44) = 336, EVPI 42; no EM beyond
#   two stages. The same model with one shared table (30, 50, 70 at 0.2, 0.5, 0.3) for
#   both periods: EV 377.2, WS = 8 x 52 = 416.
# - sampled newsvendor (order 5, sale 9, salvage 1, demand normal(100, 20), 6 samples):
#   any order between the 3rd and 4th smallest sample is optimal (99.367 is one);
#   the three-stage model with a triangular and a binomial sample has EV 263.134.
=== two-stage capacity with a demand table held in attributes
--- input
MODEL:
! Capacity bought now, production after the demands are known;
SETS:
 PROD /P1 P2/: PRICE, DEM, MAKE;
 SCEN /LOW MID HIGH/: PRB;
 OUTC( SCEN, PROD): DVAL;
ENDSETS
DATA:
 PRICE = 15 12;
 PRB = 0.3 0.5 0.2;
 DVAL = 20 30  40 40  60 70;
ENDDATA
[PROFIT] MAX = @SUM( PROD( P): ( PRICE( P) - 2) * MAKE( P)) - 10 * CAP;
[CAPUSE] @SUM( PROD( P): MAKE( P)) <= CAP;
@FOR( PROD( P): [SELL] MAKE( P) <= DEM( P));
@FOR( PROD( P): @SPSTGVAR( 1, MAKE( P)); @SPSTGRNDV( 1, DEM( P)));
@SPSTGVAR( 0, CAP);
@SPDISTTABLE( DVAL, DEM, PRB);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       628.000       260.000
          4    OPTIMAL       108.000         0.000
 
  Global optimal solution found.
  Objective value:                              108.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         108.0000
     Wait-and-see model's objective (WS):                    114.0000
     Perfect information (EVPI = |EV - WS|):                 6.000000
     Policy based on mean outcome (EM):                      16.00000
     Modeling uncertainty (EVMU = |EM - EV|):                92.00000
 
:   Global optimal solution found.
  Objective value:                              108.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         108.0000
     Wait-and-see model's objective (WS):                    114.0000
     Perfect information (EVPI = |EV - WS|):                 6.000000
     Policy based on mean outcome (EM):                      16.00000
     Modeling uncertainty (EVMU = |EM - EV|):                92.00000
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                     CAP        50.00000           0.0000000
 
 
 Fixed Variables/Parameters
 --------------------------
 
                                Variable           Value
                              PRICE( P1)        15.00000
                              PRICE( P2)        12.00000
                               PRB( LOW)       0.3000000
                               PRB( MID)       0.5000000
                              PRB( HIGH)       0.2000000
                          DVAL( LOW, P1)        20.00000
                          DVAL( LOW, P2)        30.00000
                          DVAL( MID, P1)        40.00000
                          DVAL( MID, P2)        40.00000
                         DVAL( HIGH, P1)        60.00000
                         DVAL( HIGH, P2)        70.00000
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                DEM( P1)               1
                                DEM( P2)               1
 
                                Variable           Stage
                                     CAP               0
                               MAKE( P1)               1
                               MAKE( P2)               1
 
                                     Row           Stage
                                  PROFIT               1*
                                  CAPUSE               1*
                               SELL( P1)               1*
                               SELL( P2)               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                               DEM( P1)      38.00000      14.00000      DVAL,PRB
                               DEM( P2)      43.00000      14.17745      DVAL,PRB
 
 Scenario: 1   Probability: 0.3000000   Objective: 60.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                DEM( P1)        20.00000
                                DEM( P2)        30.00000
 
                                Variable           Value        Reduced Cost
                                     CAP        50.00000           0.0000000
                               MAKE( P1)        20.00000           0.0000000
                               MAKE( P2)        30.00000           0.0000000
 
                                     Row           Value          Dual Price
                                  CAPUSE       0.0000000            8.000000
                               SELL( P1)       0.0000000            5.000000
                               SELL( P2)       0.0000000            2.000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 120.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                DEM( P1)        40.00000
                                DEM( P2)        40.00000
 
                                Variable           Value        Reduced Cost
                                     CAP        50.00000           0.0000000
                               MAKE( P1)        40.00000           0.0000000
                               MAKE( P2)        10.00000           0.0000000
 
                                     Row           Value          Dual Price
                                  CAPUSE       0.0000000            10.00000
                               SELL( P1)       0.0000000            3.000000
                               SELL( P2)        30.00000           0.0000000
 
 Scenario: 3   Probability: 0.2000000   Objective: 150.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                DEM( P1)        60.00000
                                DEM( P2)        70.00000
 
                                Variable           Value        Reduced Cost
                                     CAP        50.00000           0.0000000
                               MAKE( P1)        50.00000           0.0000000
                               MAKE( P2)       0.0000000            3.000000
 
                                     Row           Value          Dual Price
                                  CAPUSE       0.0000000            13.00000
                               SELL( P1)        10.00000           0.0000000
                               SELL( P2)        70.00000           0.0000000
 
: 
=== the same capacity bought in whole blocks (integer first stage)
--- input
MODEL:
! Capacity bought now, production after the demands are known;
SETS:
 PROD /P1 P2/: PRICE, DEM, MAKE;
 SCEN /LOW MID HIGH/: PRB;
 OUTC( SCEN, PROD): DVAL;
ENDSETS
DATA:
 PRICE = 15 12;
 PRB = 0.3 0.5 0.2;
 DVAL = 20 30  40 40  60 70;
ENDDATA
[PROFIT] MAX = @SUM( PROD( P): ( PRICE( P) - 2) * MAKE( P)) - 11 * CAP;
[CAPUSE] @SUM( PROD( P): MAKE( P)) <= CAP;
@FOR( PROD( P): [SELL] MAKE( P) <= DEM( P));
@FOR( PROD( P): @SPSTGVAR( 1, MAKE( P)); @SPSTGRNDV( 1, DEM( P)));
@SPSTGVAR( 0, CAP); @SPSTGVAR( 0, NB);
[BLOCKS] CAP = 20 * NB;
@GIN( NB);
@SPDISTTABLE( DVAL, DEM, PRB);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          4       1       0    OPTIMAL        62.000        62.000
 
  Global optimal solution found.
  Objective value:                              62.00000
  Objective bound:                              62.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.09
 
  Expected value of:
     Objective (EV):                                         62.00000
     Wait-and-see model's objective (WS):                    76.00000
     Perfect information (EVPI = |EV - WS|):                 14.00000
     Policy based on mean outcome (EM):                      62.00000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
:   Global optimal solution found.
  Objective value:                              62.00000
  Objective bound:                              62.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.09
 
  Expected value of:
     Objective (EV):                                         62.00000
     Wait-and-see model's objective (WS):                    76.00000
     Perfect information (EVPI = |EV - WS|):                 14.00000
     Policy based on mean outcome (EM):                      62.00000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                         CAP        40.00000
                                                          NB        2.000000
 
                                                         Row    Slack or Surplus
                                                      BLOCKS       0.0000000
 
 
 Fixed Variables/Parameters
 --------------------------
 
                                Variable           Value
                              PRICE( P1)        15.00000
                              PRICE( P2)        12.00000
                               PRB( LOW)       0.3000000
                               PRB( MID)       0.5000000
                              PRB( HIGH)       0.2000000
                          DVAL( LOW, P1)        20.00000
                          DVAL( LOW, P2)        30.00000
                          DVAL( MID, P1)        40.00000
                          DVAL( MID, P2)        40.00000
                         DVAL( HIGH, P1)        60.00000
                         DVAL( HIGH, P2)        70.00000
 
 Staging Report
 --------------
 
                                             Random Variable           Stage
                                                    DEM( P1)               1
                                                    DEM( P2)               1
 
                                                    Variable           Stage
                                                         CAP               0
                                                          NB               0
                                                   MAKE( P1)               1
                                                   MAKE( P2)               1
 
                                                         Row           Stage
                                                      PROFIT               1*
                                                      CAPUSE               1*
                                                   SELL( P1)               1*
                                                   SELL( P2)               1*
                                                      BLOCKS               0*
 
                                                      (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                               DEM( P1)      38.00000      14.00000      DVAL,PRB
                               DEM( P2)      43.00000      14.17745      DVAL,PRB
 
 Scenario: 1   Probability: 0.3000000   Objective: 20.00000
 ----------------------------------------------------------
 
                                             Random Variable           Value
                                                    DEM( P1)        20.00000
                                                    DEM( P2)        30.00000
 
                                                    Variable           Value
                                                         CAP        40.00000
                                                          NB        2.000000
                                                   MAKE( P1)        20.00000
                                                   MAKE( P2)        20.00000
 
                                                         Row           Value
                                                      CAPUSE       0.0000000
                                                   SELL( P1)       0.0000000
                                                   SELL( P2)        10.00000
                                                      BLOCKS       0.0000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 80.00000
 ----------------------------------------------------------
 
                                             Random Variable           Value
                                                    DEM( P1)        40.00000
                                                    DEM( P2)        40.00000
 
                                                    Variable           Value
                                                         CAP        40.00000
                                                          NB        2.000000
                                                   MAKE( P1)        40.00000
                                                   MAKE( P2)       0.0000000
 
                                                         Row           Value
                                                      CAPUSE       0.0000000
                                                   SELL( P1)       0.0000000
                                                   SELL( P2)        40.00000
                                                      BLOCKS       0.0000000
 
 Scenario: 3   Probability: 0.2000000   Objective: 80.00000
 ----------------------------------------------------------
 
                                             Random Variable           Value
                                                    DEM( P1)        60.00000
                                                    DEM( P2)        70.00000
 
                                                    Variable           Value
                                                         CAP        40.00000
                                                          NB        2.000000
                                                   MAKE( P1)        40.00000
                                                   MAKE( P2)       0.0000000
 
                                                         Row           Value
                                                      CAPUSE       0.0000000
                                                   SELL( P1)        20.00000
                                                   SELL( P2)        70.00000
                                                      BLOCKS       0.0000000
 
: 
=== random demand and a random price in one row and the objective
--- input
MODEL:
! Forward contract now at 3, spot purchases later at a random price, random demand;
[COST] MIN = 3 * F + C * B;
[MEET] F + B >= D;
@SPSTGVAR( 0, F);
@SPSTGVAR( 1, B);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, C);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 40, 0.5, 80);
@SPTABLEINST( 'DEMAND', 'DEM');
@SPTABLERNDV( 'DEM', D);
@SPTABLESHAPE( 'PRICE', 2, 1);
@SPTABLEOUTC( 'PRICE', 0.3, 2, 0.7, 6);
@SPTABLEINST( 'PRICE', 'PRC');
@SPTABLERNDV( 'PRC', C);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN   -1.000e+307   -1.000e+307
          4       1       0    OPTIMAL       216.000   -1.000e+307
 
  Global optimal solution found.
  Objective value:                              216.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         216.0000
     Wait-and-see model's objective (WS):                    162.0000
     Perfect information (EVPI = |EV - WS|):                 54.00000
     Policy based on mean outcome (EM):                      228.0000
     Modeling uncertainty (EVMU = |EM - EV|):                12.00000
 
:   Global optimal solution found.
  Objective value:                              216.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         216.0000
     Wait-and-see model's objective (WS):                    162.0000
     Perfect information (EVPI = |EV - WS|):                 54.00000
     Policy based on mean outcome (EM):                      228.0000
     Modeling uncertainty (EVMU = |EM - EV|):                12.00000
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       F        40.00000           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       C               1
                                       D               1
 
                                Variable           Stage
                                       F               0
                                       B               1
 
                                     Row           Stage
                                    COST               1*
                                    MEET               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                      C      4.800000      1.833030      PRICE,PRC
                                      D      60.00000      20.00000      DEMAND,DEM
 
 Scenario: 1   Probability: 0.1500000   Objective: 120.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       C        2.000000
                                       D        40.00000
 
                                Variable           Value        Reduced Cost
                                       F        40.00000           0.0000000
                                       B       0.0000000           0.0000000
 
                                     Row           Value          Dual Price
                                    MEET       0.0000000           -2.000000
 
 Scenario: 2   Probability: 0.3500000   Objective: 120.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       C        6.000000
                                       D        40.00000
 
                                Variable           Value        Reduced Cost
                                       F        40.00000           0.0000000
                                       B       0.0000000            5.142857
 
                                     Row           Value          Dual Price
                                    MEET       0.0000000          -0.8571429
 
 Scenario: 3   Probability: 0.1500000   Objective: 200.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       C        2.000000
                                       D        80.00000
 
                                Variable           Value        Reduced Cost
                                       F        40.00000           0.0000000
                                       B        40.00000           0.0000000
 
                                     Row           Value          Dual Price
                                    MEET       0.0000000           -2.000000
 
 Scenario: 4   Probability: 0.3500000   Objective: 360.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       C        6.000000
                                       D        80.00000
 
                                Variable           Value        Reduced Cost
                                       F        40.00000           0.0000000
                                       B        40.00000           0.0000000
 
                                     Row           Value          Dual Price
                                    MEET       0.0000000           -6.000000
 
: 
=== a CALC section walks the scenarios and their statistics
--- input
MODEL:
SETS:
 SC /1..4/;
ENDSETS
[COST] MIN = 3 * F + C * B;
[MEET] F + B >= D;
@SPSTGVAR( 0, F);
@SPSTGVAR( 1, B);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, C);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 40, 0.5, 80);
@SPTABLEINST( 'DEMAND', 'DEM');
@SPTABLERNDV( 'DEM', D);
@SPTABLESHAPE( 'PRICE', 2, 1);
@SPTABLEOUTC( 'PRICE', 0.3, 2, 0.7, 6);
@SPTABLEINST( 'PRICE', 'PRC');
@SPTABLERNDV( 'PRC', C);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 TOT = 0;
 @FOR( SC( K) | K #LE# @SPNUMSCENE():
   @SPLOADSCENE( K);
   TOT = TOT + @SPPRBSCENE( K) * COST;
   @WRITE( 'scene ', K, ' prob ', @SPPRBSCENE( K), ' C ', C, ' D ', D, ' B ', B, ' cost ', COST, @NEWLINE( 1));
 );
 @WRITE( 'expected cost ', TOT, @NEWLINE( 1));
 @WRITE( 'B mean ', @SPMEAN( B), ' sd ', @SPSTDDEV( B), ' min ', @SPMIN( B), ' max ', @SPMAX( B), @NEWLINE( 1));
 @WRITE( 'D mean ', @SPMEAN( D), ' sd ', @SPSTDDEV( D), ' min ', @SPMIN( D), ' max ', @SPMAX( D), @NEWLINE( 1));
 @WRITE( 'COST mean ', @SPMEAN( COST), ' sd ', @SPSTDDEV( COST), ' min ', @SPMIN( COST), ' max ', @SPMAX( COST), @NEWLINE( 1));
 @WRITE( 'MEET mean ', @SPMEAN( MEET), ' max ', @SPMAX( MEET), @NEWLINE( 1));
 @SPLOADSCENE( 3);
 @WRITE( 'after stats B ', B, ' C ', C, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
scene 1 prob 0.15 C 2 D 40 B 0 cost 120
scene 2 prob 0.35 C 6 D 40 B 0 cost 120
scene 3 prob 0.15 C 2 D 80 B 40 cost 200
scene 4 prob 0.35 C 6 D 80 B 40 cost 360
expected cost 216
B mean 20 sd 20 min 0 max 40
D mean 60 sd 20 min 40 max 80
COST mean 216 sd 109.1054535758868 min 120 max 360
MEET mean 0 max 0
after stats B 40 C 2
: 
=== three-stage inventory with one outcome table per stage
--- input
MODEL:
! Three-stage inventory: stock bought now, demand of period 1, restock, demand of period 2;
[NET] MAX = 6 * S1 + 6 * S2 - 2 * X0 - 3 * X1;
[SOLD1] S1 <= D1;
[STOCK1] S1 + I1 = X0;
[SOLD2] S2 <= D2;
[STOCK2] S2 <= I1 + X1;
@SPSTGVAR( 0, X0);
@SPSTGVAR( 1, S1); @SPSTGVAR( 1, I1); @SPSTGVAR( 1, X1);
@SPSTGVAR( 2, S2);
@SPSTGRNDV( 1, D1);
@SPSTGRNDV( 2, D2);
@SPTABLESHAPE( 'FIRST', 2, 1);
@SPTABLEOUTC( 'FIRST', 0.5, 30, 0.5, 50);
@SPTABLEINST( 'FIRST', 'F1');
@SPTABLERNDV( 'F1', D1);
@SPTABLESHAPE( 'SECOND', 2, 1);
@SPTABLEOUTC( 'SECOND', 0.4, 20, 0.6, 60);
@SPTABLEINST( 'SECOND', 'F2');
@SPTABLERNDV( 'F2', D2);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       444.000       180.000
          4    OPTIMAL       294.000         0.000
 
  Global optimal solution found.
  Objective value:                              294.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         294.0000
     Wait-and-see model's objective (WS):                    336.0000
     Perfect information (EVPI = |EV - WS|):                 42.00000
 
: 
=== two periods sharing one attribute table
--- input
MODEL:
SETS:
 OUT /O1 O2 O3/: DV, PV;
ENDSETS
DATA:
 DV = 30 50 70;
 PV = 0.2 0.5 0.3;
ENDDATA
[NET] MAX = 6 * S1 + 6 * S2 - 2 * X0 - 3 * X1;
[SOLD1] S1 <= D1;
[STOCK1] S1 + I1 = X0;
[SOLD2] S2 <= D2;
[STOCK2] S2 <= I1 + X1;
@SPSTGVAR( 0, X0);
@SPSTGVAR( 1, S1); @SPSTGVAR( 1, I1); @SPSTGVAR( 1, X1);
@SPSTGVAR( 2, S2);
@SPSTGRNDV( 1, D1);
@SPSTGRNDV( 2, D2);
@SPDISTTABLE( DV, D1, PV);
@SPDISTTABLE( DV, D2, PV);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       588.000       570.000
          8    OPTIMAL       377.200         0.000
 
  Global optimal solution found.
  Objective value:                              377.2000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         377.2000
     Wait-and-see model's objective (WS):                    416.0000
     Perfect information (EVPI = |EV - WS|):                 38.80000
 
: 
=== newsvendor with a sampled normal demand
--- input
MODEL:
! Newsvendor: order now at 5, sell at 9, salvage at 1, demand normal(100, 20);
SETS:
 SC /1..6/;
ENDSETS
[P] MAX = 9 * S + 1 * L - 5 * Q;
[DEMCAP] S <= D;
[SPLIT] S + L = Q;
@SPSTGVAR( 0, Q);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGRNDV( 1, D);
@SPDISTNORM( 100, 20, D);
@SPSAMPSIZE( 1, 6);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'scenarios: ', @SPNUMSCENE(), ' expected: ', @SPMEAN( P), @NEWLINE( 1));
 @FOR( SC( K):
   @SPLOADSCENE( K);
   @WRITE( K, ' p=', @SPPRBSCENE( K), ' D=', D, ' S=', S, ' L=', L, ' Q=', Q, ' obj=', P, @NEWLINE( 1));
 );
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
scenarios: 6 expected: 316.5002552600222
1 p=0.1666666666666667 D=83.18489622649636 S=83.18489622649636 L=16.1822020585099 Q=99.36709828500626 obj=268.0107766719458
2 p=0.1666666666666667 D=118.3615834922507 S=99.36709828500626 L=0 Q=99.36709828500626 obj=397.4683931400251
3 p=0.1666666666666667 D=106.5191007558781 S=99.36709828500626 L=0 Q=99.36709828500626 obj=397.4683931400251
4 p=0.1666666666666667 D=126.2654116615188 S=99.36709828500626 L=0 Q=99.36709828500626 obj=397.4683931400251
5 p=0.1666666666666667 D=54.82319693351404 S=54.82319693351404 L=44.54390135149222 Q=99.36709828500626 obj=41.11718232808727
6 p=0.1666666666666667 D=99.36709828500626 S=99.36709828500626 L=0 Q=99.36709828500626 obj=397.4683931400251
: 
=== three stages sampled from a triangular and a binomial distribution
--- input
MODEL:
SETS:
 SC /1..20/;
ENDSETS
[NET] MAX = 6 * S1 + 6 * S2 - 2 * X0 - 3 * X1;
[SOLD1] S1 <= D1;
[STOCK1] S1 + I1 = X0;
[SOLD2] S2 <= D2;
[STOCK2] S2 <= I1 + X1;
@SPSTGVAR( 0, X0);
@SPSTGVAR( 1, S1); @SPSTGVAR( 1, I1); @SPSTGVAR( 1, X1);
@SPSTGVAR( 2, S2);
@SPSTGRNDV( 1, D1);
@SPSTGRNDV( 2, D2);
@SPDISTTRIA( 20, 60, 40, D1);
@SPDISTBINO( 50, 0.6, D2);
@SPSAMPSIZE( 1, 3);
@SPSAMPSIZE( 2, 2);
CALC:
 @SET( 'TERSEO', 2);
 @SET( 'SPSCON', 0);
 @SOLVE();
 @WRITE( 'scenarios: ', @SPNUMSCENE(), @NEWLINE( 1));
 TOT = 0;
 @FOR( SC( K) | K #LE# @SPNUMSCENE():
   @SPLOADSCENE( K);
   TOT = TOT + @SPPRBSCENE( K);
   @WRITE( K, ' p=', @SPPRBSCENE( K), ' D1=', D1, ' D2=', D2, ' X0=', X0, ' X1=', X1, ' obj=', NET, @NEWLINE( 1));
 );
 @WRITE( 'total probability ', TOT, ' expected: ', @SPMEAN( NET), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
scenarios: 6
1 p=0.1666666666666667 D1=42.83600449277626 D2=29 X0=59.32948907134985 X1=15.50651542142641 obj=265.8375025496787
2 p=0.1666666666666667 D1=42.83600449277626 D2=32 X0=59.32948907134985 X1=15.50651542142641 obj=283.8375025496787
3 p=0.1666666666666667 D1=46.63901740548816 D2=29 X0=59.32948907134985 X1=19.30952833413831 obj=277.2465412878143
4 p=0.1666666666666667 D1=46.63901740548816 D2=32 X0=59.32948907134985 X1=19.30952833413831 obj=295.2465412878143
5 p=0.1666666666666667 D1=27.32948907134985 D2=29 X0=59.32948907134985 X1=0 obj=219.3179562853994
6 p=0.1666666666666667 D1=27.32948907134985 D2=32 X0=59.32948907134985 X1=0 obj=237.3179562853994
total probability 0.9999999999999999 expected: 263.1340000409641
: 
=== a weighted chance-constrained set
--- input
MODEL:
[COST] MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[BUDGET] X + Y <= 250;
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.25, 40, 100, 0.25, 80, 50, 0.25, 60, 70, 0.25, 100, 30);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVICE', '>=', 0.7, 2);
@SPCHANCE( 'SERVICE', COVX);
@SPCHANCE( 'SERVICE', COVY);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       1       0    OPTIMAL   -1.000e+307   -1.000e+307
         16       1       0    OPTIMAL       610.500       610.500
 
  Global optimal solution found.
  Objective value:                              610.5000
  Objective bound:                              610.5000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.43
 
:   Global optimal solution found.
  Objective value:                              610.5000
  Objective bound:                              610.5000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.43
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                           X        100.0000
                                                           Y        70.00000
 
                                                         Row    Slack or Surplus
                                                      BUDGET        80.00000
 
 
 CCP Sets Report
 ---------------
 
                    Unsatisfied          Actual                Target
  Set Name/Members    Scenarios     Probability   Dir     Probability      Obj Weight
 
           SERVICE            1       0.7500000    >=       0.7000000        2.000000
              COVX
              COVY
 
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                     DX      70.00000      22.36068      DEMAND,D1,1
                                     DY      62.50000      25.86020      DEMAND,D1,2
 
 Scenario: 1   Probability: 0.2500000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        40.00000
                                                          DY        100.0000
 
                                                    Variable           Value
                                                           X        100.0000
                                                           Y        70.00000
 
                                                     CCP Set          Status
                                                     SERVICE     UNSATISFIED
 
                                                         Row           Value
                                                        COVX        60.00000
                                                        COVY       -30.00000
 
 Scenario: 2   Probability: 0.2500000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        80.00000
                                                          DY        50.00000
 
                                                    Variable           Value
                                                           X        100.0000
                                                           Y        70.00000
 
                                                     CCP Set          Status
                                                     SERVICE       SATISFIED
 
                                                         Row           Value
                                                        COVX        20.00000
                                                        COVY        20.00000
 
 Scenario: 3   Probability: 0.2500000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        60.00000
                                                          DY        70.00000
 
                                                    Variable           Value
                                                           X        100.0000
                                                           Y        70.00000
 
                                                     CCP Set          Status
                                                     SERVICE       SATISFIED
 
                                                         Row           Value
                                                        COVX        40.00000
                                                        COVY       0.0000000
 
 Scenario: 4   Probability: 0.2500000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        100.0000
                                                          DY        30.00000
 
                                                    Variable           Value
                                                           X        100.0000
                                                           Y        70.00000
 
                                                     CCP Set          Status
                                                     SERVICE       SATISFIED
 
                                                         Row           Value
                                                        COVX       0.0000000
                                                        COVY        40.00000
 
: 
=== scenario numbers out of range and a number where a variable belongs
--- input
MODEL:
SETS:
 SC /1..4/;
ENDSETS
[COST] MIN = 3 * F + C * B;
[MEET] F + B >= D;
@SPSTGVAR( 0, F);
@SPSTGVAR( 1, B);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, C);
@SPTABLESHAPE( 'DEMAND', 2, 1);
@SPTABLEOUTC( 'DEMAND', 0.5, 40, 0.5, 80);
@SPTABLEINST( 'DEMAND', 'DEM');
@SPTABLERNDV( 'DEM', D);
@SPTABLESHAPE( 'PRICE', 2, 1);
@SPTABLEOUTC( 'PRICE', 0.3, 2, 0.7, 6);
@SPTABLEINST( 'PRICE', 'PRC');
@SPTABLERNDV( 'PRC', C);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( @SPPRBSCENE( @SPNUMSCENE()), @NEWLINE( 1));
 @SPLOADSCENE( @SPNUMSCENE() + 1);
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
0.35
 
 [Error Code:  314]
 
  Scenario index out of range.  Index value:           5
 
: 
