# Semidefinite models a user might write whose answers were once wrong: data of 1e-6
# tying a matrix to whole-number columns (a false certificate of no point), a matrix
# with entries of 1 beside 1e-6 (a point outside the cone taken as held), and the same
# structure solved to a few digits only while claiming an optimum.
=== whole numbers times 1e-6 in a matrix
# By hand: [[N1, 2], [2, N2]] 1e-6 is semidefinite when N1 N2 >= 4 (N1, N2 >= 0), and
# the least N1 + N2 over the whole numbers 0..3 is 4 at N1 = N2 = 2 (1 + 3 misses:
# 1 * 3 = 3 < 4). This model was once declared to have no feasible point: the
# solver's certificate of none let the whole-number columns, bounded by 3, be 1e6 (a
# certificate now counts bounded columns at their worst over their box). Once only a
# feasible point, 5 at (2, 3), was reported: the relaxations' points, solved with one
# size for all the columns, missed their rows by some 2e-6 of their size. Scaled to
# each column's size (1e-6 for X, 1 for N1 and N2) they hold, and 4 is proven.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = N1 + N2;
X( 1, 1) = 1E-6 * N1;
X( 2, 2) = 1E-6 * N2;
X( 2, 1) = 2E-6;
@GIN( N1); @GIN( N2); @BND( 0, N1, 3); @BND( 0, N2, 3);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
SOLUTION N1
SOLUTION N2
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         14       2       0    UNKNOWN     1.000e+30    -1.000e+30
         14       2       0    OPTIMAL         4.000         4.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              4.000000
  Objective bound:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.16
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Objective bound:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.16
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                      N1        2.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Objective bound:                              4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.16
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                      N2        2.000000           0.0000000
 
: 
=== the same model with N1 and N2 continuous
# By hand: N1 N2 >= 4 with N1 + N2 least at N1 = N2 = 2: 4 (2 sqrt(N1 N2) <= N1 + N2).
# It was once claimed optimal at 3.999813, the rows X11 = 1e-6 N1 and the matrix missed
# by 2e-5 of their own size.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = N1 + N2;
X( 1, 1) = 1E-6 * N1;
X( 2, 2) = 1E-6 * N2;
X( 2, 1) = 2E-6;
@BND( 0, N1, 3); @BND( 0, N2, 3);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
         14    OPTIMAL         4.000         0.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.10
  Model is convex SDP.
 
: 
=== an integer truss whose load and compliance are 1e-3 and 1e-6 beside stiffness of 1
# Bars of whole areas A1..A3 in 0..5, stiffness K = A1 e1 e1' + A2 e2 e2' + A3 b b'
# (b b' = [[.5, .5], [.5, .5]]), load f = (1, 2) 1e-3, compliance f' K^-1 f <= 1.3e-6:
# [[K, f], [f', 1.3e-6]] semidefinite. Enumerating the 216 areas (a script, by the 2 x 2
# inverse) gives the least weight A1 + A2 + 1.4 A3 = 6.2, only at A = (0, 2, 3)
# (compliance 7/6 1e-6); the next is 6.8. A = (1, 5, 0), weight 6, has compliance
# 1e-6 + 4e-6 / 5 = 1.8e-6 and was once claimed optimal: its matrix's least
# eigenvalue, about -5e-7, was measured against the absolute 1e-6.
--- input
TERSE
MODEL:
SETS:
 BAR /1..3/: A, LEN;
 V /1..3/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
DATA:
 LEN = 1 1 1.4;
ENDDATA
MIN = @SUM( BAR: LEN * A);
X( 1, 1) = A( 1) + A( 3) / 2;
X( 2, 2) = A( 2) + A( 3) / 2;
X( 2, 1) = A( 3) / 2;
X( 3, 1) = 1E-3;
X( 3, 2) = 2E-3;
X( 3, 3) = 1.3E-6;
@FOR( BAR: @GIN( A); @BND( 0, A, 5));
@FOR( L: @FREE( X));
@POSD( X);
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
        353      24       0    OPTIMAL         6.200         6.200
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              6.200000
  Objective bound:                              6.200000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              23
  Total solver iterations:                           353
  Elapsed runtime seconds:                          1.26
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              6.200000
  Objective bound:                              6.200000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              23
  Total solver iterations:                           353
  Elapsed runtime seconds:                          1.26
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                   A( 1)       0.0000000           0.0000000
                                   A( 2)        2.000000           0.0000000
                                   A( 3)        3.000000           0.0000000
 
: 
=== the truss with continuous areas, load 1e3 and compliance 1.3e6
# The sdpa program on the problem at size 1 (min A1 + A2 + 1.4 A3, 0 <= A <= 5,
# [[A1 + A3/2, A3/2, 1], [A3/2, A2 + A3/2, 2], [1, 2, 1.3]] semidefinite) gives
# 5.4974156 (primal 5.4974155921, dual 5.4974148145) at A = (0, 2.056, 2.458); the
# model is the same at load 1e3 and compliance 1.3e6. By hand (A1 = 0, the Schur
# complement of 1.3 with A3 = 2(p + s), p = 1/1.3): the optimum is 3.8 p + 2.8 s + p^2/s
# at s = p / sqrt(2.8), p (3.8 + 2 sqrt(2.8)) = 5.4974154663. It was once claimed
# optimal at 5.498464, the matrix's entries of 1 solved to no digit beside its 1.3e6.
--- input
TERSE
MODEL:
SETS:
 BAR /1..3/: A, LEN;
 V /1..3/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
DATA:
 LEN = 1 1 1.4;
ENDDATA
MIN = @SUM( BAR: LEN * A);
X( 1, 1) = A( 1) + A( 3) / 2;
X( 2, 2) = A( 2) + A( 3) / 2;
X( 2, 1) = A( 3) / 2;
X( 3, 1) = 1E3;
X( 3, 2) = 2E3;
X( 3, 3) = 1.3E6;
@FOR( BAR: @BND( 0, A, 5));
@FOR( L: @FREE( X));
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         15    UNKNOWN         0.000         0.000
         15    OPTIMAL         5.497         0.000
 
  Global optimal solution found.
  Objective value:                              5.497415
  Infeasibilities:                             0.0000000
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.10
  Model is convex SDP.
 
: 
=== a binary choice with costless free columns and a matrix of 1e-6
# By hand: X21 <= sqrt(X11 X22) with X11 <= 1e-6 (1 + 3 B), X22 <= 2e-6, so 1e6 X21 is
# at most sqrt(2) (B = 0) or sqrt(8) (B = 1): the least of -1e6 X21 - 0.5 B is
# -sqrt(8) - 0.5 = -3.328427 at B = 1, X = [[4, 2.828427], [2.828427, 2]] 1e-6. The
# costless Y1..Y6 only need R1..R3. It was once claimed optimal at -3.320631 with that
# as its bound: the objectives of the compact form came to 1e-6, and their gap of 0.3%
# was taken as closed against a size of 1.
# It was then claimed at -3.328428, 2.6e-7 below the optimum at a point whose matrix
# missed the cone: a claim now stands only within 1e-7 of a bound proven from the
# multipliers in the model's units, which the B = 0 branch's runs do not reach (2e-7),
# so the search ends with the optimum's value as a feasible point. The runs' multipliers
# still bound each node: the search reports -3.3284271489, 2.4e-8 below the optimum.
--- input
TERSE
MODEL:
SETS:
 V /1..2/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = - 1E6 * X( 2, 1) - 0.5 * B;
X( 1, 1) <= 1E-6 * ( 1 + 3 * B);
X( 2, 2) <= 2E-6;
[R1] Y1 - Y2 + B = 4;
[R2] Y3 + X( 2, 1) = 1.5E-6;
[R3] Y4 - 3 * Y5 + Y6 = -3;
@BIN( B); @FREE( Y1); @FREE( Y2); @FREE( Y3); @FREE( Y4);
@FOR( L: @FREE( X));
@POSD( X);
END
GO
SOLUTION X
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         15       2       0    UNKNOWN     1.000e+30    -1.000e+30
        456       2       0    OPTIMAL        -3.328        -3.328
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -3.328427
  Objective bound:                             -3.328427
  Infeasibilities:                             0.1934495E-07
  Extended solver steps:                               1
  Total solver iterations:                           456
  Elapsed runtime seconds:                          2.64
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                             -3.328427
  Objective bound:                             -3.328427
  Infeasibilities:                             0.1934495E-07
  Extended solver steps:                               1
  Total solver iterations:                           456
  Elapsed runtime seconds:                          2.64
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                X( 1, 1)       0.4000000E-05       0.0000000
                                X( 2, 1)       0.2828427E-05       0.0000000
                                X( 2, 2)       0.2000000E-05       0.0000000
 
: 
