# Models written for checking SET NONNEG 0 and DEBUG as a user meets them; each answer
# is worked by hand in the case's comment (and by glpsol or Cbc where a file is written).
=== a cardinality set read back from an MPI file keeps its count
# By hand: the SOS3 T makes one of A, B, C equal 1 and the others 0: least 2 (B). D, E,
# F are free, at most two of them nonzero (K), each above its row's limit: the pair
# E = -3, D = -2 gives -5 (-5.5 allows it): 2 - 5 = -3. Without the count all three
# would go down to -5.5, -3.5 in all. The
# text translated from the file once left out "@CARD( 'SET2', 2)" and did not compile
# (message 271).
--- input
SET NONNEG 0
MODEL:
MIN = 3 * A + 2 * B + 5 * C + D + E + F;
@SOS3( 'T', A); @SOS3( 'T', B); @SOS3( 'T', C);
D >= -2; E >= -3; F >= -1; D + E + F >= -5.5;
@CARD( 'K', D); @CARD( 'K', E); @CARD( 'K', F); @CARD( 'K', 2);
END
TERSE
GO
SMPI card.mpi
RMPI card.mpi
GO
LOOK ALL
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL        -3.000        -3.000
          4       1       0    OPTIMAL        -3.000        -3.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -3.000000
  Objective bound:                             -3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading MPI file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            5
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       1       0    OPTIMAL        -3.000        -3.000
          4       1       0    OPTIMAL        -3.000        -3.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -3.000000
  Objective bound:                             -3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
:  
 1] MODEL:
 2] [_1] MIN= 3 * A + 2 * B + 5 * C + D + E + F;
 3] [_2] D >= - 2;
 4] [_3] E >= - 3;
 5] [_4] F >= - 1;
 6] [_5] D + E + F >= - 5.5;
 7] @FREE( A); @FREE( B); @FREE( C); @FREE( D); @FREE( E); @FREE( F);
 8] @SOS3( 'SET1',  A); @SOS3( 'SET1',  B); @SOS3( 'SET1',  C); @CARD( 'SET2',  D);
 9] @CARD( 'SET2',  E); @CARD( 'SET2',  F); @CARD( 'SET2', 2);
10] END
 
: 
=== DEBUG of a nonlinear model that runs off from a point without slope
# By hand: X is free under NONNEG 0 and R bounds it only above, so X^3 falls without end
# as X does; Y^2 is never below 0, so with X held the objective is bounded: X alone is the
# unbounded set. Both terms have no slope at 0, where the free columns start: the search
# once stopped there and called the model feasible (message 263).
--- input
SET NONNEG 0
MODEL:
MIN = X^3 + Y^2;
[R] X <= 3;
END
TERSE
DEBUG
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 Sufficient Variables:
  (Dropping any sufficient variable will make the model bounded.)
  X
 
: 
=== DEBUG under NONNEG 0 lists the SOS2 of free integer members with their bounds
# By hand: the SOS2 Q lets at most two neighbouring members be nonzero, each a whole
# number at most 3, so their sum is at most 6 < 6.5. Each listed member is needed: without
# SUM, 0 is a point; without X(k) <= 3, X(k) = 7 alone is; without the SOS2, 3 each (15)
# is. The lower bounds -3 and the free columns' signs play no part. The listing pasted
# back has no point.
--- input
SET NONNEG 0
MODEL:
SETS:
P /1..5/: X;
ENDSETS
MIN = @SUM( P( I): X( I));
@FOR( P( I): @GIN( X( I)); @BND( -3, X( I), 3); @SOS2( 'Q', X( I)));
[SUM] @SUM( P( I): X( I)) >= 6.5;
END
DEBUG
MODEL:
  [SUM] X_1 + X_2 + X_3 + X_4 + X_5 >= 6.5;
  X_1 <=  3;
  X_2 <=  3;
  X_3 <=  3;
  X_4 <=  3;
  X_5 <=  3;
  @GIN( X_1); @GIN( X_2); @GIN( X_3); @GIN( X_4); @GIN( X_5);
  @SOS2( 'Q', X_1); @SOS2( 'Q', X_2); @SOS2( 'Q', X_3); @SOS2( 'Q', X_4); @SOS2( 'Q', X_5);
END
TERSE
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [SUM] X_1 + X_2 + X_3 + X_4 + X_5 >= 6.5;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  X_1 <=  3;
  X_2 <=  3;
  X_3 <=  3;
  X_4 <=  3;
  X_5 <=  3;
 
 !Domains of the variables above:;
  @FREE( X_1);
  @GIN( X_1);
  @FREE( X_2);
  @GIN( X_2);
  @FREE( X_3);
  @GIN( X_3);
  @FREE( X_4);
  @GIN( X_4);
  @FREE( X_5);
  @GIN( X_5);
  @SOS2( 'Q', X_1);
  @SOS2( 'Q', X_2);
  @SOS2( 'Q', X_3);
  @SOS2( 'Q', X_4);
  @SOS2( 'Q', X_5);
 
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       1    UNKNOWN     1.000e+30         0.000
          8       7       0 INFEASIBLE   -1.000e+307     1.000e+50
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               6
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.00
 
: 
=== DEBUG calls no column of X^3 + Y^3 sufficient
# By hand: each of the free X and Y makes its cube fall without end, so holding one of
# them leaves the other running off: the set found (one of the two) is necessary, not
# sufficient. A descent from X > 0 stops at the flat point X = 0, and the test of X alone
# once called the model bounded there, so the set was listed as sufficient.
--- input
SET NONNEG 0
MODEL:
MIN = X^3 + Y^3;
END
TERSE
DEBUG
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    NONNEG             1             0
 
: ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 
 Necessary Variables:
 (If none of the necessary and sufficient variables are dropped,
  then the model remains unbounded.)
  Y
 
: 
