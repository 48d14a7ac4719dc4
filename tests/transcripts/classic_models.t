# Classic models and everyday features written the way users write them, each
# with an answer found without zolma: glpsol on a MathProg translation
# (tests/transcripts/models2/*.mod, rerun with models2/run_all.sh), an
# enumeration (models2/enumerate.py, models2/zebra.py) or hand arithmetic.
# Optima: magic square top row 834 (8 3 4 / 1 5 9 / 6 7 2), eight queens 8,
# the zebra puzzle's one solution (the Norwegian drinks water, the Japanese
# owns the zebra), nurse assignment 50 over 21 allowed pairs (the next best
# 48), cutting stock 453 rolls, crew covering 20 with 3 pairings (next 21),
# minimum-cost flow 610 over 14 arcs, cat food 0.52 (BEEF 60, GEL 40, fat dual
# -0.07 in the sign of a MIN model), cyclic staff 23 nurses, cargo knapsack 308
# at weight 100 in every optimum, transportation 4425 over 10 of 15 roads; the
# blend for fat needs 6 to 10 costs 0.52, 0.59, 0.66, 0.89 and has no feasible
# blend at 10; the staffing read from and written to text files 23; product mix
# 800 with glpsol's dual prices and ranges (LATHE 40, up 4, down 20; DESK
# reduced cost 20); suppliers with @SEMIC, @CARD and @FREE 50 (S2 6, S3 5,
# change -5); the SOS2 truck cost 64 (12 trucks, haul 112; by hand: 40 + 2T on
# the second segment with the LARGE warehouse at 2 a truck); the product mix
# after ALTER 45 (6.667, 3.667; LABOUR dual 3, LIMIT 1); @SOLU on an attribute
# and a row family 8 (CAP( A) dual 3 - 2 = 1); zero duals formatted 0.00.
=== magic square 3x3 as a MIP, N from DATA ahead of the SETS
--- input
MODEL:
! Magic square: the numbers 1 to N*N in an N x N grid, every row, column and
! both diagonals adding to the same sum. X( R, C, K) is 1 when cell R, C holds K.;
DATA:
  N = 3;
ENDDATA
SETS:
  SIDE /1..N/;
  NUMS /1..9/;
  CELLS( SIDE, SIDE): V;
  PUT( SIDE, SIDE, NUMS): X;
ENDSETS
CALC:
  MAGIC = N * ( N * N + 1) / 2;
ENDCALC
! Of all the magic squares, take the one whose top row reads largest.;
[TOPROW] MAX = 100 * V( 1, 1) + 10 * V( 1, 2) + V( 1, 3);
@FOR( CELLS( R, C): [ONE] @SUM( NUMS( K): X( R, C, K)) = 1;
  [VAL] V( R, C) = @SUM( NUMS( K): K * X( R, C, K)));
@FOR( NUMS( K): [ONCE] @SUM( CELLS( R, C): X( R, C, K)) = 1);
@FOR( SIDE( R): [ROWSUM] @SUM( SIDE( C): V( R, C)) = MAGIC);
@FOR( SIDE( C): [COLSUM] @SUM( SIDE( R): V( R, C)) = MAGIC);
[DIAG1] @SUM( SIDE( I): V( I, I)) = MAGIC;
[DIAG2] @SUM( SIDE( I): V( I, N + 1 - I)) = MAGIC;
@FOR( PUT: @BIN( X));
CALC:
  @SOLVE();
  @WRITE( 'Magic sum ', MAGIC, ', top row ', TOPROW, @NEWLINE( 1));
  @FOR( SIDE( R):
    @WRITEFOR( SIDE( C): @FORMAT( V( R, C), '3.0f'));
    @WRITE( @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Magic sum 15, top row 834
  8  3  4
  1  5  9
  6  7  2
: 
=== eight queens: as many queens as no two attack
--- input
MODEL:
! Eight queens: place as many queens as possible on a chess board so that no
! two share a row, a column or a diagonal.;
SETS:
  ROWS /1..8/;
  COLS /1..8/;
  BOARD( ROWS, COLS): Q;
  DIAGS /1..15/;
ENDSETS
[QUEENS] MAX = @SUM( BOARD: Q);
@FOR( ROWS( I): [INROW] @SUM( COLS( J): Q( I, J)) <= 1);
@FOR( COLS( J): [INCOL] @SUM( ROWS( I): Q( I, J)) <= 1);
! Squares on one falling diagonal have the same I - J, on one rising diagonal
! the same I + J.;
@FOR( DIAGS( D): [DOWN] @SUM( BOARD( I, J) | I - J + 8 #EQ# D: Q( I, J)) <= 1);
@FOR( DIAGS( D): [UP] @SUM( BOARD( I, J) | I + J - 1 #EQ# D: Q( I, J)) <= 1);
@FOR( BOARD: @BIN( Q));
CALC:
  @SOLVE();
  @WRITE( 'Queens ', QUEENS, @NEWLINE( 1));
  ! Check the board found: count the attacking pairs.;
  CLASH = @SUM( BOARD( I, J): @SUM( BOARD( K, L) | ( K #GT# I #OR# ( K #EQ# I #AND# L #GT# J)) #AND#
                ( K #EQ# I #OR# L #EQ# J #OR# K - L #EQ# I - J #OR# K + L #EQ# I + J):
                Q( I, J) * Q( K, L)));
  @WRITE( 'Attacking pairs ', CLASH, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Queens 8
Attacking pairs 0
: 
=== the zebra puzzle as a 0-1 model with its clues as derived sets
--- input
MODEL:
! The zebra puzzle as a 0-1 model: X( I, H) is 1 when item I (a colour, a
! nation, a drink, a smoke or a pet) belongs to house H. Who drinks water and
! who owns the zebra?;
SETS:
  HOUSES /1..5/;
  KINDS /COLOUR NATION DRINK SMOKE PET/;
  ITEMS /RED GREEN IVORY YELLOW BLUE
         ENGLISH SPANISH UKRAINIAN NORWEGIAN JAPANESE
         COFFEE TEA MILK JUICE WATER
         OLDGOLD KOOLS CHESTERFIELD LUCKY PARLIAMENT
         DOG SNAILS FOX HORSE ZEBRA/: KIND;
  LIVES( ITEMS, HOUSES): X;
  SAME( ITEMS, ITEMS);
  NEXTTO( ITEMS, ITEMS);
  RIGHTOF( ITEMS, ITEMS);
  AT( ITEMS, HOUSES);
ENDSETS
DATA:
  KIND = 1 1 1 1 1  2 2 2 2 2  3 3 3 3 3  4 4 4 4 4  5 5 5 5 5;
  ! Pairs of items in the same house.;
  SAME = ENGLISH RED   SPANISH DOG   COFFEE GREEN   UKRAINIAN TEA
         OLDGOLD SNAILS   KOOLS YELLOW   LUCKY JUICE   JAPANESE PARLIAMENT;
  ! Pairs of items in neighbouring houses.;
  NEXTTO = CHESTERFIELD FOX   KOOLS HORSE   NORWEGIAN BLUE;
  ! The green house stands just right of the ivory one.;
  RIGHTOF = GREEN IVORY;
  AT = MILK 3   NORWEGIAN 1;
ENDDATA
@FOR( ITEMS( I): [SOMEWHERE] @SUM( HOUSES( H): X( I, H)) = 1);
@FOR( HOUSES( H): @FOR( KINDS( K):
  [ONEEACH] @SUM( ITEMS( I) | KIND( I) #EQ# K: X( I, H)) = 1));
@FOR( SAME( A, B): @FOR( HOUSES( H): X( A, H) = X( B, H)));
@FOR( NEXTTO( A, B): @FOR( HOUSES( H):
  X( A, H) <= @SUM( HOUSES( G) | @ABS( G - H) #EQ# 1: X( B, G))));
@FOR( RIGHTOF( A, B): @FOR( HOUSES( H):
  X( A, H) = @IF( H #EQ# 1, 0, X( B, H - 1))));
@FOR( AT( A, H): X( A, H) = 1);
@FOR( LIVES: @BIN( X));
CALC:
  @SOLVE();
  @FOR( HOUSES( H):
    @WRITE( 'House ', H, ':');
    @WRITEFOR( ITEMS( I) | X( I, H) #GT# 0.5: ' ', ITEMS( I));
    @WRITE( @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: House 1: YELLOW NORWEGIAN WATER KOOLS FOX
House 2: BLUE UKRAINIAN TEA CHESTERFIELD HORSE
House 3: RED ENGLISH MILK OLDGOLD SNAILS
House 4: IVORY SPANISH JUICE LUCKY DOG
House 5: GREEN JAPANESE COFFEE PARLIAMENT ZEBRA
: 
=== assignment over the allowed pairs of a derived set
--- input
MODEL:
! Assign six nurses to six wards. A nurse may only work in a ward she is
! trained for: the allowed pairs are those with a rating above 0.;
SETS:
  NURSES /AMY BEA CEL DOT EVA FAY/;
  WARDS /ICU ER PED ONC MAT GER/;
  RATED( NURSES, WARDS): RATING;
  ALLOWED( RATED) | RATING( &1, &2) #GT# 0: WORK;
ENDSETS
DATA:
  RATING = 7 0 5 0 3 8
           0 9 6 4 0 0
           6 8 0 7 5 0
           0 0 9 0 8 6
           5 7 0 9 0 4
           8 0 4 0 9 0;
ENDDATA
[FIT] MAX = @SUM( ALLOWED( N, W): RATING( N, W) * WORK( N, W));
@FOR( NURSES( N): [NURSE] @SUM( ALLOWED( N, W): WORK( N, W)) = 1);
@FOR( WARDS( W): [WARD] @SUM( ALLOWED( N, W): WORK( N, W)) = 1);
@FOR( ALLOWED: @BIN( WORK));
CALC:
  @SOLVE();
  @WRITE( 'Allowed pairs ', @SIZE( ALLOWED), ', rating ', FIT, @NEWLINE( 1));
  @WRITEFOR( ALLOWED( N, W) | WORK( N, W) #GT# 0.5: NURSES( N), ' ', WARDS( W), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Allowed pairs 21, rating 50
AMY GER
BEA ER
CEL ICU
DOT PED
EVA ONC
FAY MAT
: 
=== cutting stock with fixed patterns and general integers
--- input
MODEL:
! Cutting stock: cut rolls 100 cm wide into the widths ordered, with the
! cutting patterns given, using as few rolls as possible.;
SETS:
  WIDTHS /W45 W36 W31 W14/: SIZE, ORDER;
  PATTERNS /1..12/: RUN;
  CUTS( PATTERNS, WIDTHS): PIECES;
ENDSETS
DATA:
  ROLL = 100;
  SIZE = 45 36 31 14;
  ORDER = 97 610 395 211;
  ! Pieces of each width in each pattern.;
  PIECES = 0 0 0 7
           0 0 1 4
           0 0 2 2
           0 0 3 0
           0 1 0 4
           0 1 1 2
           0 1 2 0
           0 2 0 2
           1 0 0 3
           1 0 1 1
           1 1 0 1
           2 0 0 0;
ENDDATA
[ROLLS] MIN = @SUM( PATTERNS( P): RUN( P));
@FOR( WIDTHS( W): [MEET] @SUM( PATTERNS( P): PIECES( P, W) * RUN( P)) >= ORDER( W));
@FOR( PATTERNS( P): @GIN( RUN( P)));
CALC:
  @SOLVE();
  @WRITE( 'Rolls ', ROLLS, @NEWLINE( 1));
  ! Every pattern must fit the roll.;
  @FOR( PATTERNS( P) | @SUM( WIDTHS( W): PIECES( P, W) * SIZE( W)) #GT# ROLL:
    @WRITE( 'Pattern ', P, ' is too wide', @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Rolls 453
: 
=== crew scheduling as set covering over a listed derived set
--- input
MODEL:
! Crew scheduling as set covering: choose crew pairings, each covering some
! flights, so that every flight has a crew, at least cost.;
SETS:
  FLIGHTS /F101 F102 F103 F104 F105 F106 F107 F108 F109 F110/;
  PAIRINGS /P1..P12/: COST, CHOOSE;
  COVERS( PAIRINGS, FLIGHTS);
ENDSETS
DATA:
  COST = 2 3 4 6 7 5 7 8 9 9 8 9;
  COVERS = P1 F101  P1 F104
           P2 F102  P2 F105
           P3 F103  P3 F106
           P4 F101  P4 F102  P4 F107
           P5 F103  P5 F108  P5 F109
           P6 F104  P6 F106  P6 F110
           P7 F101  P7 F105  P7 F108  P7 F110
           P8 F102  P8 F103  P8 F107  P8 F109
           P9 F104  P9 F105  P9 F106  P9 F107  P9 F110
           P10 F101 P10 F103 P10 F106 P10 F108 P10 F109
           P11 F102 P11 F104 P11 F107 P11 F108
           P12 F105 P12 F106 P12 F109 P12 F110;
ENDDATA
[CREWCOST] MIN = @SUM( PAIRINGS( P): COST( P) * CHOOSE( P));
@FOR( FLIGHTS( F): [CREWED] @SUM( COVERS( P, F): CHOOSE( P)) >= 1);
@FOR( PAIRINGS( P): @BIN( CHOOSE( P)));
CALC:
  @SOLVE();
  @WRITE( 'Cost ', CREWCOST, ', pairings ', @SUM( PAIRINGS( P): CHOOSE( P)), @NEWLINE( 1));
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
 
: Cost 20, pairings 3
: 
=== minimum-cost flow with node balances over derived arcs
--- input
MODEL:
! Minimum-cost flow: supplies and demands at the nodes (positive: supply,
! negative: demand), arcs wherever the table gives a unit cost.;
SETS:
  NODES /S1 S2 H1 H2 H3 D1 D2 D3/: BALANCE;
  PAIRS( NODES, NODES): COST, CAP;
  ARCS( PAIRS) | COST( &1, &2) #GT# 0: FLOW;
ENDSETS
DATA:
  BALANCE = 40 30 0 0 0 -25 -20 -25;
  !         S1 S2 H1 H2 H3 D1 D2 D3;
  COST =     0  0  4  6  0  0  0 12
             0  0  0  3  5  0  0  0
             0  0  0  2  0  5  7  0
             0  0  0  0  1  0  4  6
             0  0  0  0  0  0  3  2
             0  0  0  0  0  0  0  0
             0  0  0  0  0  2  0  0
             0  0  0  0  0  0  0  0;
  CAP =      0  0 30 30  0  0  0 10
             0  0  0 25 25  0  0  0
             0  0  0 20  0 15 15  0
             0  0  0  0 30  0 20 20
             0  0  0  0  0  0 20 20
             0  0  0  0  0  0  0  0
             0  0  0  0  0 10  0  0
             0  0  0  0  0  0  0  0;
ENDDATA
[SHIPPING] MIN = @SUM( ARCS( I, J): COST( I, J) * FLOW( I, J));
@FOR( NODES( K): [BAL]
  @SUM( ARCS( K, J): FLOW( K, J)) - @SUM( ARCS( I, K): FLOW( I, K)) = BALANCE( K));
@FOR( ARCS( I, J): @BND( 0, FLOW( I, J), CAP( I, J)));
CALC:
  @SOLVE();
  @WRITE( 'Arcs ', @SIZE( ARCS), ', cost ', SHIPPING, @NEWLINE( 1));
  ! Check the balances from the flows found.;
  @FOR( NODES( K):
    NET = @SUM( ARCS( K, J): FLOW( K, J)) - @SUM( ARCS( I, K): FLOW( I, K));
    @WRITE( NODES( K), ' ', NET, @NEWLINE( 1)));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Arcs 14, cost 610
S1 40
S2 30
H1 0
H2 0
H3 0
D1 -25
D2 -20
D3 -25
: 
=== cat food blending LP with a dual price
--- input
MODEL:
! Cat food blend: 100 g of a tin made of six ingredients at least cost, with
! enough protein and fat and not too much fibre and salt.;
SETS:
  INGREDIENTS /CHICKEN BEEF MUTTON RICE BRAN GEL/: PRICE, GRAMS;
  NUTRIENTS /PROTEIN FAT FIBRE SALT/: LEAST, MOST;
  CONTENT( INGREDIENTS, NUTRIENTS): SHARE;
ENDSETS
DATA:
  TIN = 100;
  ! Cost of a gram, in dollars.;
  PRICE = 0.013 0.008 0.010 0.002 0.005 0.001;
  ! Grams of each nutrient in a gram of each ingredient.;
  SHARE = 0.100 0.080 0.001 0.002
          0.200 0.100 0.005 0.005
          0.150 0.110 0.003 0.007
          0.000 0.010 0.100 0.002
          0.040 0.010 0.150 0.008
          0.000 0.000 0.000 0.000;
  LEAST = 8 6 0 0;
  MOST = 100 100 2 0.4;
ENDDATA
[COST] MIN = @SUM( INGREDIENTS( I): PRICE( I) * GRAMS( I));
[FILL] @SUM( INGREDIENTS( I): GRAMS( I)) = TIN;
@FOR( NUTRIENTS( N):
  [LO] @SUM( INGREDIENTS( I): SHARE( I, N) * GRAMS( I)) >= LEAST( N);
  [HI] @SUM( INGREDIENTS( I): SHARE( I, N) * GRAMS( I)) <= MOST( N));
CALC:
  @SOLVE();
  @WRITE( 'Cost of a tin ', @FORMAT( COST, '.4f'), ', status ', @STATUS(), @NEWLINE( 1));
  @WRITEFOR( INGREDIENTS( I) | GRAMS( I) #GT# 0:
    @FORMAT( INGREDIENTS( I), '-8s'), @FORMAT( GRAMS( I), '6.1f'), @NEWLINE( 1));
  @WRITE( 'Protein dual ', @FORMAT( @DUAL( LO( 1)), '.4f'), ', fat dual ', @FORMAT( @DUAL( LO( 2)), '.4f'), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Cost of a tin 0.5200, status 0
BEEF      60.0
GEL       40.0
Protein dual 0.0000, fat dual -0.0700
: 
=== staff scheduling in cyclic five-day shifts
--- input
MODEL:
! Staff scheduling: each nurse works five days in a row, then has two days
! off, week after week. How many start on each day, to cover each day's need
! with the fewest nurses?;
SETS:
  DAYS /MON TUE WED THU FRI SAT SUN/: NEED, START;
ENDSETS
DATA:
  NEED = 17 13 15 19 14 16 11;
ENDDATA
[STAFF] MIN = @SUM( DAYS( I): START( I));
! Those on duty on day D started on D or on one of the four days before it,
! counting round the week.;
@FOR( DAYS( D): [COVER]
  @SUM( DAYS( S) | @MOD( D - S + 7, 7) #LT# 5: START( S)) >= NEED( D));
@FOR( DAYS( I): @GIN( START( I)));
CALC:
  @SOLVE();
  @WRITE( 'Nurses ', STAFF, @NEWLINE( 1));
  SHORT = @SUM( DAYS( D) | @SUM( DAYS( S) | @MOD( D - S + 7, 7) #LT# 5: START( S)) #LT# NEED( D): 1);
  @WRITE( 'Days short ', SHORT, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Nurses 23
Days short 0
: 
=== cargo knapsack with @GIN and @BND
--- input
MODEL:
! Loading a cargo plane: crates of six kinds, each with its value, weight and
! volume: whole crates only, and no more than are in the warehouse.;
SETS:
  CRATES /A B C D E F/: VALUE, WEIGHT, VOLUME, STOCK, LOAD;
ENDSETS
DATA:
  VALUE  = 36 24 45 12 30 19;
  WEIGHT = 12  7 16  4 10  6;
  VOLUME =  3  4  5  1  2  3;
  STOCK  =  4  6  3 10  5  7;
  MAXWT = 100;
  MAXVOL = 30;
ENDDATA
[WORTH] MAX = @SUM( CRATES( C): VALUE( C) * LOAD( C));
[WT] @SUM( CRATES( C): WEIGHT( C) * LOAD( C)) <= MAXWT;
[VOL] @SUM( CRATES( C): VOLUME( C) * LOAD( C)) <= MAXVOL;
@FOR( CRATES( C): @GIN( LOAD( C)); @BND( 0, LOAD( C), STOCK( C)));
CALC:
  @SOLVE();
  @WRITE( 'Value ', WORTH, ', weight ', @SUM( CRATES( C): WEIGHT( C) * LOAD( C)),
    ', status ', @STATUS(), @NEWLINE( 1));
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
 
: Value 308, weight 100, status 0
: 
=== transportation over routes within a distance read from DATA
--- input
MODEL:
! Transportation from three mills to five towns by lorry: a lorry may only
! run a route of at most MAXKM kilometres.;
SETS:
  MILLS /NORTH CENTRE SOUTH/: SUPPLY;
  TOWNS /T1..T5/: DEMAND;
  ROADS( MILLS, TOWNS): KM;
  ROUTES( ROADS) | KM( &1, &2) #LE# MAXKM: SHIP;
ENDSETS
DATA:
  MAXKM = 60;
  RATE = 0.5;
  SUPPLY = 120 90 110;
  DEMAND = 60 70 50 80 40;
  KM = 20 45 70 90 55
       50 25 30 60 80
       95 65 40 35 15;
ENDDATA
[FREIGHT] MIN = @SUM( ROUTES( M, T): RATE * KM( M, T) * SHIP( M, T));
@FOR( MILLS( M): [OUT] @SUM( ROUTES( M, T): SHIP( M, T)) <= SUPPLY( M));
@FOR( TOWNS( T): [IN] @SUM( ROUTES( M, T): SHIP( M, T)) = DEMAND( T));
CALC:
  @SOLVE();
  @WRITE( 'Routes ', @SIZE( ROUTES), ' of ', @SIZE( ROADS), ', freight ', FREIGHT, @NEWLINE( 1));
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
 
: Routes 10 of 15, freight 4425
: 
=== a CALC loop over a submodel: data changed, solved again, table with @FORMAT and @IFC
--- input
MODEL:
! Cat food blend again: how does the cost of a tin grow as the fat needed
! rises? A CALC loop changes the data and solves again.;
SETS:
  INGREDIENTS /CHICKEN BEEF MUTTON RICE BRAN GEL/: PRICE, GRAMS;
  NUTRIENTS /PROTEIN FAT FIBRE SALT/: LEAST, MOST;
  CONTENT( INGREDIENTS, NUTRIENTS): SHARE;
  STEPS /1..5/: FATNEED, TINCOST, STAT;
ENDSETS
DATA:
  PRICE = 0.013 0.008 0.010 0.002 0.005 0.001;
  SHARE = 0.100 0.080 0.001 0.002
          0.200 0.100 0.005 0.005
          0.150 0.110 0.003 0.007
          0.000 0.010 0.100 0.002
          0.040 0.010 0.150 0.008
          0.000 0.000 0.000 0.000;
  LEAST = 8 6 0 0;
  MOST = 100 100 2 0.4;
  FATNEED = 6 7 8 9 10;
ENDDATA
SUBMODEL TIN:
  [COST] MIN = @SUM( INGREDIENTS( I): PRICE( I) * GRAMS( I));
  [FILL] @SUM( INGREDIENTS( I): GRAMS( I)) = 100;
  @FOR( NUTRIENTS( N):
    [LO] @SUM( INGREDIENTS( I): SHARE( I, N) * GRAMS( I)) >= LEAST( N);
    [HI] @SUM( INGREDIENTS( I): SHARE( I, N) * GRAMS( I)) <= MOST( N));
ENDSUBMODEL
CALC:
  @SET( 'TERSEO', 2);
  @WRITE( '  Fat   Cost  Status', @NEWLINE( 1));
  @FOR( STEPS( K):
    LEAST( 2) = FATNEED( K);
    @SOLVE( TIN);
    STAT( K) = @STATUS();
    TINCOST( K) = COST;
    @IFC( STAT( K) #EQ# 0:
      @WRITE( @FORMAT( FATNEED( K), '5.0f'), @FORMAT( COST, '7.4f'), '  ', STAT( K), @NEWLINE( 1));
    @ELSE
      @WRITE( @FORMAT( FATNEED( K), '5.0f'), '      -  ', STAT( K), @NEWLINE( 1));
    ));
  @WRITE( 'Solved ', @SUM( STEPS( K) | STAT( K) #EQ# 0: 1), ' of ', @SIZE( STEPS), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
  Fat   Cost  Status
    6 0.5200  0
    7 0.5900  0
    8 0.6600  0
    9 0.8900  0
 
 [Error Code:   81]
 
  No feasible solution found.
 
   10      -  1
Solved 4 of 5
: 
=== @TEXT in and out: needs read from a file, results written and read back by a second model
--- file need.txt
MON 17
TUE 13
WED 15
THU 19
FRI 14
SAT 16
SUN 11
--- input
MODEL:
! Staff scheduling with the days and their needs read from a text file, and
! the needs and the number of nurses written to two others.;
SETS:
  DAYS: NEED, START;
ENDSETS
DATA:
  DAYS, NEED = @TEXT( 'need.txt');
ENDDATA
[STAFF] MIN = @SUM( DAYS( I): START( I));
@FOR( DAYS( D): [COVER]
  @SUM( DAYS( S) | @MOD( D - S + 7, 7) #LT# 5: START( S)) >= NEED( D));
@FOR( DAYS( I): @GIN( START( I)));
DATA:
  @TEXT( 'needs.txt') = DAYS, NEED;
  @TEXT( 'staff.txt') = STAFF;
  @TEXT( 'staff.txt', 'A') = @STATUS();
  @TEXT() = STAFF;
ENDDATA
END
SET TERSEO 2
GO
MODEL:
! A second model reads the files back: the nurses must at least cover the
! busiest day, and five days of each nurse at least the week's needs.;
SETS:
  WEEK: WANT;
ENDSETS
DATA:
  WEEK, WANT = @TEXT( 'needs.txt');
  NURSES, FINAL = @TEXT( 'staff.txt');
ENDDATA
CALC:
  @WRITE( 'Days ', @SIZE( WEEK), ', nurses ', NURSES, ', status ', FINAL, @NEWLINE( 1));
  @WRITE( 'Busiest day ', @MAX( WEEK( D): WANT( D)), ', nurse days ', 5 * NURSES,
    ' for ', @SUM( WEEK( D): WANT( D)), ' needed', @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:         23.00000
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : Days 7, nurses 23, status 0
Busiest day 19, nurse days 115 for 105 needed
: 
=== solution queries and SOLUTION filters after an LP
--- input
MODEL:
! Production of three products on two machines.;
SETS:
  PRODUCTS /DESK TABLE CHAIR/: PROFIT, MAKE;
  MACHINES /SAW LATHE/: HOURS;
  USE( MACHINES, PRODUCTS): TIME;
ENDSETS
DATA:
  PROFIT = 60 30 20;
  HOURS = 48 20;
  TIME = 8 6 1
         2 1.5 0.5;
ENDDATA
[PROFITS] MAX = @SUM( PRODUCTS( P): PROFIT( P) * MAKE( P));
@FOR( MACHINES( M): [CAP] @SUM( PRODUCTS( P): TIME( M, P) * MAKE( P)) <= HOURS( M));
[TABLES] MAKE( 2) <= 5;
CALC:
  @SET( 'DUALCO', 2);
  @SOLVE();
  @WRITE( 'Status ', @STATUS(), ' objective ', PROFITS, ' bound ', @OBJBND(), @NEWLINE( 1));
  @WRITEFOR( MACHINES( M): MACHINES( M), ' dual ', @DUAL( CAP( M)),
     ' up ', @RANGEU( CAP( M)), ' down ', @RANGED( CAP( M)), @NEWLINE( 1));
  @WRITEFOR( PRODUCTS( P): PRODUCTS( P), ' make ', MAKE( P), ' rc ', @DUAL( MAKE( P)),
     ' up ', @RANGEU( MAKE( P)), ' down ', @RANGED( MAKE( P)), @NEWLINE( 1));
  @SOLU( 0, PROFITS, 'Objective');
ENDCALC
END
SET TERSEO 2
GO
SOLUTION MAKE
SOLUTION CAP*
NONZEROES
SOLUTION *(LATHE) MAKE(DESK)
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Status 0 objective 800 bound 800
SAW dual 0 up 1e+30 down 8
LATHE dual 40 up 4 down 20
DESK make 0 rc 20 up 20 down 1e+30
TABLE make 0 rc 30 up 30 down 1e+30
CHAIR make 40 rc 0 up 1e+30 down 5
  Global optimal solution found.
  Objective value:                              800.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
 Objective
 
:                                 Variable           Value        Reduced Cost
                             MAKE( DESK)       0.0000000            20.00000
                            MAKE( TABLE)       0.0000000            30.00000
                            MAKE( CHAIR)        40.00000           0.0000000
 
:  
                                     Row    Slack or Surplus      Dual Price
                               CAP( SAW)        8.000000           0.0000000
                             CAP( LATHE)       0.0000000            40.00000
 
:                                 Variable           Value        Reduced Cost
                           PROFIT( DESK)        60.00000           0.0000000
                          PROFIT( TABLE)        30.00000           0.0000000
                          PROFIT( CHAIR)        20.00000           0.0000000
                            MAKE( CHAIR)        40.00000           0.0000000
                             HOURS( SAW)        48.00000           0.0000000
                           HOURS( LATHE)        20.00000           0.0000000
                        TIME( SAW, DESK)        8.000000           0.0000000
                       TIME( SAW, TABLE)        6.000000           0.0000000
                       TIME( SAW, CHAIR)        1.000000           0.0000000
                      TIME( LATHE, DESK)        2.000000           0.0000000
                     TIME( LATHE, TABLE)        1.500000           0.0000000
                     TIME( LATHE, CHAIR)       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                             CAP( LATHE)       0.0000000            40.00000
 
:                                 Variable           Value        Reduced Cost
                             MAKE( DESK)       0.0000000            20.00000
                           HOURS( LATHE)        20.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                             CAP( LATHE)       0.0000000            40.00000
 
: 
=== @GIN with @SEMIC, @CARD and @FREE
--- input
MODEL:
! Pick suppliers: at most two of the four may be used (a cardinality set),
! each order a whole number of lots, and a supplier used takes at least 3 lots
! (semicontinuous). The price change on stock is free in sign.;
SETS:
  SUPPLIERS /S1 S2 S3 S4/: PRICE, LOTS;
ENDSETS
DATA:
  PRICE = 7 5 6 9;
ENDDATA
[BUY] MIN = @SUM( SUPPLIERS( S): PRICE( S) * LOTS( S)) + 2 * CHANGE;
[NEED] @SUM( SUPPLIERS( S): LOTS( S)) >= 11;
[STOCK] CHANGE >= -5;
@FREE( CHANGE);
@FOR( SUPPLIERS( S): @GIN( LOTS( S)); @SEMIC( 3, LOTS( S), 6); @CARD( 'FEW', LOTS( S)));
@CARD( 'FEW', 2);
CALC:
  @SOLVE();
  @WRITE( 'Cost ', BUY, ', change ', CHANGE, @NEWLINE( 1));
  @WRITEFOR( SUPPLIERS( S): SUPPLIERS( S), ' ', LOTS( S), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Cost 50, change -5
S1 0
S2 6
S3 5
S4 0
: 
=== @SOS2 break points and an @SOS1 choice with a general integer
--- input
MODEL:
! Piecewise-linear cost of a whole number of trucks, with SOS2 weights on the
! break points, and one warehouse size chosen with an SOS1 set.;
SETS:
  POINTS /1..4/: AMOUNT, COSTAT, W;
  SIZES /SMALL MEDIUM LARGE/: ROOM, RENT, PICK;
ENDSETS
DATA:
  AMOUNT = 0 10 20 40;
  COSTAT = 0 100 160 260;
  ROOM = 8 15 30;
  RENT = 20 35 60;
ENDDATA
[TOTAL] MIN = HAULCOST + @SUM( SIZES( S): RENT( S) * PICK( S)) - 6 * TRUCKS;
[ONE] @SUM( POINTS( P): W( P)) = 1;
[AMT] TRUCKS = @SUM( POINTS( P): AMOUNT( P) * W( P));
[HAUL] HAULCOST = @SUM( POINTS( P): COSTAT( P) * W( P));
[FITS] TRUCKS <= @SUM( SIZES( S): ROOM( S) * PICK( S));
@FOR( POINTS( P): @SOS2( 'CURVE', W( P)));
@FOR( SIZES( S): @SOS1( 'WH', PICK( S)); PICK( S) <= 1);
[AT_LEAST] TRUCKS >= 12;
@GIN( TRUCKS);
CALC:
  @SOLVE();
  @WRITE( 'Total ', TOTAL, ', trucks ', TRUCKS, ', haul ', HAULCOST, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Total 64, trucks 12, haul 112
: 
=== LOOK and ALTER change the model text, then it solves again
--- input
MODEL:
! A small product mix.;
SETS:
  PRODUCTS /A B/: PROFIT, MAKE;
ENDSETS
DATA:
  PROFIT = 3 5;
ENDDATA
[P] MAX = @SUM( PRODUCTS( I): PROFIT( I) * MAKE( I));
[LABOUR] MAKE( 1) + 2 * MAKE( 2) <= 14;
[SHOP] 3 * MAKE( 1) - MAKE( 2) >= 0;
[LIMIT] MAKE( 1) - MAKE( 2) <= 2;
END
SET TERSEO 2
GO
SOLUTION P
LOOK 6
ALTER 6 '3 5'4 5'
ALTER 9 11 'MAKE( 'MAKE('
LOOK 6 11
ALTER 11 ' 2;' 3;'
GO
SOLUTION MAKE L*
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
                                     Row    Slack or Surplus      Dual Price
                                       P        38.00000            1.000000
 
:  
6]  PROFIT = 3 5;
 
:  
6]  PROFIT = 4 5;
 
:  
9][LABOUR] MAKE(1) + 2 * MAKE(2) <= 14;
10][SHOP] 3 * MAKE(1) - MAKE(2) >= 0;
11][LIMIT] MAKE(1) - MAKE(2) <= 2;
 
:  
 6]  PROFIT = 4 5;
 7]ENDDATA
 8][P] MAX = @SUM( PRODUCTS( I): PROFIT( I) * MAKE( I));
 9][LABOUR] MAKE(1) + 2 * MAKE(2) <= 14;
10][SHOP] 3 * MAKE(1) - MAKE(2) >= 0;
11][LIMIT] MAKE(1) - MAKE(2) <= 2;
 
:  
11][LIMIT] MAKE(1) - MAKE(2) <= 3;
 
: :                                 Variable           Value        Reduced Cost
                                MAKE( A)        6.666667           0.0000000
                                MAKE( B)        3.666667           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                  LABOUR       0.0000000            3.000000
                                   LIMIT       0.0000000            1.000000
 
: 
=== @SOLU reports one attribute or one row family named whole
--- input
MODEL:
! @SOLU names an attribute or a row family as the object of its report.;
SETS:
  S /A B C/: X, P;
ENDSETS
DATA:
  P = 3 1 2;
ENDDATA
[OBJ] MAX = @SUM( S( I): P( I) * X( I));
@FOR( S( I): [CAP] X( I) <= 2);
[TOT] @SUM( S( I): X( I)) <= 3;
CALC:
  @SOLVE();
  @SOLU( 0, X, 'Nonzero X');
  @SOLU( 1, CAP);
  @SOLU( X);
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
 
:   Global optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
 Nonzero X
         2.000000
         1.000000
 
  Global optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
 
                                     Row    Slack or Surplus      Dual Price
                                 CAP( A)       0.0000000            1.000000
                                 CAP( B)        2.000000           0.0000000
                                 CAP( C)        1.000000           0.0000000
 
  Global optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                   X( A)        2.000000           0.0000000
                                   X( B)       0.0000000            1.000000
                                   X( C)        1.000000           0.0000000
 
: 
=== a zero dual price or reduced cost formats without a minus sign
--- input
MODEL:
! A zero dual price or reduced cost, formatted, has no minus sign.;
MIN = X + Y;
[A] X >= 1;
[B] Y >= 0;
[C] X + Y <= 10;
CALC:
  @SOLVE();
  @WRITE( 'Duals', @FORMAT( @DUAL( A), '6.2f'), @FORMAT( @DUAL( B), '6.2f'), @FORMAT( @DUAL( C), '6.2f'),
    ', reduced costs', @FORMAT( @DUAL( X), '6.2f'), @FORMAT( @DUAL( Y), '6.2f'), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
MODEL:
MAX = 2 * X + Y;
[A] X <= 3;
[B] X + Y <= 5;
[C] Y <= 10;
CALC:
  @SOLVE();
  @WRITE( 'Duals', @FORMAT( @DUAL( A), '6.2f'), @FORMAT( @DUAL( B), '6.2f'), @FORMAT( @DUAL( C), '6.2f'),
    ', reduced costs', @FORMAT( @DUAL( X), '6.2f'), @FORMAT( @DUAL( Y), '6.2f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Duals -1.00  0.00  0.00, reduced costs  0.00  1.00
: ? ? ? ? ? ? ? ? ? ? : Duals  1.00  1.00  0.00, reduced costs  0.00  0.00
: 
