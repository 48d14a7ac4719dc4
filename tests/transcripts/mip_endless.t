# Integer and set models whose branch and bound once ran without end; each answer worked
# out by hand in the case's comment lines.
=== free integers with no whole point once a continuous column is eliminated
# R2 - R1 eliminates X3: 2 X1 + 2 X2 + 5 X4 = 4.5. The left side is whole for whole
# X1, X2, X4: no point. The search over free integers never proved it.
--- input
TERSE
MODEL:
MIN = 5 * X1 + 2 * X2 + 4 * X3 + -2 * X4;
[R1] 1 * X1 + -3 * X2 + 2 * X3 + -3 * X4 = 1.5;
[R2] 3 * X1 + -1 * X2 + 2 * X3 + 2 * X4 = 6;
@FREE( X1); @GIN( X1);
@GIN( X2);
@FREE( X3);
@GIN( X4);
@SOS2( 'S0', X1); @SOS2( 'S0', X2);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.08
 
: 
=== the same rows with a whole point
# R1 = 2: R2 - R1 is 2 (X1 + X2) = 4 - 5 X4, so X4 is even, and X4 <= 0 as X1 + X2
# >= 0; X4 = 0 gives the least X1 + X2, 2 (X4 = -2 gives 7). At X1 = 2, X2 = X4 = 0,
# R1 gives X3 = 0 and R2 3 * 2 = 6: optimum 2. The exact test must not call it empty.
--- input
TERSE
MODEL:
MIN = X1 + X2;
[R1] 1 * X1 + -3 * X2 + 2 * X3 + -3 * X4 = 2;
[R2] 3 * X1 + -1 * X2 + 2 * X3 + 2 * X4 = 6;
@GIN( X1);
@GIN( X2);
@FREE( X3);
@FREE( X4); @GIN( X4);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL         2.000         2.000
          2       1       0    OPTIMAL         2.000         2.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.15
 
: 
=== an LP with an SOS2 and a cardinality set
# X1 >= 0, X2 free, 2 X1 - X2 <= 1, at most one of them nonzero. X1 = 0: min 2 X2
# with X2 >= -1 gives -2; X2 = 0: min -2 X1 with X1 <= 0.5 gives -1. Optimum -2 at
# X1 = 0, X2 = -1 (also the optimum of the LP without the sets, 2 X1 - 2 >= -2).
# The LP left X1 at -1e-9, held at 0 by its bounds, and the set branched on it again
# and again.
--- input
TERSE
MODEL:
MIN = -2 * X1 + 2 * X2;
[R1] 2 * X1 + -1 * X2 <= 1;
@FREE( X2);
@SOS2( 'S0', X2); @SOS2( 'S0', X1);
@CARD( 'S1', X1); @CARD( 'S1', X2); @CARD( 'S1', 1);
END
GO
NONZ X1 X2
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.2001000E-08
  Extended solver steps:                               1
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.08
 
:   Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.2001000E-08
  Extended solver steps:                               1
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.08
 
                                Variable           Value        Reduced Cost
                                      X2       -1.000000           0.0000000
 
: 
=== SOS1 and SOS2 sets over integer and free columns, no whole point
# R3 - R2: X2 + X3 - 4 X5 = 6.5 (X1 and X4 cancel) over integers X2, X3, X5: no
# point, whichever members the sets keep.
--- input
TERSE
MODEL:
MIN = 2 * X1 + 2 * X2 + -5 * X3 + 2 * X4 + 2 * X5;
[R1] -1 * X1 + 4 * X2 + 0 * X3 + -1 * X4 + 0 * X5 >= 4.5;
[R2] -3 * X1 + 0 * X2 + -1 * X3 + -2 * X4 + 2 * X5 = 1;
[R3] -3 * X1 + 1 * X2 + 0 * X3 + -2 * X4 + -2 * X5 = 7.5;
@FREE( X2); @GIN( X2);
@BND( 1, X3, 1); @GIN( X3);
@FREE( X4);
@GIN( X5);
@SOS1( 'S0', X5); @SOS1( 'S0', X1);
@SOS2( 'S1', X1); @SOS2( 'S1', X5);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.09
 
: 
=== sets over free integers whose objective runs off
# X2 = X3 = X4 = 0 and X5 = 0 keep both sets (X1, X5 adjacent in the SOS2; two
# nonzero at most): R2 holds and R1 is -X1 >= 8.5, so X1 = -9, -10, ... and the
# objective 4 X1 falls without end. The search over members cut to 1e8 branched one
# unit at a time for 20,000 nodes before the sets' choices settled it.
--- input
TERSE
MODEL:
MIN = 4 * X1 + 2 * X2 + -3 * X3 + 4 * X4 + -4 * X5;
[R1] -1 * X1 + 1 * X2 + 0 * X3 + -2 * X4 + 2 * X5 >= 8.5;
[R2] 0 * X1 + 1 * X2 + 2 * X3 + 4 * X4 + 3 * X5 <= 0;
@FREE( X1); @GIN( X1);
@FREE( X2); @GIN( X2);
@GIN( X5);
@SOS2( 'S0', X1); @SOS2( 'S0', X5); @SOS2( 'S0', X2); @SOS2( 'S0', X4);
@CARD( 'S1', X1); @CARD( 'S1', X5); @CARD( 'S1', X3); @CARD( 'S1', X4); @CARD( 'S1', 2);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== integers bounded at 1e10 with no whole point of an equation
# 2 X - 2 Y is even for whole X, Y, so R1 has no point; a branch and bound over
# 0..1e10 would take about 1e10 nodes to prove it. DEBUG lists R1 alone: with X and Y
# whole it is infeasible by itself.
--- input
TERSE
MODEL:
MIN = X + Y;
[R1] 2 * X - 2 * Y = 1;
[R2] X + Y <= 3e10;
[R3] 3 * X + 5 * Y >= 7;
@BND( 0, X, 1e10); @BND( 0, Y, 1e10);
@GIN( X); @GIN( Y);
END
GO
DEBUG
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.09
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  R1
 
: 
=== integers bounded at 1e10 whose two rows leave no whole point together
# R1 makes 2 (X - Y) >= 1, so X - Y >= 1; R2 makes 3 (X - Y) <= 2, so X - Y <= 0:
# no point, but each row alone has one, so no exact test of a single row sees it. The
# search stops as over unbounded integers, with nothing proven, at its step limit
# (message 191 with code 2081, whose text names parameter 5343; not the iteration
# limit's message 109, since ITRLIM did not stop it).
--- input
TERSE
MODEL:
MIN = X + Y;
[R1] 2 * X - 2 * Y >= 1;
[R2] 3 * X - 3 * Y <= 2;
@BND( 0, X, 1e10); @BND( 0, Y, 1e10);
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
       1999       1       1    UNKNOWN     1.000e+30       999.333
      37981    2002       0    UNKNOWN   -1.000e+307      1009.333
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The search stopped at its step limit: parameter 5343 is 2000, which a linear search takes as 20000 nodes (fewer when they lie deep). Its best point, if it found one, is kept as feasible.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== a step limit set by APISET ends the search without a point at ten nodes a step
# The decimal rows are 2 X0 + 2 X1 + 5 X3 = 4.5 once X2 is eliminated (10 R2 - R1),
# even on the left for whole X0, X1, X3: no point. 0.1 and 0.2 are no short binary
# fractions, so no exact test sees it, and the search over the free integer X3 never
# ends. With parameter 5343 at 20 it stops after 200 nodes, names the parameter and
# its value, and @STATUS() reads 3 (undetermined: no point, nothing proven).
--- input
TERSE
APISET 5343 INT 20
MODEL:
MIN = X0 + X1 + X3;
[R1] X0 - 3 * X1 + 2 * X2 - 3 * X3 = 1.5;
[R2] 0.3 * X0 - 0.1 * X1 + 0.2 * X2 + 0.2 * X3 = 0.6;
@GIN( X0); @GIN( X1); @GIN( X3); @FREE( X2); @FREE( X3);
CALC:
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: :  
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5343    int               20
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         22       1       1    UNKNOWN     1.000e+30        15.900
       2044     201       0    UNKNOWN   -1.000e+307        15.900
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The search stopped at its step limit: parameter 5343 is 20, which a linear search takes as 200 nodes (fewer when they lie deep). Its best point, if it found one, is kept as feasible.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
status 3
: 
