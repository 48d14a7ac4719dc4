# Models whose objective is tiny or huge in absolute size: the local solver's stop tests
# and the global search's gaps are of the objective's own size. Answers by hand: X - ln X
# is least at X = 1 (1 - 1/X = 0); X^2 + 1/X at X = 2^(-1/3), 3 / 2^(2/3) =
# 1.8898815748423097; -XY under X + Y <= 1E-6 at X = Y = 5E-7 (AM-GM), -2.5E-13; the ten
# reciprocals' optimum (sum sqrt(A C))^2 / B, 1241928010635.7703 for B = 1E-9; the
# six-hump camel function's known minimum -1.0316284534898774 (a 3001 x 2001 grid and
# Newton's refinement agree), here times 1E-12.
=== a convex objective of size 1E-12 is solved to its optimum and claimed
--- input
MODEL:
MIN = 1E-12 * ( X - @LOG( X));
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
SOLUTION
QUIT
--- output
@banner
: ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          7       1       0    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                    0.1000000000000000E-11
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                    0.1000000000000000E-11
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.06
 
              Variable                    Value                 Reduced Cost
                     X        1.000000000082681           0.8268134057075747E-22
 
                   Row             Slack or Surplus               Dual Price
                     1       0.1000000000000000E-11       -1.000000000000000
 
: 
=== the same with a pole: 1E-12 * (X^2 + 1/X)
--- input
MODEL:
MIN = 1E-12 * ( X^2 + 1 / X);
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
SOLUTION
QUIT
--- output
@banner
: ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          8    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                    0.1889881574842310E-11
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.05
 
:   Global optimal solution found.
  Objective value:                    0.1889881574842310E-11
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.05
 
              Variable                    Value                 Reduced Cost
                     X       0.7937005260535471           0.4166878457619869E-21
 
                   Row             Slack or Surplus               Dual Price
                     1       0.1889881574842310E-11       -1.000000000000000
 
: 
=== ten reciprocals under a budget of 1E-9
--- input
MODEL:
SETS:
 S /1..10/: X, C, A;
ENDSETS
DATA:
 C = 8.018619 1.435423 0.236231 0.189298 0.01914 38.888091 0.539526 1.145836
 16.304249 0.069403;
 A = 0.75824 0.316649 10.654879 0.103286 0.066523 0.019219 6.271811 1.940384
 40.095355 4.778061;
ENDDATA
MIN = @SUM( S( I): C( I) / X( I));
@SUM( S( I): A( I) * X( I)) <= 1E-9;
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       773.504     8.584e+09
         61    OPTIMAL     1.242e+12         0.000
 
  Global optimal solution found.
  Objective value:                     1241928010635.771
  Infeasibilities:                    0.2550043509685906E-15
  Total solver iterations:                            61
  Elapsed runtime seconds:                          0.08
 
: 
=== the six-hump camel function times 1E-12 is proven under GLOBAL 1
--- input
SET GLOBAL 1
MODEL:
MIN = 1E-12 * ( 4 * X^2 - 2.1 * X^4 + X^6 / 3 + X * Y - 4 * Y^2 + 4 * Y^4);
@BND( -3, X, 3); @BND( -2, Y, 2);
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.000    -1.000e+30
       3062     149       1    OPTIMAL        -0.000        -0.000
 
  Global optimal solution found.
  Objective value:                   -0.1031628453489877E-11
  Objective bound:                   -0.1031636365001945E-11
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                             148
  Total solver iterations:                          3062
  Elapsed runtime seconds:                          0.89
 
: 
=== a product under a sum of 1E-6 is proven under GLOBAL 1
--- input
SET GLOBAL 1
MODEL:
MIN = - X * Y;
X + Y <= 1E-6;
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         43       3       1    OPTIMAL        -0.000        -0.000
 
  Global optimal solution found.
  Objective value:                   -0.2500000000000000E-12
  Objective bound:                   -0.2500000027519738E-12
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               2
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.12
 
:   Global optimal solution found.
  Objective value:                   -0.2500000000000000E-12
  Objective bound:                   -0.2500000027519738E-12
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               2
  Total solver iterations:                            43
  Elapsed runtime seconds:                          0.12
 
              Variable                    Value                 Reduced Cost
                     X       0.5000000000000000E-06       0.1653626537818697E-15
                     Y       0.5000000000000000E-06       0.1653626537818705E-15
 
                   Row             Slack or Surplus               Dual Price
                     1      -0.2500000000000000E-12       -1.000000000000000
                     2       0.0000000000000000           0.5000000000826805E-06
 
: 
