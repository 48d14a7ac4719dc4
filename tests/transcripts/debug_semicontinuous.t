# DEBUG of a linear model with a semicontinuous column. Its search once ended the
# process (Clp's hot-start assertion under strong branching after the column's
# branches). By hand: R2 gives X1 = 2/3 and R3 then X2 = 1/6, neither 0 nor in
# [1, 3]; without R2, X1 = 1.5 and X2 = 1 hold R3; without R3 nothing ties X2 to X1.
# So R2, R3 and the column's range are infeasible together and each is needed.
=== a semicontinuous column out of its range: listed, not a process death
--- input
MODEL:
MAX = 3 * X1 + 2 * X2;
[R1] 3 * X1 + -1 * X2 >= 5;
[R2] -3 * X1 + 0 * X2 = -2;
[R3] -1 * X1 + 1 * X2 = -0.5;
@SEMIC( 1, X2, 3);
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
  [R2] -3 * X1 = -2;
 
 !Necessary Rows:
 (If none of the necessary and sufficient rows, or integrality
  requirements are dropped, then the model remains infeasible.);
  [R3] -X1 + X2 = -0.5;
 
 !Domains of the variables above:;
  @FREE( X1);
  @FREE( X2);
  @SEMIC( 1, X2, 3);
 
: 
