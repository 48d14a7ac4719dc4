# DEBUG lists the rows of an infeasible set as model text. A row whose relation and
# right-hand side would run past the line width breaks before them, as it breaks before
# a term: the end of a line past the width is lost, and with it the row's closing ";".
# By hand: with every W at most 0.41 and their sum 1, EARN reaches at most
# 0.12 * 0.41 + 0.1 * 0.41 + 0.04 * 0.18 = 0.0974 < 0.103.
=== a row whose end reaches the line width
--- input
MODEL:
[BUDGET] W_A1 + W_A2 + W_A3 + W_A4 = 1;
[EARN] 0.12 * W_A1 - 0.08374899073526569 * W_A2 + 0.1 * W_A3 + 0.04 * W_A4 >= 0.103;
@BND(0, W_A1, 0.41); @BND(0, W_A2, 0.41); @BND(0, W_A3, 0.41); @BND(0, W_A4, 0.41);
END
SET PRECIS 16
DEBUG
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 !Constraints and bounds that cause an infeasibility:;
 
 
 !Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.);
  [BUDGET] W_A1 + W_A2 + W_A3 + W_A4 = 1;
  [EARN] 0.12 * W_A1 - 0.08374899073526569 * W_A2 + 0.1 * W_A3 + 0.04 * W_A4
   >= 0.103;
 
 !Sufficient Variable Bounds:
 (Dropping any sufficient bound will make the model feasible.);
  W_A1 <=  0.41;
  W_A2 >=  0;
  W_A3 <=  0.41;
 
 !Domains of the variables above:;
  @FREE( W_A1);
  @FREE( W_A3);
  @FREE( W_A4);
 
: 
