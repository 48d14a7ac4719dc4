# What users do after a solve, on models written as a practitioner would. The answers are
# checked outside zolma by models14/check.py (glpsol and enumeration) and by hand:
# - shortfall: demand 60 against capacity 55; every row of the set is needed (drop a
#   capacity row and that plant ships without limit, drop a demand row and 40..45 <= 55).
# - blend: a batch of 120 from stocks of 40, 25 and 30 (95); each stock bound is needed.
# - overtime_short: the policy row fixes OVT = 10 before the solve, so DEMAND and SHOP are
#   listed with it substituted (REG - INV >= 70, REG <= 65); INV >= 0 is needed.
# - crates: 4A + 6B is even and never 9; without the row any whole point does.
# - forgotten: GADGET uses no assembly hours and only MIX (GIZMO - GADGET <= 10) holds it,
#   which does not bound GADGET from above.
# - feedmix is degenerate (PROTEIN is basic at 0). Its basis: GRAIN, MEAL, the PROTEIN,
#   HAYMAX and ENERGY slacks. With HAY = 0, WEIGHT = W gives MEAL = 22 - 2W, GRAIN =
#   3W - 22, protein 66 - 5W >= 16 so W <= 10 (increase 0), GRAIN >= 0 so W >= 22/3
#   (decrease 2.666667). Duals (y_W, y_F) solve y_W + 2y_F = c_G, y_W + 3y_F = 5: HAY's
#   reduced cost 7 - 2c_G >= 0 gives c_G <= 3.5 (increase 0.5); for MEAL it is c_M - 4
#   (decrease 1). Objective 10 y_W + 22 y_F = -10 + 44 = 34.
# - The DUAL listings typed back reach the primal optima 1312 and 34.
# - sites: enumerating the eight openings (each a transportation LP for glpsol) gives 290
#   with sites S and E open, with and without @PRIORITY.
=== DEBUG of demand above total capacity, as model text and as names
--- file shortfall.zm from tests/transcripts/models14/shortfall.zm
--- input
TAKE shortfall.zm
DEBUG
SET TERSEO 1
DEBUG
QUIT
--- output
@banner
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [SUP_P1] SHIP_P1_C1 + SHIP_P1_C2 + SHIP_P1_C3 <= 30;
  [SUP_P2] SHIP_P2_C1 + SHIP_P2_C2 + SHIP_P2_C3 <= 25;
  [NEED_C1] SHIP_P1_C1 + SHIP_P2_C1 >= 20;
  [NEED_C2] SHIP_P1_C2 + SHIP_P2_C2 >= 25;
  [NEED_C3] SHIP_P1_C3 + SHIP_P2_C3 >= 15;
 
 !Domains of the variables above:;
  @FREE( SHIP_P1_C1);
  @FREE( SHIP_P1_C2);
  @FREE( SHIP_P1_C3);
  @FREE( SHIP_P2_C1);
  @FREE( SHIP_P2_C2);
  @FREE( SHIP_P2_C3);
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  SUP( P1)
  SUP( P2)
  NEED( C1)
  NEED( C2)
  NEED( C3)
 
: 
=== DEBUG of a batch larger than the stocks: the bounds in the set
--- file blend.zm from tests/transcripts/models14/blend.zm
--- input
TAKE blend.zm
DEBUG
SET TERSEO 1
DEBUG
QUIT
--- output
@banner
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [BATCH] USE_CORN + USE_SOY + USE_OATS = 120;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  USE_CORN <=  40;
  USE_SOY <=  25;
  USE_OATS <=  30;
 
 !Domains of the variables above:;
  @FREE( USE_CORN);
  @FREE( USE_SOY);
  @FREE( USE_OATS);
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  BATCH
 
 Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.)
  USE( CORN)
  USE( SOY)
  USE( OATS)
 
: 
=== DEBUG of a model whose policy row the structural analysis solves before the solve
--- file overtime_short.zm from tests/transcripts/models14/overtime_short.zm
--- input
TAKE overtime_short.zm
DEBUG
SET TERSEO 1
DEBUG
QUIT
--- output
@banner
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [DEMAND] REG - INV >= 70;
  [SHOP] REG <= 65;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  INV >=  0;
 
 !Domains of the variables above:;
  @FREE( REG);
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  DEMAND
  SHOP
 
 Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.)
  INV
 
: 
=== DEBUG of an integer model infeasible only for integrality
--- input
MODEL:
! packing crates of 4 and 6 units to exactly 9 units;
MIN = A + B;
[FILL] 4 * A + 6 * B = 9;
@GIN( A); @GIN( B);
A <= 5;
END
SET TERSEO 1
GO
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  FILL
 
: 
=== DEBUG of a product mix with a forgotten row: unbounded
--- file forgotten.zm from tests/transcripts/models14/forgotten.zm
--- input
TAKE forgotten.zm
SET TERSEO 1
GO
DEBUG
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       250.000         0.000
          1  UNBOUNDED       250.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 Sufficient Variables:
  (Dropping any sufficient variable will make the model bounded.)
  MAKE( GADGET)
 
: 
=== RANGE, reduced costs and dual prices of a MAX model with <=, = and >= rows
--- file furniture.zm from tests/transcripts/models14/furniture.zm
--- input
TAKE furniture.zm
SET DUALCO 2
SET TERSEO 1
GO
SOLUTION
RANGE
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1312.000        95.666
          1    OPTIMAL      1312.000         0.000
 
  Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                           BUILD( TABLE)       0.0000000           0.0000000
                           BUILD( CHAIR)       0.0000000            3.050000
                            BUILD( DESK)        32.00000           0.0000000
                           BUILD( SHELF)       0.0000000            7.400000
                          MARGIN( TABLE)        30.00000           0.0000000
                          MARGIN( CHAIR)        12.00000           0.0000000
                           MARGIN( DESK)        41.00000           0.0000000
                          MARGIN( SHELF)        9.000000           0.0000000
                            WOOD( TABLE)        6.000000           0.0000000
                            WOOD( CHAIR)        2.000000           0.0000000
                             WOOD( DESK)        8.000000           0.0000000
                            WOOD( SHELF)        3.000000           0.0000000
                           LABOR( TABLE)        3.000000           0.0000000
                           LABOR( CHAIR)        2.000000           0.0000000
                            LABOR( DESK)        5.000000           0.0000000
                           LABOR( SHELF)        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1312.000            1.000000
                                 WOODLIM        44.00000           0.0000000
                                  LABLIM       0.0000000            8.200000
                                  CHAIRS       0.0000000           -1.350000
                                 DESKMIN        27.00000           0.0000000
 
:  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                 BUILD( TABLE)         30.00000         12.20000         INFINITY
                 BUILD( CHAIR)         12.00000         3.050000         INFINITY
                  BUILD( DESK)         41.00000         INFINITY         5.545455
                 BUILD( SHELF)         9.000000         7.400000         INFINITY
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                       WOODLIM         300.0000         INFINITY         44.00000
                        LABLIM         160.0000         27.50000         135.0000
                        CHAIRS        0.0000000        0.0000000         146.6667
                       DESKMIN         5.000000         27.00000         INFINITY
 
: 
=== RANGE of a MAX model with columns at their upper bounds
--- file adverts.zm from tests/transcripts/models14/adverts.zm
--- input
TAKE adverts.zm
SET DUALCO 2
SET TERSEO 1
GO
SOLUTION
RANGE
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       161.000         5.000
          1    OPTIMAL       161.000         0.000
 
  Global optimal solution found.
  Objective value:                              161.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              161.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                      TV        3.000000           0.0000000
                                   RADIO        20.00000           -1.200000
                                     WEB        30.00000           -1.300000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        161.0000            1.000000
                                  BUDGET       0.0000000           0.1400000
                                   REACH        17.00000           0.0000000
 
:  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                            TV         7.000000         3.000000         7.000000
                         RADIO         4.000000         INFINITY         1.200000
                           WEB         2.000000         INFINITY         1.300000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                        BUDGET         700.0000         250.0000         150.0000
                         REACH         12.00000         17.00000         INFINITY
 
: 
=== RANGE and dual prices of a degenerate MIN model
--- file feedmix.zm from tests/transcripts/models14/feedmix.zm
--- input
TAKE feedmix.zm
SET DUALCO 2
SET TERSEO 1
GO
SOLUTION
RANGE
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        27.800        15.633
          2    OPTIMAL        34.000         0.000
 
  Global optimal solution found.
  Objective value:                              34.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              34.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                   GRAIN        8.000000           0.0000000
                                    MEAL        2.000000           0.0000000
                                     HAY       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        34.00000           -1.000000
                                  WEIGHT       0.0000000            1.000000
                                 PROTEIN       0.0000000           0.0000000
                                   FIBRE       0.0000000           -2.000000
                                  HAYMAX        6.000000           0.0000000
                                  ENERGY        2.000000           0.0000000
 
:  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                         GRAIN         3.000000        0.5000000         INFINITY
                          MEAL         5.000000         INFINITY         1.000000
                           HAY         2.000000         INFINITY         1.000000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                        WEIGHT         10.00000        0.0000000         2.666667
                       PROTEIN         16.00000        0.0000000         INFINITY
                         FIBRE         22.00000         8.000000        0.0000000
                        HAYMAX         6.000000         INFINITY         6.000000
                        ENERGY         30.00000         INFINITY         2.000000
 
: 
=== RANGE and dual prices of a MIN model with a row solved before the solve
--- file overtime.zm from tests/transcripts/models14/overtime.zm
--- input
TAKE overtime.zm
SET DUALCO 2
SET TERSEO 1
GO
SOLUTION
RANGE
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              1300.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              1300.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                     REG        50.00000           0.0000000
                                     OVT        10.00000           0.0000000
                                     INV       0.0000000            25.00000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1300.000           -1.000000
                                  POLICY       0.0000000           -10.00000
                                 HIREMIN        10.00000           0.0000000
                                  DEMAND       0.0000000           -20.00000
                                    SHOP        15.00000           0.0000000
 
:  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                           REG         20.00000         INFINITY         20.00000
                           INV         5.000000         INFINITY         25.00000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                       HIREMIN         40.00000         10.00000         INFINITY
                        DEMAND         50.00000         15.00000         10.00000
                          SHOP         65.00000         INFINITY         15.00000
 
: 
=== SOLUTION with name patterns and NONZEROES
--- file furniture.zm from tests/transcripts/models14/furniture.zm
--- input
TAKE furniture.zm
SET TERSEO 1
GO
SOLUTION BUILD
SOLUTION BUILD( D*
SOLUTION *LIM CHAIRS
SOLUTION DESK*
NONZEROES
NONZEROES BUILD
SOLUTION B*( *
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1312.000        95.666
          1    OPTIMAL      1312.000         0.000
 
  Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                           BUILD( TABLE)       0.0000000           0.0000000
                           BUILD( CHAIR)       0.0000000            3.050000
                            BUILD( DESK)        32.00000           0.0000000
                           BUILD( SHELF)       0.0000000            7.400000
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                            BUILD( DESK)        32.00000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
 
                                     Row    Slack or Surplus      Dual Price
                                 WOODLIM        44.00000           0.0000000
                                  LABLIM       0.0000000            8.200000
                                  CHAIRS       0.0000000           -1.350000
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
 
                                     Row    Slack or Surplus      Dual Price
                                 DESKMIN        27.00000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                            BUILD( DESK)        32.00000           0.0000000
                          MARGIN( TABLE)        30.00000           0.0000000
                          MARGIN( CHAIR)        12.00000           0.0000000
                           MARGIN( DESK)        41.00000           0.0000000
                          MARGIN( SHELF)        9.000000           0.0000000
                            WOOD( TABLE)        6.000000           0.0000000
                            WOOD( CHAIR)        2.000000           0.0000000
                             WOOD( DESK)        8.000000           0.0000000
                            WOOD( SHELF)        3.000000           0.0000000
                           LABOR( TABLE)        3.000000           0.0000000
                           LABOR( CHAIR)        2.000000           0.0000000
                            LABOR( DESK)        5.000000           0.0000000
                           LABOR( SHELF)        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                  LABLIM       0.0000000            8.200000
                                  CHAIRS       0.0000000           -1.350000
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                            BUILD( DESK)        32.00000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
 
 [Error Code:  328]
 
  Multiple wildcard characters (*) not supported.
 
: 
=== DUAL of a MAX and of a MIN model, each typed back and solved
--- file furniture.zm from tests/transcripts/models14/furniture.zm
--- file feedmix.zm from tests/transcripts/models14/feedmix.zm
--- input
SET TERSEO 1
TAKE furniture.zm
DUAL
MODEL:
  MIN= 300 * WOODLIM + 160 * LABLIM - 5 * DESKMIN;
 [BUILD_TABLE_] 6 * WOODLIM + 3 * LABLIM - 4 * CHAIRS >= 30;
 [BUILD_CHAIR_] 2 * WOODLIM + 2 * LABLIM + CHAIRS >= 12;
 [BUILD_DESK_] 8 * WOODLIM + 5 * LABLIM - DESKMIN >= 41;
 [BUILD_SHELF_] 3 * WOODLIM + 2 * LABLIM >= 9;
 @FREE( CHAIRS);
 END
GO
TAKE feedmix.zm
DUAL
MODEL:
  MAX= 10 * WEIGHT + 16 * PROTEIN + 22 * FIBRE - 6 * HAYMAX - 30 * ENERGY;
 [GRAIN] WEIGHT + PROTEIN + 2 * FIBRE - 3 * ENERGY <= 3;
 [MEAL] WEIGHT + 4 * PROTEIN + 3 * FIBRE - 2 * ENERGY <= 5;
 [HAY] WEIGHT + FIBRE - HAYMAX <= 2;
 @FREE( WEIGHT);
 END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Generating ZOLMA equivalent ...
 MODEL:
  MIN= 300 * WOODLIM + 160 * LABLIM - 5 * DESKMIN;
 [BUILD_TABLE] 6 * WOODLIM + 3 * LABLIM - 4 * CHAIRS >= 30;
 [BUILD_CHAIR] 2 * WOODLIM + 2 * LABLIM + CHAIRS >= 12;
 [BUILD_DESK] 8 * WOODLIM + 5 * LABLIM - DESKMIN >= 41;
 [BUILD_SHELF] 3 * WOODLIM + 2 * LABLIM >= 9;
 @FREE( CHAIRS);
 END
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -1.193e+11         0.000
          4    OPTIMAL      1312.000         0.000
 
  Global optimal solution found.
  Objective value:                              1312.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Generating ZOLMA equivalent ...
 MODEL:
  MAX= 10 * WEIGHT + 16 * PROTEIN + 22 * FIBRE - 6 * HAYMAX - 30 * ENERGY;
 [GRAIN] WEIGHT + PROTEIN + 2 * FIBRE - 3 * ENERGY <= 3;
 [MEAL] WEIGHT + 4 * PROTEIN + 3 * FIBRE - 2 * ENERGY <= 5;
 [HAY] WEIGHT + FIBRE - HAYMAX <= 2;
 @FREE( WEIGHT);
 END
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        20.000         0.000
          3    OPTIMAL        34.000         0.000
 
  Global optimal solution found.
  Objective value:                              34.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
: 
=== K-best: four best project picks, a committee with two answers, covers without objective
--- input
MODEL:
! choose projects within a budget of 10;
SETS:
 PROJ /A B C D/: PICK, GAIN, COST;
ENDSETS
DATA:
 GAIN = 8 6 5 4;
 COST = 6 4 3 2;
ENDDATA
MAX = @SUM( PROJ( P): GAIN( P) * PICK( P));
[BUDGET] @SUM( PROJ( P): COST( P) * PICK( P)) <= 10;
@FOR( PROJ( P): @BIN( PICK( P)));
END
SET KBESTS 4
SET TERSEO 1
GO
SOLUTION PICK
MODEL:
! two of three people must sit on a committee and A and B refuse to sit together;
SETS:
 P /A B C/: SIT;
ENDSETS
MIN = 3 * SIT( 1) + 2 * SIT( 2) + 4 * SIT( 3);
[SIZE] @SUM( P( I): SIT( I)) = 2;
[FEUD] SIT( 1) + SIT( 2) <= 1;
@FOR( P( I): @BIN( SIT( I)));
END
SET KBESTS 5
GO
MODEL:
! no objective: any cover of three roads by cameras;
SETS:
 CAM /C1 C2 C3/: PUT;
ENDSETS
[R1] PUT( 1) + PUT( 2) >= 1;
[R2] PUT( 2) + PUT( 3) >= 1;
[R3] PUT( 1) + PUT( 3) >= 1;
@FOR( CAM( I): @BIN( PUT( I)));
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    KBESTS             1             4
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        15.000        15.000
          1       1       0    OPTIMAL        15.000        15.000
 
  Global optimal solution found.
  Objective value:                              15.00000
  Objective bound:                              15.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.09
 
                                                    Variable           Value
                                                    PICK( A)       0.0000000
                                                    PICK( B)        1.000000
                                                    PICK( C)        1.000000
                                                    PICK( D)        1.000000
                                                    GAIN( A)        8.000000
                                                    GAIN( B)        6.000000
                                                    GAIN( C)        5.000000
                                                    GAIN( D)        4.000000
                                                    COST( A)        6.000000
                                                    COST( B)        4.000000
                                                    COST( C)        3.000000
                                                    COST( D)        2.000000
 
                                                         Row    Slack or Surplus
                                                           1        15.00000
                                                      BUDGET        1.000000
 
 Solving...
  Global optimal solution found.
  Objective value:                              14.00000
  Objective bound:                              14.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.09
 
                                                    Variable           Value
                                                    PICK( A)        1.000000
                                                    PICK( B)        1.000000
                                                    PICK( C)       0.0000000
                                                    PICK( D)       0.0000000
                                                    GAIN( A)        8.000000
                                                    GAIN( B)        6.000000
                                                    GAIN( C)        5.000000
                                                    GAIN( D)        4.000000
                                                    COST( A)        6.000000
                                                    COST( B)        4.000000
                                                    COST( C)        3.000000
                                                    COST( D)        2.000000
 
                                                         Row    Slack or Surplus
                                                           1        14.00000
                                                      BUDGET       0.0000000
 
 Solving...
  Global optimal solution found.
  Objective value:                              13.00000
  Objective bound:                              13.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.10
 
                                                    Variable           Value
                                                    PICK( A)        1.000000
                                                    PICK( B)       0.0000000
                                                    PICK( C)        1.000000
                                                    PICK( D)       0.0000000
                                                    GAIN( A)        8.000000
                                                    GAIN( B)        6.000000
                                                    GAIN( C)        5.000000
                                                    GAIN( D)        4.000000
                                                    COST( A)        6.000000
                                                    COST( B)        4.000000
                                                    COST( C)        3.000000
                                                    COST( D)        2.000000
 
                                                         Row    Slack or Surplus
                                                           1        13.00000
                                                      BUDGET        1.000000
 
 Solving...
  Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.11
 
                                                    Variable           Value
                                                    PICK( A)        1.000000
                                                    PICK( B)       0.0000000
                                                    PICK( C)       0.0000000
                                                    PICK( D)        1.000000
                                                    GAIN( A)        8.000000
                                                    GAIN( B)        6.000000
                                                    GAIN( C)        5.000000
                                                    GAIN( D)        4.000000
                                                    COST( A)        6.000000
                                                    COST( B)        4.000000
                                                    COST( C)        3.000000
                                                    COST( D)        2.000000
 
                                                         Row    Slack or Surplus
                                                           1        12.00000
                                                      BUDGET        2.000000
 
 K-Best termination cause: Solution limit reached.
 
:  
 [Error Code:  104]
 
  Model not solved yet, or the model has been solved
  and doesn't contain any variables and constraints.
 
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    KBESTS             4             5
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         6.000         6.000
          1       1       0    OPTIMAL         6.000         6.000
 
  Global optimal solution found.
  Objective value:                              6.000000
  Objective bound:                              6.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                                    Variable           Value
                                                     SIT( A)       0.0000000
                                                     SIT( B)        1.000000
                                                     SIT( C)        1.000000
 
                                                         Row    Slack or Surplus
                                                           1        6.000000
                                                        SIZE       0.0000000
                                                        FEUD       0.0000000
 
 Solving...
  Global optimal solution found.
  Objective value:                              7.000000
  Objective bound:                              7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
                                                    Variable           Value
                                                     SIT( A)        1.000000
                                                     SIT( B)       0.0000000
                                                     SIT( C)        1.000000
 
                                                         Row    Slack or Surplus
                                                           1        7.000000
                                                        SIZE       0.0000000
                                                        FEUD       0.0000000
 
 Solving...
 K-Best termination cause: Solution not globally optimal.
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Feasible solution found.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                                    Variable           Value
                                                    PUT( C1)        1.000000
                                                    PUT( C2)        1.000000
                                                    PUT( C3)        1.000000
 
                                                         Row    Slack or Surplus
                                                          R1        1.000000
                                                          R2        1.000000
                                                          R3        1.000000
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL         0.000         0.000
          2       1       0   FEASIBLE         0.000         0.000
 
  Feasible solution found.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                                    Variable           Value
                                                    PUT( C1)        1.000000
                                                    PUT( C2)        1.000000
                                                    PUT( C3)       0.0000000
 
                                                         Row    Slack or Surplus
                                                          R1        1.000000
                                                          R2       0.0000000
                                                          R3       0.0000000
 
 Solving...
  Feasible solution found.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.00
 
                                                    Variable           Value
                                                    PUT( C1)       0.0000000
                                                    PUT( C2)        1.000000
                                                    PUT( C3)        1.000000
 
                                                         Row    Slack or Surplus
                                                          R1       0.0000000
                                                          R2        1.000000
                                                          R3       0.0000000
 
 Solving...
  Feasible solution found.
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.01
 
                                                    Variable           Value
                                                    PUT( C1)        1.000000
                                                    PUT( C2)       0.0000000
                                                    PUT( C3)        1.000000
 
                                                         Row    Slack or Surplus
                                                          R1       0.0000000
                                                          R2       0.0000000
                                                          R3        1.000000
 
 Solving...
 K-Best termination cause: No feasible solution found.
 
: 
=== @PRIORITY on a location model: the same optimum as without
--- file sites.zm from tests/transcripts/models14/sites.zm
--- file sites_priority.zm from tests/transcripts/models14/sites_priority.zm
--- input
SET TERSEO 1
TAKE sites.zm
GO
SOLUTION OPEN
TAKE sites_priority.zm
GO
SOLUTION OPEN
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       1       0    OPTIMAL       290.000       290.000
         16       1       0    OPTIMAL       290.000       290.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              290.0000
  Objective bound:                              290.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.20
 
:   Global optimal solution found.
  Objective value:                              290.0000
  Objective bound:                              290.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.20
 
                                Variable           Value        Reduced Cost
                                OPEN( N)       0.0000000            50.00000
                                OPEN( S)        1.000000            80.00000
                                OPEN( E)        1.000000            90.00000
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       1       0    OPTIMAL       290.000       290.000
         16       1       0    OPTIMAL       290.000       290.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              290.0000
  Objective bound:                              290.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              290.0000
  Objective bound:                              290.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                OPEN( N)       0.0000000            50.00000
                                OPEN( S)        1.000000            80.00000
                                OPEN( E)        1.000000            90.00000
 
: 
