# A member name of another set as a subscript (U( A, WOOD) with A a product) is
# refused with message 70 after a solve as before it, and does not make the name a
# variable: later subscripts by that name keep reading as the member. In CALC a
# subscript that is a variable addresses the element its value names.
# By hand: RES = WOOD LABOR, PROD = A B C; U( WOOD, .) = 2 1 1, U( LABOR, .) = 1 2 1;
# P = 5 4 3. Case 1: MAX = 5 QA + 4 QB + 3 QC + K with Q <= 1, K <= 2 integer:
# Q = 1 1 1, K = 2; so U( WOOD, A) = 2, P( A) = 5, Q( A) = 1, P( K) = P( 2) = 4,
# U( LABOR, K) = U( LABOR, B) = 2, P( B) = 4.
=== after @SOLVE: names, a variable subscript, then a member of the wrong set
--- input
MODEL:
SETS: RES /WOOD LABOR/; PROD /A B C/: P, Q; USE( RES, PROD): U; ENDSETS
DATA: U = 2 1 1 1 2 1; P = 5 4 3; ENDDATA
MAX = @SUM( PROD: P * Q) + K;
@FOR( PROD: Q <= 1);
@GIN( K); K <= 2;
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@IFC( 0 #EQ# 1: @WRITE( U( A, WOOD), P( WOOD)));
@WRITE( U( WOOD, A), ' ', P( A), ' ', Q( A), ' ', K, ' ', P( K), ' ', U( LABOR, K), ' ', P( B), @NEWLINE( 1));
@WRITE( U( A, WOOD), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
2 5 1 2 4 2 4
 
 [Error Code:   70]
 
  Subscript out of range on attribute:
   U
 
  The error occurred on or near the following line:
     11]@WRITE( U( A, WOOD), @NEWLINE( 1));
 
 
: 
=== after @SOLVE: a name that is no member of any set
--- input
MODEL:
SETS: RES /WOOD LABOR/; PROD /A B C/: P, Q; USE( RES, PROD): U; ENDSETS
DATA: U = 2 1 1 1 2 1; P = 5 4 3; ENDDATA
MAX = @SUM( PROD: P * Q);
@FOR( PROD: Q <= 1);
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( U( WOOD, ZZZ), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   70]
 
  Subscript out of range on attribute:
   U
 
  The error occurred on or near the following line:
     8]@WRITE( U( WOOD, ZZZ), @NEWLINE( 1));
 
 
: 
=== before any solve: a member of the wrong set, and a subscript set by CALC (N = 3: P( 3) = 3)
--- input
MODEL:
SETS: RES /WOOD LABOR/; PROD /A B C/: P; USE( RES, PROD): U; ENDSETS
DATA: U = 2 1 1 1 2 1; P = 5 4 3; ENDDATA
CALC:
@SET( 'TERSEO', 2);
N = 3;
@WRITE( P( N), ' ', U( LABOR, B), @NEWLINE( 1));
@WRITE( P( WOOD), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
3 2
 
 [Error Code:   70]
 
  Subscript out of range on attribute:
   P
 
  The error occurred on or near the following line:
     7]@WRITE( P( WOOD), @NEWLINE( 1));
 
 
: 
=== row names: the dual of CAP( WOOD) and CAP( LABOR); CAP( A) refused
--- input
MODEL:
SETS: RES /WOOD LABOR/: CAPV; PROD /A B C/: P, Q; USE( RES, PROD): U; ENDSETS
DATA: U = 2 1 1 1 2 1; P = 5 4 2; CAPV = 4 4; ENDDATA
MAX = @SUM( PROD: P * Q);
@FOR( RES( I): [CAP] @SUM( PROD( J): U( I, J) * Q( J)) <= CAPV( I));
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( @DUAL( CAP( WOOD)), ' ', @DUAL( CAP( LABOR)), @NEWLINE( 1));
@WRITE( @DUAL( CAP( A)), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
2 1
 
 [Error Code:  222]
 
  A variable or row reference argument was expected
 
  The error occurred on or near the following line:
     9]@WRITE( @DUAL( CAP( A)), @NEWLINE( 1));
 
 
: 
=== a model row: a member of the wrong set is refused at generation
--- input
MODEL:
SETS: RES /WOOD LABOR/; PROD /A B C/: P, Q; USE( RES, PROD): U; ENDSETS
DATA: U = 2 1 1 1 2 1; P = 5 4 3; ENDDATA
MAX = @SUM( PROD: P * Q);
Q( A) <= U( WOOD, A);
Q( B) <= U( B, LABOR);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:   70]
 
  Subscript out of range on attribute:
   U
 
  The error occurred on or near the following line:
     5]Q( B) <= U( B, LABOR);
 
 
: 
