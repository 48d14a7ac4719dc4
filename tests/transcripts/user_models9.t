# Textbook operations-research models written the way practitioners write them: lower
# and mixed case, comments inside statements and data, sets and arcs given in DATA or in
# files, numeric and named members, set functions with nested conditions, CALC loops of
# solves, procedures and the reports users ask for. The optimum each answer was checked
# against is in the case's title: glpsol on the MathProg copies of models9/ (rerun by
# models9/run_all.sh), or arithmetic by hand in the title.
=== production of two products over four quarters with stock and backlog, hours short in Q2 and Q3 (glpsol: 9810)
--- input
MODEL:
TITLE  Multi_period production with inventory and backlog;
! Four quarters, two products.  Backlog is allowed but costs more than stock;
sets:
   Quarter /Q1..Q4/ ;
   Product /widget, gadget/ : init_stock, hold_cost, back_cost, unit_hours;
   PQ( Product, Quarter ) : demand, make, stock, backlog, unit_cost;
endsets
data:
   init_stock = 10 0;
   hold_cost  = 2   3;
   back_cost  = 8 ,12;
   unit_hours = 1.5 2;
   demand =  40  60  80  50
             30  30  40  60;
   unit_cost = 20 20 22 22
               30 31 32 33;
   cap_hours = 170;
enddata

min = @sum( PQ( p, t ): unit_cost( p, t ) * make( p, t )
                      + hold_cost( p ) * stock( p, t )
                      + back_cost( p ) * backlog( p, t ) );

! balance: what we had + made - demand = stock - backlog ;
@for( PQ( p, t ) | t #eq# 1 :
   [First_bal] init_stock( p ) + make( p, t ) - demand( p, t )
        = stock( p, t ) - backlog( p, t ) );
@for( PQ( p, t ) | t #gt# 1 :
   [Bal] stock( p, t - 1 ) - backlog( p, t - 1 ) + make( p, t ) - demand( p, t )
        = stock( p, t ) - backlog( p, t ) );

@for( Quarter( t ):
   [Hours] @sum( Product( p ): unit_hours( p ) * make( p, t ) ) <= cap_hours );

! no backlog at the end of the year;
@for( Product( p ): backlog( p, @size( Quarter ) ) = 0 );
END
set terseo 1
go
solution make
solution stock
solution backlog
nonzeroes backlog
quit
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       160.000       380.000
         17    OPTIMAL      9810.000         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              9810.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              9810.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: Multi_period production with inventory and backlog
                                Variable           Value        Reduced Cost
                       MAKE( WIDGET, Q1)        30.00000           0.0000000
                       MAKE( WIDGET, Q2)        96.66667           0.0000000
                       MAKE( WIDGET, Q3)        43.33333           0.0000000
                       MAKE( WIDGET, Q4)        50.00000           0.0000000
                       MAKE( GADGET, Q1)        47.50000           0.0000000
                       MAKE( GADGET, Q2)        12.50000           0.0000000
                       MAKE( GADGET, Q3)        52.50000           0.0000000
                       MAKE( GADGET, Q4)        47.50000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              9810.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: Multi_period production with inventory and backlog
                                Variable           Value        Reduced Cost
                      STOCK( WIDGET, Q1)       0.0000000           0.5000000
                      STOCK( WIDGET, Q2)        36.66667           0.0000000
                      STOCK( WIDGET, Q3)       0.0000000           0.5000000
                      STOCK( WIDGET, Q4)       0.0000000            27.00000
                      STOCK( GADGET, Q1)        17.50000           0.0000000
                      STOCK( GADGET, Q2)       0.0000000            2.000000
                      STOCK( GADGET, Q3)        12.50000           0.0000000
                      STOCK( GADGET, Q4)       0.0000000            40.00000
 
:   Global optimal solution found.
  Objective value:                              9810.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: Multi_period production with inventory and backlog
                                Variable           Value        Reduced Cost
                    BACKLOG( WIDGET, Q1)       0.0000000            9.500000
                    BACKLOG( WIDGET, Q2)       0.0000000            10.00000
                    BACKLOG( WIDGET, Q3)       0.0000000            9.500000
                    BACKLOG( WIDGET, Q4)       0.0000000           0.0000000
                    BACKLOG( GADGET, Q1)       0.0000000            15.00000
                    BACKLOG( GADGET, Q2)       0.0000000            13.00000
                    BACKLOG( GADGET, Q3)       0.0000000            15.00000
                    BACKLOG( GADGET, Q4)       0.0000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              9810.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: Multi_period production with inventory and backlog
 
: 
=== fixed-charge network design over arcs listed in DATA with their costs (glpsol: 515)
--- input
MODEL:
! Fixed-charge network design.  Arcs are listed in DATA, not in SETS;
SETS:
  NODES: SUPPLY;
  ARCS( NODES, NODES): FIXED_COST, VAR_COST, CAPACITY, FLOW, OPEN;
ENDSETS
DATA:
  NODES  = PLANT  HUB_A  HUB_B  CITY_1  CITY_2  CITY_3;
  SUPPLY =  100     0      0     -30     -40     -30;
  ARCS, FIXED_COST, VAR_COST, CAPACITY =
     PLANT  HUB_A   50  1  80
     PLANT  HUB_B   40  2  80
     HUB_A  CITY_1  20  3  50
     HUB_A  CITY_2  30  2  50
     HUB_B  CITY_2  25  1  60
     HUB_B  CITY_3  20  2  60
     HUB_A  HUB_B   10  1  40
     PLANT  CITY_3 100  5 100;
ENDDATA

MIN = @SUM( ARCS( I, J): FIXED_COST( I, J) * OPEN( I, J)
                       + VAR_COST( I, J) * FLOW( I, J));

@FOR( NODES( K):
  [NODE_BAL]
  @SUM( ARCS( K, J): FLOW( K, J)) - @SUM( ARCS( I, K): FLOW( I, K)) = SUPPLY( K));

@FOR( ARCS( I, J):
  [ARC_CAP] FLOW( I, J) <= CAPACITY( I, J) * OPEN( I, J);
  @BIN( OPEN( I, J)));
END
SET TERSEO 1
GO
NONZEROES OPEN
NONZEROES FLOW
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          7       1       0    OPTIMAL       515.000       515.000
          7       1       0    OPTIMAL       515.000       515.000
 
 Running dual solver...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              515.0000
  Objective bound:                              515.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.39
 
:   Global optimal solution found.
  Objective value:                              515.0000
  Objective bound:                              515.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.39
 
                                Variable           Value        Reduced Cost
                     OPEN( PLANT, HUB_A)        1.000000            50.00000
                     OPEN( PLANT, HUB_B)        1.000000            40.00000
                    OPEN( HUB_A, CITY_1)        1.000000            20.00000
                    OPEN( HUB_B, CITY_2)        1.000000            25.00000
                    OPEN( HUB_B, CITY_3)        1.000000            20.00000
 
:   Global optimal solution found.
  Objective value:                              515.0000
  Objective bound:                              515.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.39
 
                                Variable           Value        Reduced Cost
                     FLOW( PLANT, HUB_A)        30.00000           0.0000000
                     FLOW( PLANT, HUB_B)        70.00000           0.0000000
                    FLOW( HUB_A, CITY_1)        30.00000           0.0000000
                    FLOW( HUB_B, CITY_2)        40.00000           0.0000000
                    FLOW( HUB_B, CITY_3)        30.00000           0.0000000
 
: 
=== a round trip through six numbered cities with MTZ rows, distances computed in CALC (glpsol and every tour enumerated: 176)
--- input
model:
! TSP, Miller-Tucker-Zemlin, cities numbered 1..N, distances from coordinates;
data:
  n = 6;
enddata
sets:
  city /1..n/: xc, yc, u;
  link( city, city) | &1 #ne# &2 : dist, x;
endsets
data:
  xc = 0 4 4 0 2 6;
  yc = 0 0 3 3 5 1;
enddata
calc:
  @for( link( i, j): dist( i, j) = @floor( 10 * @sqrt( ( xc( i) - xc( j))^2 + ( yc( i) - yc( j))^2) + 0.5));
endcalc
min = @sum( link( i, j): dist( i, j) * x( i, j));
@for( city( k):
   [leave] @sum( link( k, j): x( k, j)) = 1;
   [enter] @sum( link( i, k): x( i, k)) = 1;
);
@for( link( i, j) | i #gt# 1 #and# j #gt# 1:
   [mtz] u( i) - u( j) + n * x( i, j) <= n - 1);
@for( city( k) | k #gt# 1: @bnd( 1, u( k), n - 1));
@for( link: @bin( x));
end
set terseo 1
go
nonzeroes x
quit
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         43       1       0    OPTIMAL       176.000       176.000
         43       1       0    OPTIMAL       176.000       176.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              176.0000
  Objective bound:                              176.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                              176.0000
  Objective bound:                              176.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.10
 
                                Variable           Value        Reduced Cost
                                X( 1, 4)        1.000000            30.00000
                                X( 2, 1)        1.000000            40.00000
                                X( 3, 6)        1.000000            28.00000
                                X( 4, 5)        1.000000            28.00000
                                X( 5, 3)        1.000000            28.00000
                                X( 6, 2)        1.000000            22.00000
 
: 
=== cutting stock by column generation: a CALC loop solves the master LP and a knapsack priced by minus its dual prices (glpsol over all 12 maximal patterns: 452.25)
--- input
MODEL:
! Cutting stock by column generation: a master LP over the patterns found so
  far and a knapsack that prices a new pattern with the master's dual prices;
SETS:
  WIDTHS: W, DEMAND, PRICE, NEWCOUNT;
  PATTERNS /1..12/: USE;
  PW( PATTERNS, WIDTHS): NUMBER;
ENDSETS
DATA:
  RAW = 100;
  WIDTHS, W, DEMAND =
    W45  45  97
    W36  36  610
    W31  31  395
    W14  14  211;
ENDDATA

SUBMODEL MASTER:
  [ROLLS] MIN = @SUM( PATTERNS( P) | P #LE# NPAT: USE( P));
  @FOR( WIDTHS( I):
    [FILL] @SUM( PATTERNS( P) | P #LE# NPAT: NUMBER( P, I) * USE( P)) >= DEMAND( I));
ENDSUBMODEL

SUBMODEL PRICING:
  [VALUE] MAX = @SUM( WIDTHS( I): PRICE( I) * NEWCOUNT( I));
  [KNAP] @SUM( WIDTHS( I): W( I) * NEWCOUNT( I)) <= RAW;
  @FOR( WIDTHS( I): @GIN( NEWCOUNT( I)));
ENDSUBMODEL

CALC:
  @SET( 'TERSEO', 2);
  ! start with one single-width pattern per width;
  NPAT = 0;
  @FOR( WIDTHS( I):
    NPAT = NPAT + 1;
    @FOR( WIDTHS( J): NUMBER( NPAT, J) = 0);
    NUMBER( NPAT, I) = @FLOOR( RAW / W( I));
  );
  MORE = 1;
  @WHILE( MORE #EQ# 1 #AND# NPAT #LT# @SIZE( PATTERNS):
    @SOLVE( MASTER);
    @FOR( WIDTHS( I): PRICE( I) = -@DUAL( FILL( I)));
    @SOLVE( PRICING);
    @IFC( VALUE #LE# 1.000001:
      MORE = 0;
    @ELSE
      NPAT = NPAT + 1;
      @FOR( WIDTHS( I): NUMBER( NPAT, I) = NEWCOUNT( I));
      @WRITE( 'pattern ', NPAT, ' prices at ', @FORMAT( VALUE, '8.4f'), @NEWLINE( 1));
    );
  );
  @SOLVE( MASTER);
  @WRITE( 'LP bound ', @FORMAT( ROLLS, '10.4f'), ' with ', NPAT, ' patterns', @NEWLINE( 1));
  @WRITEFOR( PATTERNS( P) | P #LE# NPAT #AND# USE( P) #GT# 0:
     '  pattern ', P, ': ', @FORMAT( USE( P), '9.4f'), ' rolls of',
     @WRITEFOR( WIDTHS( I) | NUMBER( P, I) #GT# 0: ' ', NUMBER( P, I), 'x', W( I)), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
pattern 5 prices at   1.2857
pattern 6 prices at   1.1667
LP bound   452.2500 with 6 patterns
  pattern 1:   48.5000 rolls of 2x45
  pattern 2:  100.7500 rolls of 2x36
  pattern 5:  105.5000 rolls of 2x36 2x14
  pattern 6:  197.5000 rolls of 1x36 2x31
: 
=== bin packing of nine parcels, the assignment shown by @TABLE and a write list (glpsol: 3 bins; 297 in all needs 3 bins of 100)
--- input
MODEL:
! Bin packing: nine parcels into bins of 100;
SETS:
 ITEM / ITEM_A ITEM_B ITEM_C ITEM_D ITEM_E ITEM_F ITEM_G ITEM_H ITEM_I /: SIZE;
 BIN / 1..5 /: USED;
 PUT( ITEM, BIN): ASSIGN;
ENDSETS
DATA:
 SIZE = 52 48 45 40 35 30 22 15 10 ;
 BINCAP = 100 ;
ENDDATA
MIN = @SUM( BIN( B): USED( B));
@FOR( ITEM( I): @SUM( BIN( B): ASSIGN( I, B)) = 1 );
@FOR( BIN( B):
   @SUM( ITEM( I): SIZE( I) * ASSIGN( I, B)) <= BINCAP * USED( B);
   @BIN( USED( B));
 );
! symmetry: use the bins in order;
@FOR( BIN( B) | B #GT# 1: USED( B) <= USED( B - 1));
@FOR( PUT: @BIN( ASSIGN));
DATA:
 @TEXT() = @TABLE( ASSIGN);
 @TEXT() = @WRITE( 'Bins used: ', @SUM( BIN: USED), '  lower bound ',  @FLOOR( ( @SUM( ITEM: SIZE) + BINCAP - 1) / BINCAP), @NEWLINE( 1));
ENDDATA
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:                    1          2          3          4          5
   ITEM_A  0.0000000   1.000000  0.0000000  0.0000000  0.0000000
   ITEM_B  0.0000000   1.000000  0.0000000  0.0000000  0.0000000
   ITEM_C  0.0000000  0.0000000   1.000000  0.0000000  0.0000000
   ITEM_D   1.000000  0.0000000  0.0000000  0.0000000  0.0000000
   ITEM_E   1.000000  0.0000000  0.0000000  0.0000000  0.0000000
   ITEM_F  0.0000000  0.0000000   1.000000  0.0000000  0.0000000
   ITEM_G   1.000000  0.0000000  0.0000000  0.0000000  0.0000000
   ITEM_H  0.0000000  0.0000000   1.000000  0.0000000  0.0000000
   ITEM_I  0.0000000  0.0000000   1.000000  0.0000000  0.0000000
Bins used: 3  lower bound 3
: 
=== job shop: three jobs, three machines, big-M disjunctions, big M summed in CALC (glpsol, and every machine order enumerated: 12)
--- input
MODEL:
! Job shop: 3 jobs, 3 machines, minimise the makespan;
SETS:
  JOB / J1 J2 J3 /;
  MACH / LATHE MILL DRILL /;
  OPS( JOB, MACH): PTIME, STEP, START;
  PAIR( JOB, JOB, MACH) | &1 #LT# &2: FIRST;
ENDSETS
DATA:
  ! processing times and the step of each machine in the job's route;
  PTIME = 3 2 2
          2 4 1
          4 3 3;
  STEP  = 1 2 3
          2 1 3
          1 3 2;
ENDDATA
CALC:
  BIGM = @SUM( OPS: PTIME);    ! bigger than any schedule;
ENDCALC
MIN = MAKESPAN;
! route order inside a job;
@FOR( OPS( J, M1):
  @FOR( OPS( J2, M2) | J2 #EQ# J #AND# STEP( J, M2) #EQ# STEP( J, M1) + 1:
     START( J, M2) >= START( J, M1) + PTIME( J, M1)));
! one job at a time on a machine;
@FOR( PAIR( A, B, M):
  START( A, M) + PTIME( A, M) <= START( B, M) + BIGM * ( 1 - FIRST( A, B, M));
  START( B, M) + PTIME( B, M) <= START( A, M) + BIGM * FIRST( A, B, M);
  @BIN( FIRST( A, B, M)));
@FOR( OPS( J, M): MAKESPAN >= START( J, M) + PTIME( J, M));
END
SET TERSEO 1
GO
SOLUTION START
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       1       0    OPTIMAL        12.000        12.000
         16       1       0    OPTIMAL        12.000        12.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                       START( J1, LATHE)        4.000000           0.0000000
                        START( J1, MILL)        7.000000           0.0000000
                       START( J1, DRILL)        10.00000           0.0000000
                       START( J2, LATHE)        7.000000           0.0000000
                        START( J2, MILL)       0.0000000           0.0000000
                       START( J2, DRILL)        9.000000           0.0000000
                       START( J3, LATHE)       0.0000000            1.000000
                        START( J3, MILL)        9.000000           0.0000000
                       START( J3, DRILL)        4.000000           0.0000000
 
: 
=== a diet read from @TEXT files with a comment line, the plan written to a file (glpsol: 6.037894)
--- file foods.txt
! food     cost per serving;
OATMEAL    0.30
CHICKEN    2.40
EGGS       0.50
MILK       0.60
CHERRY_PIE 1.20
PORK_BEANS 0.90
--- file nutr.txt
ENERGY 2000 PROTEIN 55 CALCIUM 800
--- file content.txt
110   4    2
205  32   12
160  13   54
160   8  285
420   4   22
260  14   80
--- input
MODEL:
SETS:
   FOOD: COST, SERVINGS;
   NUTRIENT: MINIMUM;
   HAS( FOOD, NUTRIENT): AMOUNT;
ENDSETS
DATA:
   FOOD, COST = @TEXT( 'foods.txt');
   NUTRIENT, MINIMUM = @TEXT( 'nutr.txt');
   AMOUNT = @TEXT( 'content.txt');
ENDDATA
MIN = @SUM( FOOD( F): COST( F) * SERVINGS( F));
@FOR( NUTRIENT( N): @SUM( FOOD( F): AMOUNT( F, N) * SERVINGS( F)) >= MINIMUM( N));
@FOR( FOOD( F): @BND( 0, SERVINGS( F), 4));
DATA:
  @TEXT( 'plan.txt') = FOOD, SERVINGS, COST;
ENDDATA
END
SET TERSEO 1
GO
SOLUTION SERVINGS
QUIT
--- result plan.txt
 OATMEAL           4.000000       0.3000000
 CHICKEN          0.0000000        2.400000
 EGGS             0.7219034       0.5000000
 MILK              2.448686       0.6000000
 CHERRY_PIE        2.506442        1.200000
 PORK_BEANS       0.0000000       0.9000000
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         1.684        44.080
          3    OPTIMAL         6.038         0.000
 
  Global optimal solution found.
  Objective value:                              6.037894
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
  Running output operations ...
:   Global optimal solution found.
  Objective value:                              6.037894
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                      SERVINGS( OATMEAL)        4.000000          -0.1798019E-01
                      SERVINGS( CHICKEN)       0.0000000            1.757978
                         SERVINGS( EGGS)       0.7219034           0.0000000
                         SERVINGS( MILK)        2.448686           0.0000000
                   SERVINGS( CHERRY_PIE)        2.506442           0.0000000
                   SERVINGS( PORK_BEANS)       0.0000000           0.1043764
 
: 
=== sets and data of a diet from one @FILE include read in parts separated by ~ (glpsol: 11)
--- file inc.ldt
! foods;
BREAD MILK CHEESE POTATO ~
! nutrients; CALORIES PROTEIN ~
! costs; 2 3.5 8 1.5 ~
! needs;
 2000 55 ~
 600 10
 300 8
 400 25
 80 2
--- input
MODEL:
SETS:
  FOOD / @FILE( 'inc.ldt') /: COST, X;
  NUTR / @FILE( 'inc.ldt') /: NEED;
  FN( FOOD, NUTR): HAS;
ENDSETS
DATA:
  COST = @FILE( 'inc.ldt');
  NEED = @FILE( 'inc.ldt');
  HAS = @FILE( 'inc.ldt');
ENDDATA
MIN = @SUM( FOOD: COST * X);
@FOR( NUTR( N): @SUM( FOOD( F): HAS( F, N) * X( F)) >= NEED( N));
END
SET TERSEO 1
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         6.667         5.533
          2    OPTIMAL        11.000         0.000
 
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                               X( BREAD)        5.500000           0.0000000
                                X( MILK)       0.0000000            1.900000
                              X( CHEESE)       0.0000000            3.000000
                              X( POTATO)       0.0000000            1.100000
 
: 
=== maximum flow by @INDEX of member names; @MAX, @MIN over an empty subset, @IN, @SIZE in CALC (glpsol: 17; the cut S A B C D | T holds 8 + 9)
--- input
MODEL:
!  Maximum flow from S to T.  Arc capacities given as a sparse derived set;
SETS:
  NODE / S, A, B, C, D, T /;
  ARC( NODE, NODE) / S A, S B, A B, A C, B D, C B, C T, D C, D T / : CAP, FLOW;
ENDSETS
DATA:
  CAP = 10 8 5 7 10 3 8 4 9;
ENDDATA

MAX = TOTAL;
@FOR( NODE( N) | N #NE# @INDEX( S) #AND# N #NE# @INDEX( T):
  @SUM( ARC( I, N): FLOW( I, N)) = @SUM( ARC( N, J): FLOW( N, J)));
TOTAL = @SUM( ARC( I, J) | I #EQ# @INDEX( NODE, S): FLOW( I, J));
@FOR( ARC: @BND( 0, FLOW, CAP));

CALC:
  ! widest single arc and number of arcs into T;
  WIDEST = @MAX( ARC( I, J): CAP( I, J));
  NARROW = @MIN( ARC( I, J) | @IN( ARC, J, I): CAP( I, J));
  INTO_T = @SUM( ARC( I, J) | J #EQ# @INDEX( T): 1);
  NARCS = @SIZE( ARC);
ENDCALC
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        18.000        18.000
          6    OPTIMAL        17.000         0.000
 
  Global optimal solution found.
  Objective value:                              17.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              17.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                   TOTAL        17.00000           0.0000000
                                  WIDEST        10.00000           0.0000000
                                  NARROW      0.1000000E+308       0.0000000
                                  INTO_T        2.000000           0.0000000
                                   NARCS        9.000000           0.0000000
                              CAP( S, A)        10.00000           0.0000000
                              CAP( S, B)        8.000000           0.0000000
                              CAP( A, B)        5.000000           0.0000000
                              CAP( A, C)        7.000000           0.0000000
                              CAP( B, D)        10.00000           0.0000000
                              CAP( C, B)        3.000000           0.0000000
                              CAP( C, T)        8.000000           0.0000000
                              CAP( D, C)        4.000000           0.0000000
                              CAP( D, T)        9.000000           0.0000000
                             FLOW( S, A)        9.000000           0.0000000
                             FLOW( S, B)        8.000000           0.0000000
                             FLOW( A, B)        2.000000           0.0000000
                             FLOW( A, C)        7.000000           -1.000000
                             FLOW( B, D)        10.00000           -1.000000
                             FLOW( C, B)       0.0000000            1.000000
                             FLOW( C, T)        8.000000           0.0000000
                             FLOW( D, C)        1.000000           0.0000000
                             FLOW( D, T)        9.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        17.00000            1.000000
                                       2       0.0000000            1.000000
                                       3       0.0000000            1.000000
                                       4       0.0000000           0.0000000
                                       5       0.0000000           0.0000000
                                       6       0.0000000            1.000000
 
: 
=== gasoline blending with quality limits as weighted averages, long names cut at the report width (glpsol: 309000)
--- input
MODEL:
! Gasoline blending: three crude streams into two grades, with octane and
  sulphur limits that are averages weighted by the volumes;
SETS:
   stream / straight_run, reformate, cat_cracked /: available, stream_cost, octane_number, sulphur_pct;
   grade / regular_grade, premium_grade /: min_octane, max_sulphur, sale_price, min_sales;
   recipe( stream, grade): barrels_used;
ENDSETS
DATA:
   available     = 4000, 5000, 3000;
   stream_cost   = 45 , 60 , 52 ;
   octane_number = 82 98 91;
   sulphur_pct   = 0.5 0.1 0.8;

   min_octane  = 88 93;
   max_sulphur = 0.6 0.3;
   sale_price  = 70 85;
   min_sales   = 3000 2000;
ENDDATA

[profit] MAX = @SUM( recipe( s, g): ( sale_price( g) - stream_cost( s)) * barrels_used( s, g));

@FOR( stream( s): [supply_limit]
   @SUM( grade( g): barrels_used( s, g)) <= available( s));

@FOR( grade( g):
   [octane_floor]
     @SUM( stream( s): octane_number( s) * barrels_used( s, g))
       >= min_octane( g) * @SUM( stream( s): barrels_used( s, g));
   [sulphur_cap]
     @SUM( stream( s): sulphur_pct( s) * barrels_used( s, g))
       <= max_sulphur( g) * @SUM( stream( s): barrels_used( s, g));
   [contract]
     @SUM( stream( s): barrels_used( s, g)) >= min_sales( g);
);
END
SET TERSEO 1
GO
SOLUTION
RANGE
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    379097.509      7446.163
          5    OPTIMAL    309000.000         0.000
 
  Global optimal solution found.
  Objective value:                              309000.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              309000.0
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                AVAILABLE( STRAIGHT_RUN)        4000.000           0.0000000
                   AVAILABLE( REFORMATE)        5000.000           0.0000000
                 AVAILABLE( CAT_CRACKED)        3000.000           0.0000000
              STREAM_COST( STRAIGHT_RUN)        45.00000           0.0000000
                 STREAM_COST( REFORMATE)        60.00000           0.0000000
               STREAM_COST( CAT_CRACKED)        52.00000           0.0000000
            OCTANE_NUMBER( STRAIGHT_RUN)        82.00000           0.0000000
               OCTANE_NUMBER( REFORMATE)        98.00000           0.0000000
             OCTANE_NUMBER( CAT_CRACKED)        91.00000           0.0000000
              SULPHUR_PCT( STRAIGHT_RUN)       0.5000000           0.0000000
                 SULPHUR_PCT( REFORMATE)       0.1000000           0.0000000
               SULPHUR_PCT( CAT_CRACKED)       0.8000000           0.0000000
              MIN_OCTANE( REGULAR_GRADE)        88.00000           0.0000000
              MIN_OCTANE( PREMIUM_GRADE)        93.00000           0.0000000
             MAX_SULPHUR( REGULAR_GRADE)       0.6000000           0.0000000
             MAX_SULPHUR( PREMIUM_GRADE)       0.3000000           0.0000000
              SALE_PRICE( REGULAR_GRADE)        70.00000           0.0000000
              SALE_PRICE( PREMIUM_GRADE)        85.00000           0.0000000
               MIN_SALES( REGULAR_GRADE)        3000.000           0.0000000
               MIN_SALES( PREMIUM_GRADE)        2000.000           0.0000000
 BARRELS_USED( STRAIGHT_RUN, REGULAR_GRA        2250.000           0.0000000
 BARRELS_USED( STRAIGHT_RUN, PREMIUM_GRA        1750.000           0.0000000
 BARRELS_USED( REFORMATE, REGULAR_GRADE)        750.0000           0.0000000
 BARRELS_USED( REFORMATE, PREMIUM_GRADE)        4250.000           0.0000000
 BARRELS_USED( CAT_CRACKED, REGULAR_GRAD        2000.000           0.0000000
 BARRELS_USED( CAT_CRACKED, PREMIUM_GRAD        1000.000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                  PROFIT        309000.0            1.000000
             SUPPLY_LIMIT( STRAIGHT_RUN)       0.0000000            7.000000
                SUPPLY_LIMIT( REFORMATE)       0.0000000            40.00000
              SUPPLY_LIMIT( CAT_CRACKED)       0.0000000            27.00000
            OCTANE_FLOOR( REGULAR_GRADE)       0.0000000           -3.000000
             SULPHUR_CAP( REGULAR_GRADE)        200.0000           0.0000000
                CONTRACT( REGULAR_GRADE)        2000.000           0.0000000
            OCTANE_FLOOR( PREMIUM_GRADE)       0.0000000           -3.000000
             SULPHUR_CAP( PREMIUM_GRADE)       0.0000000           0.0000000
                CONTRACT( PREMIUM_GRADE)        5000.000           0.0000000
 
:  
 [Error Code:  122]
 
  Range reports not possible when range analysis is disabled.
 
: 
=== nurses on a seven-day cycle by @WRAP, a comment inside the data list (glpsol: 5620)
--- input
model:
title Nurses on a 7-day cycle;
sets:
  day /mon tue wed thu fri sat sun/:
     required ,   ! nurses needed that day;
     start_on ,
     cost_per_start;
endsets
data:
  required = 8 6 6 7 9 10
             ! sunday; 5;
  cost_per_start = 500 500 500 500 500 560 560;
enddata

min =
   @sum( day( d):
         cost_per_start( d)
         * start_on( d) );

! a nurse works five days in a row from her start day;
@for( day( d):
   [cover] @sum( day( k) | k #le# 5: start_on( @wrap( d - k + 1,
        @size( day)))) >= required( d)
);
@for( day: @gin( start_on));
end
set terseo 1
go
solution start_on
quit
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       1       0    OPTIMAL      5620.000      5620.000
          5       1       0    OPTIMAL      5620.000      5620.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              5620.000
  Objective bound:                              5620.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              5620.000
  Objective bound:                              5620.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.02
 
 
 Model Title: Nurses on a 7-day cycle
                                Variable           Value        Reduced Cost
                          START_ON( MON)        1.000000            500.0000
                          START_ON( TUE)        3.000000            500.0000
                          START_ON( WED)       0.0000000            500.0000
                          START_ON( THU)        5.000000            500.0000
                          START_ON( FRI)       0.0000000            500.0000
                          START_ON( SAT)        2.000000            560.0000
                          START_ON( SUN)       0.0000000            560.0000
 
: 
=== shortest path over roads listed in DATA, the flows and lengths as @TABLE reports (by hand: Aachen Duesseldorf Essen Dortmund, 80 + 35 + 38 = 153)
--- input
MODEL:
! Shortest path as a min-cost flow of one unit;
SETS:
  CITY;
  ROAD( CITY, CITY): KM, USE;
ENDSETS
DATA:
  CITY = Aachen Bonn Koeln Duesseldorf Essen Dortmund;
  ROAD, KM =
     Aachen Koeln 70   Aachen Duesseldorf 80  Aachen Bonn 90
     Bonn Koeln 30     Koeln Duesseldorf 40   Koeln Dortmund 95
     Duesseldorf Essen 35   Essen Dortmund 38  Bonn Dortmund 120;
  ORIGIN = 1;   DEST = 6;
ENDDATA
MIN = @SUM( ROAD( I, J): KM( I, J) * USE( I, J));
@FOR( CITY( C):
  [FLOW] @SUM( ROAD( C, J): USE( C, J)) - @SUM( ROAD( I, C): USE( I, C))
     = @IF( C #EQ# ORIGIN, 1, @IF( C #EQ# DEST, -1, 0)));
DATA:
  @TEXT() = @TABLE( USE);
  @TEXT() = @TABLE( KM, CITY);
ENDDATA
END
SET TERSEO 2
GO
NONZEROES USE
SOLUTION FLOW
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:                      AACHEN         BONN        KOELN  DUESSELDORF        ESSEN
   AACHEN                      0.0000000    0.0000000     1.000000
   BONN                                     0.0000000
   KOELN                                                 0.0000000
   DUESSELDORF                                                         1.000000
   ESSEN
   DORTMUND
 
                   DORTMUND
   AACHEN
   BONN           0.0000000
   KOELN          0.0000000
   DUESSELDORF
   ESSEN           1.000000
   DORTMUND
                     AACHEN         BONN        KOELN  DUESSELDORF        ESSEN
   AACHEN
   BONN            90.00000
   KOELN           70.00000     30.00000
   DUESSELDORF     80.00000                  40.00000
   ESSEN                                                  35.00000
   DORTMUND                     120.0000     95.00000                  38.00000
 
                   DORTMUND
   AACHEN
   BONN
   KOELN
   DUESSELDORF
   ESSEN
   DORTMUND
:                                 Variable           Value        Reduced Cost
               USE( AACHEN, DUESSELDORF)        1.000000           0.0000000
                USE( DUESSELDORF, ESSEN)        1.000000           0.0000000
                   USE( ESSEN, DORTMUND)        1.000000           0.0000000
 
:  
                                     Row    Slack or Surplus      Dual Price
                           FLOW( AACHEN)       0.0000000           -153.0000
                             FLOW( BONN)       0.0000000           -63.00000
                            FLOW( KOELN)       0.0000000           -95.00000
                      FLOW( DUESSELDORF)       0.0000000           -73.00000
                            FLOW( ESSEN)       0.0000000           -38.00000
                         FLOW( DORTMUND)       0.0000000           0.0000000
 
: 
=== set functions with nested conditions, @IN and @INDEX in CALC over a derived set built by a condition (by hand: pairs 2-5 3-4 3-5 4-5; 20, 10, 3, 3, 6)
--- input
MODEL:
SETS:
  S /1..5/: V, X;
  P( S, S) | &1 #LT# &2 #AND# V( &1) + V( &2) #GT# 6: W;
ENDSETS
DATA:
  V = 1 2 3 4 5;
ENDDATA
CALC:
  NP = @SIZE( P);
  BIG = @MAX( P( I, J): V( I) * V( J));
  SMALL = @MIN( P( I, J) | @IN( P, I, J) #AND# I #GT# 1: V( I) * V( J));
  POS = @INDEX( S, '3');
  NESTED = @SUM( S( I) | @SUM( P( K, J) | K #EQ# I: 1) #GE# 2: I);
  CNT = @SUM( S( I): @SUM( S( J) | J #GT# I #AND# #NOT# @IN( P, I, J): 1));
  @WRITE( NP, ' ', BIG, ' ', SMALL, ' ', POS, ' ', NESTED, ' ', CNT, @NEWLINE( 1));
  @WRITEFOR( P( I, J): I, '-', J, ' ');
  @WRITE( @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: 4 20 10 3 3 6
2-5 3-4 3-5 4-5 
: 
=== two commodities over shared arcs: a set over a derived set and @INDEX in CALC (glpsol: 42)
--- input
MODEL:
! Multi-commodity flow: each commodity from its source to its sink over shared arcs;
SETS:
  NODE / A B C D E /;
  ARC( NODE, NODE) / A B, A C, B C, B D, C E, D E, C D / : CAP, COST;
  COMM / K1 K2 /: SRC, SNK, AMT;
  CF( ARC, COMM): FLOW;
ENDSETS
DATA:
  CAP  = 6 5 3 4 6 5 2;
  COST = 2 3 1 4 3 1 1;
  AMT = 5 4;
ENDDATA
CALC:
  SRC( 1) = @INDEX( NODE, A);  SNK( 1) = @INDEX( E);
  SRC( 2) = @INDEX( B);        SNK( 2) = @INDEX( NODE, D);
ENDCALC
MIN = @SUM( CF( I, J, K): COST( I, J) * FLOW( I, J, K));
@FOR( NODE( N):
  @FOR( COMM( K):
    [BAL] @SUM( CF( N, J, K): FLOW( N, J, K)) - @SUM( CF( I, N, K): FLOW( I, N, K))
      = @IF( N #EQ# SRC( K), AMT( K), @IF( N #EQ# SNK( K), -AMT( K), 0))));
@FOR( ARC( I, J): [JOINT] @SUM( COMM( K): FLOW( I, J, K)) <= CAP( I, J));
CALC:
  NCF = @SIZE( CF);
ENDCALC
END
SET TERSEO 1
GO
NONZ FLOW
NONZ JOINT
SOLUTION NCF
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        39.700        12.200
          2    OPTIMAL        42.000         0.000
 
  Global optimal solution found.
  Objective value:                              42.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              42.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                         FLOW( A, C, K1)        5.000000           0.0000000
                         FLOW( B, C, K2)        2.000000           0.0000000
                         FLOW( B, D, K2)        2.000000           0.0000000
                         FLOW( C, E, K1)        5.000000           0.0000000
                         FLOW( C, D, K2)        2.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              42.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
 
                                     Row    Slack or Surplus      Dual Price
                            JOINT( A, C)       0.0000000           0.0000000
                            JOINT( C, D)       0.0000000            2.000000
 
:   Global optimal solution found.
  Objective value:                              42.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                     NCF        14.00000           0.0000000
 
: 
=== a procedure reports each solve of a submodel in a loop over the wood supply (by hand: 2100 with 60 chairs and 20 desks, wood worth 7.5; 2400 with 120 chairs)
--- input
MODEL:
SETS:
  PRODUCT / CHAIRS TABLES DESKS /: PROFIT, LABOUR, WOOD, MAKE;
  CASE / 1..3 /: WOOD_AVAIL, BEST;
ENDSETS
DATA:
  PROFIT = 20 30 45;
  LABOUR = 1 2 3;
  WOOD   = 2 3 4;
  HOURS  = 120;
  WOOD_AVAIL = 200 250 300;
ENDDATA
SUBMODEL PLAN:
  [TOTAL] MAX = @SUM( PRODUCT( P): PROFIT( P) * MAKE( P));
  [LAB] @SUM( PRODUCT( P): LABOUR( P) * MAKE( P)) <= HOURS;
  [WD]  @SUM( PRODUCT( P): WOOD( P) * MAKE( P)) <= WOODNOW;
ENDSUBMODEL
PROCEDURE REPORT:
  @WRITE( @FORMAT( 'case', '-6s'), @FORMAT( CASE_NO, '3.0f'), '  wood ', @FORMAT( WOODNOW, '6.0f'),
          '  profit ', @FORMAT( TOTAL, '9.2f'), '  wood worth ', @FORMAT( @DUAL( WD), '6.2f'), @NEWLINE( 1));
  @WRITEFOR( PRODUCT( P) | MAKE( P) #GT# 0.5:
     '    ', @FORMAT( PRODUCT( P), '-8s'), @FORMAT( MAKE( P), '8.2f'), '  ', @NAME( MAKE( P)), @NEWLINE( 1));
ENDPROCEDURE
CALC:
  @SET( 'TERSEO', 2);
  @FOR( CASE( C):
     CASE_NO = C;
     WOODNOW = WOOD_AVAIL( C);
     @SOLVE( PLAN);
     BEST( C) = TOTAL;
     REPORT;
  );
  @WRITE( 'best case ', @FORMAT( @MAX( CASE( C): BEST( C)), '.1f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
case    1  wood    200  profit   2100.00  wood worth   7.50
    CHAIRS     60.00  MAKE( CHAIRS)
    DESKS      20.00  MAKE( DESKS)
case    2  wood    250  profit   2400.00  wood worth   0.00
    CHAIRS    120.00  MAKE( CHAIRS)
case    3  wood    300  profit   2400.00  wood worth   0.00
    CHAIRS    120.00  MAKE( CHAIRS)
best case 2400.0
: 
