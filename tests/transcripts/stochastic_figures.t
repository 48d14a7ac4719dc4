# The figures beside a stochastic program's expected objective, worked out by hand
# (tests/solve/stochastic/check_figures.py finds those of the shipped examples
# again with glpsol), and the solution the model holds after the per-scenario reports.
#
# Newsvendor as a cost (order 5, sale 9, leftover 1; demand 60, 100, 140 with 0.3,
# 0.5, 0.2): each scenario alone orders its demand and gains 4 a unit, so
# WS = -(0.3 x 240 + 0.5 x 400 + 0.2 x 560) = -384; EV = -304 (order 100); the mean
# demand 96 orders 96 for 8 x (0.3 x 60 + 0.7 x 96) - 4 x 96 = 297.6, so EM = -297.6,
# EVPI = 80, EVMU = 6.4. The figures keep their sign.
=== a cost minimized: the figures keep their sign
--- input
MODEL:
MIN = COST;
COST = 5 * Q - 9 * S - 1 * L;
S <= D;
S + L = Q;
@FREE( COST);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, COST);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
TERSE
GO
SET SPEXPV 0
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
          1    UNKNOWN         0.000         0.000
          4    OPTIMAL      -304.000         0.000
 
  Global optimal solution found.
  Objective value:                             -304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                        -304.0000
     Wait-and-see model's objective (WS):                   -384.0000
     Perfect information (EVPI = |EV - WS|):                 80.00000
     Policy based on mean outcome (EM):                     -297.6000
     Modeling uncertainty (EVMU = |EM - EV|):                6.400000
 
:  
   Parameter        Old Value     New Value
    SPEXPV             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          4    OPTIMAL      -304.000         0.000
 
  Global optimal solution found.
  Objective value:                             -304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
: 
=== an unbounded scenario alone: no wait-and-see figures
--- input
MODEL:
! X is chosen now, each scenario asks D * X >= 0 of it. Together the two
! outcomes pin X at 0 but the outcome -1 alone lets X fall without end;
MIN = X;
D * X >= 0;
@FREE( X);
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.5, 1, 0.5, -1);
@SPTABLEINST( 'T', 'T_1');
@SPTABLERNDV( 'T_1', D);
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
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                        0.0000000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== the mean-value policy is infeasible in a scenario: no EM
--- input
MODEL:
! Capacity X must cover demand D outright. At the mean demand (5) the
! capacity 5 leaves the outcome 10 without a feasible recourse;
MIN = X + Y;
X + Y >= D;
Y <= 0;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, Y);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.5, 0, 0.5, 10);
@SPTABLEINST( 'T', 'T_1');
@SPTABLERNDV( 'T_1', D);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
  Expected value of:
     Objective (EV):                                         10.00000
     Wait-and-see model's objective (WS):                    5.000000
     Perfect information (EVPI = |EV - WS|):                 5.000000
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== the per-scenario reports leave the model holding the scenario it held before them
--- input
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
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( 'after the solve: demand ', D, ' sales ', S, ' profit ', PROFIT, @NEWLINE(1));
@SOLU( 0, S);
@WRITE( 'after the report: demand ', D, ' sales ', S, ' profit ', PROFIT, @NEWLINE(1));
@SPLOADSCENE( 2);
@SOLU( 0, S);
@WRITE( 'scenario 2 after the report: demand ', D, ' sales ', S, ' profit ', PROFIT, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
after the solve: demand 60 sales 60 profit 80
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
 
 
 Stage 0 Solution
 ----------------
 
 
 
 Scenario: 1   Probability: 0.3000000   Objective: 80.00000
 ----------------------------------------------------------
 
 
                                Variable           Value        Reduced Cost
                                       S        60.00000           0.0000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 400.0000
 ----------------------------------------------------------
 
 
                                Variable           Value        Reduced Cost
                                       S        100.0000           0.0000000
 
 Scenario: 3   Probability: 0.2000000   Objective: 400.0000
 ----------------------------------------------------------
 
 
                                Variable           Value        Reduced Cost
                                       S        100.0000           0.0000000
 
after the report: demand 60 sales 60 profit 80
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
 
 
 Stage 0 Solution
 ----------------
 
 
 
 Scenario: 1   Probability: 0.3000000   Objective: 80.00000
 ----------------------------------------------------------
 
 
                                Variable           Value        Reduced Cost
                                       S        60.00000           0.0000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 400.0000
 ----------------------------------------------------------
 
 
                                Variable           Value        Reduced Cost
                                       S        100.0000           0.0000000
 
 Scenario: 3   Probability: 0.2000000   Objective: 400.0000
 ----------------------------------------------------------
 
 
                                Variable           Value        Reduced Cost
                                       S        100.0000           0.0000000
 
scenario 2 after the report: demand 100 sales 100 profit 400
: 
=== whole-unit orders: every scenario and the mean-value model are integer programs
--- input
MODEL:
! Demand 55, 100 or 137. EV: the order 100 earns 8 x (0.3 x 55 + 0.7 x 100) - 400
= 292. WS = 4 x (0.3 x 55 + 0.5 x 100 + 0.2 x 137) = 375.6. The mean demand 93.9
orders 94 (9 x 93.9 + 0.1 - 470 = 375.2 against 4 x 93 = 372 for 93), which earns 8 x (0.3 x 55 + 0.7 x 94) - 376 = 282.4, so EVMU = 9.6;
MAX = PROFIT;
PROFIT = 9 * S + 1 * L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@GIN( Q);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 55, 0.5, 100, 0.2, 137);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          2       1       0    OPTIMAL       292.000       292.000
 
  Global optimal solution found.
  Objective value:                              292.0000
  Objective bound:                              292.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.08
 
  Expected value of:
     Objective (EV):                                         292.0000
     Wait-and-see model's objective (WS):                    375.6000
     Perfect information (EVPI = |EV - WS|):                 83.60000
     Policy based on mean outcome (EM):                      282.4000
     Modeling uncertainty (EVMU = |EM - EV|):                9.600000
 
: 
