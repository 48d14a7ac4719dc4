# Semidefinite models of graphs, norms and quadratic rows whose answers come from outside
# zolma; each prints its status and its ratio to the closed form to six decimals.
# Lovasz theta of the 7-cycle as MIN T with T I - J - sum_e Y_e (E_ij + E_ji) PSD:
# 7 cos(pi/7) / (1 + cos(pi/7)) = 3.317667207394096.
# Lovasz theta of the Petersen graph as MAX <J, X>, trace X = 1, X_ij = 0 on its 15 edges: 4.
# Trace norm of A = [1, 2, 0; 0, 1, 3] as MIN (tr W1 + tr W2) / 2 with [W1, A; A', W2] PSD:
# the sum of A's singular values, sqrt((15 + sqrt 41) / 2) + sqrt((15 - sqrt 41) / 2)
# = 5.34459165570678.
# Algebraic connectivity of the 5-cycle with edge weights summing to 1, MAX L with
# L(w) + J - L I PSD: the uniform weights are optimal (the cycle is edge-transitive), so
# (2 - 2 cos(2 pi / 5)) / 5 = 0.276393202250021.
# Least norm |Ax + b|, A = [1, 0; 0, 1; 1, 1], b = (1, 2, 0), as MIN T with
# [T I, Ax + b; (Ax + b)', T] PSD: at x = (0, -1) the residual (1, 1, -1) is orthogonal to
# A's columns, so sqrt(3).
# A quadratic row by a Schur complement: MIN X1 with (X1 + X2)^2 + X2^2 <= 3 written
# [I, (X1 + X2, X2); ., 3] PSD: Q = [1, 1; 1, 2], the least X1 is -sqrt(3 (Q^-1)_11) = -sqrt(6).
# A completion whose known entries break a 2 x 2 minor (X11 = X22 = 1, X21 = 1.5) has no
# point: v = (1, -1) gives v'Xv = -1.
=== Lovasz theta of the 7-cycle, eigenvalue form
--- input
MODEL:
SETS:
 N /1..7/;
 L( N, N) | &2 #LE# &1: M;
 E( N, N) | &1 #EQ# &2 + 1 #OR# (&1 #EQ# 7 #AND# &2 #EQ# 1): Y;
ENDSETS
MIN = T;
@FOR( L( I, J) | I #EQ# J: M( I, J) = T - 1);
@FOR( L( I, J) | I #GT# J #AND# #NOT# @IN( E, I, J): M( I, J) = -1);
@FOR( E( I, J): M( I, J) = -1 - Y( I, J));
@FREE( T);
@FOR( E: @FREE( Y));
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / 3.317667207394096, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Lovasz theta of the Petersen graph
--- input
MODEL:
SETS:
 N /1..10/;
 L( N, N) | &2 #LE# &1: X;
 E( N, N) | (&1 #LE# 5 #AND# &2 #EQ# &1 - 1) #OR# (&1 #EQ# 5 #AND# &2 #EQ# 1)
   #OR# (&1 #GE# 8 #AND# &2 #EQ# &1 - 2) #OR# (&1 #EQ# 9 #AND# &2 #EQ# 6)
   #OR# (&1 #EQ# 10 #AND# &2 #EQ# 7) #OR# (&1 #EQ# &2 + 5);
ENDSETS
MAX = @SUM( L( I, J): @IF( I #EQ# J, X( I, J), 2 * X( I, J)));
@SUM( N( I): X( I, I)) = 1;
@FOR( E( I, J): X( I, J) = 0);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), ' edges ', @SIZE( E), @FORMAT( @SUM( L( I, J): @IF( I #EQ# J, X( I, J), 2 * X( I, J))) / 4, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0 edges 15  1.000000
: 
=== Trace norm of a 2 x 3 matrix
--- input
MODEL:
SETS:
 N /1..5/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = @SUM( N( I): M( I, I)) / 2;
M( 3, 1) = 1; M( 4, 1) = 2; M( 5, 1) = 0;
M( 3, 2) = 0; M( 4, 2) = 1; M( 5, 2) = 3;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( @SUM( N( I): M( I, I)) / 2 / 5.34459165570678, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Algebraic connectivity of the 5-cycle by edge weights
--- input
MODEL:
SETS:
 N /1..5/;
 L( N, N) | &2 #LE# &1: M;
 E /1..5/: W;
ENDSETS
MAX = LAM;
! Edge k joins k and k + 1 (edge 5 joins 5 and 1);
@FOR( N( I): M( I, I) = W( I) + W( @IF( I #EQ# 1, 5, I - 1)) + 1 - LAM);
@FOR( L( I, J) | I #GT# J: M( I, J) = 1 - @IF( I #EQ# J + 1, W( J), @IF( I #EQ# 5 #AND# J #EQ# 1, W( 5), 0)));
@SUM( E: W) = 1;
@FREE( LAM);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( LAM / 0.276393202250021, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Least norm of Ax + b as a semidefinite row
--- input
MODEL:
SETS:
 N /1..4/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = T;
M( 1, 1) = T; M( 2, 2) = T; M( 3, 3) = T; M( 4, 4) = T;
M( 2, 1) = 0; M( 3, 1) = 0; M( 3, 2) = 0;
M( 4, 1) = X1 + 1; M( 4, 2) = X2 + 2; M( 4, 3) = X1 + X2;
@FREE( T); @FREE( X1); @FREE( X2);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / @SQRT( 3), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== A convex quadratic row by a Schur complement
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = X1;
M( 1, 1) = 1; M( 2, 2) = 1; M( 2, 1) = 0;
M( 3, 1) = X1 + X2; M( 3, 2) = X2; M( 3, 3) = 3;
@FREE( X1); @FREE( X2);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( X1 / -@SQRT( 6), '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== A completion that breaks a 2 x 2 minor has no point
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
MIN = X( 1, 1) + X( 2, 2);
X( 1, 1) = 1; X( 2, 2) = 1; X( 2, 1) = 1.5;
@FOR( L: @FREE( X));
@POSD( X);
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
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
status 1
: 
