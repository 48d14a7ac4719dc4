# The user models again in the forms their writers reached for first: the
# givens of a Sudoku as a subscript, a horizon from DATA as the end of a set's
# range, a derived set with a membership condition and attributes, and a stock
# balance whose first period takes an @IF branch. Answers from glpsol on the
# MathProg translations in models/ (sudoku.mod 50, prodplan.mod 5643.333333,
# transport.mod 161 over 9 routes).
=== Sudoku: the given digit of a cell as the subscript of its choice
--- input
MODEL:
SETS:
  N /1..9/;
  CELL( N, N): GIVEN;
  CHOICE( N, N, N): X;
ENDSETS
DATA:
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
[DIAGONAL] MAX = @SUM( CHOICE( R, C, K) | R #EQ# C: K * X( R, C, K));
@FOR( CELL( R, C): [ONE] @SUM( N( K): X( R, C, K)) = 1);
@FOR( N( R): @FOR( N( K): [INROW] @SUM( N( C): X( R, C, K)) = 1));
@FOR( N( C): @FOR( N( K): [INCOL] @SUM( N( R): X( R, C, K)) = 1));
@FOR( N( K):
  @FOR( N( BR) | BR #LE# 3:
    @FOR( N( BC) | BC #LE# 3:
      [INBOX] @SUM( CELL( R, C) | @FLOOR( ( R - 1) / 3) #EQ# BR - 1 #AND#
                                @FLOOR( ( C - 1) / 3) #EQ# BC - 1: X( R, C, K)) = 1)));
@FOR( CELL( R, C) | GIVEN( R, C) #GT# 0: X( R, C, GIVEN( R, C)) = 1);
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
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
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
=== production plan: the horizon from DATA, the stock balance through @IF
--- input
MODEL:
DATA:
  HORIZON = 6;
ENDDATA
SETS:
  PRODUCTS: HOURS, SETUPCOST, HOLD, START0, SAFETY;
  PERIODS /1..HORIZON/: REGCAP, OVTCAP, OVTRATE, REG, OVT;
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
@FOR( PERIODS( T):
  [HRS] @SUM( PRODUCTS( P): HOURS( P) * MAKE( P, T)) = REG( T) + OVT( T);
  @BND( 0, REG( T), REGCAP( T));
  @BND( 0, OVT( T), OVTCAP( T)));
@FOR( PLAN( P, T):
  [BAL] STOCK( P, T) = @IF( T #EQ# 1, START0( P), STOCK( P, T - 1)) + MAKE( P, T) - DEMAND( P, T));
@FOR( PRODUCTS( P): [LAST] STOCK( P, HORIZON) >= SAFETY( P));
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
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Cost 5643.3333
: 
=== transportation: routes from a cost condition carry the flow attribute
--- input
MODEL:
SETS:
  PLANTS /P1 P2 P3/: CAPACITY;
  MARKETS /C1 C2 C3 C4/: DEMAND;
  LINKS( PLANTS, MARKETS): COST;
  ROUTES( LINKS) | COST( &1, &2) #LT# 8: FLOW;
ENDSETS
DATA:
  CAPACITY = 30 25 21;
  DEMAND = 15 17 22 12;
  COST = 6 2 6 7
         4 9 5 3
         8 8 1 5;
ENDDATA
[TOTAL] MIN = @SUM( ROUTES( I, J): COST( I, J) * FLOW( I, J));
@FOR( MARKETS( J): [DEM] @SUM( ROUTES( I, K) | K #EQ# J: FLOW( I, K)) >= DEMAND( J));
@FOR( PLANTS( I): [CAP] @SUM( ROUTES( K, J) | K #EQ# I: FLOW( K, J)) <= CAPACITY( I));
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
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: Routes 9 cost 161
: 
