# Semidefinite forms of quadratic problems, each against a closed form from outside zolma;
# the ratio to it is printed to six decimals (1.000000).
# Trust region (MIN x'Ax + 2b'x over |x| <= 1 as Y = [X x; x' 1] PSD, trace X <= 1, exact
# by the S-lemma): A = diag(-2, 1), b = (1, 0); the secular equation (A + lI)x = -b with
# |x| = 1 and l >= 2 gives l = 3, x = (-1, 0), value -2 - 2 = -4.
# Lovasz theta of the 5-cycle (MAX the sum of X's entries, trace X = 1, X = 0 on edges):
# sqrt(5).
# Sum of the two largest eigenvalues (MAX <A, X>, trace X = 2, X + S = I, X and S PSD):
# A = [2, 1, 0; 1, 2, 0; 0, 0, 1] has eigenvalues 3, 1, 1, so 4, with a tie at the
# boundary (X is not unique).
# A robust row written as an LMI: MIN -X1 - X2 with [S I, x; x', S] PSD, S = 1, i.e.
# |x| <= 1: -sqrt(2) at x = (1, 1) / sqrt(2).
=== Trust-region subproblem by its relaxation
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: Y;
ENDSETS
MIN = -2 * Y( 1, 1) + Y( 2, 2) + 2 * Y( 3, 1);
Y( 3, 3) = 1;
Y( 1, 1) + Y( 2, 2) <= 1;
@FOR( L: @FREE( Y));
@POSD( Y);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( -(-2 * Y( 1, 1) + Y( 2, 2) + 2 * Y( 3, 1)) / 4, '10.6f'),
   @FORMAT( Y( 3, 1), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000 -1.000000
: 
=== Lovasz theta of the 5-cycle
--- input
MODEL:
SETS:
 N /1..5/;
 L( N, N) | &2 #LE# &1: X;
 E( N, N) / 2 1, 3 2, 4 3, 5 4, 5 1/;
ENDSETS
MAX = @SUM( N( I): X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: X( I, J));
@SUM( N( I): X( I, I)) = 1;
@FOR( E( I, J): X( I, J) = 0);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( (@SUM( N( I): X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: X( I, J))) / @SQRT( 5), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Sum of the two largest eigenvalues, tied at the boundary
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: X, S, A;
ENDSETS
DATA:
 A = 2
     1 2
     0 0 1;
ENDDATA
MAX = @SUM( N( I): A( I, I) * X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: A( I, J) * X( I, J));
@FOR( L( I, J): X( I, J) + S( I, J) = @IF( I #EQ# J, 1, 0));
@SUM( N( I): X( I, I)) = 2;
@FOR( L: @FREE( X); @FREE( S));
@POSD( X); @POSD( S);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( (@SUM( N( I): A( I, I) * X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: A( I, J) * X( I, J))) / 4, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== A robust row as a bordered LMI
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -X1 - X2;
@FREE( X1); @FREE( X2);
M( 1, 1) = 1; M( 2, 2) = 1; M( 3, 3) = 1; M( 2, 1) = 0;
M( 3, 1) = X1; M( 3, 2) = X2;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( (X1 + X2) / @SQRT( 2), '10.6f'), @FORMAT( X1 * @SQRT( 2), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000  1.000000
: 
