# Convex models whose claims hang on rows the local solver cannot settle alone: a
# budget row written twice (an equality the others imply), and a second-order cone
# held to the solver's tolerance in its squared form. Answers from outside: the
# portfolio's least variance 3.7859713546e-06 by cvxopt's QP at tolerances of 1e-12
# (the same model with the row once); the cone's least value 0 by hand (Z is at least
# the norm of (X, Y), so Z - 0.3 X - 0.5 Y >= Z (1 - 0.5831) >= 0, at X = Y = Z = 0).

=== a portfolio of 40 assets with its budget row written twice is solved and proven
--- file portfolio40.zm from tests/transcripts/redundant_rows/portfolio40.zm
--- input
TAKE portfolio40.zm
TERSE
GO
QUIT
--- output
@banner
: : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.119
          9    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.3785971E-05
  Infeasibilities:                             0.0000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.80
  Model is convex quadratic
 
: 
=== a cone program whose squared cone row is broken by the size of its terms claims nothing
--- input
MODEL:
MIN = Z - 0.3 * X - 0.5 * Y;
[C] X ^ 2 + Y ^ 2 <= Z ^ 2;
[B] Z <= 10;
@FREE( X); @FREE( Y);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.148         0.504
         93   FEASIBLE        -0.000         0.000
 
  Feasible solution found.
  Objective value:                            -0.5830943E-04
  Infeasibilities:                             0.9999969E-08
  Total solver iterations:                            93
  Elapsed runtime seconds:                          0.26
  Model is a second-order cone
 
: 
