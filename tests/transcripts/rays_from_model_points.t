# Models that run off without end while the local solver's runs never reach a point of
# the model: a point holding every row is found first, with the objective set aside, and
# the ray starts there. A model with sets runs off only along a ray that keeps them (its
# members at 0 stay there). Each ray is worked by hand in the model's comments.
=== a square that grows while an equality holds a product
--- input
MODEL:
! With X = Y = V = 0 the row holds and U * U grows without end;
MAX = U * U + 1000000 * V;
V = X * Y;
END
SET TERSEO 1
GO
SET GLOBAL 1
GO
SET GLOBAL 0
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN   2087742.155         0.052
        339  UNBOUNDED     3.399e+70         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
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
        339       1       0  UNBOUNDED     3.399e+70   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
: 
=== an integer model whose start breaks a row
--- input
MODEL:
! At X = 0 the row holds for every Y and -V falls without end as V grows. Z is declared
  and read by no row;
MIN = -X * X - V;
X * Y <= 3;
@GIN( X); @FREE( V); @GIN( Z);
END
GO
--- output
@banner
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                      MIQP
 
  Total variables:                      4
  Nonlinear variables:                  2
  Integer variables:                    2
 
  Total constraints:                    2
  Nonlinear constraints:                2
 
  Total nonzeros:                       3
  Nonlinear nonzeros:                   2
 
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       V       0.1234568E+16       0.0000000
                                       Y        1.234568           0.0000000
                                       Z        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1      -0.1234568E+16       -1.000000
                                       2        1.765432           0.0000000
 
: 
=== an SOS1 set: one of X and Y nonzero
--- input
MODEL:
! X = 0 and Y = T keep the set and the row for every T >= 1, and the objective is 3 T.
  The set's other side, Y = 0, bounds nothing either: X * X grows;
MAX = X * X + 3 * Y - X * Y;
X + Y >= 1;
@SOS1( 'S', X); @SOS1( 'S', Y);
END
GO
--- output
@banner
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         55       2       0  UNBOUNDED     2.677e+26   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                      MIQP
 
  Total variables:                      2
  Nonlinear variables:                  2
  Integer variables:                    0
 
  Total constraints:                    2
  Nonlinear constraints:                1
 
  Total nonzeros:                       5
  Nonlinear nonzeros:                   2
 
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y       0.8922369E+26       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.2676711E+27        1.000000
                                       2       0.8922369E+26       0.0000000
 
: 
=== a cardinality set of one
--- input
MODEL:
! X = Y = 0 and Z = T >= 2 keep the set and both rows, and the objective is
  SIN(0) + T * T - 0;
MAX = @SIN( X) + Z * Z - Y;
X + Y + Z >= 2;
X * Y <= 1;
@CARD( 'C', X); @CARD( 'C', Y); @CARD( 'C', Z); @CARD( 'C', 1);
END
GO
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         79       2       0  UNBOUNDED     1.167e+30   -1.000e+307
 
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                     MINLP
 
  Total variables:                      3
  Nonlinear variables:                  3
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                2
 
  Total nonzeros:                       7
  Nonlinear nonzeros:                   3
 
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Z       0.1080427E+16       0.0000000
                                       Y       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1167323E+31        1.000000
                                       2       0.1080427E+16       0.0000000
                                       3        1.000000           0.0000000
 
: 
