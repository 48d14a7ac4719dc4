# Semidefinite optima on the cone's curved face and in data of spread sizes, each
# beside an answer from outside zolma.
# MAX M21 - C M11 with M22 = U: PSD means M11 >= M21^2 / U, so the objective is at most
# t - C t^2 / U, largest at t = U / (2 C): the optimum is U / (4 C) (by hand); the ratio
# to it prints 1.000000 for a claim within 1e-7.
# MAX sum s_i s_j X_ij (i > j) with X_ii = d_i held: each entry is at most
# sqrt(d_i d_j), reached together by the rank-one matrix of s_i sqrt(d_i); for
# d = 1e-8, 1e-3, 1e2, 1e8 the sum is 100317.54499694513 (hand arithmetic in Python).
# The least T with T I - A PSD is A's largest eigenvalue: 3.999996062497018 for
# A = D B D with D = diag(1e-3, 1, 1e3) (numpy's eigvalsh).
=== the optimum on the curved face for costs 1 to 100 and M22 of 1e-4 and 1e4
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
 CS /1..3/: CC;
 US /1..2/: UU;
ENDSETS
DATA:
 CC = 1 10 100;
 UU = 1E-4 1E4;
ENDDATA
MAX = M( 2, 1) - C * M( 1, 1);
M( 2, 2) = U;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @FOR( CS( I): @FOR( US( J):
   C = CC( I);
   U = UU( J);
   @SOLVE();
   @WRITE( @FORMAT( C, '6.0f'), @FORMAT( U, '8.0e'), ' status ', @STATUS(),
     @FORMAT( ( M( 2, 1) - C * M( 1, 1)) / ( U / ( 4 * C)), '10.6f'), @NEWLINE( 1));
 ));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
     1   1e-04 status 0  1.000000
     1   1e+04 status 0  1.000000
    10   1e-04 status 0  1.000000
    10   1e+04 status 0  1.000000
   100   1e-04 status 0  1.000000
   100   1e+04 status 0  1.000000
: 
=== the largest weighted sum of off-diagonal entries with a diagonal from 1e-8 to 1e8
--- input
MODEL:
SETS:
 N /1..4/: D, S;
 L( N, N) | &2 #LE# &1: X;
ENDSETS
DATA:
 D = 1E-8 1E-3 1E2 1E8;
 S = 1 -1 1 -1;
ENDDATA
MAX = @SUM( L( I, J) | I #GT# J: S( I) * S( J) * X( I, J));
@FOR( N( I): X( I, I) = D( I));
@FOR( L: @FREE( X));
@POSD( X);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( @SUM( L( I, J) | I #GT# J: S( I) * S( J) * X( I, J))
   / 100317.54499694513, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 100000000
    On variable: <right-hand side>
         In row: 5
  Smallest coef: 1e-08
    On variable: <right-hand side>
         In row: 2
 
status 0  1.000000
: 
=== the largest eigenvalue of a matrix whose entries run from 1e-6 to 1e6
--- input
MODEL:
SETS:
 N /1..3/;
 NN( N, N): A;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
DATA:
 A = 2E-6 -1E-3 0.5
    -1E-3 3 1000
     0.5 1000 -1E6;
ENDDATA
MIN = T;
@FOR( L( I, J): M( I, J) = @IF( I #EQ# J, T, 0) - A( I, J));
@FOR( L: @FREE( M));
@FREE( T);
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @FORMAT( T / 3.999996062497018, '10.6f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0  1.000000
: 
