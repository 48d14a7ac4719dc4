# A logistic fit whose feature is in units of a thousand: at the columns' default start
# (1.23457) and at a start a user gives (1, 1) the softplus terms exp(B0 + 1000 B1 T)
# pass the largest number, so the local solver has no first point. The solve starts
# again from the origin and ends with the optimum: 2.9687500 at B0 = -0.5559408,
# B1 = 0.00122908 (Newton's method in numpy, gradient 6.5e-13).
=== the default start
--- input
MODEL:
SETS: OBS/1..6/: T, L; ENDSETS
DATA: T = -2.1 -0.4 0.3 1.2 0.8 2.5; L = 0 0 1 0 1 1; ENDDATA
MIN = @SUM( OBS( I): @LOG( 1 + @EXP( B0 + B1 * 1000 * T( I))) - L( I) * ( B0 + B1 * 1000 * T( I)));
@FREE( B0); @FREE( B1);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         2.969         2.969
 
  Global optimal solution found.
  Objective value:                              2.968750
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.08
 
:   Global optimal solution found.
  Objective value:                              2.968750
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.08
 
                                Variable           Value        Reduced Cost
                                      B0      -0.5559408           0.0000000
                                      B1       0.1229077E-02       0.0000000
                                   T( 1)       -2.100000           0.0000000
                                   T( 2)      -0.4000000           0.0000000
                                   T( 3)       0.3000000           0.0000000
                                   T( 4)        1.200000           0.0000000
                                   T( 5)       0.8000000           0.0000000
                                   T( 6)        2.500000           0.0000000
                                   L( 1)       0.0000000           0.0000000
                                   L( 2)       0.0000000           0.0000000
                                   L( 3)        1.000000           0.0000000
                                   L( 4)       0.0000000           0.0000000
                                   L( 5)        1.000000           0.0000000
                                   L( 6)        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.968750           -1.000000
 
: 
=== a start the user gives, far out
--- input
MODEL:
SETS: OBS/1..6/: T, L; ENDSETS
DATA: T = -2.1 -0.4 0.3 1.2 0.8 2.5; L = 0 0 1 0 1 1; ENDDATA
MIN = @SUM( OBS( I): @LOG( 1 + @EXP( B0 + B1 * 1000 * T( I))) - L( I) * ( B0 + B1 * 1000 * T( I)));
@FREE( B0); @FREE( B1);
INIT: B0 = 1; B1 = 1; ENDINIT
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         2.969         2.969
 
  Global optimal solution found.
  Objective value:                              2.968750
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.08
 
:   Global optimal solution found.
  Objective value:                              2.968750
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.08
 
                                Variable           Value        Reduced Cost
                                      B0      -0.5559408           0.0000000
                                      B1       0.1229077E-02       0.0000000
                                   T( 1)       -2.100000           0.0000000
                                   T( 2)      -0.4000000           0.0000000
                                   T( 3)       0.3000000           0.0000000
                                   T( 4)        1.200000           0.0000000
                                   T( 5)       0.8000000           0.0000000
                                   T( 6)        2.500000           0.0000000
                                   L( 1)       0.0000000           0.0000000
                                   L( 2)       0.0000000           0.0000000
                                   L( 3)        1.000000           0.0000000
                                   L( 4)       0.0000000           0.0000000
                                   L( 5)        1.000000           0.0000000
                                   L( 6)        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.968750           -1.000000
 
: 
