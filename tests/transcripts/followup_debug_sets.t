# DEBUG's model text of infeasible models with SOS, cardinality and semicontinuous
# sets writes the sets too, so that the text pasted back is infeasible again; without
# the set statements each pasted text would be feasible (shown by hand in each case).
=== an SOS1 set is listed whole, also its member outside the rows
# At most one of X, Y, W nonzero: X + Y >= 3 needs X >= 3 or Y >= 3, against X <= 2 and
# Y <= 2. Without the set, X = Y = 1.5 is a point. The pasted text is infeasible: the root
# LP has X = Y = 2 (bound 4), one branch on the set, and both arms (X = 0 or Y = 0) fail.
# W's lower bound plays no part (the set's conflict is X's and Y's), so W is listed free.
--- input
MODEL:
MAX = X + Y;
[NEED] X + Y >= 3;
[XCAP] X <= 2;
[YCAP] Y <= 2;
[ZCAP] Z <= 4;
@SOS1( 'S', X); @SOS1( 'S', Y); @SOS1( 'S', W);
END
DEBUG
MODEL:
MAX = X + Y;
  [NEED] X + Y >= 3;
  [XCAP] X <= 2;
  [YCAP] Y <= 2;
  @FREE( X);
  @FREE( Y);
  @SOS1( 'S', X);
  @SOS1( 'S', Y);
  @SOS1( 'S', W);
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [NEED] X + Y >= 3;
  [XCAP] X <= 2;
  [YCAP] Y <= 2;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
  @FREE( W);
  @SOS1( 'S', X);
  @SOS1( 'S', Y);
  @SOS1( 'S', W);
 
: ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30         4.000
          2       3       0 INFEASIBLE   -1.000e+307    -1.000e+50
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               2
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
: 
=== a cardinality set with its count
# At most 2 of X, Y, Z nonzero, each at most 2: X + Y + Z <= 4 < 5. Without the set,
# X = Y = Z = 5/3 is a point.
--- input
MODEL:
MAX = X + Y;
[NEED] X + Y + Z >= 5;
[XCAP] X <= 2;
[YCAP] Y <= 2;
[ZCAP] Z <= 2;
@CARD( 'C', X); @CARD( 'C', Y); @CARD( 'C', Z); @CARD( 'C', 2);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [NEED] X + Y + Z >= 5;
  [XCAP] X <= 2;
  [YCAP] Y <= 2;
  [ZCAP] Z <= 2;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
  @FREE( Z);
  @CARD( 'C', X);
  @CARD( 'C', Y);
  @CARD( 'C', Z);
  @CARD( 'C', 2);
 
: 
=== a semicontinuous variable with its range
# X is 0 or in [0.3, 10]; with X <= 0.2 it is 0, and Y <= 0.5 leaves X + Y <= 0.5 < 1.
# Without @SEMIC, X = 0.2 and Y = 0.8 is a point.
--- input
MODEL:
MIN = X;
[NEED] X + Y >= 1;
[YCAP] Y <= 0.5;
[XCAP] X <= 0.2;
@SEMIC( 0.3, X, 10);
END
DEBUG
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
  [NEED] X + Y >= 1;
  [YCAP] Y <= 0.5;
  [XCAP] X <= 0.2;
 
 !Domains of the variables above:;
  @FREE( X);
  @FREE( Y);
  @SEMIC( 0.3, X, 10);
 
: 
