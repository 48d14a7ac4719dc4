# Semidefinite runs that end with a word of why: the solver's own iteration cap is
# numerical trouble (191, code 2019) and only ITRLIM is message 109; integer models
# that run off along a straight ray through whole points are unbounded; an integer
# optimum the relaxation reaches at whole values is found; a failed solve in CALC; no
# ranges asked for under DUALCO 2.
=== an objective that falls only along a curve: the solver's cap is 2019, not 109
# By hand: [[2, M21], [M21, M22]] is semidefinite when M22 >= M21^2 / 2, so M21 falls
# without end, but along no straight line (M21 = -t needs M22 >= t^2 / 2): no
# certificate, no optimum. ITRLIM is 0; the solver stops at its own cap of 200.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = M( 2, 1); M( 1, 1) = 2;
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         13    UNKNOWN         0.000         0.000
        128   FEASIBLE   -437906.297         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== the same curve with ITRLIM 5 set by the user: message 109
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = M( 2, 1); M( 1, 1) = 2;
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
SET ITRLIM 5
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    ITRLIM             0             5
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          5    UNKNOWN         0.000         0.000
          5   FEASIBLE      -122.027         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                             -122.0270
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.06
  Model is convex SDP.
 
: 
=== an integer column along a straight ray is unbounded
# By hand: X whole, M = diag(X, 1) is semidefinite for every X >= 0 and -X falls
# without end along X = 0, 1, 2, ... (the linear analogue is unbounded at once).
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -X; M( 1, 1) = X; M( 2, 2) = 1; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
         17       2       0  UNBOUNDED     -1457.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the integer ray with M22 free
# By hand: as above with M22 = 0; X = 0, 1, 2, ... with M = diag(X, 0).
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -X; M( 1, 1) = X; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       2       0    UNKNOWN     1.000e+30    -1.000e+30
         29       2       0  UNBOUNDED   -179857.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a ray whose integer columns move by two and one
# By hand: X = 2Y with X, Y whole: (X, Y) = (2k, k), M = diag(2k, 1), -X = -2k falls
# without end; the ray (1, 1/2) of the relaxation is taken twice.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -X; M( 1, 1) = X; 2 * Y = X; M( 2, 2) = 1; @GIN( X); @GIN( Y);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
         17       2       0  UNBOUNDED     -1482.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a relaxation unbounded along a ray, but no whole point: no feasible solution
# By hand: [[X, 0.5], [0.5, 1 - X]] is semidefinite only when X (1 - X) >= 0.25, that
# is (X - 0.5)^2 <= 0, X = 0.5: no whole X, though Y rises without end in the
# relaxation (a ray that moves no integer column needs a whole point too).
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -Y; M( 1, 1) = X; M( 2, 1) = 0.5; M( 2, 2) = 1 - X; Y >= X; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
        249       4       0 INFEASIBLE   -1.000e+307     1.000e+30
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               3
  Total solver iterations:                           249
  Elapsed runtime seconds:                          1.71
  Model is convex SDP.
 
: 
=== an integer column along a curve: no claim, no bound, message 191
# By hand: [[1, X], [X, M22]] is semidefinite when M22 >= X^2, so X falls without end
# through the whole numbers, but along no straight line: no ray, no optimum and no
# bound, so the run ends with message 191 (2081: its gap left open) beside its point,
# not as an ordinary feasible answer (with 2019 the point was dropped).
# The branch X <= -53053 was once "proven" empty (a certificate whose small products
# were large at points of X22 = 2.7e13) and the search claimed "Global optimal" -53052. The root's run goes off (to X = -2080.2); below X = -2081 the run
# goes off again and the node is given up: the search once branched on down the curve,
# each node a new whole point, for 2000 steps and two minutes.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = X; M( 2, 1) = X; M( 1, 1) = 1; @GIN( X); @FREE( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       2       0    UNKNOWN     1.000e+30    -1.000e+30
        553       4       0   FEASIBLE     -2080.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The search over whole numbers ended after 3 nodes with its gap open: local solves left nodes without a closing bound (no limit was set). Its point is not proven.
 
 Running dual solver...
  Feasible solution found.
  Objective value:                             -2080.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           553
  Elapsed runtime seconds:                          3.48
  Model is convex SDP.
 
: 
=== the curve's continuous branch is no infeasible model
# By hand: X = -53053, M21 = X, M22 = X^2 is a point; X falls without end along the
# curve, so no optimum and no verdict: 2019.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = X; M( 2, 1) = X; M( 1, 1) = 1; @BND( -1E30, X, -53053);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          8    UNKNOWN         0.000         0.000
        352    UNKNOWN   -1.000e+307   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== an integer model with a quadratic objective whose relaxation is whole
# The relaxation without @GIN is "Global optimal" 7.805513 at X(1,1) = 4, a whole
# number within X(1,1)'s bounds 4..7; so the integer maximum is 7.805513 (no integer
# point can beat the relaxation). It was once reported "Feasible" at -43.80260: the
# first relaxation, in the box the linear rows narrow, missed its matrix by 2e-4.
--- input
MODEL:
SETS:
 V /1..6/;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MAX = -2.0 * X( 6, 4) - 2.0 * X( 2, 1) - 5.0 * X( 1, 1) - 3.0 * X( 3, 1) - 2.0 * X( 5, 2) - 0.25 * X( 6, 4) ^ 2;
[R1] 1.0 * X( 1, 1) + 1.0 * X( 2, 2) + 1.0 * X( 3, 3) + 1.0 * X( 4, 4) + 1.0 * X( 5, 5) + 1.0 * X( 6, 6) = 51.0;
[R2] 1.0 * Y1 + 1.0 * X( 1, 1) <= 8.0;
@GIN( X( 1, 1)); @BND( 4.0, X( 1, 1), 7.0);
@FREE( X( 2, 1));
@FREE( X( 3, 1));
@FREE( X( 4, 1));
@BND( -1.0, X( 4, 2), 9.0);
@FREE( X( 5, 1));
@FREE( X( 5, 3));
@BND( -1.0, X( 6, 1), 9.0);
@BND( -9.0, X( 6, 2), -3.0);
@FREE( X( 6, 3));
@BND( -13.0, X( 6, 4), -11.0);
@FREE( X( 6, 5));
@FREE( X( 6, 6));
@POSD( X);
END
TERSE
GO
SOLUTION X( 1, 1)
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         17       2       0    UNKNOWN     1.000e+30    -1.000e+30
        229       2       0    OPTIMAL         7.806         7.806
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              7.805513
  Objective bound:                              7.805513
  Infeasibilities:                             0.6805109E-08
  Extended solver steps:                               1
  Total solver iterations:                           229
  Elapsed runtime seconds:                          1.51
  Model is convex SDP.
 
:   Global optimal solution found.
  Objective value:                              7.805513
  Objective bound:                              7.805513
  Infeasibilities:                             0.6805109E-08
  Extended solver steps:                               1
  Total solver iterations:                           229
  Elapsed runtime seconds:                          1.51
  Model is convex SDP.
 
                                Variable           Value        Reduced Cost
                                X( 1, 1)        4.000000           0.0000000
 
: 
=== a failed solve in CALC: status 9 and no values
# The curve model again, solved from CALC: message 191 with code 2019, then @STATUS()
# reads 9 (numerical error) and the variables keep the not-set marker.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = M( 2, 1); M( 1, 1) = 2;
@FOR( L: @FREE( M));
@POSD( M);
CALC:
 @SET( 'TERSEO', 2);
 @WRITE( 'before ', M( 2, 1), @NEWLINE( 1));
 @SOLVE();
 @WRITE( 'status ', @STATUS(), ' M21 ', M( 2, 1), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
before 1.234567880630493
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
status 9 M21 1.234567880630493
: 
=== DUALCO 2 asks a semidefinite model for no ranges
# By hand: the largest eigenvalue of [[2, -1, 0], [-1, 2, -1], [0, -1, 2]] is
# 2 + sqrt(2) = 3.414214; no message 191 from a range call above the optimum, and
# RANGE is refused as for quadratic models.
--- input
SET DUALCO 2
MODEL:
SETS:
 N /1..3/;
 NN( N, N): A;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
DATA:
 A = 2 -1 0
    -1 2 -1
     0 -1 2;
ENDDATA
MIN = T;
@FOR( L( I, J): M( I, J) = @IF( I #EQ# J, T, 0) - A( I, J); @FREE( M( I, J)));
@POSD( M);
END
TERSE
GO
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         17    UNKNOWN         0.000         0.000
         17    OPTIMAL         3.414         0.000
 
  Global optimal solution found.
  Objective value:                              3.414214
  Infeasibilities:                             0.0000000
  Total solver iterations:                            17
  Elapsed runtime seconds:                          0.06
  Model is convex SDP.
 
:  
 [Error Code:  232]
 
  Range analysis not available on quadratic programs.
 
: 
=== the search's step limit set by APISET stops it, and the message names it
# The curve's integer model again with parameter 5343 (the steps of a search whose
# integer columns have no bound on a side) at 2: the search stops at its second step
# with code 2081, whose text names the parameter and its value, and its best point
# stands as feasible. By hand: X = 1 with M22 >= 1 makes [[1, 1], [1, M22]]
# semidefinite, so 1 is a point; no bound is claimed.
# (Its best point is X = -2080, M22 = 2080^2: a point, not a claim.)
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = X; M( 2, 1) = X; M( 1, 1) = 1; @GIN( X); @FREE( X);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
APISET 5343 INT 2
GO
SOLUTION X
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :  
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5343    int                2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       2       0    UNKNOWN     1.000e+30    -1.000e+30
        486       3       1   FEASIBLE     -2080.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The search stopped at its step limit: parameter 5343 is 2. Its best point, if it found one, is kept as feasible.
 
 Running dual solver...
  Feasible solution found.
  Objective value:                             -2080.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                           486
  Elapsed runtime seconds:                          2.47
  Model is convex SDP.
 
:   Feasible solution found.
  Objective value:                             -2080.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                           486
  Elapsed runtime seconds:                          2.47
  Model is convex SDP.
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       -2080.000           0.0000000
 
: 
=== an integer model whose continuous column runs off alone beside a ray of whole steps
# Y7 is free with only Y7 <= 1 and costs 1 in a minimised objective; it is in no other
# row: once the model has a point, Y7 falls without end. The model has one: the sdpa
# program, given the rest (Y7 aside) for each whole XV( 2) in 0..3, finds a point at
# XV( 2) = 0 only (pdOPT, -8.104764; 1, 2 and 3: no point). The root's relaxation runs
# off with XV( 2) fractional, and its children's runs failed: "Feasible solution
# found." 13.01417 without a word. The relaxation with XV( 2) held at its nearest whole
# value is proven unbounded (a point and a ray), which proves the model unbounded.
--- input
TERSE
MODEL:
SETS:
 V /1..4/;
 K /1..2/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = -4.3954909999999998 * XV( 1) + -4.3123040000000001 * XV( 2) + Y7;
X( 1, 1) = -0.86599999999999999 * XV( 1) + -0.65800000000000003 * XV( 2) + 2.4590000000000001;
X( 2, 1) = 0.64000000000000001 * XV( 1) + -0.33800000000000002 * XV( 2) - 0.95169999999999999;
X( 2, 2) = -0.67400000000000004 * XV( 1) + -0.67100000000000004 * XV( 2) + 2.2026000000000003;
X( 3, 1) = 0.84999999999999998 * XV( 1) + -0.80700000000000005 * XV( 2) - 1.0259;
X( 3, 2) = 0.025999999999999999 * XV( 1) + -0.34599999999999997 * XV( 2) + 0.70169999999999988;
X( 3, 3) = -0.88700000000000001 * XV( 1) + -0.72899999999999998 * XV( 2) + 3.4072000000000005;
X( 4, 1) = 0.124 * XV( 1) + 0.58899999999999997 * XV( 2) + 0.0020000000000000018;
X( 4, 2) = -0.084000000000000005 * XV( 1) + -0.30299999999999999 * XV( 2) + 0.434;
X( 4, 3) = 0.13100000000000001 * XV( 1) + 0.73899999999999999 * XV( 2) - 0.61970000000000003;
X( 4, 4) = -0.63900000000000001 * XV( 1) + -0.104 * XV( 2) + 1.7315;
[RY1] Y1 - Y2 + 0.85999999999999999 * XV( 1) = -0.01;
[RY2] Y3 - 3 * Y4 + Y5 = -3;
[RY3] Y6 + XV( 1) = -0.14000000000000001;
[RY8] Y8 + XV( 1) = 3.8900000000000001;
[RY7] Y7 <= 1;
@FOR( L: @FREE( X));
@FREE( XV( 1));
@GIN( XV( 2)); @BND( 0, XV( 2), 3);
@FREE( Y6);
@FREE( Y7);
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       2       0    UNKNOWN     1.000e+30    -1.000e+30
        765       4       0  UNBOUNDED        12.014   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== an integer model whose rows leave a free column a bound of 0 in rounding
# RY3 and RY8 hold XV( 1) at most 2.42, so the search gives the free Y6 = 2.42 - XV( 1)
# the lower bound 2.42 - 2.42, which came out as -6.9E-14: taken for Y6's size, it
# made Y6's terms vanish from its row, and the solver's certificate "proved" the model
# without a point ("No feasible solution found."). It has points: X31 = X32 = 0 (XV( 2)
# = 0.8754, XV( 1) = 0.6838) leave a matrix with a dominant diagonal. The sdpa program,
# given the rest for each whole XV( 2) in 0..3: -1.318702 at 0 (pdFEAS, gap 6e-7),
# -1.692623 + 0.665 = -1.027623 at 1, -0.949919 + 1.33 at 2, no point at 3: the
# optimum is -1.318702 at XV( 2) = 0 (cvxopt on the same four problems: -1.318702,
# -1.027623, 0.380081, primal infeasible).
# The search goes on to the XV( 2) = 0 branch, whose runs' multipliers, kept on the face
# of its point, prove a bound within 1e-7 of it (the sdpa program's own gap there is
# 6e-7): it is claimed, -1.318702 (the exact optimum -1.3187020763, 1.0404 times the
# root of the matrix's determinant).
--- input
TERSE
MODEL:
SETS:
 V /1..3/;
 K /1..2/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = -1.0404 * XV( 1) + 0.66500000000000004 * XV( 2) ;
X( 1, 1) = 0.90690000000000004;
X( 2, 1) = 0.029099999999999994;
X( 2, 2) = 0.61409999999999998;
X( 3, 1) = 1 * XV( 2) - 0.87539999999999996;
X( 3, 2) = 1 * XV( 1) - 0.68379999999999996;
X( 3, 3) = 1.4554;
[RY1] 1 * Y1 + -1 * Y2 + -1.21 * XV( 1) = -2.8999999999999999;
[RY2] 1 * Y3 + -3 * Y4 + 1 * Y5 = -3;
[RY3] 1 * Y6 + 1 * XV( 1) = 2.4199999999999999;
[RY8] 1 * Y8 + 1 * XV( 1) = 2.4199999999999999;
@FOR( L: @FREE( X));
@FREE( XV( 1));
@GIN( XV( 2)); @BND( 0, XV( 2), 3);
@FREE( Y6);
@POSD( X);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         12       2       0    UNKNOWN     1.000e+30    -1.000e+30
        350       4       0    OPTIMAL        -1.319        -1.319
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -1.318702
  Objective bound:                             -1.318702
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           350
  Elapsed runtime seconds:                          2.10
  Model is convex SDP.
 
: 
=== an integer model whose ray moves two whole columns: unbounded
# By hand: X = t, Y = 0 gives M = diag(t, 1E-3), semidefinite for t >= 0, at objective
# -t: no bound. The relaxation's direction puts X and Y at 0.49996 and 0.50004 (the
# centre of the directions along which X + Y rises); the search once missed the ray
# and stopped at its step limit, "Feasible" at -5.5e16.
--- input
MODEL:
SETS:
 N /1..2/;
 L( N, N) | &2 #LE# &1: M;
ENDSETS
MIN = -X - Y; M( 1, 1) = X + Y; M( 2, 2) = 1E-3; M( 2, 1) = 0; @GIN( X); @GIN( Y);
@FOR( L: @FREE( M));
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
          4       2       0  UNBOUNDED        -3.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== a free column runs off beside a whole column in rows of small coefficients: unbounded
# By hand: Y7 is in the objective (cost 1E6) and in RY7 (Y7 <= 1) only, so it falls
# without end from any point: XV = 2, X = [[60.33, 0.1988], [0.1988, 0.016956]]
# (determinant 1.0229 - 0.0395 > 0), Y1 = 0, Y2 = 0.7, Y3 = Y5 = 0, Y4 = 1, Y6 = -1.11,
# Y8 = 2.44 is one. The search once found the ray but not a point that its rows of
# 1E-4 accepted, and ended "Feasible" at -1.1e14 with no word.
--- input
MODEL:
SETS:
 V /1..2/;
 K /1..1/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = 178800 * XV( 1) + 1000000 * Y7;
1000 * X( 1, 1) = 60329.999999999993;
1000 * X( 2, 1) - 1000 * XV( 1) = -1801.2;
0.001 * X( 2, 2) = 1.6955999999999998E-05;
[RY1] 100000 * Y1 + -100000 * Y2 + 154000 * XV( 1) = 238000;
[RY2] 0.0001 * Y3 + -0.00030000000000000003 * Y4 + 0.0001 * Y5 = -0.00030000000000000003;
[RY3] 1 * Y6 + 1 * XV( 1) = 0.89000000000000001;
[RY8] 10 * Y8 + 10 * XV( 1) = 44.400000000000006;
[RY7] 0.01 * Y7 <= 0.01;
@FOR( L: @FREE( X));
@GIN( XV( 1)); @BND( 0, XV( 1), 3);
@FREE( Y6);
@FREE( Y7);
@POSD( X);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       2       0    UNKNOWN     1.000e+30    -1.000e+30
       1019       4       2  UNBOUNDED    -1.115e+14   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== an integer model of ordinary data with a free column that falls alone: Unbounded (hand: at XV = (3, 2, -2.46), Y1 = 1.1486, Y2 = 0, Y4 = 1, Y6 = -0.36, Y8 = 1.24 every row holds and the matrix's least eigenvalue is 1.012 (numpy); Y7, in no other row, then falls without end under Y7 <= 1 at cost 1)
--- input
MODEL:
SETS:
 V /1..3/;
 K /1..3/: XV;
 L( V, V) | &2 #LE# &1: X;
ENDSETS
MIN = -0.057937000000000002 * XV( 1) + -4.5990080000000004 * XV( 2) + -0.85244699999999995 * XV( 3) + Y7;
X( 1, 1) = 0.17299999999999999 * XV( 1) + 0.21099999999999999 * XV( 2) + 0.72499999999999998 * XV( 3) + 2.1651000000000002;
X( 2, 1) = -0.37 * XV( 1) + -0.86499999999999999 * XV( 2) + 0.28499999999999998 * XV( 3) + 3.5948999999999995;
X( 2, 2) = 0.21099999999999999 * XV( 1) + 0.104 * XV( 2) + 0.20899999999999999 * XV( 3) + 1.3860999999999999;
X( 3, 1) = -0.11 * XV( 1) + -0.31 * XV( 2) + 0.57599999999999996 * XV( 3) + 2.1327999999999996;
X( 3, 2) = -0.19900000000000001 * XV( 1) + -0.54400000000000004 * XV( 2) + -0.79100000000000004 * XV( 3) - 0.44979999999999976;
X( 3, 3) = 0.109 * XV( 1) + -0.97199999999999998 * XV( 2) + -0.95099999999999996 * XV( 3) + 0.49839999999999973;
[RY1] 1 * Y1 + -1 * Y2 + 0.91000000000000003 * XV( 3) = -1.0900000000000001;
[RY2] 1 * Y3 + -3 * Y4 + 1 * Y5 = -3;
[RY3] 1 * Y6 + 1 * XV( 3) = -2.8199999999999998;
[RY8] 1 * Y8 + 1 * XV( 3) = -1.22;
[RY7] 1 * Y7 <= 1;
@FOR( L: @FREE( X));
@GIN( XV( 1)); @BND( 0, XV( 1), 3);
@GIN( XV( 2)); @BND( 0, XV( 2), 3);
@FREE( XV( 3));
@FREE( Y6);
@FREE( Y7);
@POSD( X);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          7       2       0    UNKNOWN     1.000e+30    -1.000e+30
       1367       6       4    UNKNOWN     1.000e+30    -1.000e+30
       1727       7       5  UNBOUNDED        -7.903   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== an integer model in units of 1e6 is proven at its optimum (enumeration: the matrix is positive semidefinite when X (7 - X) >= Y^2, and over those whole points the least of 5.48 X - 9.235 Y is -16.745 at X = 2, Y = 3)
--- input
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = 5.48 * X + -9.235 * Y;
M( 1, 1) = 1000000.0 * ( X + 0); M( 2, 1) = 1000000.0 * Y; M( 2, 2) = 1000000.0 * ( 7 - X);
@FOR( L: @FREE( M)); @FREE( X); @FREE( Y); @GIN( X); @GIN( Y);
@POSD( M);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       2       0    UNKNOWN     1.000e+30    -1.000e+30
        113       8       0    OPTIMAL       -16.745       -16.745
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -16.74500
  Objective bound:                             -16.74500
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                           113
  Elapsed runtime seconds:                          1.03
  Model is convex SDP.
 
: 
