# Integer semidefinite models whose optimum puts a diagonal entry of the matrix at 0: there
# the entries beside it must be 0 too. M = [c - X, Y + d | Y + d, 1] in units A is
# semidefinite exactly when c - X >= (Y + d)^2, so MIN = -X + b Y over whole X <= c is
# -X - b d - |b| sqrt(c - X) at its least Y (enumeration of X by hand):
#   c 4, d 3, b 0.96: X = 4 gives -6.88 (Y = -3), X = 3 gives -6.84, X = 2 -6.64.
#   c 7, d 1, b 0.5, units 1E3: X = 7 gives -7.5 (Y = -1), X = 6 gives -7, X = 5 -6.21.
# Before, each ended 3.6e-5 or 2.3e-7 below its optimum with M21 at -2.6e-4 or -3.5e-6
# beside the 0, a point outside the cone reported with no infeasibility.
=== a diagonal entry at 0 at the optimum: -6.88 at X = 4, Y = -3
--- input
SET TERSEO 1
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = - X + 0.96 * Y;
M( 1, 1) = 4 - X; M( 2, 1) = Y + 3; M( 2, 2) = 1;
@BND( -10, X, 10); @BND( -10, Y, 10); @GIN( X);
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
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         14       2       0    UNKNOWN     1.000e+30    -1.000e+30
         43       4       0    OPTIMAL        -6.880        -6.880
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -6.880000
  Objective bound:                             -6.880000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.18
  Model is convex SDP.
 
: 
=== the same in units 1E3: -7.5 at X = 7, Y = -1
--- input
SET TERSEO 1
MODEL:
SETS: N /1..2/; L( N, N) | &2 #LE# &1: M; ENDSETS
MIN = - X + 0.5 * Y;
M( 1, 1) = 1E3 * ( 7 - X); M( 2, 1) = 1E3 * ( Y + 1); M( 2, 2) = 1E3;
@BND( -10, X, 10); @BND( -10, Y, 10); @GIN( X);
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
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         14       2       0    UNKNOWN     1.000e+30    -1.000e+30
         43       4       0    OPTIMAL        -7.500        -7.500
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -7.500000
  Objective bound:                             -7.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.30
  Model is convex SDP.
 
: 
