# Nearest correlation fits whose optimum lies far below the data: MIN the sum of
# (X_ij - C_ij)^2 below the diagonal with X_ii = U and X semidefinite, C a noisy
# correlation matrix in units U. The squares' terms are of U^2 each and cancel at the
# optimum. The optima from numpy (a semismooth Newton method on the dual, primal value
# and dual bound agreeing to 5e-9) and cvxopt's cone solver on t >= ||x - c||:
# 1.1040668469E-6 x U^2 (U = 1E-6; cvxopt 1.10406670E-6) and 1.2471959431E-4 x U^2
# (U = 1E6; cvxopt 1.2471959428E-4). Before, the first was claimed 1.1e-4 of itself off
# (1.1041920E-6) and the second 1.3e-7 off (1.2471961070E-4). Each prints its status
# (0: "Global optimal") and the objective in units of U^2.
=== a fit in units of 1e-6: optimum 1.1040668E-6 x U^2
--- input
MODEL:
SETS:
N/1..4/;
L(N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
C =
1E-6 0.998244E-6 1E-6 -1E-6 -0.998286E-6 1E-6
-0.996971E-6 -1E-6 0.994638E-6 1E-6;
ENDDATA
MIN = @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = 1E-6);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), ' objective / U^2 ', @FORMAT(
   @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2) / ( 1E-6 * 1E-6), '16.9e'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0 objective / U^2  1.104066863e-06
: 
=== a fit in units of 1e6: optimum 1.2471959E-4 x U^2
--- input
MODEL:
SETS:
N/1..8/;
L(N, N) | &1 #GE# &2: X, C;
ENDSETS
DATA:
C =
1000000 -669575 1000000 58288 -673570 1000000
-335377 -60622 -55878 1000000 -154680 318566
-643473 751786 1000000 -164641 -16210 632153
-389008 -542317 1000000 570168 -977548 636053
288001 -125425 -40126 1000000 -28874 -87644
533196 -162043 -236099 926019 92282 1000000;
ENDDATA
MIN = @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2);
@FOR( N( I): X( I, I) = 1E6);
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), ' objective / U^2 ', @FORMAT(
   @SUM( L( I, J) | I #GT# J: ( X( I, J) - C( I, J)) ^ 2) / ( 1E6 * 1E6), '16.9e'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0 objective / U^2  1.247195943e-04
: 
