# Stochastic models as users write them, where zolma once failed them. Hand figures:
#
# Degenerate distributions, each bounding one sale X(I) <= D(I) + 1 in MAX = sum of the
# sales: a normal of deviation 0 about 10 gives 10, a triangle from 5 to 5 gives 5, a
# binomial of 0 trials, a geometric with a sure first success and a negative binomial
# waiting for 0 successes all give 0. EV = 11 + 6 + 1 + 1 + 1 = 20, the same in every
# sampled scenario, so WS = 20 and EVPI = 0.
#
# A scenario infeasible on its own: X + Y = D with Y <= 1 and X >= 0 cannot be met
# when D = -3 (the second outcome), whatever the first stage does: index 2. When each
# outcome alone is met (X = 4 or X = 6 with Y = 0) but the one first-stage X cannot
# equal both, only the shared first stage makes the program infeasible.
#
# A CALC section asks for scenario 0 of a program with 4 sampled scenarios: the
# message shows the number asked for, 0, and not a number left by earlier work.
#
# SPMAXS -1 means no scenario limit: the newsvendor's 3 scenarios are solved (in
# examples/newsvendor_sp.zm: order 100, expected profit 304).
#
# Three shops, each with demand 5, 10 or 15 (0.3, 0.4, 0.3), share one order at 4 a
# unit; a sale earns 6. The 27 scenarios exceed SPMAXS 10, so the stage is sampled at
# SPSMSZ 4 outcomes of 1/4 each, and each shop's four draws keep its odds (one 5, two
# 10s, one 15). Over the listed draws: total demands 40, 20, 35, 30; the best order
# covers at least 1/3 of the odds (a unit gains 6 - 4 = 2 when sold, loses 4 when not),
# so Q = 30 and EV = 6 x (20 + 3 x 30) / 4 - 120 = 45; WS = 2 x E[total] = 2 x 31.25
# = 62.5.
#
# A random variable given a value in DATA is a parameter, not a column. With the
# demand cap E fixed at 80 and demand D of 60, 100, 140 (0.3, 0.5, 0.2): the profit
# 8 min(Q, D, 80) - 4Q gains 8 x 0.7 - 4 > 0 a unit up to Q = 80, so EV = 8 (0.3 x 60
# + 0.7 x 80) - 320 = 272 and WS = 0.3 x 240 + 0.7 x 320 = 296. With D fixed instead,
# the message about the one unbound random variable names it (E), not the first-stage Q.
#
# A discrete distribution with parameters is taken by its outcomes unless SPSCON is 0
# (sample continuous distributions only, the default) or sample sizes are given: calls
# are Poisson of mean 4, an agent (30) answers 10, an outside call costs 5. No agent
# costs 5 x 4 = 20, one costs 30 and more, so EV = 20. Wait-and-see, over the Poisson
# probabilities (a sum in python): E[min over a of 30a + 5 max(0, C - 10a)] = 19.043476,
# over the 18 outcomes 0..17 that hold all but 1e-6 of the probability. With SPSCON 0
# the stage is sampled at the default size, 2, and the figures move.
=== distributions that leave one value are sampled as that value
--- input
MODEL:
SETS:
  KIND /NRM TRI BIN GEO NEG/: X, D;
ENDSETS
MAX = @SUM( KIND( I): X( I));
@FOR( KIND( I): [CAP] X( I) <= D( I) + 1; @SPSTGVAR( 1, X( I)); @SPSTGRNDV( 1, D( I)));
@SPSTGVAR( 0, Z);
[LINK] Z <= 1;
@SPDISTNORM( 10, 0, D( 1));
@SPDISTTRIA( 5, 5, 5, D( 2));
@SPDISTBINO( 0, 0.5, D( 3));
@SPDISTGEOM( 1, D( 4));
@SPDISTNEGB( 0, 0.5, D( 5));
@SPSAMPSIZE( 1, 3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              20.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         20.00000
     Wait-and-see model's objective (WS):                    20.00000
     Perfect information (EVPI = |EV - WS|):                0.0000000
     Policy based on mean outcome (EM):                      20.00000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
: 
=== the summary names the scenario that is infeasible alone
--- input
MODEL:
MIN = X + Y;
[FIT] X + Y = D;
[NOY] Y <= 1;
@SPSTGVAR( 0, X); @SPSTGVAR( 1, Y); @SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.25, 4, 0.75, -3);
@SPTABLEINST( 'T', 'I');
@SPTABLERNDV( 'I', D);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.000         7.000
          1 INFEASIBLE         1.000         7.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasible scenario index:                           2
  Infeasibilities:                              7.000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         1.000000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== the summary blames the shared first stage only when every scenario alone is feasible
--- input
MODEL:
MIN = X + Y;
[FIT] X + Y = D;
[NOY] Y <= 0;
@SPSTGVAR( 0, X); @SPSTGVAR( 1, Y); @SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.5, 4, 0.5, 6);
@SPTABLEINST( 'T', 'I');
@SPTABLERNDV( 'I', D);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         3.000        10.000
          2 INFEASIBLE         6.000         2.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities found in non-anticipativity constraints.
  Infeasibilities:                              2.000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         6.000000
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
: 
=== scenario number 0 is reported as 0
--- input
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
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( 'p0 ', @SPPRBSCENE( 0));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  314]
 
  Scenario index out of range.  Index value:           0
 
: 
=== a scenario limit of -1 is no limit
--- file nv.zm from examples/newsvendor_sp.zm
--- input
SET SPMAXS -1
SET TERSEO 1
TAKE nv.zm
--- output
@banner
:  
   Parameter        Old Value     New Value
    SPMAXS         40000            -1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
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
 
=== too many scenarios for SPMAXS: the stage is sampled
--- input
SET SPMAXS 10
SET SPSMSZ 4
SET TERSEO 1
MODEL:
SETS:
  SHOP /1..3/: D, S;
  OUT /1..3/: V, P;
ENDSETS
DATA:
  V = 5 10 15;
  P = 0.3 0.4 0.3;
ENDDATA
MAX = @SUM( SHOP( I): 6 * S( I)) - 4 * Q;
[SHARE] @SUM( SHOP( I): S( I)) <= Q;
@FOR( SHOP( I): [CAP] S( I) <= D( I); @SPSTGRNDV( 1, D( I)); @SPSTGVAR( 1, S( I)));
@SPSTGVAR( 0, Q);
@FOR( SHOP( I): @SPDISTTABLE( V, D( I), P));
CALC:
  @SOLVE();
  @FOR( OUT( K): @SPLOADSCENE( K);
    @WRITE( 'scenario ', K, ': p ', @SPPRBSCENE( K), ' demands ', D( 1), ' ', D( 2), ' ', D( 3), @NEWLINE( 1)));
  @SPLOADSCENE( 4);
  @WRITE( 'scenario 4: p ', @SPPRBSCENE( 4), ' demands ', D( 1), ' ', D( 2), ' ', D( 3), ' order ', Q, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    SPMAXS         40000            10
 
:  
   Parameter        Old Value     New Value
    SPSMSZ             2             4
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       127.500       125.000
          3    OPTIMAL        45.000         0.000
 
  Global optimal solution found.
  Objective value:                              45.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         45.00000
     Wait-and-see model's objective (WS):                    62.50000
     Perfect information (EVPI = |EV - WS|):                 17.50000
     Policy based on mean outcome (EM):                      43.75000
     Modeling uncertainty (EVMU = |EM - EV|):                1.250000
 
scenario 1: p 0.25 demands 10 15 15
scenario 2: p 0.25 demands 5 5 10
scenario 3: p 0.25 demands 15 5 15
scenario 4: p 0.25 demands 10 15 5 order 30
: 
=== a random variable fixed in DATA is a parameter
--- input
MODEL:
DATA:
E = 80;
ENDDATA
MAX = PROFIT;
PROFIT = 9 * S + 1 * L - 5 * Q;
S <= D;
S <= E;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
TERSE
GO
ALTER ALL 'E = 80'D = 80'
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
          1    UNKNOWN         0.000         0.000
          4    OPTIMAL       272.000         0.000
 
  Global optimal solution found.
  Objective value:                              272.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         272.0000
     Wait-and-see model's objective (WS):                    296.0000
     Perfect information (EVPI = |EV - WS|):                 24.00000
     Policy based on mean outcome (EM):                      272.0000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
:  
2]D = 80;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  323]
 
  The following random variable is not assigned
  to a stochastic distribution:
 
    E
 
: 
=== a Poisson demand is taken by its outcomes unless SPSCON is 0
--- input
MODEL:
MIN = 30 * AGENTS + 5 * OUT;
[SERVE] 10 * AGENTS + OUT >= CALLS;
@SPSTGRNDV( 1, CALLS); @SPDISTPOIS( 4, CALLS);
@SPSTGVAR( 1, OUT);
@GIN( AGENTS);
@SPSTGVAR( 0, AGENTS);
END
TERSE
GO
SET SPSCON 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         27       4       0    OPTIMAL   -1.000e+307   -1.000e+307
         27       4       0    OPTIMAL        20.000        20.000
 
  Global optimal solution found.
  Objective value:                              20.00000
  Objective bound:                              20.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.49
 
  Expected value of:
     Objective (EV):                                         20.00000
     Wait-and-see model's objective (WS):                    19.04348
     Perfect information (EVPI = |EV - WS|):                0.9565220
     Policy based on mean outcome (EM):                      20.00000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
:  
   Parameter        Old Value     New Value
    SPSCON             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL   -1.000e+307   -1.000e+307
          2       1       0    OPTIMAL        22.500        22.500
 
  Global optimal solution found.
  Objective value:                              22.50000
  Objective bound:                              22.50000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
  Expected value of:
     Objective (EV):                                         22.50000
     Wait-and-see model's objective (WS):                    20.00000
     Perfect information (EVPI = |EV - WS|):                 2.500000
     Policy based on mean outcome (EM):                      22.50000
     Modeling uncertainty (EVMU = |EM - EV|):               0.0000000
 
: 
