# Rows whose right-hand sides lie far below the simplex method's absolute tolerance of
# 1e-7 are held in their own units. Each linear case writes its model (SLPF) and
# lp_tiny_sides/check.py solves that file with glpsol --exact: the verdicts and optima
# below are glpsol's. By hand: in the first model both coefficients are negative over
# X >= 0, so the row's left side is at most 0 < 5.73E-10; in the second R1 needs
# X1 >= 1.19E-6 and R0 then allows X1 <= 2.9E-8; in the third R2 gives X0 <= 2.4E-11 and
# R1 X0 >= 2.92E-8; the fourth's cheapest unit of the row is X's (0.5 a unit of cost
# against Y's 0.25), X = 6E-8. The integer model's optimum is 1.81E-5 at X1 = 1 (by
# hand: a whole point meets the row only with a positive column, X1 the cheaper); over
# whole columns the row's activity takes multiples of 0.001, so the search holds it as
# >= 0.001 and no longer takes zeros for a point. The infeasibilities of the models
# without a point are summed in their own units (what X = 0 misses 5.73E-10 by).
=== linear models with tiny right-hand sides: three without a point, one optimum
--- input
SET TERSEO 1
MODEL:
MIN = -2.01E-07 * X0 + -0.266 * X1;
[R0] -0.066 * X0 + -1.415 * X1 >= 5.73E-10;
@BND( 0, X0, 1500000.0);
@BND( 0, X1, 16000.0);
END
SLPF t1.lp
GO
MODEL:
MIN = -0.426 * X0 + 6.84E-11 * X1 + 1.2E-07 * X2;
[R0] 0.657 * X0 + 1.02 * X1 + -0.335 * X2 <= 2.98E-08;
[R1] 1.912 * X0 + -0.346 * X1 + 0.995 * X2 <= -4.13E-07;
@BND( 0, X0, 11000000.0);
@BND( 0, X1, 150000000.0);
@BND( 0, X2, 30000000.0);
END
SLPF t2.lp
GO
MODEL:
MIN = 0.297 * X0 + -0.000702 * X1;
[R0] 0.537 * X0 + 0.213 * X1 >= 7.65E-11;
[R1] -0.904 * X0 + 0.957 * X1 <= -2.64E-08;
[R2] 0.389 * X0 + 1.916 * X1 <= 9.36E-12;
[R3] -1.09 * X0 + 2.372 * X1 >= 6.34E-11;
@BND( 0, X0, 500000000.0);
@BND( 0, X1, 970000000.0);
END
SLPF t3.lp
GO
MODEL:
MIN = X + Y;
[R] 0.5 * X + 0.25 * Y >= 3E-8;
END
SLPF t4.lp
SET PRECIS 15
GO
SOLUTION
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
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000     85964.664
          1 INFEASIBLE         0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN  -4685999.996  18085294.118
          2 INFEASIBLE         0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.4028914E-06
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -0.000         0.325
          7 INFEASIBLE         0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.2653145E-07
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.00
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    OPTIMAL         0.000         0.000
          1    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                     0.600000000000000E-07
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                     0.600000000000000E-07
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                Variable                   Value                Reduced Cost
                       X       0.600000000000000E-07       0.000000000000000
                       Y       0.000000000000000           0.500000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1       0.600000000000000E-07       -1.00000000000000
                       R       0.000000000000000           -2.00000000000000
 
: 
=== an integer model with a tiny right-hand side: 1.81E-5 at X1 = 1
--- input
SET TERSEO 1
MODEL:
MIN = 0.204 * X0 + 1.81E-05 * X1;
[R0] 0.196 * X0 + 0.983 * X1 >= 4.11E-09;
@BND( 0, X0, 1400000000.0);
@BND( 0, X1, 23000000.0);
@GIN( X0);
@GIN( X1);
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
          1       1       0    OPTIMAL         0.000         0.000
          1       1       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.1810000E-04
  Objective bound:                             0.1810000E-04
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
: 
