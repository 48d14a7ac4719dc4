# Semidefinite models whose answers were once claimed wrongly: integer models with
# columns that run off without cost (a bound printed that no node had), and models
# whose data are small (an optimum 0.1% off, a matrix outside the cone).
=== an integer semidefinite model with costless columns that run off
# By hand: every column has the lower bound 0 unless freed, so X21 >= 0 and the least
# X21 is 0, met at X = [[0, 0], [0, 8]] (X11 <= 2 and X22 in {8, 9} hold, X psd). The
# costless Y1, Y2, Y3 only need R1: Y1 = Y3 = 0, Y2 = 1. (With X21 free the least would
# be -sqrt(2 * 9) = -4.243, from X11 X22 >= X21^2.)
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 1);
[R1] Y3 - 3 * Y2 + Y1 = -3;
[R3] X( 1, 1) <= 2;
@GIN( X( 2, 2)); @BND( 8, X( 2, 2), 9);
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         11       2       0    UNKNOWN     1.000e+30    -1.000e+30
         24       3       1    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            24
  Elapsed runtime seconds:                          0.19
  Model is convex SDP.
 
: 
=== an integer semidefinite model that is unbounded
# By hand: Y2 is free, costs 1 and is held only by Y2 <= 1, so at X = 0, Y1 = 3 (X22 = 0
# binary, X psd, R1 holds) Y2 falls without end: unbounded, no point or bound to print.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = Y2 - X( 2, 1);
[R1] X( 2, 1) + Y1 = 3;
[R3] Y2 <= 1;
@BIN( X( 2, 2)); @FREE( Y2);
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
        576       3       1  UNBOUNDED        -6.591   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a covariance completion with data of 1e-4
# Variances 4, 1, 9 (x 1e-4), correlations r12 = 0.5 and r23 = 0.6 fixed; the least
# covariance of 1 and 3 keeping the matrix semidefinite has the correlation
# r13 = r12 r23 - sqrt((1 - r12^2)(1 - r23^2)) = 0.3 - sqrt(0.48) = -0.3928203230, so
# X31 = r13 sqrt(4e-4 * 9e-4) = -0.3928203230 * 6e-4 = -2.356921938e-4.
--- input
TERSE
MODEL:
SETS:
 V /1..3/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 3, 1);
X( 1, 1) = 4E-4;
X( 2, 2) = 1E-4;
X( 3, 3) = 9E-4;
X( 2, 1) = 1E-4;
X( 3, 2) = 1.8E-4;
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         12    UNKNOWN         0.000         0.000
         12    OPTIMAL        -0.000         0.000
 
  Global optimal solution found.
  Objective value:                            -0.2356922E-03
  Infeasibilities:                             0.0000000
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.06
  Model is convex SDP.
 
: 
=== the largest eigenvalue of a matrix with data of 1e-4
# The least T with T I - A semidefinite is A's largest eigenvalue; A = 1e-4 times the
# tridiagonal [2, 1] matrix of order 3, whose eigenvalues are 2 - sqrt(2), 2 and
# 2 + sqrt(2): T = 3.414213562e-4.
--- input
TERSE
MODEL:
SETS:
 V /1..3/;
 L( V, V) | &2 #LE# &1: X, A;
ENDSETS
DATA:
 A = 2E-4
     1E-4 2E-4
     0    1E-4 2E-4;
ENDDATA
MIN = T;
@FOR( L( I, J): X( I, J) = @IF( I #EQ# J, T, 0) - A( I, J));
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         16    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.3414214E-03
  Infeasibilities:                             0.0000000
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.12
  Model is convex SDP.
 
: 
=== an integer truss with data of 1e-4
# Bars of areas A1..A3 (whole numbers 0..5) hold the load f = (1, 1) at one node; the
# stiffness K = A1 e1 e1' + A2 e2 e2' + A3 b b', b = (0.6, 0.8), and the compliance
# f' K^-1 f must stay at most 1: [[K, f], [f', 1]] semidefinite, all of it times 1e-4.
# Enumerating the 216 areas (a script, by the 2 x 2 inverse) gives the least weight
# 1e-4 (A1 + 1.5 A2 + 1.2 A3) = 3.4e-4 at A = (1, 0, 2), compliance 27/32; the next is
# 4.4e-4 at (2, 0, 2).
--- input
TERSE
MODEL:
SETS:
 BAR /1..3/: A, W;
 V /1..3/;
 L( V, V) | &2 #LE# &1: M;
ENDSETS
DATA:
 W = 1E-4 1.5E-4 1.2E-4;
ENDDATA
MIN = @SUM( BAR: W * A);
M( 1, 1) = 1E-4 * ( A( 1) + 0.36 * A( 3));
M( 2, 1) = 1E-4 * 0.48 * A( 3);
M( 2, 2) = 1E-4 * ( A( 2) + 0.64 * A( 3));
M( 3, 1) = 1E-4;
M( 3, 2) = 1E-4;
M( 3, 3) = 1E-4;
@FOR( BAR: @GIN( A); @BND( 0, A, 5));
@FOR( L: @FREE( M));
@POSD( M);
END
GO
SOLUTION A
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         15       2       0    UNKNOWN     1.000e+30    -1.000e+30
        230      14       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.3400000E-03
  Objective bound:                             0.3400000E-03
  Infeasibilities:                             0.0000000
  Extended solver steps:                              13
  Total solver iterations:                           230
  Elapsed runtime seconds:                          1.10
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.3400000E-03
  Objective bound:                             0.3400000E-03
  Infeasibilities:                             0.0000000
  Extended solver steps:                              13
  Total solver iterations:                           230
  Elapsed runtime seconds:                          1.10
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                   A( 1)        1.000000           0.0000000
                                   A( 2)       0.0000000           0.0000000
                                   A( 3)        2.000000           0.0000000
 
: 
=== a matrix without an interior point whose least entry is sought
# By hand: M11 = 0 in a positive semidefinite M forces M21 = 0 (M11 M22 >= M21^2), so
# the least M21 is 0, but no point lies inside the cone. Solved on the whole matrix, the
# points missed the cone by rounding that lowered M21 to -2.2e-4; with M21 fixed at 0 by
# M11 = 0, the smaller matrix (M22 alone) has its optimum 0 with nothing left to solve.
--- input
TERSE
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = M( 2, 1); M( 1, 1) = 0; M( 2, 2) = 5;
@FOR( L: @FREE( M)); @POSD( M);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
  Model is convex SDP.
 
: 
=== a portfolio whose variance is of 1e-10
# The variance W' L L' W as the corner T of [I, L'W; (L'W)', T], L of 1e-5: cvxopt's
# quadratic program over the same rows gives 7.451314786e-10 at W = (0.2598116,
# 0.2403190, 0.3222925, 0.1775770). CUTOFF below it shows the figure (at its default
# 1e-9 the report prints 0).
# With the budget and border rows as written the runs stop short of a proof; solved for a
# column each they leave the solver an interior point, and the claim (7.451314829e-10)
# lies within 1e-7 of cvxopt's, its matrix semidefinite to 1e-9 of its diagonal.
--- input
TERSE
SET CUTOFF 1E-15
MODEL:
SETS: A /1..4/: RET, W; LL( A, A): LF; K /1..5/; MM( K, K) | &2 #LE# &1: M; ENDSETS
DATA: RET = 0.09884287034284044 0.050319482929164494 0.06534978894806515 0.03340416972471647;
LF =
5.516602149282196e-05 0.0 0.0 0.0
-3.496420708589311e-05 9.128397223984415e-05 0.0 0.0
8.57956515573692e-06 -2.5958525723655288e-05 5.555086437845235e-05 0.0
2.709663477614654e-05 -1.3215781791672313e-06 -1.9385570671424855e-06 4.925435177355636e-05;
ENDDATA
MIN = T;
@SUM( A( I): W( I)) = 1;
@SUM( A( I): RET( I) * W( I)) >= 0.0623;
@FOR( A( I): @BND( 0, W( I), 0.6));
@FOR( MM( I, J) | I #LE# 4: M( I, J) = @IF( I #EQ# J, 1, 0));
@FOR( MM( I, J) | I #EQ# 5 #AND# J #LE# 4: M( I, J) = @SUM( A( P): LF( P, J) * W( P)));
M( 5, 5) = T;
@FOR( MM: @FREE( M));
@POSD( M);
END
GO
SOLU T W
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08  0.100000E-14
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
         45    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.7451315E-09
  Infeasibilities:                             0.0000000
  Total solver iterations:                            45
  Elapsed runtime seconds:                          0.16
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             0.7451315E-09
  Infeasibilities:                             0.0000000
  Total solver iterations:                            45
  Elapsed runtime seconds:                          0.16
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                       T       0.7451315E-09       0.0000000
                                   W( 1)       0.2598116           0.0000000
                                   W( 2)       0.2403190           0.0000000
                                   W( 3)       0.3222924           0.0000000
                                   W( 4)       0.1775769           0.0000000
 
: 
=== an integer model unbounded along whole steps, whose matrix entry the search sized from rounding
# By hand: X = Y = t for every whole t >= 0 keeps X - Y <= 2 and M = diag(2t, 1e-3),
# which is positive semidefinite; the objective -3X - Y = -4t falls without end.
--- input
TERSE
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = 0 - 3 * X - Y;
M( 1, 1) = X + Y; M( 2, 2) = 1E-3; M( 2, 1) = 0;
@GIN( X); @GIN( Y); X - Y <= 2;
@FOR( L: @FREE( M)); @POSD( M);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       2       0    UNKNOWN     1.000e+30    -1.000e+30
          3       2       0  UNBOUNDED    -10112.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a small optimum beside a large entry is claimed to its own digits
# By hand: with X11 + X22 = 2 the objective is 0.002 + 0.999 X22, X22 >= 0, so the
# optimum is 0.002 at X = diag(2, 0). It was claimed at 0.0020002 (7.6e-5 of itself):
# the solver's gap was measured against a size of 1.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 2) + 0.001 * X( 1, 1);
[R] X( 1, 1) + X( 2, 2) = 2;
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         84    OPTIMAL         0.002         0.000
 
  Global optimal solution found.
  Objective value:                             0.2000000E-02
  Infeasibilities:                             0.0000000
  Total solver iterations:                            84
  Elapsed runtime seconds:                          0.55
  Model is convex SDP.
 
: 
=== matrices whose diagonals spread from 1e-4 to 7e3 are claimed within 1e-7
# MIN <C, X> with X( I, I) = D( I) (rows written times 1e-3 and 1e4) over a 5 x 5 and a
# 4 x 4 matrix. cvxopt's sdp at 1e-12 on the form X = S Y S, Y( I, I) = 1 (S the roots of
# D): 163.90733741939 and -579.36440651992 (the csdp program on the same: 163.90734 and
# -579.36440). They were claimed at 163.9085990 and -579.3627883: the solver's objectives
# met in its scaled units, where the terms cancel to 0.02, 7.7e-6 and 2.8e-6 apart in
# the model's.
--- input
MODEL:
SETS: N /1..5/: D; L( N, N) | &2 #LE# &1: X, C; ENDSETS
DATA: D = 6565.016353 0.016331 29.381975 137.746745 0.020224;
C =
0.102
-0.025999999999999995 -1.019
0.6735 -0.1845 0.268
0.020499999999999963 -0.125 0.5329999999999999 0.824
-0.16450000000000004 0.16449999999999998 0.392 -0.488 0.777;
ENDDATA
MIN = @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * C( I, J) * X( I, J));
@FOR( N( I): 0.001 * X( I, I) = 0.001 * D( I));
@FOR( L: @FREE( X));
@POSD( X);
CALC:
@SET( 'TERSEO', 2); @SOLVE();
@WRITE( @FORMAT( @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * C( I, J) * X( I, J)), '20.9f'), ' status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS: N /1..4/: D; L( N, N) | &2 #LE# &1: X, C; ENDSETS
DATA: D = 0.026171 0.000143 549.229407 1497.092119;
C =
0.264
0.431 0.783
-0.955 1.024 1.202
0.714 0.8035 -1.173 0.595;
ENDDATA
MIN = @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * C( I, J) * X( I, J));
@FOR( N( I): 10000.0 * X( I, I) = 10000.0 * D( I));
@FOR( L: @FREE( X));
@POSD( X);
CALC:
@SET( 'TERSEO', 2); @SOLVE();
@WRITE( @FORMAT( @SUM( L( I, J): @IF( I #EQ# J, 1, 2) * C( I, J) * X( I, J)), '20.9f'), ' status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
       163.907337964 status 0
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
      -579.364395116 status 0
: 
=== a least eigenvalue under a cap far beyond it is proven
# The cap T <= 1.9E9 never holds; the multiplier's rounding below the cone was priced
# at the trace that cap allows. numpy's eigvalsh: 192.91459294617.
--- input
MODEL:
SETS: N /1..6/; L( N, N) | &1 #GE# &2: M, C; ENDSETS
DATA:
C =
5646.5 1108.16 1162.89 1466.41 372.353 2259.88 -1105.11 -193.675
223.655 589.893 -2354.71 -522.751 -1390.74 165.046 2271.52 144.362
63.1125 612.209 206.529 -405.637 1256.2;
ENDDATA
MAX = T;
@FOR( L( I, J): 0.001 * M( I, J) = 0.001 * ( C( I, J) - @IF( I #EQ# J, T, 0)); @FREE( M( I, J)));
@FREE( T);
@BND( -1900000000.0, T, 1900000000.0);
@POSD( M);
CALC:
@SET( 'TERSEO', 2); @SOLVE();
@WRITE( @FORMAT( T, '20.7f'), ' status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
         192.9145929 status 0
: 
