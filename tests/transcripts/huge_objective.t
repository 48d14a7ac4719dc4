# Objectives past -1e30 over bounded columns. A local solve stops at a feasible point
# whose objective has passed -1e30, and that was taken for a model that runs off: but
# -X^3 over [0, 1e11] has its minimum -1e33 at X = 1e11, and (X1^3 X2^3)^3 with X1 =
# -19037781 and X2 in [-3, 1e7] its minimum -(1.9037781e14)^9 = -3.3e128 at X2 = 1e7.
# Both have a point and a finite minimum, so neither may be called unbounded: the point
# found is reported as what it is. 1/X over [-1, 1] does run off (X -> 0 from below),
# and so does -X^3 with X free above.
# -1E16 X / (1 + X) falls at 1E16 / (1 + X)^2 everywhere on X >= 0: no point is a local
# minimum, and the point where the local solver stops there is reported as a feasible one.
=== a cube within finite bounds has a minimum, locally and globally
--- input
MODEL:
MIN = -X^3;
@BND( 0, X, 1e11);
END
TERSE
SET GLOBAL 0
GO
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         47       1       0   FEASIBLE    -2.309e+30   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                            -0.2308509E+31
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.14
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         47       1       0   FEASIBLE    -2.309e+30   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                            -0.2308509E+31
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            47
  Elapsed runtime seconds:                          0.02
 
: 
=== a ninth power reaching -3e128 at a bound is no unbounded model
--- input
MODEL:
MIN = ( ( ( ( X1)^3 * ( X2)^3))^3 + 0 * X2 * X2);
[R1] X2 >= -3;
[R2] X1 = -19037781;
@BND( -100000000, X1, 100000000);
@BND( -10000000, X2, 10000000);
END
TERSE
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Feasible solution found.
  Objective value:                           -0.1730899E+129
  Objective bound:                           -0.3285087E+129
  Infeasibilities:                             0.0000000
  Extended solver steps:                              24
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.41
 
: 
=== a pole and a free cube still run off
--- input
MODEL:
MIN = 1 / X;
@BND( -1, X, 1);
END
TERSE
SET GLOBAL 1
GO
MODEL:
MIN = -X^3;
END
GO
QUIT
--- output
@banner
: ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         1.000    -1.000e+30
          7       1       1  UNBOUNDED    -1.000e+31   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a fall that nears an end is no run-off
--- input
MODEL:
MIN = -1e16 * X / (1e6 + X);
END
TERSE
SET GLOBAL 1
GO
MODEL:
MIN = -1e16 * X / (1 + X);
END
GO
SET GLOBAL 0
GO
MODEL:
MIN = -X;
X - Y <= 3;
END
SET GLOBAL 1
GO
MODEL:
MIN = -@LOG( 1 + X) * X;
END
GO
QUIT
--- output
@banner
: ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        215       1       0   FEASIBLE    -1.000e+16   -1.000e+307
 
  Feasible solution found.
  Objective value:                            -0.1000000E+17
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           215
  Elapsed runtime seconds:                          0.18
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        276       1       0   FEASIBLE    -1.000e+16   -1.000e+307
 
  Feasible solution found.
  Objective value:                            -0.1000000E+17
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           276
  Elapsed runtime seconds:                          0.18
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        276       1       0   FEASIBLE    -1.000e+16   -1.000e+307
 
  Feasible solution found.
  Objective value:                            -0.1000000E+17
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           276
  Elapsed runtime seconds:                          0.19
 
: ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -3.000         0.000
          1  UNBOUNDED        -3.000         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a relaxation whose objective coefficients pass 1e25
# X1 is held at -1e7, so the objective is -1e63 e^(X2/4) (X1^6 X1^3 = X1^9 = -1e63),
# greatest at X2 = -3: -1e63 e^-0.75 = -4.723666e62. The linear relaxation's objective
# coefficients are of that size, which the LP solver cannot take.
--- input
TERSE
MODEL:
MAX = ( ( X1)^2)^3 * ( @EXP( X2 / 4) * ( X1)^3) + 0 * X2 * X2;
@BND( -10000000, X1, -10000000);
@BND( -3, X2, 9);
END
SET GLOBAL 1
GO
QUIT
--- output
@banner
: : ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE    -1.000e+63    -1.000e+30
       1200       1       1    OPTIMAL    -4.724e+62    -4.724e+62
 
  Global optimal solution found.
  Objective value:                            -0.4723666E+63
  Objective bound:                            -0.4723666E+63
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                          1200
  Elapsed runtime seconds:                          0.49
 
: 
