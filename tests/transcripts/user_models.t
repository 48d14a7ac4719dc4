# Models written the way users write them, each with an answer found without
# zolma: glpsol on a MathProg translation (tests/transcripts/models/*.mod, rerun
# with models/run_all.sh) or an enumeration (models/enumerate.py). Optima:
# Sudoku 50 (sum of the diagonal; the grid is the puzzle's one solution; the
# givens as a list of cells and as a table), job shop makespan 13 (routes as
# pairs of machines and as step numbers), facility location 627 (SOUTH, EAST,
# WEST open), production plan 5643.3333, shortest path 13 (A C D F E G H), diet
# 92.5 cents (OATMEAL 4, MILK 4.5, CHERRYPIE 2), transportation 161 over 9
# routes, assignment 32 (the next best 33), bin packing 4 bins, truck loading
# 1870 (TV 2, RADIO 5, CAMERA 4, LAMP 5) and 385, 950, 1870, 2820 for limits
# 200, 500, 1000 and 2000 kg, blending 154500, staff 23 nurses, round trip 1960
# km. Then the faults such models showed: Cbc's clique search printed its own
# reports (three binaries, at most one of each pair: optimum 1); the message
# about a row that was not generated named a function left over from an earlier
# message; a data file could not hold members that begin with a digit (years:
# total 310 by hand), and its error messages left out the file name and the bad
# line.
=== Sudoku: a full 9x9 puzzle, the givens a derived set listed in DATA
--- input
MODEL:
! Sudoku: X( R, C, K) is 1 when the cell in row R, column C holds digit K.;
SETS:
  N /1..9/;
  CELL( N, N);
  CHOICE( N, N, N): X;
  GIVEN( N, N, N);
ENDSETS
DATA:
  ! Row, column and digit of each given cell.;
  GIVEN = 1 1 5  1 2 3  1 5 7
          2 1 6  2 4 1  2 5 9  2 6 5
          3 2 9  3 3 8  3 8 6
          4 1 8  4 5 6  4 9 3
          5 1 4  5 4 8  5 6 3  5 9 1
          6 1 7  6 5 2  6 9 6
          7 2 6  7 7 2  7 8 8
          8 4 4  8 5 1  8 6 9  8 9 5
          9 5 8  9 8 7  9 9 9;
ENDDATA
! Any objective will do for a puzzle: take the digits on the diagonal.;
[DIAGONAL] MAX = @SUM( CHOICE( R, C, K) | R #EQ# C: K * X( R, C, K));
@FOR( CELL( R, C): [ONE] @SUM( N( K): X( R, C, K)) = 1);
@FOR( N( R): @FOR( N( K): [INROW] @SUM( N( C): X( R, C, K)) = 1));
@FOR( N( C): @FOR( N( K): [INCOL] @SUM( N( R): X( R, C, K)) = 1));
@FOR( N( K):
  @FOR( N( BR) | BR #LE# 3:
    @FOR( N( BC) | BC #LE# 3:
      [INBOX] @SUM( CELL( R, C) | @FLOOR( ( R - 1) / 3) #EQ# BR - 1 #AND#
                                @FLOOR( ( C - 1) / 3) #EQ# BC - 1: X( R, C, K)) = 1)));
@FOR( GIVEN( R, C, K): X( R, C, K) = 1);
@FOR( CHOICE: @BIN( X));
CALC:
  @SOLVE();
  @WRITE( 'Diagonal ', DIAGONAL, @NEWLINE( 1));
  @FOR( N( R):
    @WRITEFOR( N( C): ' ', @SUM( N( K): K * X( R, C, K)));
    @WRITE( @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Diagonal 50
 5 3 4 6 7 8 9 1 2
 6 7 2 1 9 5 3 4 8
 1 9 8 3 4 2 5 6 7
 8 5 9 7 6 1 4 2 3
 4 2 6 8 5 3 7 9 1
 7 1 3 9 2 4 8 5 6
 9 6 1 5 3 7 2 8 4
 2 8 7 4 1 9 6 3 5
 3 4 5 2 8 6 1 7 9
: 
=== Sudoku again: the puzzle as a 9x9 table, the givens picked by a loop condition
--- input
MODEL:
! Sudoku: X( R, C, K) is 1 when the cell in row R, column C holds digit K.;
SETS:
  N /1..9/;
  CELL( N, N): GIVEN;
  CHOICE( N, N, N): X;
ENDSETS
DATA:
  ! The puzzle, row by row: 0 marks an empty cell.;
  GIVEN = 5 3 0 0 7 0 0 0 0
          6 0 0 1 9 5 0 0 0
          0 9 8 0 0 0 0 6 0
          8 0 0 0 6 0 0 0 3
          4 0 0 8 0 3 0 0 1
          7 0 0 0 2 0 0 0 6
          0 6 0 0 0 0 2 8 0
          0 0 0 4 1 9 0 0 5
          0 0 0 0 8 0 0 7 9;
ENDDATA
! Any objective will do for a puzzle: take the digits on the diagonal.;
[DIAGONAL] MAX = @SUM( CHOICE( R, C, K) | R #EQ# C: K * X( R, C, K));
@FOR( CELL( R, C): [ONE] @SUM( N( K): X( R, C, K)) = 1);
@FOR( N( R): @FOR( N( K): [INROW] @SUM( N( C): X( R, C, K)) = 1));
@FOR( N( C): @FOR( N( K): [INCOL] @SUM( N( R): X( R, C, K)) = 1));
@FOR( N( K):
  @FOR( N( BR) | BR #LE# 3:
    @FOR( N( BC) | BC #LE# 3:
      [INBOX] @SUM( CELL( R, C) | @FLOOR( ( R - 1) / 3) #EQ# BR - 1 #AND#
                                @FLOOR( ( C - 1) / 3) #EQ# BC - 1: X( R, C, K)) = 1)));
@FOR( CHOICE( R, C, K) | GIVEN( R, C) #EQ# K: X( R, C, K) = 1);
@FOR( CHOICE: @BIN( X));
CALC:
  @SOLVE();
  @WRITE( 'Diagonal ', DIAGONAL, @NEWLINE( 1));
  @FOR( N( R):
    @WRITEFOR( N( C): ' ', @SUM( N( K): K * X( R, C, K)));
    @WRITE( @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Diagonal 50
 5 3 4 6 7 8 9 1 2
 6 7 2 1 9 5 3 4 8
 1 9 8 3 4 2 5 6 7
 8 5 9 7 6 1 4 2 3
 4 2 6 8 5 3 7 9 1
 7 1 3 9 2 4 8 5 6
 9 6 1 5 3 7 2 8 4
 2 8 7 4 1 9 6 3 5
 3 4 5 2 8 6 1 7 9
: 
=== job shop: four jobs on three machines, routes and big-M disjunctions
--- input
MODEL:
! Job shop: four jobs, each visiting three machines in its own order. A job
! holds one machine at a time and a machine serves one job at a time. Find
! the shortest makespan.;
SETS:
  JOBS /J1 J2 J3 J4/;
  MACHINES /M1 M2 M3/;
  OPS( JOBS, MACHINES): TIME, START;
  ! Each job's route as pairs of machines: the first before the second.;
  ROUTE( JOBS, MACHINES, MACHINES);
  PAIRS( JOBS, JOBS) | &1 #LT# &2;
  ! Y( J, K, M) = 1 when job J goes before job K on machine M.;
  ORDER( PAIRS, MACHINES): Y;
ENDSETS
DATA:
  TIME = 3 2 2
         2 4 1
         1 4 3
         3 3 2;
  ROUTE = J1 M1 M2  J1 M2 M3
          J2 M1 M3  J2 M3 M2
          J3 M2 M3  J3 M3 M1
          J4 M3 M1  J4 M1 M2;
ENDDATA
! Big enough: the sum of all processing times.;
BIGM = @SUM( OPS: TIME);
MIN = MAKESPAN;
@FOR( OPS( J, M): [DONE] MAKESPAN >= START( J, M) + TIME( J, M));
@FOR( ROUTE( J, A, B): [NEXT] START( J, B) >= START( J, A) + TIME( J, A));
@FOR( ORDER( J, K, M):
  [JFIRST] START( J, M) + TIME( J, M) <= START( K, M) + BIGM * ( 1 - Y( J, K, M));
  [KFIRST] START( K, M) + TIME( K, M) <= START( J, M) + BIGM * Y( J, K, M);
  @BIN( Y( J, K, M)));
CALC:
  @SOLVE();
  @WRITE( 'Makespan ', MAKESPAN, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Makespan 13
: 
=== job shop again: each job's route as the step number of each machine
--- input
MODEL:
! Job shop: four jobs, each visiting three machines in its own order. A job
! holds one machine at a time and a machine serves one job at a time. Find
! the shortest makespan.;
SETS:
  JOBS /J1 J2 J3 J4/;
  MACHINES /M1 M2 M3/;
  ! STEP: the place of the machine in the job's route, 1 to 3.;
  OPS( JOBS, MACHINES): TIME, STEP, START;
  PAIRS( JOBS, JOBS) | &1 #LT# &2;
  ! Y( J, K, M) = 1 when job J goes before job K on machine M.;
  ORDER( PAIRS, MACHINES): Y;
ENDSETS
DATA:
  TIME = 3 2 2
         2 4 1
         1 4 3
         3 3 2;
  STEP = 1 2 3
         1 3 2
         3 1 2
         2 3 1;
ENDDATA
! Big enough: the sum of all processing times.;
BIGM = @SUM( OPS: TIME);
MIN = MAKESPAN;
@FOR( OPS( J, M): [DONE] MAKESPAN >= START( J, M) + TIME( J, M));
@FOR( OPS( J, A):
  @FOR( MACHINES( B) | STEP( J, B) #EQ# STEP( J, A) + 1:
    [NEXT] START( J, B) >= START( J, A) + TIME( J, A)));
@FOR( ORDER( J, K, M):
  [JFIRST] START( J, M) + TIME( J, M) <= START( K, M) + BIGM * ( 1 - Y( J, K, M));
  [KFIRST] START( K, M) + TIME( K, M) <= START( J, M) + BIGM * Y( J, K, M);
  @BIN( Y( J, K, M)));
CALC:
  @SOLVE();
  @WRITE( 'Makespan ', MAKESPAN, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Makespan 13
: 
=== capacitated facility location: five sites, ten customers, costs from CALC
--- input
MODEL:
! Capacitated facility location: open some of five sites and serve ten
! customers from them at least fixed plus delivery cost. Delivery cost per
! unit is the city-block distance between site and customer.;
SETS:
  SITES: SX, SY, FIXED, CAP, OPEN;
  CUSTOMERS: CX, CY, DEMAND;
  LINKS( SITES, CUSTOMERS): COST, SHIP;
ENDSETS
DATA:
  SITES, SX, SY, FIXED, CAP =
    NORTH   5  9  100  40
    SOUTH   5  1   90  45
    EAST    9  5  110  50
    WEST    1  5   80  35
    MIDDLE  5  5  140  60;
  CUSTOMERS, CX, CY, DEMAND =
    C1  1  1  10
    C2  2  8   8
    C3  3  4  12
    C4  4  9   6
    C5  6  2  14
    C6  7  7   9
    C7  8  3  11
    C8  9  9   7
    C9  2  2  13
    C10 8  6  10;
ENDDATA
CALC:
  @FOR( LINKS( I, J): COST( I, J) = @ABS( SX( I) - CX( J)) + @ABS( SY( I) - CY( J)));
ENDCALC
[TOTAL] MIN = @SUM( SITES( I): FIXED( I) * OPEN( I))
            + @SUM( LINKS( I, J): COST( I, J) * SHIP( I, J));
@FOR( CUSTOMERS( J): [SERVE] @SUM( SITES( I): SHIP( I, J)) = DEMAND( J));
@FOR( SITES( I): [CAPACITY] @SUM( CUSTOMERS( J): SHIP( I, J)) <= CAP( I) * OPEN( I));
@FOR( SITES( I): @BIN( OPEN( I)));
CALC:
  @SOLVE();
  @WRITE( 'Cost ', TOTAL, @NEWLINE( 1));
  @WRITEFOR( SITES( I): SITES( I), ' ', OPEN( I), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Cost 627
NORTH 0
SOUTH 1
EAST 1
WEST 1
MIDDLE 0
: 
=== production plan: two products over six periods with set-ups and stock
--- input
MODEL:
! Production plan over six periods for two products: regular and overtime
! hours, a set-up cost in each period a product is made, and stock carried
! from one period to the next. The stock at the start is given, and at the end
! of the horizon a safety stock must remain.;
SETS:
  PRODUCTS: HOURS, SETUPCOST, HOLD, START0, SAFETY;
  PERIODS /1..6/: REGCAP, OVTCAP, OVTRATE, REG, OVT;
  PLAN( PRODUCTS, PERIODS): DEMAND, MAKE, STOCK, MADE;
ENDSETS
DATA:
  PRODUCTS  = WIDGET GADGET;
  HOURS     =  2      3;
  SETUPCOST = 50     70;
  HOLD      = 1.5     2;
  START0    = 10      0;
  SAFETY    =  5      5;
  REGCAP  = 140 140 120 140 140 100;
  OVTCAP  =  30;
  OVTRATE =  8 8 9 9 10 10;
  DEMAND  = 30 40 25 45 50 35
            20 15 30 25 35 20;
  REGRATE = 5;
ENDDATA
[COST] MIN = @SUM( PERIODS( T): REGRATE * REG( T) + OVTRATE( T) * OVT( T))
           + @SUM( PLAN( P, T): SETUPCOST( P) * MADE( P, T) + HOLD( P) * STOCK( P, T));
! Hours used in a period: regular time up to its capacity, then overtime.;
@FOR( PERIODS( T):
  [HRS] @SUM( PRODUCTS( P): HOURS( P) * MAKE( P, T)) = REG( T) + OVT( T);
  @BND( 0, REG( T), REGCAP( T));
  @BND( 0, OVT( T), OVTCAP( T)));
! Stock balance: the first period starts from the given stock.;
@FOR( PLAN( P, T) | T #EQ# 1:
  [BAL1] STOCK( P, T) = START0( P) + MAKE( P, T) - DEMAND( P, T));
@FOR( PLAN( P, T) | T #GT# 1:
  [BAL] STOCK( P, T) = STOCK( P, T - 1) + MAKE( P, T) - DEMAND( P, T));
@FOR( PRODUCTS( P): [LAST] STOCK( P, @SIZE( PERIODS)) >= SAFETY( P));
! A product is made only in a period where it is set up.;
@FOR( PLAN( P, T):
  [SETUP] MAKE( P, T) <= ( REGCAP( T) + OVTCAP( T)) / HOURS( P) * MADE( P, T);
  @BIN( MADE( P, T)));
CALC:
  @SOLVE();
  @WRITE( 'Cost ', @FORMAT( COST, '.4f'), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Cost 5643.3333
: 
=== shortest path over a derived set of arcs read with their lengths
--- input
MODEL:
! Shortest path from A to H over a network of one-way roads. One unit of
! flow leaves A and reaches H, and the roads it uses form the path.;
SETS:
  NODES /A B C D E F G H/;
  ARCS( NODES, NODES): LEN, USE;
ENDSETS
DATA:
  ARCS, LEN =
    A B 4   A C 2   A D 7
    B C 1   B E 5
    C D 3   C E 8   C F 10
    D F 2
    E G 3   E H 9
    F E 1   F G 6
    G H 2;
  SOURCE = 1;
  SINK = 8;
ENDDATA
[LENGTH] MIN = @SUM( ARCS( I, J): LEN( I, J) * USE( I, J));
@FOR( NODES( K):
  [FLOW] @SUM( ARCS( I, J) | I #EQ# K: USE( I, J))
       - @SUM( ARCS( I, J) | J #EQ# K: USE( I, J))
       = @IF( K #EQ# SOURCE, 1, @IF( K #EQ# SINK, -1, 0)));
CALC:
  @SOLVE();
  @WRITE( 'Length ', LENGTH, @NEWLINE( 1));
  @FOR( ARCS( I, J) | USE( I, J) #GT# 0.5:
    @WRITE( NODES( I), ' -> ', NODES( J), @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Length 13
A -> C
C -> D
D -> F
E -> G
F -> E
G -> H
: 
=== diet whose foods and figures come from a text file
--- file foods.txt
OATMEAL     3  4  110   4    2
CHICKEN    24  3  205  32   12
EGGS       13  2  160  13   54
MILK        9  8  160   8  285
CHERRYPIE  20  2  420   4   22
PORKBEANS  19  2  260  14   80
--- input
MODEL:
! Diet: the cheapest servings of foods that give the day's energy, protein
! and calcium. Each line of foods.txt holds a food, its price per serving in
! cents, the most servings a day, and its energy (kcal), protein (g) and
! calcium (mg) per serving.;
SETS:
  FOODS: PRICE, MOST, ENERGY, PROTEIN, CALCIUM, SERVINGS;
ENDSETS
DATA:
  FOODS, PRICE, MOST, ENERGY, PROTEIN, CALCIUM = @TEXT( 'foods.txt');
  NEEDKCAL = 2000;
  NEEDPROT = 55;
  NEEDCALC = 800;
ENDDATA
[CENTS] MIN = @SUM( FOODS( F): PRICE( F) * SERVINGS( F));
[KCAL] @SUM( FOODS( F): ENERGY( F) * SERVINGS( F)) >= NEEDKCAL;
[PROT] @SUM( FOODS( F): PROTEIN( F) * SERVINGS( F)) >= NEEDPROT;
[CALC] @SUM( FOODS( F): CALCIUM( F) * SERVINGS( F)) >= NEEDCALC;
@FOR( FOODS( F): @BND( 0, SERVINGS( F), MOST( F)));
END
SET TERSEO 1
GO
SOLUTION SERVINGS
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        25.263        44.080
          2    OPTIMAL        92.500         0.000
 
  Global optimal solution found.
  Objective value:                              92.50000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              92.50000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                      SERVINGS( OATMEAL)        4.000000           -3.187500
                      SERVINGS( CHICKEN)       0.0000000            12.46875
                         SERVINGS( EGGS)       0.0000000            4.000000
                         SERVINGS( MILK)        4.500000           0.0000000
                    SERVINGS( CHERRYPIE)        2.000000           -3.625000
                    SERVINGS( PORKBEANS)       0.0000000            4.375000
 
: 
=== transportation over routes derived by a condition on the costs
--- input
MODEL:
! Transportation over the routes that cost less than 8 a unit: the set of
! routes is derived from the cost table by a membership condition.;
SETS:
  PLANTS /P1 P2 P3/: CAPACITY;
  MARKETS /C1 C2 C3 C4/: DEMAND;
  LINKS( PLANTS, MARKETS): COST, FLOW;
  ROUTES( LINKS) | COST( &1, &2) #LT# 8;
ENDSETS
DATA:
  CAPACITY = 30 25 21;
  DEMAND = 15 17 22 12;
  COST = 6 2 6 7
         4 9 5 3
         8 8 1 5;
ENDDATA
[TOTAL] MIN = @SUM( ROUTES( I, J): COST( I, J) * FLOW( I, J));
@FOR( MARKETS( J):
  [DEM] @SUM( ROUTES( I, K) | K #EQ# J: FLOW( I, K)) >= DEMAND( J));
@FOR( PLANTS( I):
  [CAP] @SUM( ROUTES( K, J) | K #EQ# I: FLOW( K, J)) <= CAPACITY( I));
CALC:
  @SOLVE();
  @WRITE( 'Routes ', @SIZE( ROUTES), ' cost ', TOTAL, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Routes 9 cost 161
: 
=== assignment of five workers to five jobs
--- input
MODEL:
! Assign five workers to five jobs at least total time.;
SETS:
  WORKERS /ANN BOB CAL DEE EVE/;
  JOBS /J1..J5/;
  PAIRS( WORKERS, JOBS): MINUTES, X;
ENDSETS
DATA:
  MINUTES = 12  7  9  7  9
             8  9  7  6  6
             7 17 12 14  9
            15 14  6  6 10
             4 10  7 10  9;
ENDDATA
[TIME] MIN = @SUM( PAIRS( W, J): MINUTES( W, J) * X( W, J));
@FOR( WORKERS( W): [ONEJOB] @SUM( JOBS( J): X( W, J)) = 1);
@FOR( JOBS( J): [ONEWORKER] @SUM( WORKERS( W): X( W, J)) = 1);
@FOR( PAIRS: @BIN( X));
CALC:
  @SOLVE();
  @WRITE( 'Minutes ', TIME, @NEWLINE( 1));
  @FOR( PAIRS( W, J) | X( W, J) #GT# 0.5:
    @WRITE( WORKERS( W), ' ', JOBS( J), @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Minutes 32
ANN J2
BOB J4
CAL J5
DEE J3
EVE J1
: 
=== bin packing of eight parcels
--- input
MODEL:
! Bin packing: eight parcels into bins of capacity 10, as few bins as possible.;
SETS:
  ITEMS /1..8/: SIZE;
  BINS /1..5/: USED;
  PACK( ITEMS, BINS): X;
ENDSETS
DATA:
  SIZE = 4 8 1 4 2 1 9 3;
  CAPACITY = 10;
ENDDATA
[NBINS] MIN = @SUM( BINS( B): USED( B));
@FOR( ITEMS( I): [PUT] @SUM( BINS( B): X( I, B)) = 1);
@FOR( BINS( B): [FIT] @SUM( ITEMS( I): SIZE( I) * X( I, B)) <= CAPACITY * USED( B));
@FOR( PACK: @BIN( X));
@FOR( BINS: @BIN( USED));
CALC:
  @SOLVE();
  @WRITE( 'Bins ', NBINS, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Bins 4
: 
=== truck loading with general integers and their limits as bounds
--- input
MODEL:
! Load a truck of 1,000 kg with crates of five kinds, at most a few of each,
! for the largest value.;
SETS:
  KINDS /TV RADIO CAMERA LAMP BOOKS/: VALUE, WEIGHT, MOST, TAKE;
ENDSETS
DATA:
  VALUE  = 250 90 180 40 25;
  WEIGHT = 140 45 95 23 17;
  MOST   =   3  5  4 10 20;
  LOAD = 1000;
ENDDATA
MAX = @SUM( KINDS( K): VALUE( K) * TAKE( K));
[WT] @SUM( KINDS( K): WEIGHT( K) * TAKE( K)) <= LOAD;
@FOR( KINDS( K): @GIN( TAKE( K)); TAKE( K) <= MOST( K));
END
SET TERSEO 1
GO
SOLUTION TAKE
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL      1870.000      1870.000
          2       1       0    OPTIMAL      1870.000      1870.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1870.000
  Objective bound:                              1870.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              1870.000
  Objective bound:                              1870.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                               TAKE( TV)        2.000000           -250.0000
                            TAKE( RADIO)        5.000000           -90.00000
                           TAKE( CAMERA)        4.000000           -180.0000
                             TAKE( LAMP)        5.000000           -40.00000
                            TAKE( BOOKS)       0.0000000           -25.00000
 
: 
=== blending with octane and vapour pressure written as ratios
--- input
MODEL:
! Blend 4,000 barrels of gasoline from three stocks at least cost. The blend's
! octane and vapour pressure are the volume-weighted averages of its stocks'.;
SETS:
  STOCKS /ALKYLATE REFORMATE NAPHTHA/: COST, OCTANE, VAPOUR, AVAIL, BARRELS;
ENDSETS
DATA:
  COST   = 48 42 30;
  OCTANE = 98 94 80;
  VAPOUR =  5  9 11;
  AVAIL  = 2000 2500 3000;
  TOTAL = 4000;
  MINOCT = 89;
  MAXVAP = 8.5;
ENDDATA
[SPEND] MIN = @SUM( STOCKS( S): COST( S) * BARRELS( S));
[VOLUME] @SUM( STOCKS( S): BARRELS( S)) = TOTAL;
[OCT] @SUM( STOCKS( S): OCTANE( S) * BARRELS( S)) / @SUM( STOCKS( S): BARRELS( S)) >= MINOCT;
[VAP] @SUM( STOCKS( S): VAPOUR( S) * BARRELS( S)) / @SUM( STOCKS( S): BARRELS( S)) <= MAXVAP;
@FOR( STOCKS( S): BARRELS( S) <= AVAIL( S));
CALC:
  @SOLVE();
  @WRITE( 'Cost ', @FORMAT( SPEND, '.2f'), @NEWLINE( 1));
  @WRITEFOR( STOCKS( S): STOCKS( S), ' ', @FORMAT( BARRELS( S), '.2f'), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Cost 154500.00
ALKYLATE 1416.67
REFORMATE 750.00
NAPHTHA 1833.33
: 
=== a CALC loop that changes the load limit and solves again
--- input
MODEL:
! The truck loading for four truck sizes: a CALC loop changes the load limit
! and solves again.;
SETS:
  KINDS /TV RADIO CAMERA LAMP BOOKS/: VALUE, WEIGHT, MOST, TAKE;
  TRUCKS /SMALL MEDIUM LARGE HUGE/: LIMIT, BEST;
ENDSETS
DATA:
  VALUE  = 250 90 180 40 25;
  WEIGHT = 140 45 95 23 17;
  MOST   =   3  5  4 10 20;
  LIMIT = 200 500 1000 2000;
ENDDATA
MAX = @SUM( KINDS( K): VALUE( K) * TAKE( K));
[WT] @SUM( KINDS( K): WEIGHT( K) * TAKE( K)) <= LOAD;
@FOR( KINDS( K): @GIN( TAKE( K)); TAKE( K) <= MOST( K));
CALC:
  @FOR( TRUCKS( T):
    LOAD = LIMIT( T);
    @SOLVE();
    BEST( T) = @SUM( KINDS( K): VALUE( K) * TAKE( K));
    @WRITE( TRUCKS( T), ' ', LOAD, ' kg: value ', BEST( T), ', status ', @STATUS(), @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: SMALL 200 kg: value 385, status 0
MEDIUM 500 kg: value 950, status 0
LARGE 1000 kg: value 1870, status 0
HUGE 2000 kg: value 2820, status 0
: 
=== staff scheduling: five days on and two off, the week wrapping round
--- input
MODEL:
! Staff scheduling: each nurse works five days in a row and then has two days
! off, the week wrapping around. Hire the fewest nurses to cover each day.;
SETS:
  DAYS /MON TUE WED THU FRI SAT SUN/: NEED, START;
ENDSETS
DATA:
  NEED = 17 13 15 19 14 16 11;
ENDDATA
[STAFF] MIN = @SUM( DAYS( D): START( D));
@FOR( DAYS( D):
  [COVER] @SUM( DAYS( K) | K #LE# 5: START( @WRAP( D - K + 1, 7))) >= NEED( D));
@FOR( DAYS: @GIN( START));
CALC:
  @SOLVE();
  @WRITE( 'Nurses ', STAFF, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Nurses 23
: 
=== a round trip through six cities with rows against subtours
--- input
MODEL:
! A round trip through six cities, shortest in total, with the
! Miller-Tucker-Zemlin rows against subtours.;
SETS:
  CITIES /AMS BRU LUX PAR STR ZUR/: U;
  LEGS( CITIES, CITIES): DIST, GO;
ENDSETS
DATA:
  DIST =   0 210 390 500 660 830
         210   0 220 310 430 600
         390 220   0 380 220 430
         500 310 380   0 490 610
         660 430 220 490   0 220
         830 600 430 610 220   0;
ENDDATA
CALC:
  N = @SIZE( CITIES);
ENDCALC
[KM] MIN = @SUM( LEGS( I, J) | I #NE# J: DIST( I, J) * GO( I, J));
@FOR( CITIES( I): [LEAVE] @SUM( CITIES( J) | J #NE# I: GO( I, J)) = 1);
@FOR( CITIES( J): [ENTER] @SUM( CITIES( I) | I #NE# J: GO( I, J)) = 1);
@FOR( LEGS( I, J) | I #NE# J #AND# J #GT# 1:
  [ORDER] U( J) >= U( I) + 1 - N * ( 1 - GO( I, J)));
@FOR( CITIES( I) | I #GT# 1: @BND( 1, U( I), N - 1));
@FOR( LEGS: @BIN( GO));
CALC:
  @SOLVE();
  @WRITE( 'Km ', KM, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Km 1960
: 
=== a MIP whose clique cuts are searched prints nothing of its own
--- input
MODEL:
MAX = A + B + C;
A + B <= 1;
B + C <= 1;
A + C <= 1;
@BIN( A); @BIN( B); @BIN( C);
CALC:
  @SOLVE();
  @WRITE( 'Picked ', A + B + C, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Picked 1
: 
=== a row that was not generated: the @DUAL message names no stale function
--- input
MODEL:
! Q is a decision variable: a subscript that generation cannot settle.;
SETS: S /1..2/: X; ENDSETS
MAX = X( 1);
X( 2) <= 3;
[WQ] X( Q) <= 1;
CALC:
  @SOLVE();
  @WRITE( @DUAL( WQ), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:   63]
 
  Model is ill defined.
 
  Check for undefined indices and/or conditions in expression:
    WQ
 
 
 
 [Error Code:  222]
 
  A variable or row reference argument was expected
 
  The error occurred on or near the following line:
     8]  @WRITE( @DUAL( WQ), @NEWLINE( 1));
 
 
: 
=== a data file whose set members are years
--- file demand.txt
2021 100
2022 120
2023 90
--- input
MODEL:
! Make at least each year's demand: the years and demands come from a file.;
SETS:
  YEARS: DEMAND, MAKE;
ENDSETS
DATA:
  YEARS, DEMAND = @TEXT( 'demand.txt');
ENDDATA
[TOTAL] MIN = @SUM( YEARS( Y): MAKE( Y));
@FOR( YEARS( Y): MAKE( Y) >= DEMAND( Y));
CALC:
  @SOLVE();
  @WRITEFOR( YEARS( Y): YEARS( Y), ' ', MAKE( Y), @NEWLINE( 1));
  @WRITE( 'Total ', TOTAL, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: 2021 100
2022 120
2023 90
Total 310
: 
=== data file errors name the file, and a bad item shows its line
--- file demand.txt
2021 100
2022 lots
--- file three.txt
1 2 3
--- input
MODEL:
SETS: YEARS: DEMAND; ENDSETS
DATA: YEARS, DEMAND = @TEXT( 'demand.txt'); ENDDATA
MAX = @SUM( YEARS: DEMAND);
END
GO
MODEL:
SETS: YEARS /2021 2022/: DEMAND; ENDSETS
DATA: DEMAND = @TEXT( 'three.txt'); ENDDATA
MAX = @SUM( YEARS: DEMAND);
END
GO
MODEL:
SETS: YEARS: DEMAND; ENDSETS
DATA: YEARS, DEMAND = @TEXT( 'missing.txt'); ENDDATA
MAX = @SUM( YEARS: DEMAND);
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   57]
 
  Invalid input encountered in @TEXT data file:
 
    demand.txt
 
  on line:
 
    2022 lots
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   59]
 
  Too many values encountered in @TEXT data file:
 
    three.txt
 
  Number of values needed:            2
 
      2]  DATA: DEMAND = @TEXT( 'three.txt'); ENDDATA
                                           ^
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   55]
 
  Unable to open @TEXT data file:
 
    missing.txt
 
: 
