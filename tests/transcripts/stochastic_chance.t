# Chance-constrained sets. Two products X (4 a unit) and Y (3) are ordered before
# the demands (DX, DY) are known: (50, 120) at 0.1, (90, 60) at 0.2, (70, 90) at 0.3,
# (110, 40) at 0.4. Both demands must be covered together in scenarios of
# probability at least 0.75. Enumerated (tests/solve/stochastic/check_chance.py
# solves every admissible subset with glpsol): covering scenarios 2, 3 and 4
# (probability 0.9) needs X = 110, Y = 90 and costs 440 + 270 = 710; covering 1, 3
# and 4 (0.8) needs Y = 120 and costs 800; no cheaper subset reaches 0.75. So the
# optimum is 710, the set holds with probability 0.9 and only scenario 1 violates it
# (COVY: 90 - 120 = -30). The same rows in a '<=' set (held with probability at
# most 0.75) let nothing be ordered: cost 0, the demands covered with probability 0.
# A member row whose relaxation needs an infinite bound (LIM: X <= DX + 100 needs X's
# upper bound) stops the solve with the library's code 2071.
=== the chance set is met in scenarios of probability 0.9 at cost 710
--- input
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          7       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          7       1       0    OPTIMAL       710.000       710.000
 
  Global optimal solution found.
  Objective value:                              710.0000
  Objective bound:                              710.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.27
 
  Stochastic Model Class:             CHANCE-CONSTRAINED
  Deteq Model Class:                                MILP
 
  Total scenarios/leaf nodes:                          4
  Total random variables:                              2
 
                                     Core          Deteq
  Total variables:                      2              6
  Nonlinear variables:                  0              0
  Integer variables:                    0              4
 
  Total constraints:                    4             11
  Nonlinear constraints:                0              0
 
  Total nonzeros:                       6             24
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                           X        110.0000
                                                           Y        90.00000
 
                                                         Row    Slack or Surplus
                                                         CAP        60.00000
 
 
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
                                                           X        110.0000
                                                           Y        90.00000
 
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
                                                           X        110.0000
                                                           Y        90.00000
 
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
                                                           X        110.0000
                                                           Y        90.00000
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX        40.00000
                                                        COVY       0.0000000
 
 Scenario: 4   Probability: 0.4000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        110.0000
                                                          DY        40.00000
 
                                                    Variable           Value
                                                           X        110.0000
                                                           Y        90.00000
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX       0.0000000
                                                        COVY        50.00000
 
:   Global optimal solution found.
  Objective value:                              710.0000
  Objective bound:                              710.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.27
 
  Stochastic Model Class:             CHANCE-CONSTRAINED
  Deteq Model Class:                                MILP
 
  Total scenarios/leaf nodes:                          4
  Total random variables:                              2
 
                                     Core          Deteq
  Total variables:                      2              6
  Nonlinear variables:                  0              0
  Integer variables:                    0              4
 
  Total constraints:                    4             11
  Nonlinear constraints:                0              0
 
  Total nonzeros:                       6             24
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                                    Variable           Value
                                                           X        110.0000
                                                           Y        90.00000
 
                                                         Row    Slack or Surplus
                                                         CAP        60.00000
 
 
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
                                                           X        110.0000
                                                           Y        90.00000
 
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
                                                           X        110.0000
                                                           Y        90.00000
 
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
                                                           X        110.0000
                                                           Y        90.00000
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX        40.00000
                                                        COVY       0.0000000
 
 Scenario: 4   Probability: 0.4000000
 ------------------------------------
 
                                             Random Variable           Value
                                                          DX        110.0000
                                                          DY        40.00000
 
                                                    Variable           Value
                                                           X        110.0000
                                                           Y        90.00000
 
                                                     CCP Set          Status
                                                       SERVE       SATISFIED
 
                                                         Row           Value
                                                        COVX       0.0000000
                                                        COVY        50.00000
 
: 
=== GEN lists the set and its rows
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
GEN
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= 4 * X + 3 * Y;
 [COVX] X >= DX;
 [COVY] Y >= DY;
 [CAP] X + Y <= 260;
 @BND( 0, X, 200); @BND( 0, Y, 200);
 @SPSTGRNDV( 1, DX); @SPSTGRNDV( 1, DY);
 @SPSTGVAR( 0, X); @SPSTGVAR( 0, Y);
 @SPTABLESHAPE( 'DEMAND', 4, 2);
 @SPTABLEOUTC( 'DEMAND', 0.1, 50, 120);
 @SPTABLEOUTC( 'DEMAND', 0.2, 90, 60);
 @SPTABLEOUTC( 'DEMAND', 0.3, 70, 90);
 @SPTABLEOUTC( 'DEMAND', 0.4, 110, 40);
 @SPTABLEINST( 'DEMAND', 'D1');
 @SPTABLERNDV( 'D1', DX, DY);
 @SPCHANCE( 'SERVE', '>=', 0.75);
 @SPCHANCE( 'SERVE', COVX); @SPCHANCE( 'SERVE', COVY);
 END
 
: 
=== the GEN listing typed back solves to 710 and lists the same
--- input
SET TERSEO 1
MODEL:
[_1] MIN= 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200); @BND( 0, Y, 200);
@SPSTGRNDV( 1, DX); @SPSTGRNDV( 1, DY);
@SPSTGVAR( 0, X); @SPSTGVAR( 0, Y);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120);
@SPTABLEOUTC( 'DEMAND', 0.2, 90, 60);
@SPTABLEOUTC( 'DEMAND', 0.3, 70, 90);
@SPTABLEOUTC( 'DEMAND', 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '>=', 0.75);
@SPCHANCE( 'SERVE', COVX); @SPCHANCE( 'SERVE', COVY);
END
GO
GEN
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
          7       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          7       1       0    OPTIMAL       710.000       710.000
 
  Global optimal solution found.
  Objective value:                              710.0000
  Objective bound:                              710.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.72
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= 4 * X + 3 * Y;
 [COVX] X >= DX;
 [COVY] Y >= DY;
 [CAP] X + Y <= 260;
 @BND( 0, X, 200); @BND( 0, Y, 200);
 @SPSTGRNDV( 1, DX); @SPSTGRNDV( 1, DY);
 @SPSTGVAR( 0, X); @SPSTGVAR( 0, Y);
 @SPTABLESHAPE( 'DEMAND', 4, 2);
 @SPTABLEOUTC( 'DEMAND', 0.1, 50, 120);
 @SPTABLEOUTC( 'DEMAND', 0.2, 90, 60);
 @SPTABLEOUTC( 'DEMAND', 0.3, 70, 90);
 @SPTABLEOUTC( 'DEMAND', 0.4, 110, 40);
 @SPTABLEINST( 'DEMAND', 'D1');
 @SPTABLERNDV( 'D1', DX, DY);
 @SPCHANCE( 'SERVE', '>=', 0.75);
 @SPCHANCE( 'SERVE', COVX); @SPCHANCE( 'SERVE', COVY);
 END
 
: 
=== a set named twice
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '>=', 0.75);
@SPCHANCE( 'SERVE', '<=', 0.5);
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
 
 [Error Code:  338]
 
  The chance-constrained set name is already in use.
 
  The error occurred on or near the following line:
     16]@SPCHANCE( 'SERVE', '<=', 0.5);
 
 
: 
=== a direction that is neither '<=' nor '>='
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '=>', 0.75);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  335]
 
  Invalid @SPCHANCE usage.  Use one of the following:
     @SPCHANCE( <set_name>, "<= or >=", probability[, objflag]);
     @SPCHANCE( <set_name>, <row_name>);
 
  The error occurred on or near the following line:
     15]@SPCHANCE( 'SERVE', '=>', 0.75);
 
 
: 
=== a probability above 1
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '>=', 1.5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  335]
 
  Invalid @SPCHANCE usage.  Use one of the following:
     @SPCHANCE( <set_name>, "<= or >=", probability[, objflag]);
     @SPCHANCE( <set_name>, <row_name>);
 
  The error occurred on or near the following line:
     15]@SPCHANCE( 'SERVE', '>=', 1.5);
 
 
: 
=== a row given to a set never declared
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE', '>=', 0.75);
@SPCHANCE( 'SERV', COVX);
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
 
 [Error Code:  339]
 
  The chance-constrained set name was not previously defined.
  using: @SPCHANCE( 'name', '<='|'>=', probability.
 
  The error occurred on or near the following line:
     16]@SPCHANCE( 'SERV', COVX);
 
 
: 
=== one argument
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SERVE');
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  335]
 
  Invalid @SPCHANCE usage.  Use one of the following:
     @SPCHANCE( <set_name>, "<= or >=", probability[, objflag]);
     @SPCHANCE( <set_name>, <row_name>);
 
 
: 
=== a set name of 65 characters
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
@SPSTGVAR( 0, X);
@SPSTGVAR( 0, Y);
@SPSTGRNDV( 1, DX);
@SPSTGRNDV( 1, DY);
@SPTABLESHAPE( 'DEMAND', 4, 2);
@SPTABLEOUTC( 'DEMAND', 0.1, 50, 120, 0.2, 90, 60, 0.3, 70, 90, 0.4, 110, 40);
@SPTABLEINST( 'DEMAND', 'D1');
@SPTABLERNDV( 'D1', DX, DY);
@SPCHANCE( 'SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS', '>=', 0.75);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  267]
 
  @SPCHANCE, @SOS, or @CARD set label exceeds length limit of:           64
 
  The error occurred on or near the following line:
     15]@SPCHANCE( 'SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS
 
 
: 
=== a set without rows
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
@SPCHANCE( 'EMPTY', '>=', 0.5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  337]
 
  The following chance-constrained set is empty:
 
    EMPTY
 
: 
=== a row in two sets
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
@SPCHANCE( 'OTHER', '>=', 0.5);
@SPCHANCE( 'OTHER', COVY);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  345]
 
  The following row has more than one CCP set assignment:
 
    COVY
 
: 
=== a chance row without random variables
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
@SPCHANCE( 'SERVE', CAP);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  340]
 
  The chance-constrained row:
 
      CAP
 
  does not contain any random variables.
 
: 
=== a row with random variables outside every set
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
 
 [Error Code:  344]
 
  A non-chance-constrained row contains random variables:
 
    COVY
 
: 
=== the objective in a set
--- input
SET TERSEO 1
MODEL:
[COST] MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
@SPCHANCE( 'SERVE', COST);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  341]
 
  The objective row may not be assigned to a
  chance-constrained set.
 
: 
=== a chance model of three stages
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
@SPSTGVAR( 2, Z);
[LATE] Z >= DX;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  336]
 
  Chance-constrained programs can currently have only one stage.
 
: 
=== a '<=' set (covered with probability at most 0.75): ordering nothing costs 0
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, X, 200);
@BND( 0, Y, 200);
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          3       1       0    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.11
 
: 
=== a chance row whose column has no upper bound cannot be relaxed
--- input
SET TERSEO 1
MODEL:
MIN = 4 * X + 3 * Y;
[COVX] X >= DX;
[COVY] Y >= DY;
[CAP] X + Y <= 260;
@BND( 0, Y, 200);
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
[LIM] X <= DX + 100;
@SPCHANCE( 'SERVE', LIM);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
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
