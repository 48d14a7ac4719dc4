# DEBUG listings that once kept a point, each argued by hand; the listing is pasted back
# as a model and GO finds no point in it.
=== the bound of the column met first stays
# R with K and U: X + Y - 3 Z >= 13 + Y - 6 = 7 + Y, so R needs Y <= -8 and the set
# needs Y >= 0. Without it X = 13, Y = -100, Z = 0 keeps R, K and U, which the listing
# once claimed to be a set by themselves when Y came first in R (Clp's dual simplex
# called the three rows over free columns infeasible). Each member is sufficient: the
# model has X = 13, Y = Z = 0 without R; X = Y = 0, Z = 1 without K (-3 <= -1); X = 13,
# Y = 0, Z = 5 without U (-2 <= -1); and the point above without Y >= 0.
--- input
MODEL:
MIN = X + Y;
[R] Y + X - 3 * Z <= -1;
[K] X >= 13;
[U] Z <= 2;
END
DEBUG
MODEL:
MIN = X + Y;
  [R] Y + X - 3 * Z <= -1;
  [K] X >= 13;
  [U] Z <= 2;
  Y >=  0;
  @FREE( X);
  @FREE( Z);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [R] Y + X - 3 * Z <= -1;
  [K] X >= 13;
  [U] Z <= 2;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  Y >=  0;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Z);
 
: ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        13.000        10.455
          2 INFEASIBLE        13.000         3.510
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              3.509531
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
: 
=== an SOS3 reached only through the members of an SOS1
# F puts X3 at 1 or more, so the SOS1 S2 holds X4 and X5 at 0, and the SOS3 S1 needs
# one of them at 1: no point. The listing once left S1 out (X3 = 1, X4 = X5 = 0 kept what
# it listed): S1 shares no column with F, only with S2. Binary X4 and X5 need no bound of
# their own (the SOS3 keeps its members at 0 or 1), so they are listed free integers.
# Without F, X3 = X5 = 0, X4 = 1 is a point: F is sufficient.
--- input
MODEL:
MIN = X3;
@BIN( X4); @BIN( X5);
@SOS3( 'S1', X4); @SOS3( 'S1', X5);
@SOS1( 'S2', X3); @SOS1( 'S2', X4); @SOS1( 'S2', X5);
[F] X3 >= 1;
END
DEBUG
MODEL:
MIN = X3;
  [F] X3 >= 1;
  @FREE( X3);
  @FREE( X4);
  @GIN( X4);
  @FREE( X5);
  @GIN( X5);
  @SOS3( 'S1', X4);
  @SOS3( 'S1', X5);
  @SOS1( 'S2', X3);
  @SOS1( 'S2', X4);
  @SOS1( 'S2', X5);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [F] X3 >= 1;
 
 !Domains of the variables above:;
  @FREE( X3);
  @FREE( X4);
  @GIN( X4);
  @FREE( X5);
  @GIN( X5);
  @SOS3( 'S1', X4);
  @SOS3( 'S1', X5);
  @SOS1( 'S2', X3);
  @SOS1( 'S2', X4);
  @SOS1( 'S2', X5);
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               2
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
