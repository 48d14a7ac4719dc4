# Models with sets whose members have no bound: unbounded when a choice of the sets
# runs off from one of its points, or when a direction from the point the search found
# with the members cut to the cap runs off (checked exactly, integer columns moved by
# whole steps); a model that only its sets bound is not called unbounded.
=== a cardinality and an SOS1 set over free integer members run off along two of them
# At most 3 of X1..X5 nonzero, at most one of X4, X3. From X2 = 4, X3 = -3 (others 0;
# R1: -12 + 6 = -6, R2: -12 + 9 = -3 >= -5, two members nonzero, X4 = 0) the direction
# X2 + 2, X3 - 3 keeps R1 (-6 + 6 = 0) and R2 (-6 + 9 = 3 >= 0), the sets and X2 whole,
# and raises the objective by 6 a step (by hand). The search with the free members cut
# to 1e8 once ended at a point on the cut, 3e8, "Feasible" with warning 92, while one
# choice of the sets (X1 >= 0 and X2 free between 6 X1 - 9 X2 >= -17 and its multiples
# of 3) could not be settled.
--- input
MODEL:
MAX = 2 * X1 + 3 * X2 - 4 * X5;
[R1] 4 * X1 - 3 * X2 - 2 * X3 + 4 * X4 - 2 * X5 = -6;
[R2] -2 * X1 - 3 * X2 - 3 * X3 + X4 + 4 * X5 >= -5;
@GIN( X1); @FREE( X2); @GIN( X2); @FREE( X3); @BND( 0, X4, 1); @FREE( X5);
@CARD( 'S0', X5); @CARD( 'S0', X1); @CARD( 'S0', X3); @CARD( 'S0', X4); @CARD( 'S0', X2);
@CARD( 'S0', 3);
@SOS1( 'S1', X4); @SOS1( 'S1', X3);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== too many choices to look through: the point on the cap runs off
# The model above with nine more members in [0, 5] and a cardinality of 7: 3432 x 2
# choices, more than are looked through one by one, so the members are cut to 1e8 and
# the point found there is tested. The same direction (X2 + 2, X3 - 3, the new members
# still) keeps R1, R2 and both sets from X2 = 4, X3 = -3 (by hand, as above).
--- input
MODEL:
MAX = 2 * X1 + 3 * X2 - 4 * X5 + X6;
[R1] 4 * X1 - 3 * X2 - 2 * X3 + 4 * X4 - 2 * X5 = -6;
[R2] -2 * X1 - 3 * X2 - 3 * X3 + X4 + 4 * X5 + X6 - X7 + X8 - X9 + X10 - X11 + X12 - X13 + X14 >= -5;
@GIN( X1); @FREE( X2); @GIN( X2); @FREE( X3); @BND( 0, X4, 1); @FREE( X5);
@BND( 0, X6, 5); @BND( 0, X7, 5); @BND( 0, X8, 5); @BND( 0, X9, 5); @BND( 0, X10, 5);
@BND( 0, X11, 5); @BND( 0, X12, 5); @BND( 0, X13, 5); @BND( 0, X14, 5);
@CARD( 'S0', X1); @CARD( 'S0', X2); @CARD( 'S0', X3); @CARD( 'S0', X4); @CARD( 'S0', X5);
@CARD( 'S0', X6); @CARD( 'S0', X7); @CARD( 'S0', X8); @CARD( 'S0', X9); @CARD( 'S0', X10);
@CARD( 'S0', X11); @CARD( 'S0', X12); @CARD( 'S0', X13); @CARD( 'S0', X14);
@CARD( 'S0', 7);
@SOS1( 'S1', X4); @SOS1( 'S1', X3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         19       1       1    UNKNOWN     1.000e+30     3.000e+08
        363     207       0  UNBOUNDED   -1.000e+307   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== an SOS2 set over free members runs off along two adjacent ones
# X1 = 0, X2 = X3 = t (t whole) keeps both rows (0 <= 3, 2 t >= -4 for t >= 0) and the
# SOS2 (X2, X3 adjacent); the objective is 2 t (by hand).
--- input
MODEL:
MAX = X2 + X3;
X2 - X3 <= 3;
X1 + X2 + X3 >= -4;
@FREE( X1); @FREE( X2); @GIN( X2); @FREE( X3);
@SOS2( 'S', X1); @SOS2( 'S', X2); @SOS2( 'S', X3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a semicontinuous column on beside free cardinality members that run off
# X = 5 (on, in [2, 1e12]), Y = Z = t (t whole), W = 0 keeps both rows (0 <= 0, 5 >= 3)
# and the cardinality (3 nonzero); the objective is 2 t (by hand).
--- input
MODEL:
MAX = Y + Z - W;
Y - Z <= X - 5;
X + W >= 3;
@SEMIC( 2, X, 1E12); @FREE( Y); @FREE( Z); @GIN( Z);
@CARD( 'C', X); @CARD( 'C', Y); @CARD( 'C', Z); @CARD( 'C', W); @CARD( 'C', 3);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a model bounded only because its cardinality set forbids the ray
# Without the set X1 = X2 = t keeps both rows for every t and the objective 2 t has no
# end. With at most one nonzero (by enumeration of the two choices): X2 = 0 leaves
# X1 in [-2, 1], at most 1; X1 = 0 leaves X2 in [-1, 2], at most 2. The optimum is 2.
--- input
MODEL:
MAX = X1 + X2;
X1 - X2 <= 1;
X2 - X1 <= 2;
@FREE( X1); @GIN( X1); @FREE( X2); @GIN( X2);
@CARD( 'C', X1); @CARD( 'C', X2); @CARD( 'C', 1);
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
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.07
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000           -1.000000
                                      X2        2.000000           -1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.000000            1.000000
                                       2        3.000000           0.0000000
                                       3       0.0000000           0.0000000
 
: 
=== bounded only by its SOS1, with too many choices: a point, not unbounded
# As above with an SOS1 over X1, X2 (at most 2 from them), beside X3 - X4 over ten
# members in [0, inf) summing to at most 9 with at most 5 nonzero (at most 9, X3 = 9):
# the optimum is 11 at X2 = 2, X3 = 9 (by hand). 10 x 252 choices are too many to
# search one by one; the search with the members cut to 1e8 finds 11 but proves
# nothing beyond the cut, so the point is only feasible. Before, the model had no
# answer at all.
--- input
MODEL:
MAX = X1 + X2 + X3 - X4;
X1 - X2 <= 1;
X2 - X1 <= 2;
X3 + X4 + X5 + X6 + X7 + X8 + X9 + X10 + X11 + X12 <= 9;
@FREE( X1); @GIN( X1); @FREE( X2); @GIN( X2);
@SOS1( 'S', X1); @SOS1( 'S', X2);
@CARD( 'C', X3); @CARD( 'C', X4); @CARD( 'C', X5); @CARD( 'C', X6); @CARD( 'C', X7);
@CARD( 'C', X8); @CARD( 'C', X9); @CARD( 'C', X10); @CARD( 'C', X11); @CARD( 'C', X12);
@CARD( 'C', 5);
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30     2.000e+08
          2       3       0   FEASIBLE        11.000   -1.000e+307
 
 Running dual solver...
  Feasible solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.06
 
:   Feasible solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.06
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000           -1.000000
                                      X2        2.000000           -1.000000
                                      X3        9.000000           0.0000000
                                      X4       0.0000000            2.000000
                                      X5       0.0000000            1.000000
                                      X6       0.0000000            1.000000
                                      X7       0.0000000            1.000000
                                      X8       0.0000000            1.000000
                                      X9       0.0000000            1.000000
                                     X10       0.0000000            1.000000
                                     X11       0.0000000            1.000000
                                     X12       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        11.00000            1.000000
                                       2        3.000000           0.0000000
                                       3       0.0000000           0.0000000
                                       4       0.0000000            1.000000
 
: 
