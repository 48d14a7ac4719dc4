# Convex quadratic models whose optimum lies on a column bound of size 1e9. The local
# solver relaxes a bound by 1e-8 of its size (10 at 1e9) and moves the point back onto
# it at the end; the multiplier it hands back belongs to the relaxed bound, and the
# slope at the true bound differs by the curvature times that move. By hand:
# (X - 1000000005)^2 over 0 <= X <= 1e9 falls until the bound: 5^2 = 25 at X = 1e9,
# where the slope is -10 (the bound's multiplier 10); with the gap of 1000, 1000^2 =
# 1e6. 0 - (X + 1000000005)^2 over -1e9 <= X <= 0 is largest at X = -1e9: -25; with
# - (Y - 3)^2 beside it, Y = 3 and -25 again.
=== a square whose optimum is on an upper bound of 1e9
--- input
SET TERSEO 1
MODEL:
MIN = ( X - 1000000005) ^ 2;
@BND( 0, X, 1E9);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     5.656e+17         0.100
         43    OPTIMAL        25.000         0.000
 
  Global optimal solution found.
  Objective value:                              25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
=== the same, its unconstrained minimum 1000 beyond the bound
--- input
SET TERSEO 1
MODEL:
MIN = ( X - 1000001000) ^ 2;
@BND( 0, X, 1E9);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     5.656e+17         0.100
         37    OPTIMAL   1000000.000         0.000
 
  Global optimal solution found.
  Objective value:                              1000000.
  Infeasibilities:                             0.0000000
  Total solver iterations:                            37
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
=== maximised, its optimum on a lower bound of -1e9, with a second column free
--- input
SET TERSEO 1
MODEL:
MAX = 0 - ( X + 1000000005) ^ 2 - ( Y - 3) ^ 2;
@BND( -1E9, X, 0); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -5.656e+17         0.100
         43    OPTIMAL       -25.000         0.000
 
  Global optimal solution found.
  Objective value:                             -25.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.09
  Model is convex quadratic
 
: 
