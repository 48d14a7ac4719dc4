# Integer semidefinite models whose relaxation falls without end along a straight ray
# through whole points. By hand: with M22 = 1 the matrix is semidefinite when
# M11 >= M21^2, so X = t whole, M21 = 0 holds for every t and the objective -t falls
# without end (the direction X = 1, M = [1, 0; 0, 0] lies in the cone); with
# 2 X = 3 Y + 1 the whole points are X = 2 + 3 k, Y = 1 + 2 k. Capped at X = 5 the
# least of M21 - 5 over M21^2 <= 5 is -5 - sqrt( 5) = -7.236068. An objective M21
# falls only along the curve M21 = -sqrt( X): no direction of the cone lowers it, so
# no ray proves it and the run says it ended without an answer.
=== a whole column along a straight ray: MIN M21 - M11, M11 = X, M22 = 1 (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 1) - M( 1, 1); M( 1, 1) = X; M( 2, 2) = 1; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
         15       2       0  UNBOUNDED     -1495.158   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the same ray in units of 1e4 (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 1) - M( 1, 1); M( 1, 1) = 1E4 * X; M( 2, 2) = 1E4; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
         15       2       0  UNBOUNDED    -1.413e+07   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the same ray in units of 1e-3 and 1e-6 (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 1) - 1E-3 * M( 1, 1); M( 1, 1) = 1E-3 * X; M( 2, 2) = 1E-6; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          6       2       0    UNKNOWN     1.000e+30    -1.000e+30
        389       3       1  UNBOUNDED        -0.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== two whole columns in steps of 3 : 2 from the point X = 2, Y = 1 (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 1) - M( 1, 1); M( 1, 1) = X + Y; 2 * X = 3 * Y + 1; M( 2, 2) = 1; @GIN( X); @GIN( Y);
@FOR( L: @FREE( M));
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
         15       2       0  UNBOUNDED     -4610.365   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== steps of 3 : 2 with the matrix in units of 1e-3: M11 moves by exactly 0.005 (unbounded)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 1) - 1E-3 * M( 1, 1); M( 1, 1) = 1E-3 * ( X + Y); 2 * X = 3 * Y; M( 2, 2) = 1; @GIN( X); @GIN( Y);
@FOR( L: @FREE( M));
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          8       2       0    UNKNOWN     1.000e+30    -1.000e+30
        205       2       0  UNBOUNDED        -0.000   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex SDP.
 
: 
=== the ray capped at X = 5: the optimum -5 - sqrt( 5)
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 1) - M( 1, 1); M( 1, 1) = X; M( 2, 2) = 1; X <= 5; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         15       2       0    UNKNOWN     1.000e+30    -1.000e+30
         26       2       0    OPTIMAL        -7.236        -7.236
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -7.236068
  Objective bound:                             -7.236068
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.21
  Model is convex SDP.
 
: 
=== a fall along a curve only (M21 = -sqrt( X)): no ray, no claim
# By hand: M11 M22 >= M21^2 with M22 = 1 lets M21 = -sqrt( X) fall without end along no
# line; the point kept (-722.8866 needs X >= 522565, whole) carries no claim, and message
# 191 (2081) says the gap was left open.
--- input
SET TERSEO 1
MODEL:
SETS: N/1..2/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 1); M( 1, 1) = X; M( 2, 2) = 1; @GIN( X);
@FOR( L: @FREE( M));
@POSD( M);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          6       2       0    UNKNOWN     1.000e+30    -1.000e+30
        863       4       0   FEASIBLE      -722.887   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The search over whole numbers ended after 3 nodes with its gap open: local solves left nodes without a closing bound (no limit was set). Its point is not proven.
 
 Running dual solver...
  Feasible solution found.
  Objective value:                             -722.8866
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           863
  Elapsed runtime seconds:                          4.96
  Model is convex SDP.
 
: 
