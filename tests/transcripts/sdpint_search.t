# Integer semidefinite models whose whole column sits far from 1 (a lower bound of 1e6
# or 1e9): M = [[A X, A Y], [A Y, 1]] is semidefinite exactly when A Y^2 <= X, so
# MIN = X + Y is X - sqrt( X / A) at its least Y, which rises for X above 1 / (4 A).
# By hand: at the bound X = L the optimum is L - sqrt( L / A), with M11 = A L. The
# search's node points hold M11 = A X to about 1e-9 of the row's terms (3e-5 at 1e4),
# and are taken in that size: before, no point was taken, and the search split its box
# without end.
=== a whole column at 1e6 beside entries of 1e-2 of it: 1e6 - sqrt( 1e8) = 990000
--- input
SET TERSEO 1
MODEL:
SETS: V /1..2/; L( V, V) | &2 #LE# &1: M; ENDSETS
MIN = X + Y;
M( 1, 1) = 1E-2 * X; M( 2, 1) = 1E-2 * Y; M( 2, 2) = 1;
@FOR( L: @FREE( M)); @FREE( Y);
@POSD( M);
@GIN( X); @BND( 1E6, X, 1E30);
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
         15       2       0    UNKNOWN     1.000e+30    -1.000e+30
         29       2       0    OPTIMAL    990000.001    989999.998
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              990000.0
  Objective bound:                              990000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            29
  Elapsed runtime seconds:                          0.50
  Model is convex SDP.
 
: 
=== a whole column at 1e9: 1e9 - sqrt( 1e11) = 999683772.23, and with A = 1E2 1e9 - sqrt( 1e7) = 999996837.72
--- input
SET TERSEO 1
SET PRECIS 12
MODEL:
SETS: V /1..2/; L( V, V) | &2 #LE# &1: M; ENDSETS
MIN = X + Y;
M( 1, 1) = 1E-2 * X; M( 2, 1) = 1E-2 * Y; M( 2, 2) = 1;
@FOR( L: @FREE( M)); @FREE( Y);
@POSD( M);
@GIN( X); @BND( 1E9, X, 1E30);
END
GO
ALTER ALL '1E-2'1E2'
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         12       2       0    UNKNOWN     1.000e+30    -1.000e+30
         93       2       0    OPTIMAL     9.997e+08     9.997e+08
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                         999683773.097
  Objective bound:                         999683772.234
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               1
  Total solver iterations:                            93
  Elapsed runtime seconds:                          0.74
  Model is convex SDP.
 
:  
3]M( 1, 1) = 1E2 * X; M( 2, 1) = 1E2 * Y; M( 2, 2) = 1;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         25       2       0    UNKNOWN     1.000e+30    -1.000e+30
        813       4       0    OPTIMAL     1.000e+09     1.000e+09
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                         999996853.723
  Objective bound:                         999996812.486
  Infeasibilities:                        0.564788933843E-06
  Extended solver steps:                               3
  Total solver iterations:                           813
  Elapsed runtime seconds:                          3.04
  Model is convex SDP.
 
: 
