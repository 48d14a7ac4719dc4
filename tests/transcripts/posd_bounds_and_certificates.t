# Semidefinite models whose answers come from outside zolma; each prints its ratio to the
# closed form to six decimals (1.000000), or the status of a model with no point.
# Cantelli bound: the least E f(X) over quadratics f >= 0 with f >= 1 on X >= 2 (S-lemma
# multiplier TAU), X of mean 0 and variance 1: sigma^2 / (sigma^2 + d^2) = 1 / 5.
# Univariate sum of squares: the largest G with x^4 - 2 x^2 - G = v'Qv, v = (1, x, x^2),
# Q PSD; univariate nonnegative polynomials are sums of squares, so G = min = -1 (x = 1).
# Spectral norm of [1, 2; 3, 4] as MIN T with [T I, A; A', T I] PSD:
# sqrt((30 + sqrt(896)) / 2) = 5.464985704219043.
# Max-cut relaxation of the 5-cycle (X_ii = 1): 5/2 (1 + cos(pi/5)) = 4.522542485937368.
# Sensor localization with three anchors (0, 0), (1, 0), (0, 1) and a sensor at (0.3, 0.4)
# (Z = [I x; x' y] PSD, squared distances 0.25, 0.65, 0.45): the only point has
# y = |x|^2 = 0.25 (MIN y).
# Lyapunov LMI with decay rate a for A = [-1, 2; 0, -3] (eigenvalues -1, -3):
# P = I + S, -(A'P + PA + 2aP) PSD has a point iff a < 1; a = 1.2 has none; at a = 0.8 the
# least trace S is 0.6787041669749285 (cvxopt conelp at 1e-10, gap 3e-12).
=== Cantelli bound by the S-lemma
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: F, H;
ENDSETS
MIN = F( 1, 1) + F( 2, 2);
H( 1, 1) = F( 1, 1);
H( 2, 1) = F( 2, 1) - TAU / 2;
H( 2, 2) = F( 2, 2) - 1 + 2 * TAU;
@FOR( L: @FREE( F); @FREE( H));
@POSD( F);
@POSD( H);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( (F( 1, 1) + F( 2, 2)) / 0.2, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Univariate polynomial minimum by sum of squares
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: Q;
ENDSETS
MAX = G;
Q( 1, 1) + G = 0;
2 * Q( 2, 1) = 0;
2 * Q( 3, 1) + Q( 2, 2) = -2;
2 * Q( 3, 2) = 0;
Q( 3, 3) = 1;
@FREE( G);
@FOR( L: @FREE( Q));
@POSD( Q);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( G / -1, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Spectral norm of a 2 x 2 matrix
--- input
MODEL:
SETS:
 N /1..4/;
 L( N, N) | &2 #LE# &1: M;
 R /1..2/;
 C /1..2/;
 RC( R, C): A;
ENDSETS
DATA:
 A = 1 2 3 4;
ENDDATA
MIN = T;
@FOR( N( I): M( I, I) = T);
M( 2, 1) = 0;
M( 4, 3) = 0;
@FOR( RC( I, J): M( 2 + J, I) = A( I, J));
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / 5.464985704219043, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Max-cut relaxation of the 5-cycle
--- input
MODEL:
SETS:
 N /1..5/;
 L( N, N) | &2 #LE# &1: X;
 E( N, N) / 2 1, 3 2, 4 3, 5 4, 5 1/;
ENDSETS
MAX = 0.25 * @SUM( E( I, J): X( I, I) + X( J, J) - 2 * X( I, J));
@FOR( N( I): X( I, I) = 1);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( 0.25 * @SUM( E( I, J): X( I, I) + X( J, J) - 2 * X( I, J)) / 4.522542485937368, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Sensor localization with a single point
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &2 #LE# &1: Z;
ENDSETS
MIN = Z( 3, 3);
Z( 1, 1) = 1;
Z( 2, 2) = 1;
Z( 2, 1) = 0;
Z( 3, 3) = 0.25;
Z( 3, 3) - 2 * Z( 3, 1) = 0.65 - 1;
Z( 3, 3) - 2 * Z( 3, 2) = 0.45 - 1;
@FOR( L: @FREE( Z));
@POSD( Z);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( Z( 3, 3) / 0.25, '10.6f'), @FORMAT( Z( 3, 1) / 0.3, '10.6f'), @FORMAT( Z( 3, 2) / 0.4, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000  1.000000  1.000000
: 
=== Lyapunov LMI with a decay rate inside the eigenvalues
--- input
MODEL:
SETS:
 N /1..2/;
 NN( N, N): A;
 L( N, N) | &2 #LE# &1: S, Q;
ENDSETS
DATA:
 A = -1 2 0 -3;
 RATE = 0.8;
ENDDATA
MIN = S( 1, 1) + S( 2, 2);
@FOR( L( I, J): Q( I, J) = -@SUM( N( K): A( K, I) * (@IF( K #GE# J, S( K, J), S( J, K)) + @IF( K #EQ# J, 1, 0))
   + (@IF( I #GE# K, S( I, K), S( K, I)) + @IF( I #EQ# K, 1, 0)) * A( K, J))
   - 2 * RATE * (S( I, J) + @IF( I #EQ# J, 1, 0)));
@FOR( L: @FREE( S); @FREE( Q));
@POSD( S);
@POSD( Q);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( (S( 1, 1) + S( 2, 2)) / 0.6787041669749285, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
=== Lyapunov LMI with a decay rate beyond the eigenvalues
--- input
MODEL:
SETS:
 N /1..2/;
 NN( N, N): A;
 L( N, N) | &2 #LE# &1: S, Q;
ENDSETS
DATA:
 A = -1 2 0 -3;
 RATE = 1.2;
ENDDATA
MIN = S( 1, 1) + S( 2, 2);
@FOR( L( I, J): Q( I, J) = -@SUM( N( K): A( K, I) * (@IF( K #GE# J, S( K, J), S( J, K)) + @IF( K #EQ# J, 1, 0))
   + (@IF( I #GE# K, S( I, K), S( K, I)) + @IF( I #EQ# K, 1, 0)) * A( K, J))
   - 2 * RATE * (S( I, J) + @IF( I #EQ# J, 1, 0)));
@FOR( L: @FREE( S); @FREE( Q));
@POSD( S);
@POSD( Q);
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
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
status 1
: 
