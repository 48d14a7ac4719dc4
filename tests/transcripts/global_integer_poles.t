# Integer columns beneath a divisor that vanishes inside their range: the global search
# (GLOBAL 1) splits the pole's value off (a column that is itself the divisor at 0 has
# no defined point there) and proves the least value over the other whole numbers.
# Each answer is the least of the 40 values, enumerated by a short script:
#   min(sin(k)/k for k in -20..20, k != 0) = sin(5)/5 at k = +-5
#   min(sin(k)/(k - 3), k != 3) = sin(2)/(-1) at k = 2
#   min(1/(k^2 - 4) + 0.01 k, k != +-2) = -1/3 - 0.01 at k = -1
=== the cardinal sine over whole numbers: the pole at 0 is cut off
--- input
MODEL:
MIN = @SIN( X)/X;
@BND( -20, X, 20);
@GIN( X);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       6       4   FEASIBLE        -0.192        -1.000
         21      21       1    OPTIMAL        -0.192        -0.192
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.1917849
  Objective bound:                            -0.1917849
  Infeasibilities:                             0.0000000
  Extended solver steps:                              21
  Total solver iterations:                            21
  Elapsed runtime seconds:                          0.18
 
: 
=== a divisor that vanishes at 3
--- input
MODEL:
MIN = @SIN( X)/(X - 3);
@BND( -20, X, 20);
@GIN( X);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          6       3       3   FEASIBLE        -0.757    -1.000e+30
          8       6       1    OPTIMAL        -0.909        -0.909
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.9092974
  Objective bound:                            -0.9092974
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.10
 
: 
=== a negative power of a quadratic that vanishes at -2 and 2
--- input
MODEL:
MIN = 1/(X^2 - 4) + 0.01*X;
@BND( -20, X, 20);
@GIN( X);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       2       2   FEASIBLE        -0.323    -1.000e+30
          6       7       1    OPTIMAL        -0.343        -0.343
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                            -0.3433333
  Objective bound:                            -0.3433333
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.07
 
: 
