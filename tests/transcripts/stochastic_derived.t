# Derived models of stochastic programs: XDETEQ lists the deterministic equivalent and
# SCENE one scenario's model; both typed back in as ordinary models solve to the
# answers worked out by hand below; the refusals; the user's model afterwards.
=== XDETEQ of the newsvendor, then the listed equivalent solved as a linear program
# The expected profit of the newsvendor is 304 (worked out in the example's comment:
# order 100, 8 (0.3 x 60 + 0.5 x 100 + 0.2 x 100) - 400). glpsol gives the same on
# tests/solve/stochastic/newsvendor_de.mod.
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
END
XDETEQ
LOOK 1 2
MODEL:
 [_1] MAX= 0.3 * PROFIT_SC1 + 0.5 * PROFIT_SC2 + 0.2 * PROFIT_SC3;
 [_2_SC1] 5 * Q_SC1 + PROFIT_SC1 - 9 * S_SC1 - L_SC1 = 0;
 [_2_SC2] 5 * Q_SC1 + PROFIT_SC2 - 9 * S_SC2 - L_SC2 = 0;
 [_2_SC3] 5 * Q_SC1 + PROFIT_SC3 - 9 * S_SC3 - L_SC3 = 0;
 [_3_SC1] S_SC1 <= 60;
 [_3_SC2] S_SC2 <= 100;
 [_3_SC3] S_SC3 <= 140;
 [_4_SC1] - Q_SC1 + S_SC1 + L_SC1 = 0;
 [_4_SC2] - Q_SC1 + S_SC2 + L_SC2 = 0;
 [_4_SC3] - Q_SC1 + S_SC3 + L_SC3 = 0;
 @FREE( PROFIT_SC1); @FREE( PROFIT_SC2); @FREE( PROFIT_SC3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating deterministic equivalent...
  Generating ZOLMA equivalent ...
 MODEL:
 [_1] MAX= 0.3 * PROFIT_SC1 + 0.5 * PROFIT_SC2 + 0.2 * PROFIT_SC3;
 [_2_SC1] 5 * Q_SC1 + PROFIT_SC1 - 9 * S_SC1 - L_SC1 = 0;
 [_2_SC2] 5 * Q_SC1 + PROFIT_SC2 - 9 * S_SC2 - L_SC2 = 0;
 [_2_SC3] 5 * Q_SC1 + PROFIT_SC3 - 9 * S_SC3 - L_SC3 = 0;
 [_3_SC1] S_SC1 <= 60;
 [_3_SC2] S_SC2 <= 100;
 [_3_SC3] S_SC3 <= 140;
 [_4_SC1] - Q_SC1 + S_SC1 + L_SC1 = 0;
 [_4_SC2] - Q_SC1 + S_SC2 + L_SC2 = 0;
 [_4_SC3] - Q_SC1 + S_SC3 + L_SC3 = 0;
 @FREE( PROFIT_SC1); @FREE( PROFIT_SC2); @FREE( PROFIT_SC3);
 END
:  
1]MAX = PROFIT;
2]PROFIT = 9 * S + 1 * L - 5 * Q;
 
: ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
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
  Elapsed runtime seconds:                          0.00
 
: 
=== SCENE of each newsvendor scenario, one typed back in and solved
# Scenario k fixes the demand D: with S <= D and S + L = Q the profit 9S + L - 5Q is
# best at Q = S = D, that is 4D: 240 for D = 60, 400 for D = 100, 560 for D = 140.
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
END
SCENE
3
MODEL:
 TITLE Scenario 3;
 [_1] MAX= PROFIT;
 [_2] PROFIT - 9 * S - L + 5 * Q = 0;
 [_3] S <= 140;
 [_4] S + L - Q = 0;
 @FREE( PROFIT);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : Scenario index? 
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating scenario...
  Generating ZOLMA equivalent ...
 
 MODEL:
 TITLE Scenario 3;
 [_1] MAX= PROFIT;
 [_2] PROFIT - 9 * S - L + 5 * Q = 0;
 [_3] S <= 140;
 [_4] S + L - Q = 0;
 @FREE( PROFIT);
 END
 
: ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              560.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== refusals: not stochastic, hidden, scenario out of range
--- input
MODEL:
MAX = X;
X <= 4;
END
XDETEQ
SCENE
1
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
SCENE
0
SCENE
4
HIDE
pass
pass
XDETEQ
SCENE
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  317]
 
  The model is not a stochastic program.
 
: Scenario index? 
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  317]
 
  The model is not a stochastic program.
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : Scenario index? 
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  314]
 
  Scenario index out of range.  Index value:           0
 
: Scenario index? 
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  314]
 
  Scenario index out of range.  Index value:           4
 
: Password? 
Please reenter password to verify:
 
 Model is now hidden.
 
:  
 [Error Code:  111]
 
  Command not available when model is hidden.
 
:  
 [Error Code:  111]
 
  Command not available when model is hidden.
 
: 
=== @GENSCENE and @GENXDET in a CALC section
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
@GENSCENE( 2);
ENDCALC
END
GO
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
@GENXDET();
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating scenario...
  Generating ZOLMA equivalent ...
 
 MODEL:
 TITLE Scenario 2;
 [_1] MAX= PROFIT;
 [_2] PROFIT - 9 * S - L + 5 * Q = 0;
 [_3] S <= 100;
 [_4] S + L - Q = 0;
 @FREE( PROFIT);
 END
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating deterministic equivalent...
  Generating ZOLMA equivalent ...
 MODEL:
 [_1] MAX= 0.3 * PROFIT_SC1 + 0.5 * PROFIT_SC2 + 0.2 * PROFIT_SC3;
 [_2_SC1] 5 * Q_SC1 + PROFIT_SC1 - 9 * S_SC1 - L_SC1 = 0;
 [_2_SC2] 5 * Q_SC1 + PROFIT_SC2 - 9 * S_SC2 - L_SC2 = 0;
 [_2_SC3] 5 * Q_SC1 + PROFIT_SC3 - 9 * S_SC3 - L_SC3 = 0;
 [_3_SC1] S_SC1 <= 60;
 [_3_SC2] S_SC2 <= 100;
 [_3_SC3] S_SC3 <= 140;
 [_4_SC1] - Q_SC1 + S_SC1 + L_SC1 = 0;
 [_4_SC2] - Q_SC1 + S_SC2 + L_SC2 = 0;
 [_4_SC3] - Q_SC1 + S_SC3 + L_SC3 = 0;
 @FREE( PROFIT_SC1); @FREE( PROFIT_SC2); @FREE( PROFIT_SC3);
 END
: 
