# Semidefinite models of textbook form, each against a closed form from outside zolma;
# the ratio to it prints 1.000000 for a claim within 1e-7.
# Lovasz theta (MAX <J, X> over trace 1 with X zero on the graph's edges, or MIN T with
# T I - J - Y PSD, Y free on the edges): the 7-cycle 7 cos(pi/7) / (1 + cos(pi/7)), the
# Petersen graph 4.
# Max-cut relaxation (MAX sum over edges (1 - X_ij) / 2 with a unit diagonal): the
# complete graph K6 6^2 / 4 = 9, the 7-cycle 7 / 2 (1 + cos(pi/7)).
# Sums of squares (MAX g with p(x) - g = v' Q v, v = (1, x, x^2, x^3)): the least value of
# p = x^2 (x^2 - 3)^2 + 1 is 1, taken at 0 and +-sqrt(3), so Q sits on the cone's face.
# Two matrices sharing one column (MAX T with A - T I and B - T I PSD): the lesser least
# eigenvalue, 2 - sqrt(2) of B = tridiag(1, 2, 1) (A's is 3), B's rows written in 1e6.
=== Lovasz theta of the 7-cycle
--- input
MODEL:
SETS:
 N /1..7/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MAX = @SUM( N( I): X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: X( I, J));
@SUM( N( I): X( I, I)) = 1;
@FOR( L( I, J) | I - J #EQ# 1 #OR# I - J #EQ# 6: X( I, J) = 0);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( ( @SUM( N( I): X( I, I)) + 2 * @SUM( L( I, J) | I #GT# J: X( I, J)))
   / ( 7 * @COS( @PI() / 7) / ( 1 + @COS( @PI() / 7))), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Lovasz theta of the Petersen graph, from above
--- input
MODEL:
SETS:
 N /1..10/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = T;
@FREE( T);
@FOR( N( I): M( I, I) = T - 1);
@FOR( L( I, J) | I #GT# J #AND# #NOT# (
   ( I #LE# 5 #AND# ( I - J #EQ# 1 #OR# I - J #EQ# 4)) #OR#
   ( I #GT# 5 #AND# J #LE# 5 #AND# I - J #EQ# 5) #OR#
   ( J #GT# 5 #AND# ( I - J #EQ# 2 #OR# I - J #EQ# 3))): M( I, J) = -1);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / 4, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== max-cut relaxation of K6 and of the 7-cycle
--- input
MODEL:
SETS:
 N /1..6/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MAX = @SUM( L( I, J) | I #GT# J: ( 1 - X( I, J)) / 2);
@FOR( N( I): X( I, I) = 1);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'K6 status ', @STATUS(), @FORMAT( @SUM( L( I, J) | I #GT# J: ( 1 - X( I, J)) / 2) / 9, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS:
 N /1..7/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MAX = @SUM( L( I, J) | I - J #EQ# 1 #OR# I - J #EQ# 6: ( 1 - X( I, J)) / 2);
@FOR( N( I): X( I, I) = 1);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'C7 status ', @STATUS(), @FORMAT( @SUM( L( I, J) | I - J #EQ# 1 #OR# I - J #EQ# 6: ( 1 - X( I, J)) / 2)
   / ( 3.5 * ( 1 + @COS( @PI() / 7))), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
K6 status 0  1.000000
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
C7 status 0  1.000000
: 
=== a sum-of-squares lower bound of x^6 - 6 x^4 + 9 x^2 + 1 on the cone's face
--- input
MODEL:
SETS:
 K /1..7/: C;
 N /1..4/;
 L( N, N) | &2 #LE# &1: Q;
ENDSETS
DATA:
 C = 1 0 9 0 -6 0 1;
ENDDATA
MAX = G;
@FREE( G);
@FOR( K( D): @SUM( L( I, J) | I + J - 1 #EQ# D: @IF( I #EQ# J, 1, 2) * Q( I, J)) + @IF( D #EQ# 1, G, 0) = C( D));
@FOR( L: @FREE( Q));
@POSD( Q);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( G, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== two matrices sharing a column, one written in units of 1e6
--- input
MODEL:
SETS:
 N1 /1..2/;
 L1( N1, N1) | &2 #LE# &1: M1;
 N2 /1..3/;
 L2( N2, N2) | &2 #LE# &1: M2;
ENDSETS
MAX = T;
@FREE( T);
M1( 1, 1) + T = 4; M1( 2, 2) + T = 4; M1( 2, 1) = 1;
@FOR( N2( I): 1E6 * M2( I, I) + 1E6 * T = 2E6);
@FOR( L2( I, J) | I - J #EQ# 1: 1E6 * M2( I, J) = 1E6);
@FOR( L2( I, J) | I - J #EQ# 2: 1E6 * M2( I, J) = 0);
@FOR( L1: @FREE( M1));
@FOR( L2: @FREE( M2));
@POSD( M1); @POSD( M2);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / ( 2 - @SQRT( 2)), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
