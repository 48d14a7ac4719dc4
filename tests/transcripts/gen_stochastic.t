# GEN of a stochastic model lists its stochastic declarations before END, as
# model text. The newsvendor's listing typed back as a model solves to the
# expected profit 304 worked by hand in examples/newsvendor_sp.zm:
# 8 (0.3 x 60 + 0.5 x 100 + 0.2 x 100) - 4 x 100 = 304. The three-stage model's
# attribute tables are listed by value: 50/90 at even odds and 40 (0.4) and
# 100 (0.6), as its data section gives them.
# The two-variable table: outcomes (10, 20) at 0.25 and (30, 40) at 0.75, with
# U(1) + U(2) <= Q paying 3 and 2 against 1 for Q: by hand Q = 70 gives
# 0.25 (30 + 40) + 0.75 (90 + 80) - 70 = 75 (Q = 30 gives 55, more than 70 adds
# nothing), both as written and as GEN lists it.
=== GEN lists the newsvendor's stages and outcome table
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
=== GEN lists the three-stage model's attribute tables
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
GEN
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
 MODEL:
 [_1] MAX= 5 * S1 + 6 * S2 + 0.5 * I2 - 2 * P0 - 3 * P1;
 [_2] P0 <= 150;
 [_3] S1 <= D1;
 [_4] I1 = P0 - S1;
 [_5] S2 <= D2;
 [_6] I2 = I1 + P1 - S2;
 @SPSTGRNDV( 1, D1); @SPSTGRNDV( 2, D2);
 @SPSTGVAR( 1, S1); @SPSTGVAR( 2, S2); @SPSTGVAR( 2, I2); @SPSTGVAR( 0, P0);
 @SPSTGVAR( 1, P1); @SPSTGVAR( 1, I1);
 @SPTABLESHAPE( 'D1VAL_D1PRB', 2, 1);
 @SPTABLEOUTC( 'D1VAL_D1PRB', 0.5, 50);
 @SPTABLEOUTC( 'D1VAL_D1PRB', 0.5, 90);
 @SPTABLESHAPE( 'D2VAL_D2PRB', 2, 1);
 @SPTABLEOUTC( 'D2VAL_D2PRB', 0.4, 40);
 @SPTABLEOUTC( 'D2VAL_D2PRB', 0.6, 100);
 @SPTABLEINST( 'D1VAL_D1PRB', 'D1VAL_D1PRB_1');
 @SPTABLERNDV( 'D1VAL_D1PRB_1', D1);
 @SPTABLEINST( 'D2VAL_D2PRB', 'D2VAL_D2PRB_1');
 @SPTABLERNDV( 'D2VAL_D2PRB_1', D2);
 END
 
: 
=== the newsvendor as GEN lists it solves to the same expected profit
--- input
SET TERSEO 1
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
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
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
=== GEN lists a declared row stage, a parametric distribution and a sample size
--- input
SET TERSEO 1
MODEL:
MAX = 4 * S - 2 * Q;
[CAP] S <= D;
[SOLD] S <= Q;
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGROW( 1, CAP);
@SPDISTUNIF( 50, 150, D);
@SPSAMPSIZE( 1, 4);
END
GEN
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
 MODEL:
 [_1] MAX= 4 * S - 2 * Q;
 [CAP] S <= D;
 [SOLD] S <= Q;
 @SPSTGRNDV( 1, D);
 @SPSTGVAR( 1, S); @SPSTGVAR( 0, Q);
 @SPSTGROW( 1, CAP);
 @SPDISTUNIF( 50, 150, D);
 @SPSAMPSIZE( 1, 4);
 END
 
: 
=== GEN lists a table over two random variables
--- input
SET TERSEO 1
MODEL:
SETS:
  SCEN: PRB;
  ITEM: RV, U;
  SI( SCEN, ITEM): VAL;
ENDSETS
DATA:
  SCEN = A B;
  PRB = 0.25 0.75;
  ITEM = X Y;
  VAL = 10 20 30 40;
ENDDATA
MAX = 3 * U( 1) + 2 * U( 2) - Q;
@FOR( ITEM( I): U( I) <= RV( I); @SPSTGRNDV( 1, RV( I)); @SPSTGVAR( 1, U( I)));
U( 1) + U( 2) <= Q;
Q <= 100;
@SPSTGVAR( 0, Q);
@SPDISTTABLE( VAL, RV, PRB);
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
 [_1] MAX= 3 * U_X + 2 * U_Y - Q;
 [_2] U_X <= RV_X;
 [_3] U_Y <= RV_Y;
 [_4] U_X + U_Y <= Q;
 [_5] Q <= 100;
 @SPSTGRNDV( 1, RV_X); @SPSTGRNDV( 1, RV_Y);
 @SPSTGVAR( 0, Q); @SPSTGVAR( 1, U_X); @SPSTGVAR( 1, U_Y);
 @SPTABLESHAPE( 'VAL_PRB', 2, 2);
 @SPTABLEOUTC( 'VAL_PRB', 0.25, 10, 20);
 @SPTABLEOUTC( 'VAL_PRB', 0.75, 30, 40);
 @SPTABLEINST( 'VAL_PRB', 'VAL_PRB_1');
 @SPTABLERNDV( 'VAL_PRB_1', RV_X, RV_Y);
 END
 
: 
=== the two-variable table model as GEN lists it
--- input
SET TERSEO 1
MODEL:
[_1] MAX= 3 * U_X + 2 * U_Y - Q;
[_2] U_X <= RV_X;
[_3] U_Y <= RV_Y;
[_4] U_X + U_Y <= Q;
[_5] Q <= 100;
@SPSTGRNDV( 1, RV_X); @SPSTGRNDV( 1, RV_Y);
@SPSTGVAR( 0, Q); @SPSTGVAR( 1, U_X); @SPSTGVAR( 1, U_Y);
@SPTABLESHAPE( 'VAL_PRB', 2, 2);
@SPTABLEOUTC( 'VAL_PRB', 0.25, 10, 20);
@SPTABLEOUTC( 'VAL_PRB', 0.75, 30, 40);
@SPTABLEINST( 'VAL_PRB', 'VAL_PRB_1');
@SPTABLERNDV( 'VAL_PRB_1', RV_X, RV_Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        75.000       100.000
          1    OPTIMAL        75.000         0.000
 
  Global optimal solution found.
  Objective value:                              75.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         75.00000
     Wait-and-see model's objective (WS):                    85.00000
     Perfect information (EVPI = |EV - WS|):                 10.00000
     Policy based on mean outcome (EM):                      70.00000
     Modeling uncertainty (EVMU = |EM - EV|):                5.000000
 
: 
