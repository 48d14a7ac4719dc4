# DEBUG of an unbounded integer model with a set, whose tests hold columns at values
# that leave the free integer columns no whole point.
=== a held column leaves free integers no whole point
# R1 gives X2 = 2 - X1 - X3, so the objective is -2 X1 - 2 X4 - 6, R2 reads
# 2 X1 - X3 - X4 - 2 <= 3 and R3 5 X1 + 5 X3 + X4 - 4 <= 7. With X4 at 0 (the set then
# lets X3 grow), X1 = -t, X3 = t and X2 = 2 hold both rows for every whole t while the
# objective, 2 t - 6, runs off. Holding X3
# at a start value that is not whole leaves X1 + X2 no whole value, which the search over
# free integers cannot prove: such a test counts as not running off (X3 stays in the
# set). Held at a nonzero start, X4 keeps X3 at 0 through the set, so it stays too.
--- input
MODEL:
MAX = -5 * X1 + -3 * X2 + -3 * X3 + -2 * X4;
[R1] 4 * X1 + 4 * X2 + 4 * X3 + 0 * X4 = 8;
[R2] 1 * X1 + -1 * X2 + -2 * X3 + -1 * X4 <= 3;
[R3] 3 * X1 + -2 * X2 + 3 * X3 + 1 * X4 <= 7;
@FREE( X1); @GIN( X1);
@FREE( X2); @GIN( X2);
@BND( -1, X4, 4);
@SOS1( 'S0', X3); @SOS1( 'S0', X4);
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 Sufficient Variables:
  (Dropping any sufficient variable will make the model bounded.)
  X1
  X3
 
 Necessary Variables:
 (If none of the necessary and sufficient variables are dropped,
  then the model remains unbounded.)
  X4
 
: 
