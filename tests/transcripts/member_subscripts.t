# A member name written as a subscript (`V( B)`, as the reports print it) or as
# an index value of @IN and @INSERT stands for its position in the primitive set
# of that index position; a name that is no member there is refused instead of
# being read as a new variable without a value.
# By hand: S = A B C, R = C D, L( S, R) in order (A,C) (A,D) (B,C) (B,D) ...
# V( B) = 2; W( C) = 10 (C is first in R though third in S); Z( B, D) = 4 (the
# fourth pair); T = A C, so @IN( T, C) = 1, @IN( T, B) = 0, @IN( S, B) = 1.
=== member names as subscripts and @IN index values in CALC
--- input
MODEL:
SETS: S /A B C/: V; R /C D/: W; L( S, R): Z; T( S) /A C/; ENDSETS
DATA: V = 1 2 3; W = 10 20; Z = 1 2 3 4 5 6; ENDDATA
CALC:
@SET( 'TERSEO', 2);
@WRITE( V( B), ' ', W( C), ' ', Z( B, D), ' ', @IN( T, C), @IN( T, B), @IN( S, B), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
2 10 4 101
: 
=== member names in rows: Y <= V( B) + W( D) = 2 + 20; X <= 10 + 5 + 0
--- input
MODEL:
SETS: S /A B C/: V; R /C D/: W; T( S) /A C/; ENDSETS
DATA: V = 1 2 3; W = 10 20; ENDDATA
MAX = X + Y;
Y <= V( B) + W( D);
X <= 10 * @IN( T, C) + 5 * @IN( S, A) + 100 * @IN( T, B);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              37.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                              37.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X        15.00000           0.0000000
                                       Y        22.00000           0.0000000
                                   V( A)        1.000000           0.0000000
                                   V( B)        2.000000           0.0000000
                                   V( C)        3.000000           0.0000000
                                   W( C)        10.00000           0.0000000
                                   W( D)        20.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        37.00000            1.000000
                                       2       0.0000000            1.000000
                                       3       0.0000000            1.000000
 
: 
=== a name that is no member: refused, not the value of a variable never set
--- input
MODEL:
SETS: S /A B C/: V; ENDSETS
DATA: V = 1 2 3; ENDDATA
CALC:
@SET( 'TERSEO', 2);
@WRITE( V( BB), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   70]
 
  Subscript out of range on attribute:
   V
 
  The error occurred on or near the following line:
     5]@WRITE( V( BB), @NEWLINE( 1));
 
 
: 
=== members read from DATA, after a solve: values and dual prices by member name
# productmix.md: make 25 desks and no shelves; dual prices of wood 5/3 and of the
# desk sales limit 26/3; a desk's profit is 52 (the DATA).
--- input
MODEL:
SETS:
  PRODUCTS: PROFIT, MAXSELL, MAKE;
  RESOURCES: AVAILABLE;
  USES( RESOURCES, PRODUCTS): NEED;
ENDSETS
DATA:
  PRODUCTS = TABLE CHAIR DESK SHELF;
  PROFIT  =   36    11   52    17;
  MAXSELL =   40   120   25    60;
  RESOURCES = WOOD LABOR FINISH;
  AVAILABLE = 1200  520   280;
  NEED = 20  6 24 10
          8  3 10  4
          4  1  6  2;
ENDDATA
MAX = @SUM( PRODUCTS( P): PROFIT( P) * MAKE( P));
@FOR( RESOURCES( R):
  [CAP] @SUM( PRODUCTS( P): NEED( R, P) * MAKE( P)) <= AVAILABLE( R));
@FOR( PRODUCTS( P):
  [SELL] MAKE( P) <= MAXSELL( P));
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( PROFIT( DESK), ' ', MAKE( DESK), ' ', MAKE( SHELF), @NEWLINE( 1));
@WRITE( @DUAL( CAP( WOOD)), ' ', @DUAL( SELL( DESK)), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
52 25 0
1.666666666666667 8.666666666666664
: 
