# Semidefinite models of control and matrix-norm form, each against a closed form from
# outside zolma; the ratio to it prints 1.000000 for a claim within 1e-7.
# Spectral norm (MIN T with [T I, A; A', T I] PSD): A = [1, 2, 0; 0, 1, 2] has A A' =
# [5, 2; 2, 5], eigenvalues 7 and 3, so the norm is sqrt(7).
# Largest least eigenvalue of a pencil (MAX T with [1 + X, 1; 1, 3 - X] - T I PSD): the
# eigenvalues are 2 -+ sqrt((X - 1)^2 + 1), so the best is 1 at X = 1.
# Lyapunov LMI (MIN trace P with A'P + PA + I = -S, P and S PSD), A = [-1, 2; 0, -3]
# stable, data in a DATA section: any point has A'(P - P0) + (P - P0)A <= 0 with P0 the
# solution of A'P0 + P0 A = -I, so P >= P0; P0 = [1/2, 1/4; 1/4, 1/3], trace 5/6, where
# S = 0 sits on the cone's face.
# The same LMI with A = [-1, 2; 2, -1] (eigenvalue 1 at v = (1, 1)) has no point:
# v'(A'P + PA)v = 2 v'Pv >= 0 while the rows ask v'(-I - S)v <= -2.
=== Spectral norm of a 2 x 3 matrix, bordered form
--- input
MODEL:
SETS:
 N /1..5/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = T;
@FREE( T);
@FOR( N( I): M( I, I) = T);
M( 2, 1) = 0; M( 4, 3) = 0; M( 5, 3) = 0; M( 5, 4) = 0;
M( 3, 1) = 1; M( 4, 1) = 2; M( 5, 1) = 0;
M( 3, 2) = 0; M( 4, 2) = 1; M( 5, 2) = 2;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / @SQRT( 7), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Largest least eigenvalue of a pencil
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MAX = T;
@FREE( T); @FREE( X);
M( 1, 1) = 1 + X - T;
M( 2, 1) = 1;
M( 2, 2) = 3 - X - T;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T, '10.6f'), @FORMAT( X, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000  1.000000
: 
=== Lyapunov LMI of a stable matrix, data in a DATA section
--- input
MODEL:
SETS:
 N /1..2/;
 Q( N, N): A;
 L( N, N) | &2 #LE# &1: P, S;
ENDSETS
DATA:
 A = -1 2
      0 -3;
ENDDATA
MIN = @SUM( N( I): P( I, I));
@FOR( L( I, J): [LY] S( I, J) + @SUM( N( K): A( K, I) * @IF( K #GE# J, P( K, J), P( J, K))
   + @IF( I #GE# K, P( I, K), P( K, I)) * A( K, J)) = @IF( I #EQ# J, -1, 0));
@FOR( L: @FREE( P); @FREE( S));
@POSD( P); @POSD( S);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( ( P( 1, 1) + P( 2, 2)) / ( 5 / 6), '10.6f'),
   @FORMAT( P( 2, 1) / 0.25, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000  1.000000
: 
=== Lyapunov LMI of an unstable matrix has no point
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: P, S;
ENDSETS
MIN = P( 1, 1) + P( 2, 2);
[LY11] S( 1, 1) - 2 * P( 1, 1) + 4 * P( 2, 1) = -1;
[LY21] S( 2, 1) + 2 * P( 1, 1) - 2 * P( 2, 1) + 2 * P( 2, 2) = 0;
[LY22] S( 2, 2) + 4 * P( 2, 1) - 2 * P( 2, 2) = -1;
@FOR( L: @FREE( P); @FREE( S));
@POSD( P); @POSD( S);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
status 1
: 
