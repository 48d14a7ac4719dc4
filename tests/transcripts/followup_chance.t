# Chance-constrained sets of nonlinear rows. Two products X (4 a unit) and Y (3) are
# ordered before the demands (DX, DY) are known: (50, 120) at 0.1, (90, 60) at 0.2,
# (70, 90) at 0.3, (110, 40) at 0.4; an order Q serves 25 ln(1 + Q), so serving D needs
# Q >= e^(D/25) - 1. Both demands must be served together in scenarios of probability
# at least 0.75. Enumerated by hand: each admissible subset of scenarios has its
# restricted optimum at the largest orders it needs (the cost rises with X and Y):
# scenarios 2, 3, 4 (0.9) need X = e^4.4 - 1 = 80.45087 and Y = e^3.6 - 1 = 35.59823,
# cost 321.8035 + 106.7947 = 428.5982; 1, 3, 4 (0.8) and all four need Y = e^4.8 - 1 =
# 120.5104, cost 683.3347; no other subset reaches 0.75. So the optimum is 428.5982 and
# only scenario 1 violates the set (COVY: served 90, demand 120).
# The equivalent holds X, Y and 4 indicators (integer: 4); its nonzeros are the
# indicators in the 8 relaxed rows, the 4 of the probability row and X, Y of the
# objective: 14 (the logarithms' columns count as the 8 nonlinear nonzeros).
=== a chance set of nonlinear rows is met in scenarios of probability 0.9 at cost 428.60
--- input
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] 25 * @LOG( 1 + X) >= DX;
[COVY] 25 * @LOG( 1 + Y) >= DY;
@BND( 0, X, 300);
@BND( 0, Y, 300);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '>=', 0.75);
@SPCHANCE( 'SERVE', COVX);
@SPCHANCE( 'SERVE', COVY);
END
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         39       5       1    OPTIMAL   -1.000e+307   -1.000e+307
         46       5       1    OPTIMAL       428.598   -1.000e+307
 
  Global optimal solution found.
  Objective value:                              428.5982
  Infeasibilities:                             0.9993016E-08
  Extended solver steps:                               4
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.20
 
  Stochastic Model Class:             CHANCE-CONSTRAINED
  Deteq Model Class:                               MINLP
 
  Total scenarios/leaf nodes:                          4
  Total random variables:                              2
 
                                     Core          Deteq
  Total variables:                      2              6
  Nonlinear variables:                  2              2
  Integer variables:                    0              4
 
  Total constraints:                    3             10
  Nonlinear constraints:                2              8
 
  Total nonzeros:                       2             14
  Nonlinear nonzeros:                   2              8
 
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
 
 CCP Sets Report
 ---------------
 
                                    Unsatisfied          Actual                Target
                  Set Name/Members    Scenarios     Probability   Dir     Probability
 
                             SERVE            1       0.9000000    >=       0.7500000
                              COVX
                              COVY
 
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                     DX      88.00000      20.88061      DEMAND,D1,1
                                     DY      67.00000      27.22132      DEMAND,D1,2
 
 Scenario: 1   Probability: 0.1000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        50.00000
                                                          DY        120.0000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE     UNSATISFIED
 
                                                         Row           Value
                                                        COVX        60.00000
                                                        COVY       -30.00000
 
 Scenario: 2   Probability: 0.2000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        90.00000
                                                          DY        60.00000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX        20.00000
                                                        COVY        30.00000
 
 Scenario: 3   Probability: 0.3000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        70.00000
                                                          DY        90.00000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX        40.00000
                                                        COVY      -0.9979289E-08
 
 Scenario: 4   Probability: 0.4000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        110.0000
                                                          DY        40.00000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX      -0.9993016E-08
                                                        COVY        50.00000
 
:   Global optimal solution found.
  Objective value:                              428.5982
  Infeasibilities:                             0.9993016E-08
  Extended solver steps:                               4
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.20
 
  Stochastic Model Class:             CHANCE-CONSTRAINED
  Deteq Model Class:                               MINLP
 
  Total scenarios/leaf nodes:                          4
  Total random variables:                              2
 
                                     Core          Deteq
  Total variables:                      2              6
  Nonlinear variables:                  2              2
  Integer variables:                    0              4
 
  Total constraints:                    3             10
  Nonlinear constraints:                2              8
 
  Total nonzeros:                       2             14
  Nonlinear nonzeros:                   2              8
 
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
 
 CCP Sets Report
 ---------------
 
                                    Unsatisfied          Actual                Target
                  Set Name/Members    Scenarios     Probability   Dir     Probability
 
                             SERVE            1       0.9000000    >=       0.7500000
                              COVX
                              COVY
 
 
 Random Variable Distribution Report
 -----------------------------------
 
                                               Sample        Sample
                        Random Variable          Mean        StdDev      Distribution
                                     DX      88.00000      20.88061      DEMAND,D1,1
                                     DY      67.00000      27.22132      DEMAND,D1,2
 
 Scenario: 1   Probability: 0.1000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        50.00000
                                                          DY        120.0000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE     UNSATISFIED
 
                                                         Row           Value
                                                        COVX        60.00000
                                                        COVY       -30.00000
 
 Scenario: 2   Probability: 0.2000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        90.00000
                                                          DY        60.00000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX        20.00000
                                                        COVY        30.00000
 
 Scenario: 3   Probability: 0.3000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        70.00000
                                                          DY        90.00000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX        40.00000
                                                        COVY      -0.9979289E-08
 
 Scenario: 4   Probability: 0.4000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        110.0000
                                                          DY        40.00000
 
                                                    Variable           Value
                                                           X        80.45087
                                                           Y        35.59823
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX      -0.9993016E-08
                                                        COVY        50.00000
 
: 
=== a '<=' set of nonlinear rows: served with probability at most 0.75, ordering nothing costs 0
# The set must be broken in scenarios of probability at least 0.25: with X = Y = 0 both
# rows fail everywhere (0 < every demand), at no cost.
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] 25 * @LOG( 1 + X) >= DX;
[COVY] 25 * @LOG( 1 + Y) >= DY;
@BND( 0, X, 300);
@BND( 0, Y, 300);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '<=', 0.75);
@SPCHANCE( 'SERVE', COVX);
@SPCHANCE( 'SERVE', COVY);
END
GO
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
 
      Iters   Steps  Active     Status     Objective         Bound
         87      13      11  LOCAL_OPT   -1.000e+307   -1.000e+307
         94      13      11  LOCAL_OPT         0.000   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              12
  Total solver iterations:                            94
  Elapsed runtime seconds:                          0.41
 
: 
=== a nonlinear chance row without a finite range over the bounds cannot be relaxed
# DX / X <= 1 grows without end as X nears its lower bound 0: no big M exists, and the
# solve is refused with the library's code 2071 rather than relaxed wrongly.
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] DX / X <= 1;
[COVY] 25 * @LOG( 1 + Y) >= DY;
@BND( 0, X, 300);
@BND( 0, Y, 300);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '>=', 0.75);
@SPCHANCE( 'SERVE', COVX);
@SPCHANCE( 'SERVE', COVY);
END
GO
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
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2071
  QORDA API routine: KXsolveSP
  A chance-constrained row has no finite bound over its columns' bounds: it cannot be relaxed in a scenario.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
