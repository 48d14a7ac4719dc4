# DEBUG of infeasible versions of the application models of examples/models_global
# (sets, data tables, bounds set in loops, semicontinuous, cardinality and SOS2 sets, a
# nonlinear blend): each listed set was checked by hand to have no point, as its comment
# works out.
# The unit commitment of examples/models_global with a load of 5 in T3: every unit's
# output is 0 or at least its minimum (10 for U4, more for the others), so no sum of
# them is 5. DEMAND( T3) with the semicontinuous ranges is infeasible by itself.
=== DEBUG: a load below every unit's minimum
--- input
MODEL:
SETS:
  UNITS: B, C, PMIN, PMAX;
  PERIODS: LOAD;
  PLAN( UNITS, PERIODS): OUTPUT;
ENDSETS
DATA:
  UNITS = U1 U2 U3 U4;
  B = 10 12 14 30;
  C = 0.02 0.01 0.03 0;
  PMIN = 100 80 40 10;
  PMAX = 300 250 120 80;
  PERIODS = T1 T2 T3;
  LOAD = 230 520 5;
  OUTPUT = 150, , ,
            , , ,
            , , ,
            , , ;
ENDDATA
MIN = @SUM( PLAN( U, T): B( U) * OUTPUT( U, T) + C( U) * OUTPUT( U, T) ^ 2);
@FOR( PERIODS( T): [DEMAND] @SUM( UNITS( U): OUTPUT( U, T)) = LOAD( T));
@FOR( PLAN( U, T): @SEMIC( PMIN( U), OUTPUT( U, T), PMAX( U)));
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [DEMAND_T3] OUTPUT_U1_T3 + OUTPUT_U2_T3 + OUTPUT_U3_T3 + OUTPUT_U4_T3 = 5;
 
 !Domains of the variables above:;
  @FREE( OUTPUT_U1_T3);
  @FREE( OUTPUT_U2_T3);
  @FREE( OUTPUT_U3_T3);
  @FREE( OUTPUT_U4_T3);
  @SEMIC( 100, OUTPUT_U1_T3, 300);
  @SEMIC( 80, OUTPUT_U2_T3, 250);
  @SEMIC( 40, OUTPUT_U3_T3, 120);
  @SEMIC( 10, OUTPUT_U4_T3, 80);
 
: 
=== DEBUG: a return no mix of at most 60 % holdings reaches
--- input
MODEL:
SETS:
  ASSETS: RETURN, W;
  PAIRS( ASSETS, ASSETS): COV;
ENDSETS
DATA:
  ASSETS = A1 A2 A3 A4 A5 A6;
  RETURN = 0.08 0.12 0.15 0.10 0.06 0.18;
  COV = 0.010 0.002 0.001 0.000 0.000 0.003
        0.002 0.030 0.012 0.004 0.000 0.010
        0.001 0.012 0.050 0.000 0.002 0.020
        0.000 0.004 0.000 0.020 0.000 0.000
        0.000 0.000 0.002 0.000 0.004 0.000
        0.003 0.010 0.020 0.000 0.000 0.090;
  TARGET = 0.17;
  MOST = 3;
ENDDATA
MIN = @SUM( PAIRS( I, J): COV( I, J) * W( I) * W( J));
[BUDGET] @SUM( ASSETS( I): W( I)) = 1;
[EARN] @SUM( ASSETS( I): RETURN( I) * W( I)) >= TARGET;
@FOR( ASSETS( I): @SEMIC( 0.05, W( I), 0.6); @CARD( 'HOLD', W( I)));
@CARD( 'HOLD', MOST);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [BUDGET] W_A1 + W_A2 + W_A3 + W_A4 + W_A5 + W_A6 = 1;
  [EARN] 0.08 * W_A1 + 0.12 * W_A2 + 0.15 * W_A3 + 0.1 * W_A4 + 0.06 * W_A5
    + 0.18 * W_A6 >= 0.17;
 
 !Domains of the variables above:;
  @FREE( W_A1);
  @FREE( W_A2);
  @FREE( W_A3);
  @FREE( W_A4);
  @FREE( W_A5);
  @FREE( W_A6);
  @SEMIC( 0.05, W_A1, 0.6);
  @SEMIC( 0.05, W_A2, 0.6);
  @SEMIC( 0.05, W_A3, 0.6);
  @SEMIC( 0.05, W_A4, 0.6);
  @SEMIC( 0.05, W_A5, 0.6);
  @SEMIC( 0.05, W_A6, 0.6);
  @CARD( 'HOLD', W_A1);
  @CARD( 'HOLD', W_A2);
  @CARD( 'HOLD', W_A3);
  @CARD( 'HOLD', W_A4);
  @CARD( 'HOLD', W_A5);
  @CARD( 'HOLD', W_A6);
  @CARD( 'HOLD', 3);
 
: 
=== DEBUG: a market needing more than its only plant can make
--- input
MODEL:
SETS:
  PLANTS: MAKE;
  BREAKS: VOLUME, CUMCOST;
  MARKETS: NEED;
  ROUTES( PLANTS, MARKETS): OPEN, FREIGHT, SHIP;
  CURVE( PLANTS, BREAKS): WEIGHT;
ENDSETS
DATA:
  PLANTS = PA PB;
  BREAKS = K0 K1 K2 K3;
  VOLUME = 0 40 80 120;
  CUMCOST = 0 400 640 800;
  MARKETS = M1 M2 M3;
  NEED = 130 70 60;
  OPEN = 1 1 1
         0 1 1;
  FREIGHT = 3 5 6
            0 2 1;
ENDDATA
MIN = @SUM( CURVE( P, K): CUMCOST( K) * WEIGHT( P, K)) + @SUM( ROUTES: FREIGHT * SHIP);
@FOR( PLANTS( P):
  [CONVEX] @SUM( BREAKS( K): WEIGHT( P, K)) = 1;
  [OUTPUT] MAKE( P) = @SUM( BREAKS( K): VOLUME( K) * WEIGHT( P, K));
  [SUPPLY] @SUM( MARKETS( M): SHIP( P, M)) = MAKE( P));
@FOR( MARKETS( M): [DEMAND] @SUM( PLANTS( P): SHIP( P, M)) >= NEED( M));
@FOR( ROUTES( P, M): @BND( 0, SHIP( P, M), 1000 * OPEN( P, M)));
@FOR( BREAKS( K): @SOS2( 'CURVEA', WEIGHT( 1, K)); @SOS2( 'CURVEB', WEIGHT( 2, K)));
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [CONVEX_PA] WEIGHT_PA_K0 + WEIGHT_PA_K1 + WEIGHT_PA_K2 + WEIGHT_PA_K3 = 1;
  [OUTPUT_PA] -40 * WEIGHT_PA_K1 - 80 * WEIGHT_PA_K2 - 120 * WEIGHT_PA_K3
    + MAKE_PA = 0;
  [SUPPLY_PA] SHIP_PA_M1 + SHIP_PA_M2 + SHIP_PA_M3 - MAKE_PA = 0;
  [DEMAND_M1] SHIP_PA_M1 + SHIP_PB_M1 >= 130;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  WEIGHT_PA_K0 >=  0;
  WEIGHT_PA_K1 >=  0;
  WEIGHT_PA_K2 >=  0;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  SHIP_PA_M2 >=  0;
  SHIP_PA_M3 >=  0;
  SHIP_PB_M1 <=  0;
 
 !Domains of the variables above:;
  @FREE( WEIGHT_PA_K3);
  @FREE( SHIP_PA_M1);
  @FREE( SHIP_PB_M1);
  @FREE( MAKE_PA);
  @SOS2( 'CURVEA', WEIGHT_PA_K0);
  @SOS2( 'CURVEA', WEIGHT_PA_K1);
  @SOS2( 'CURVEA', WEIGHT_PA_K2);
  @SOS2( 'CURVEA', WEIGHT_PA_K3);
 
: 
=== DEBUG: a blend purer than every source
--- input
MODEL:
SETS:
  CRUDES: COST, SULFUR;
  POOLS: QUALITY, QLOW, QHIGH;
  PRODUCTS: PRICE, DEMAND, LIMIT;
  FEEDS( CRUDES, POOLS): PIPE, FEED;
  DRAWS( POOLS, PRODUCTS): LINE, DRAW;
  BYPASS( CRUDES, PRODUCTS): ROUTE, DIRECT;
ENDSETS
DATA:
  CRUDES = A B C D;
  COST = 6 16 10 20;
  SULFUR = 3 1 2 0.5;
  POOLS = P1 P2;
  QLOW = 1 0.5;
  QHIGH = 3 1;
  PRODUCTS = X Y Z;
  PRICE = 9 15 22;
  DEMAND = 100 200 80;
  LIMIT = 2.5 1.5 0.4;
  ! pipes from crudes to pools, lines from pools to blends, routes around the pools;
  PIPE = 1 0
         1 1
         0 0
         0 1;
  LINE = 1 1 1
         0 1 1;
  ROUTE = 0 0 0
          0 0 0
          1 1 0
          0 0 0;
ENDDATA
MAX = @SUM( PRODUCTS( J): PRICE( J) * (@SUM( POOLS( P): DRAW( P, J)) + @SUM( CRUDES( I): DIRECT( I, J))))
    - @SUM( CRUDES( I): COST( I) * (@SUM( POOLS( P): FEED( I, P)) + @SUM( PRODUCTS( J): DIRECT( I, J))));
@FOR( POOLS( P):
  [BALANCE] @SUM( CRUDES( I): FEED( I, P)) = @SUM( PRODUCTS( J): DRAW( P, J));
  [MIXING] @SUM( CRUDES( I): SULFUR( I) * FEED( I, P)) = QUALITY( P) * @SUM( PRODUCTS( J): DRAW( P, J));
  @BND( QLOW( P), QUALITY( P), QHIGH( P)));
@FOR( PRODUCTS( J):
  [SOLD] @SUM( POOLS( P): DRAW( P, J)) + @SUM( CRUDES( I): DIRECT( I, J)) <= DEMAND( J);
  [FLOOR] @SUM( POOLS( P): DRAW( P, J)) + @SUM( CRUDES( I): DIRECT( I, J)) >= 10;
  [QCAP] @SUM( POOLS( P): QUALITY( P) * DRAW( P, J)) + @SUM( CRUDES( I): SULFUR( I) * DIRECT( I, J))
       <= LIMIT( J) * (@SUM( POOLS( P): DRAW( P, J)) + @SUM( CRUDES( I): DIRECT( I, J))));
@FOR( FEEDS( I, P): @BND( 0, FEED( I, P), 1000 * PIPE( I, P)));
@FOR( DRAWS( P, J): @BND( 0, DRAW( P, J), 1000 * LINE( P, J)));
@FOR( BYPASS( I, J): @BND( 0, DIRECT( I, J), 1000 * ROUTE( I, J)));
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [FLOOR_Z] DIRECT_A_Z + DIRECT_B_Z + DIRECT_C_Z + DIRECT_D_Z + DRAW_P1_Z
    + DRAW_P2_Z >= 10;
 [QCAP_Z] ( QUALITY_P1 * DRAW_P1_Z + QUALITY_P2 * DRAW_P2_Z) + ( 3 * DIRECT_A_Z +
  DIRECT_B_Z + 2 * DIRECT_C_Z + 0.5 * DIRECT_D_Z) <= 0.4 * ( ( DRAW_P1_Z +
  DRAW_P2_Z) + ( DIRECT_A_Z + DIRECT_B_Z + DIRECT_C_Z + DIRECT_D_Z));
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  DIRECT_A_Z >=  0;
  DIRECT_B_Z >=  0;
  DIRECT_C_Z >=  0;
  DRAW_P1_Z >=  0;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  DIRECT_D_Z >=  0;
  DRAW_P2_Z >=  0;
  DRAW_P2_Z <=  1000;
  QUALITY_P1 >=  1;
  QUALITY_P1 <=  3;
  QUALITY_P2 >=  0.5;
  QUALITY_P2 <=  1;
 
: 
=== DEBUG: more to store than any one warehouse holds
--- input
MODEL:
SETS:
  SIZES: SPACE, RENT, SHARE;
  SHOPS: NEED, STORED, COURIER;
ENDSETS
DATA:
  SIZES = SMALL MEDIUM LARGE HUGE;
  SPACE = 40 70 110 200;
  RENT = 150 220 300 520;
  SHOPS = N1 N2 N3;
  NEED = 90 85 75;
ENDDATA
MIN = @SUM( SIZES( K): RENT( K) * SHARE( K))
    + 2 * @SUM( SHOPS( S): STORED( S)) + 9 * @SUM( SHOPS( S): COURIER( S));
@FOR( SHOPS( S): [SERVE] STORED( S) + COURIER( S) = NEED( S); @BND( 0, COURIER( S), 10));
[ROOM] @SUM( SHOPS( S): STORED( S)) <= @SUM( SIZES( K): SPACE( K) * SHARE( K));
@FOR( SIZES( K): @BND( 0, SHARE( K), 1); @SOS1( 'ONE', SHARE( K)));
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [SERVE_N1] STORED_N1 + COURIER_N1 = 90;
  [SERVE_N2] STORED_N2 + COURIER_N2 = 85;
  [SERVE_N3] STORED_N3 + COURIER_N3 = 75;
  [ROOM] -40 * SHARE_SMALL - 70 * SHARE_MEDIUM - 110 * SHARE_LARGE
    - 200 * SHARE_HUGE + STORED_N1 + STORED_N2 + STORED_N3 <= 0;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  COURIER_N1 <=  10;
  COURIER_N2 <=  10;
  COURIER_N3 <=  10;
  SHARE_SMALL <=  1;
  SHARE_MEDIUM <=  1;
  SHARE_LARGE <=  1;
  SHARE_HUGE <=  1;
 
 !Domains of the variables above:;
  @FREE( STORED_N1);
  @FREE( COURIER_N1);
  @FREE( STORED_N2);
  @FREE( COURIER_N2);
  @FREE( STORED_N3);
  @FREE( COURIER_N3);
  @FREE( SHARE_SMALL);
  @FREE( SHARE_MEDIUM);
  @FREE( SHARE_LARGE);
  @FREE( SHARE_HUGE);
  @SOS1( 'ONE', SHARE_SMALL);
  @SOS1( 'ONE', SHARE_MEDIUM);
  @SOS1( 'ONE', SHARE_LARGE);
  @SOS1( 'ONE', SHARE_HUGE);
 
: 
=== DEBUG: a tank no steel can hold
--- input
MODEL:
SETS:
  STEELS: PRICE, LIMIT, PICK;
ENDSETS
DATA:
  STEELS = MILD FINE ALLOY;
  PRICE = 60 85 140;
  LIMIT = 40 75 200;
  ROOF = 45;
  NEED = 9000;
ENDDATA
MIN = 2 * @PI() * RADIUS * HEIGHT * @SUM( STEELS( S): PRICE( S) * PICK( S))
    + 2 * @PI() * RADIUS ^ 2 * ROOF + 30 * RINGS;
[TALL] HEIGHT = 1.5 * RINGS;
[VOLUME] @PI() * RADIUS ^ 2 * HEIGHT >= NEED;
[HOOP] RADIUS * HEIGHT <= @SUM( STEELS( S): LIMIT( S) * PICK( S));
[ONE] @SUM( STEELS( S): PICK( S)) = 1;
@FOR( STEELS( S): @BIN( PICK( S)));
@GIN( RINGS); @BND( 1, RINGS, 12);
@BND( 1, RADIUS, 12);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
 [VOLUME] @PI() * RADIUS ^ 2 * HEIGHT >= 9000;
 
 !Necessary Rows:
 (If none of the necessary and sufficient rows, or integrality
  requirements are dropped, then the model remains infeasible.);
 [HOOP] RADIUS * HEIGHT <= ( 40 * PICK_MILD + 75 * PICK_FINE + 200 * PICK_ALLOY);
  [ONE] PICK_MILD + PICK_FINE + PICK_ALLOY = 1;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  RADIUS <=  12;
 
 !Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.);
  RADIUS >=  1;
  PICK_FINE >=  0;
  PICK_FINE <=  1;
  PICK_ALLOY >=  0;
  PICK_ALLOY <=  1;
 
 !Domains of the variables above:;
  @FREE( HEIGHT);
  @FREE( PICK_MILD);
  @GIN( PICK_MILD);
  @GIN( PICK_FINE);
  @GIN( PICK_ALLOY);
 
: 
=== DEBUG: a demand two units cannot meet
--- input
MODEL:
SETS:
  UNITS: B, C, E, F, PMIN, PMAX, P;
ENDSETS
DATA:
  UNITS = U1 U2 U3 U4;
  B = 7.92 7.85 7.97 8.5;
  C = 0.001562 0.00194 0.00482 0.003;
  E = 300 200 150 100;
  F = 0.0315 0.042 0.063 0.08;
  PMIN = 100 100 50 30;
  PMAX = 600 400 200 150;
  DEMAND = 1100;
ENDDATA
MIN = @SUM( UNITS( I): B( I) * P( I) + C( I) * P( I) ^ 2
                     + @ABS( E( I) * @SIN( F( I) * (PMIN( I) - P( I)))));
[LOAD] @SUM( UNITS( I): P( I)) = DEMAND;
@FOR( UNITS( I): @SEMIC( PMIN( I), P( I), PMAX( I)); @CARD( 'RUN', P( I)));
@CARD( 'RUN', 2);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [LOAD] P_U1 + P_U2 + P_U3 + P_U4 = 1100;
 
 !Domains of the variables above:;
  @FREE( P_U1);
  @FREE( P_U2);
  @FREE( P_U3);
  @FREE( P_U4);
  @SEMIC( 100, P_U1, 600);
  @SEMIC( 100, P_U2, 400);
  @SEMIC( 50, P_U3, 200);
  @SEMIC( 30, P_U4, 150);
  @CARD( 'RUN', P_U1);
  @CARD( 'RUN', P_U2);
  @CARD( 'RUN', P_U3);
  @CARD( 'RUN', P_U4);
  @CARD( 'RUN', 2);
 
: 
