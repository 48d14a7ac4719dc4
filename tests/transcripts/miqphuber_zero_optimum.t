# Integer convex quadratic models whose optimum is 0, reached where the square and a
# small positive linear term both vanish (X = Y = 0). By hand: (X - kY)^2 >= 0 and
# c X >= 0 over X >= 0, both 0 at X = Y = 0, so 0 is the optimum and the bound. The
# relaxation stops a hair above 0 (2.9E-10) near that whole point; the search once
# compared the node's bound with that value instead of the whole point's and, with
# no gap allowed or a relative gap of 0's size, ended "Feasible" with a bound of 0.

=== (X - 2Y)^2 + 5.6E-4 X over whole 0..5, no gap allowed: 0 at X = Y = 0
--- input
SET TERSEO 1
SET CUTOFF 0
MODEL:
MIN = ( X - 2 * Y)^2 + 5.6E-4 * X;
@GIN( X); @GIN( Y); @BND( 0, X, 5); @BND( 0, Y, 5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
: 
=== (X - Y)^2 + 1E-6 X over whole 0..5: 0 at X = Y = 0
--- input
SET TERSEO 1
MODEL:
MIN = ( X - Y)^2 + 1E-6 * X;
@GIN( X); @GIN( Y); @BND( 0, X, 5); @BND( 0, Y, 5);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
=== (X - 3Y)^2 + 5.6E-4 X over whole 0..1E6: 0 at X = Y = 0
--- input
SET TERSEO 1
MODEL:
MIN = ( X - 3 * Y)^2 + 5.6E-4 * X;
@GIN( X); @GIN( Y); @BND( 0, X, 1000000); @BND( 0, Y, 1000000);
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
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         10       1       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.0000000
  Objective bound:                             0.0000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.15
  Model is convex quadratic
 
: 
