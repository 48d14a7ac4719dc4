# Convex nonlinear models at the edge of boundedness, with answers by hand.
# log(1 + e^X) - s X is least where the logistic function of X is s, at the binary entropy
# H(s) = -s ln s - (1 - s) ln(1 - s): 0.6108643021 for s = 0.3. log(e^X + e^Y) - a X - b Y with
# a + b = 1 is least at -(a ln a + b ln b): 0.001021029037 for a = 1e-4. Entropy sum P ln P over
# five weights summing to r is least at equal weights, r ln(r / 5): -2.233270375e-08 for
# r = 1e-9 and 12206072.65 for r = 1e6. -ln X - ln Y - s (X + Y) falls without end for any
# s > 0; held by X + Y <= U it is least at X = Y = U / 2: -2 ln(5e5) - 1e-2 = -26.25472675
# for s = 1e-8 and U = 1e6.
=== softplus with a pull of 0.3 (GLOBAL 1)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = @LOG( 1 + @EXP( X)) - 0.3 * X; @FREE( X);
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
    GLOBAL             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         0.611         0.611
 
  Global optimal solution found.
  Objective value:                             0.6108643
  Objective bound:                             0.6108643
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.08
 
: 
=== log-sum-exp with weights 1e-4 and 0.9999
--- input
SET TERSEO 1
MODEL:
MIN = @LOG( @EXP( X) + @EXP( Y)) - 0.0001 * X - 0.9999 * Y; @FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         12       1       0    OPTIMAL         0.001         0.001
 
  Global optimal solution found.
  Objective value:                             0.1021029E-02
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.22
 
: 
=== entropy over five weights summing to 1e-9
--- input
SET TERSEO 1
MODEL:
SETS: S/1..5/: P; ENDSETS
MIN = @SUM( S( I): P( I) * @LOG( P( I)));
[TOT] @SUM( S( I): P( I)) = 1E-9;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         11       1       0    OPTIMAL        -0.000        -0.000
 
  Global optimal solution found.
  Objective value:                            -0.2233270E-07
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.21
 
: 
=== entropy over five weights summing to 1e6 (GLOBAL 1)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
SETS: S/1..5/: P; ENDSETS
MIN = @SUM( S( I): P( I) * @LOG( P( I)));
[TOT] @SUM( S( I): P( I)) = 1E6;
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
    GLOBAL             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL  12206072.646  12206072.646
 
  Global optimal solution found.
  Objective value:                             0.1220607E+08
  Objective bound:                             0.1220607E+08
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.05
 
: 
=== a log barrier pulled by 1e-8 falls without end
--- input
SET TERSEO 1
MODEL:
MIN = 0 - @LOG( X) - @LOG( Y) - 1E-8 * ( X + Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== the same held by X + Y <= 1e6 (GLOBAL 1)
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = 0 - @LOG( X) - @LOG( Y) - 1E-8 * ( X + Y);
[CAP] X + Y <= 1E6;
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
    GLOBAL             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         23       1       0    OPTIMAL       -26.255       -26.255
 
  Global optimal solution found.
  Objective value:                             -26.25473
  Objective bound:                             -26.25473
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.06
 
: 
