# Semidefinite models in the units their users write them, each beside an answer from
# outside: a cap "to be safe" that never holds, a straight ray in small units, squares of
# a matrix's entries in the objective, bounds far out on a ray.
=== a bordered portfolio with a cap that never holds, in three units
# The variance W'LL'W as the corner T of [[I, L'W], (L'W)', T]] (6 assets, budget 1, a
# return floor, weights at most 0.6), L written in units U, so that T is in U^2.
# cvxopt's quadratic solver (tolerances 1e-13) on min ||L'W||^2: 0.000908319438 x U^2
# for every cap above it; with U = 1E4 the cap 1E3 lies below 9.08e4: no feasible point.
# (Before, the cap sized T at 1e6 and the claim was held to that size's rounding.)
# In units U = 1 the runs from SDPA's own start end 3.5e-7 below it (0.00090831912)
# without a proof within 1e-7; a start of another size reaches 0.00090831943840 with its
# bound 7e-12 of it away, and that is claimed (status 0).
--- input
MODEL:
SETS:
 A /1..6/: RET, W;
 LL( A, A): LF;
 K /1..7/;
 MM( K, K) | &2 #LE# &1: M;
 UNITS /1..3/: UU;
 CAPS /1..2/: KK;
ENDSETS
DATA:
 RET = 0.06941617786283096 0.11976744931721894 0.11786219213695594 0.059356804496669954
  0.0521925262792205 0.10621806511192496;
 LF =
 0.06691291498926837 0 0 0 0 0
 -0.022158653068929442 0.07320615196915907 0 0 0 0
 0.03205903830064801 0.006570050122300544 0.07505028869331326 0 0 0
 0.029368594775161377 -0.0024757438411718295 0.03023158929706734 0.06953418792430331 0 0
 0.07739257596251112 -0.029698762126970008 0.06134911324678925 0.027656998382211726 0.0820478987527601 0
 -0.005242584185194114 -0.014496445476828995 -0.01720419929618805 -0.00505635730644193 -0.003083586057303687 0.06070220935489867;
 UU = 1E-4 1 1E4;
 KK = 1E3 1E6;
ENDDATA
MIN = T;
[SAFE] T <= CAP;
@SUM( A( I): W( I)) = 1;
@SUM( A( I): RET( I) * W( I)) >= 0.1062;
@FOR( A( I): @BND( 0, W( I), 0.6));
@FOR( MM( I, J) | I #LE# 6: M( I, J) = @IF( I #EQ# J, 1, 0));
@FOR( MM( I, J) | I #EQ# 7 #AND# J #LE# 6: M( I, J) = U * @SUM( A( P): LF( P, J) * W( P)));
M( 7, 7) = T;
@FOR( MM: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @FOR( UNITS( I): @FOR( CAPS( J):
   U = UU( I);
   CAP = KK( J);
   @SOLVE();
   @WRITE( @FORMAT( U, '8.0e'), @FORMAT( CAP, '8.0e'), ' status ', @STATUS(),
     @FORMAT( T / ( U * U), '14.9f'), @NEWLINE( 1));
 ));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
   1e-04   1e+03 status 0   0.000908319
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000
    On variable: <right-hand side>
         In row: SAFE
  Smallest coef: 2.47574384117183e-07
    On variable: W( 4)
         In row: 27
 
   1e-04   1e+06 status 0   0.000908319
   1e+00   1e+03 status 0   0.000908319
   1e+00   1e+06 status 0   0.000908319
 
 [Error Code:   81]
 
  No feasible solution found.
 
   1e+04   1e+03 status 1   0.000000000
   1e+04   1e+06 status 0   0.000908319
: 
=== a straight ray through a 2 x 2 matrix in units from 1e-6 to 1e6
# By hand: X = t, M21 = 0 gives M = diag(U t, U), semidefinite for t >= 0, and the
# objective M21 - M11 = -U t falls without end: unbounded (status 2) in every unit.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
 CASES /1..7/: S;
ENDSETS
DATA:
 S = 1E-6 1E-4 1E-2 1 1E2 1E4 1E6;
ENDDATA
MIN = M( 2, 1) - M( 1, 1);
M( 1, 1) = U * X;
M( 2, 2) = U;
[NEG] X >= 0; @FREE( X);
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @FOR( CASES( K):
   U = S( K);
   @SOLVE();
   @WRITE( @FORMAT( U, '8.0e'), ' status ', @STATUS(), @NEWLINE( 1));
 );
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   82]
 
  Unbounded solution.
 
   1e-06 status 2
 
 [Error Code:   82]
 
  Unbounded solution.
 
   1e-04 status 2
 
 [Error Code:   82]
 
  Unbounded solution.
 
   1e-02 status 2
 
 [Error Code:   82]
 
  Unbounded solution.
 
   1e+00 status 2
 
 [Error Code:   82]
 
  Unbounded solution.
 
   1e+02 status 2
 
 [Error Code:   82]
 
  Unbounded solution.
 
   1e+04 status 2
 
 [Error Code:   82]
 
  Unbounded solution.
 
   1e+06 status 2
: 
=== bounds far out on a ray are no infeasible model
# By hand: M11 = 1E6 X with X >= 16531321, M22 = 1E6 and M21 = 0 is a point, and X
# grows without end along it: unbounded, never "No feasible".
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = M( 2, 1) - M( 1, 1);
M( 1, 1) = 1E6 * X;
M( 2, 2) = 1E6;
@FREE( M( 2, 1));
@POSD( M);
@BND( 16531320999999.766, M( 1, 1), 1E30);
@BND( 999999.9999999858, M( 2, 2), 1000000.0000000142);
@BND( 16531321, X, 1E30);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
          4  UNBOUNDED    -1.626e+15       152.250
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the nearest correlation matrix in units of 1e-3
# C itself is positive definite (numpy eigvalsh: 1e-3 x 0.558, 0.875, 1.566), so X = C
# is feasible and the sum of squares, 0 there, is the optimum (by hand).
--- input
MODEL:
SETS:
 N /1..3/;
 L( N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
 C = 0.001 0.0003263 0.001 0.0001264 0.0003786 0.001;
ENDDATA
MIN = @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = 0.001);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), ' entries off by at most ',
   @FORMAT( @MAX( L( I, J): @ABS( X( I, J) - C( I, J))) / 0.001, '8.1e'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0 entries off by at most  0.0e+00
: 
