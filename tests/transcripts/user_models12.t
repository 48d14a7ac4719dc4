# Model files written by hand or by other programs, read with RMPS, FRMPS and RLPF, and
# the integer constructs of the language as users write them. The optima were found
# again by cbc on the same files (models12/run_all.sh reruns it) and by hand:
# ranges.mps 45.5 (X1 6, X2 4, X3 2, X4 3: 24 + 12 - 2 + 1.5 + 10); oddnames.mps 39
# (LOTS 3, BUY 2, SHIP -4, LONELY -2); sos.mps and sos.lp -12 (only X3, at 4; without
# the set -22); semi.mps 13.5 (X 5.5, W 4; with X and W integer in their ranges 14.5);
# semis.lp 5.5 (x 5.5, a whole y not needed).
=== an MPS file with OBJSENSE MAX, ranges on L, G and E rows, an objective constant and an empty row
--- file ranges.mps from tests/transcripts/models12/ranges.mps
--- input
SET TERSEO 1
RMPS ranges.mps
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
 1] MODEL:
 2] TITLE H1;
 3] [PROFIT] MAX= 4 * X1 + 3 * X2 - X3 + 0.5 * X4 + 10;
 4] [CAP] X1 + 2 * X2 >= 10;
 5] [CAP_U] X1 + 2 * X2 <= 14;
 6] [DEM] X1 + X3 >= 3;
 7] [DEM_U] X1 + X3 <= 8;
 8] [BAL] X1 - X2 >= - 1;
 9] [BAL_U] X1 - X2 <= 2;
10] [BAL2] X2 + X3 >= 6;
11] [BAL2_U] X2 + X3 <= 8;
12] [EMPTY] 0 <= 1;
13] @BND( 0, X1, 8); @BND( -1e+30, X3, 2); @BND( 0, X4, 3);
14] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        47.350         3.300
          2    OPTIMAL        45.500         0.000
 
  Global optimal solution found.
  Objective value:                              45.50000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              45.50000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: H1
                                Variable           Value        Reduced Cost
                                      X1        6.000000           0.0000000
                                      X2        4.000000           0.0000000
                                      X3        2.000000           -4.000000
                                      X4        3.000000          -0.5000000
 
                                     Row    Slack or Surplus      Dual Price
                                  PROFIT        45.50000            1.000000
                                     CAP        4.000000           0.0000000
                                   CAP_U       0.0000000            4.000000
                                     DEM        5.000000           0.0000000
                                   DEM_U       0.0000000           0.0000000
                                     BAL        3.000000           0.0000000
                                   BAL_U       0.0000000           0.0000000
                                    BAL2       0.0000000           -5.000000
                                  BAL2_U        2.000000           0.0000000
                                   EMPTY        1.000000           0.0000000
 
: 
=== a free MPS file with tabs, comments, long and odd names, integer markers and every bound type
--- file oddnames.mps from tests/transcripts/models12/oddnames.mps
--- input
SET TERSEO 1
SET LINLEN 120
FRMPS oddnames.mps
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           120
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            3
     row names patched:            2
 
:  
 1] MODEL:
 2] TITLE free_mix;
 3] [COST] MIN= 3 * MAKE_A_1 + 10 * OPEN_PLANT_SWITCH_VARIABLE_LONG_NAME + 5 * BUY_EXTRA - SHIP_OUT - 2 * LONELY + 7 *
 4]  LOTS;
 5] [CAPACITY_OF_THE_MAIN_ASSEMBLY_LINE_NUMBER_ONE] 2 * MAKE_A_1 - 8 * OPEN_PLANT_SWITCH_VARIABLE_LONG_NAME <= 0;
 6] [DEMAND_NORTH_] MAKE_A_1 + BUY_EXTRA + 3 * LOTS >= 11;
 7] [FLOW_BALANCE_1] BUY_EXTRA - SHIP_OUT = 6;
 8] [NO_ENTRIES_ROW] 0 >= - 1;
 9] @GIN( MAKE_A_1); @BIN( OPEN_PLANT_SWITCH_VARIABLE_LONG_NAME); @GIN( LOTS);
10] @BND( 0, MAKE_A_1, 6); @BND( 0, OPEN_PLANT_SWITCH_VARIABLE_LONG_NAME, 1); @BND( -1e+30, SHIP_OUT, -4);
11] @BND( -1e+30, LONELY, -2); @FREE( UNUSED_COL); @BND( 1, LOTS, 3);
12] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL        39.000        39.000
          2       1       0    OPTIMAL        39.000        39.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              39.00000
  Objective bound:                              39.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              39.00000
  Objective bound:                              39.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: free_mix
                                                                   Variable           Value        Reduced Cost
                                                                   MAKE_A_1       0.0000000           -1.000000
                                       OPEN_PLANT_SWITCH_VARIABLE_LONG_NAME       0.0000000            10.00000
                                                                  BUY_EXTRA        2.000000           0.0000000
                                                                   SHIP_OUT       -4.000000           0.0000000
                                                                     LONELY       -2.000000           -2.000000
                                                                       LOTS        3.000000           -5.000000
                                                                 UNUSED_COL       0.0000000           0.0000000
 
                                                                        Row    Slack or Surplus      Dual Price
                                                                       COST        39.00000           -1.000000
                              CAPACITY_OF_THE_MAIN_ASSEMBLY_LINE_NUMBER_ONE       0.0000000           0.0000000
                                                              DEMAND_NORTH_       0.0000000           -4.000000
                                                             FLOW_BALANCE_1       0.0000000           -1.000000
                                                             NO_ENTRIES_ROW        1.000000           0.0000000
 
: 
=== the SOS section of an MPS file keeps all but one member at zero
--- file sos.mps from tests/transcripts/models12/sos.mps
--- input
SET TERSEO 1
RMPS sos.mps
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE SOS;
3] [COST] MIN= - X1 - 2 * X2 - 3 * X3;
4] [LIM] X1 + X2 + X3 <= 10;
5] @BND( 0, X1, 4); @BND( 0, X2, 4); @BND( 0, X3, 4);
6] @SOS1( 'SET1',  X1); @SOS1( 'SET1',  X2); @SOS1( 'SET1',  X3);
7] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30       -22.000
          3       5       0    OPTIMAL       -12.000       -12.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -12.00000
  Objective bound:                             -12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                             -12.00000
  Objective bound:                             -12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.06
 
 
 Model Title: SOS
                                Variable           Value        Reduced Cost
                                      X1       0.0000000           -1.000000
                                      X2       0.0000000           -2.000000
                                      X3        4.000000           -3.000000
 
                                     Row    Slack or Surplus      Dual Price
                                    COST       -12.00000           -1.000000
                                     LIM        6.000000           0.0000000
 
: 
=== SC bounds make semicontinuous columns, also inside integer markers
--- file semi.mps from tests/transcripts/models12/semi.mps
--- input
SET TERSEO 1
RMPS semi.mps
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE SEMI;
3] [COST] MIN= X + 3 * Y + 2 * W + 5 * V;
4] [DEM] X + Y >= 5.5;
5] [DEM2] W + V >= 3.5;
6] @GIN( W);
7] @BND( 0, X, 8); @BND( 0, Y, 10); @BND( 0, W, 6);
8] @SEMIC( 5,  X, 8); @SEMIC( 3,  W, 6);
9] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL        13.500        13.500
          3       1       0    OPTIMAL        13.500        13.500
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              13.50000
  Objective bound:                              13.50000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              13.50000
  Objective bound:                              13.50000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: SEMI
                                Variable           Value        Reduced Cost
                                       X        5.500000           0.0000000
                                       Y       0.0000000            2.000000
                                       W        4.000000            2.000000
                                       V       0.0000000            5.000000
 
                                     Row    Slack or Surplus      Dual Price
                                    COST        13.50000           -1.000000
                                     DEM       0.0000000           -1.000000
                                    DEM2       0.5000000           0.0000000
 
: 
=== an LP file with a two-sided row is refused and the typed model stays; SOS and semicontinuous sections are read
--- file ranged.lp from tests/transcripts/models12/ranged.lp
--- file sos.lp from tests/transcripts/models12/sos.lp
--- file semis.lp from tests/transcripts/models12/semis.lp
--- input
SET TERSEO 1
MODEL:
MAX = 2 * X + Y;
X + Y <= 3;
END
RLPF ranged.lp
LOOK ALL
GO
RLPF sos.lp
LOOK ALL
GO
SOLUTION
RLPF semis.lp
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :  Loading LP format file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            6
 
:  
1]MAX = 2 * X + Y;
2]X + Y <= 3;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] [OBJ] MIN= - X1 - 2 * X2 - 3 * X3;
3] [LIM] X1 + X2 + X3 <= 10;
4] @BND( 0, X1, 4); @BND( 0, X2, 4); @BND( 0, X3, 4);
5] @SOS1( 'SET1',  X1); @SOS1( 'SET1',  X2); @SOS1( 'SET1',  X3);
6] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30       -22.000
          3       5       0    OPTIMAL       -12.000       -12.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -12.00000
  Objective bound:                             -12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                             -12.00000
  Objective bound:                             -12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000           -1.000000
                                      X2       0.0000000           -2.000000
                                      X3        4.000000           -3.000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ       -12.00000           -1.000000
                                     LIM        6.000000           0.0000000
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] [OBJ] MIN= X + 3 * Y;
3] [DEM] X + Y >= 5.5;
4] @GIN( Y);
5] @BND( 0, X, 8); @BND( 0, Y, 10);
6] @SEMIC( 5,  X, 8);
7] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         5.500         5.500
          1       1       0    OPTIMAL         5.500         5.500
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              5.500000
  Objective bound:                              5.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              5.500000
  Objective bound:                              5.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        5.500000           0.0000000
                                       Y       0.0000000            2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ        5.500000           -1.000000
                                     DEM       0.0000000           -1.000000
 
: 
=== integer constructs: a piecewise-linear cost through SOS2 weights, @SEMIC with @CARD, bounded @GIN and a big-M switch
--- input
SET TERSEO 1
MODEL:
! Cost through (0,0) (10,20) (20,30) (30,60), X at most 10: 2.5 * 10 - 20 = 5;
! without the set the weights would mix (0,0) and (20,30) for 25 - 15 = 10;
SETS: K /1..4/: BX, BY, W; ENDSETS
DATA: BX = 0 10 20 30; BY = 0 20 30 60; ENDDATA
MAX = 2.5 * X - C;
X = @SUM( K: W * BX);
C = @SUM( K: W * BY);
@SUM( K: W) = 1;
X <= 10;
@FOR( K: @SOS2( 'PW', W));
END
GO
SOLUTION X
MODEL:
! At most 2 of 4 items, each 0 or within 3..5, 9 in all: Q3 5 and Q1 4, 25 + 16 = 41;
SETS: I /1..4/: V, Q; ENDSETS
DATA: V = 4 3 5 2; ENDDATA
MAX = @SUM( I: V * Q);
@SUM( I: Q) <= 9;
@FOR( I: @SEMIC( 3, Q, 5); @CARD( 'C', Q));
@CARD( 'C', 2);
END
GO
SOLUTION Q
MODEL:
! Y = 0 holds X at 2 (Z 3, 12 in all) and Y = 1 frees X: X 6, Z 1, 18 + 2 - 7 = 13;
MAX = 3 * X + 2 * Z - 7 * Y;
@GIN( X); @BND( 1, X, 6);
@GIN( Z); @BND( -2, Z, 3);
@BIN( Y);
X <= 2 + 100 * Y;
X + Z <= 7.5;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30        10.000
          3       3       0    OPTIMAL         5.000         5.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                       X        10.00000           0.0000000
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL        41.000        41.000
          4       1       0    OPTIMAL        41.000        41.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              41.00000
  Objective bound:                              41.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              41.00000
  Objective bound:                              41.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                   Q( 1)        4.000000           0.0000000
                                   Q( 2)       0.0000000            1.000000
                                   Q( 3)        5.000000           -1.000000
                                   Q( 4)       0.0000000            2.000000
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL        13.000        13.000
          2       1       0    OPTIMAL        13.000        13.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              13.00000
  Objective bound:                              13.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Objective bound:                              13.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        6.000000           -3.000000
                                       Z        1.000000           -2.000000
                                       Y        1.000000            7.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        13.00000            1.000000
                                       2        96.00000           0.0000000
                                       3       0.5000000           0.0000000
 
: 
