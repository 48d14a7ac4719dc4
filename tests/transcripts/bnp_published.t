# Branch-and-price of block models of published kinds, as users write them (sets, data,
# @FOR rows marked by @BLOCKROW): cutting stock, vessel assignment, multiple knapsack,
# unit commitment, p-median, two-stage scheduling, lot sizing with setup times,
# network loading, one block only, unbalanced blocks, and models without a point or
# without a bound. Their answers were found again by Cbc's program on the MPS files
# zolma writes of them (bnp/run_cbc_published.sh reruns it). Then block labels near
# whole numbers, and small models on which the search once died or answered wrongly
# (each case says what the answer is and how it was found).
=== cutting stock, each roll's pattern a block
# Cbc's program: 6 rolls (the pieces need 3*45 + 4*36 + 5*31 + 6*14 = 518 of width, so 6 rolls of 100 at least).
--- file cutstock.zm from examples/blocks/cutstock.zm
--- input
SET TERSEO 1
TAKE cutstock.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        546       2       2    UNKNOWN         7.000         6.000
       1006      12       0    OPTIMAL         6.000         6.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              6.000000
  Objective bound:                              6.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              11
  Total solver iterations:                          1006
  Elapsed runtime seconds:                          0.18
  Number of branch-and-price blocks:                   7
 
: 
=== cutting stock, the rolls merged into three blocks
# A count of 3: the seven roll blocks are merged into three, 6 again.
--- file cutstock.zm from examples/blocks/cutstock.zm
--- input
SET TERSEO 1
TAKE cutstock.zm
SET BNPBLK 3
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
       5725       2       2    UNKNOWN         7.000         6.000
      13384      12       0    OPTIMAL         6.000         6.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              6.000000
  Objective bound:                              6.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              11
  Total solver iterations:                         13384
  Elapsed runtime seconds:                          0.38
  Number of branch-and-price blocks:                   3
 
: 
=== vessel assignment, each vessel's two capacity rows a block
# Cbc's program: 265.
--- file vessels.zm from examples/blocks/vessels.zm
--- input
SET TERSEO 1
TAKE vessels.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
       1323       2       0    UNKNOWN       265.000       265.000
       1323       2       0    OPTIMAL       265.000       265.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              265.0000
  Objective bound:                              265.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                          1323
  Elapsed runtime seconds:                          0.10
  Number of branch-and-price blocks:                   4
 
: 
=== vessel assignment, its blocks from the row names
# BNPBLK -1: the SHIPPED rows (partitioning rows) link, each vessel's WEIGHT and SPACE rows fall together through its columns, 265 again.
--- file vessels.zm from examples/blocks/vessels.zm
--- input
SET TERSEO 1
TAKE vessels.zm
SET BNPBLK -1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0            -1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
       1323       2       0    UNKNOWN       265.000       265.000
       1323       2       0    OPTIMAL       265.000       265.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              265.0000
  Objective bound:                              265.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                          1323
  Elapsed runtime seconds:                          0.14
  Number of branch-and-price blocks:                   4
 
: 
=== multiple knapsack, a maximum
# Cbc's program (with -max): 219.
--- file mknap.zm from examples/blocks/mknap.zm
--- input
SET TERSEO 1
TAKE mknap.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         33       2       2    UNKNOWN       218.000       222.000
        614      52       0    OPTIMAL       219.000       219.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              219.0000
  Objective bound:                              219.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              51
  Total solver iterations:                           614
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   3
 
: 
=== unit commitment, each unit a block with continuous output columns
# Cbc's program: 21140.
--- file unitcommit.zm from examples/blocks/unitcommit.zm
--- input
SET TERSEO 1
TAKE unitcommit.zm
SET BNPBLK 1
GO
SOLU 0 ON
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        117       2       2    UNKNOWN     27620.000     20694.167
        431      22       0    OPTIMAL     21140.000     21140.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              21140.00
  Objective bound:                              21140.00
  Infeasibilities:                             0.0000000
  Extended solver steps:                              21
  Total solver iterations:                           431
  Elapsed runtime seconds:                          0.10
  Number of branch-and-price blocks:                   3
 
:   Global optimal solution found.
  Objective value:                              21140.00
  Objective bound:                              21140.00
  Infeasibilities:                             0.0000000
  Extended solver steps:                              21
  Total solver iterations:                           431
  Elapsed runtime seconds:                          0.10
  Number of branch-and-price blocks:                   3
 
                                Variable           Value        Reduced Cost
                             ON( U1, H1)        1.000000            200.0000
                             ON( U1, H2)        1.000000            200.0000
                             ON( U1, H3)        1.000000            200.0000
                             ON( U1, H4)        1.000000            200.0000
                             ON( U1, H5)        1.000000            200.0000
                             ON( U1, H6)        1.000000            200.0000
                             ON( U2, H1)       0.0000000            120.0000
                             ON( U2, H2)        1.000000            300.0000
                             ON( U2, H3)        1.000000            120.0000
                             ON( U2, H4)        1.000000            120.0000
                             ON( U2, H5)        1.000000            120.0000
                             ON( U2, H6)       0.0000000            120.0000
                             ON( U3, H1)       0.0000000            60.00000
                             ON( U3, H2)       0.0000000            60.00000
                             ON( U3, H3)       0.0000000            60.00000
                             ON( U3, H4)        1.000000            170.0000
                             ON( U3, H5)       0.0000000            60.00000
                             ON( U3, H6)       0.0000000            60.00000
 
: 
=== capacitated p-median, each candidate median a block
# Cbc's program: 514.
--- file pmedian.zm from examples/blocks/pmedian.zm
--- input
SET TERSEO 1
TAKE pmedian.zm
SET BNPBLK 1
GO
SOLU 0 OPEN
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        603       2       0    UNKNOWN       514.000       514.000
        603       2       0    OPTIMAL       514.000       514.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              514.0000
  Objective bound:                              514.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           603
  Elapsed runtime seconds:                          0.06
  Number of branch-and-price blocks:                  10
 
:   Global optimal solution found.
  Objective value:                              514.0000
  Objective bound:                              514.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           603
  Elapsed runtime seconds:                          0.06
  Number of branch-and-price blocks:                  10
 
                                Variable           Value        Reduced Cost
                               OPEN( T1)       0.0000000           0.0000000
                               OPEN( T2)        1.000000           0.0000000
                               OPEN( T3)       0.0000000           0.0000000
                               OPEN( T4)        1.000000           0.0000000
                               OPEN( T5)        1.000000           0.0000000
                               OPEN( T6)       0.0000000           0.0000000
                               OPEN( T7)       0.0000000           0.0000000
                               OPEN( T8)       0.0000000           0.0000000
                               OPEN( T9)       0.0000000           0.0000000
                              OPEN( T10)       0.0000000           0.0000000
 
: 
=== two-stage scheduling, block labels 1, 2, 11 and 12
# Cbc's program: 176. The finishers' blocks are labelled 11 and 12: four blocks.
--- file twostage.zm from examples/blocks/twostage.zm
--- input
SET TERSEO 1
TAKE twostage.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        185       2       0    UNKNOWN       176.000       176.000
        185       2       0    OPTIMAL       176.000       176.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              176.0000
  Objective bound:                              176.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           185
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   4
 
: 
=== two-stage scheduling, its blocks from the row names
# BNPBLK -1: CUTONCE and FINONCE link, the DUE rows join cutter 2 and finisher 2 in one block: three blocks, 176 again.
--- file twostage.zm from examples/blocks/twostage.zm
--- input
SET TERSEO 1
TAKE twostage.zm
SET BNPBLK -1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0            -1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        757       2       0    UNKNOWN       176.000       176.000
        757       2       0    OPTIMAL       176.000       176.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              176.0000
  Objective bound:                              176.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           757
  Elapsed runtime seconds:                          0.04
  Number of branch-and-price blocks:                   3
 
: 
=== lot sizing with setup times and overtime in the master
# Cbc's program: 1290.
--- file clsetup.zm from examples/blocks/clsetup.zm
--- input
SET TERSEO 1
TAKE clsetup.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        863       2       2    UNKNOWN      1365.000      1254.199
       3224      20       0    OPTIMAL      1290.000      1290.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1290.000
  Objective bound:                              1290.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              19
  Total solver iterations:                          3224
  Elapsed runtime seconds:                          0.44
  Number of branch-and-price blocks:                   4
 
: 
=== network loading, general integer flows and modules
# Cbc's program: 380.
--- file netdesign.zm from examples/blocks/netdesign.zm
--- input
SET TERSEO 1
TAKE netdesign.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         16       2       2    UNKNOWN       380.000       350.000
        205      50       0    OPTIMAL       380.000       380.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              380.0000
  Objective bound:                              380.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              49
  Total solver iterations:                           205
  Elapsed runtime seconds:                          0.06
  Number of branch-and-price blocks:                   3
 
: 
=== capital budgeting with one block
# Cbc's program (with -max): 123.
--- file oneblock.zm from examples/blocks/oneblock.zm
--- input
SET TERSEO 1
TAKE oneblock.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         87       2       0    UNKNOWN       123.000       123.000
         87       2       0    OPTIMAL       123.000       123.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              123.0000
  Objective bound:                              123.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            87
  Elapsed runtime seconds:                          0.06
  Number of branch-and-price blocks:                   1
 
: 
=== one large block and four tiny ones, one of them continuous
# Cbc's program: 483.
--- file unbalanced.zm from examples/blocks/unbalanced.zm
--- input
SET TERSEO 1
TAKE unbalanced.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         31       2       0    UNKNOWN       483.000       483.000
         31       2       0    OPTIMAL       483.000       483.000
 
 Running dual solver...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              483.0000
  Objective bound:                              483.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            31
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   5
 
: 
=== a model without a point because of one block
# Agent 2 must take at least 14 units but holds 12 (Cbc's program: infeasible).
--- file overfull.zm from tests/transcripts/bnp/overfull.zm
--- input
SET TERSEO 1
TAKE overfull.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         11       2       0    UNKNOWN     1.000e+30    -1.000e+30
         11       2       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.11
  Number of branch-and-price blocks:                   2
 
: 
=== a model whose blocks have points but the linking rows leave none
# By enumeration of the 64 assignments (a python loop): none fits both capacities (Cbc's program: infeasible).
--- file tight.zm from tests/transcripts/bnp/tight.zm
--- input
SET TERSEO 1
TAKE tight.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          8       2       0    UNKNOWN     1.000e+30    -1.000e+30
          8       2       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   2
 
: 
=== a block whose columns have no bounds, unbounded
# The block cannot be priced (its relaxation has no bound): the ordinary search finds the model unbounded (Cbc's program: unbounded, and a point).
--- file openline.zm from tests/transcripts/bnp/openline.zm
--- input
SET TERSEO 1
TAKE openline.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Number of branch-and-price blocks:                   2
 
: 
=== a master column without bound, unbounded
# BUY gains without end and every block has a point (Cbc's program: unbounded, and a point).
--- file resale.zm from tests/transcripts/bnp/resale.zm
--- input
SET TERSEO 1
TAKE resale.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN         0.000         0.000
          4       2       0  UNBOUNDED   -1.000e+307   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Number of branch-and-price blocks:                   2
 
: 
=== a relaxation without bound whose block has no integer point
# 2 MAKE1 - 2 BATCH1 = 1 has no integer solution: infeasible, not unbounded. Cbc's program calls the model
# unbounded (its relaxation is), and finds no point once the objective is dropped.
--- file halfbatch.zm from tests/transcripts/bnp/halfbatch.zm
--- input
SET TERSEO 1
TAKE halfbatch.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         18       2       0    UNKNOWN     1.000e+30    -1.000e+30
         18       2       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               1
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.05
  Number of branch-and-price blocks:                   2
 
: 
=== block label 0 marks a linking row, a label within 1e-6 of a whole number is that number
# UPTO( 1) is block 2 (its label 2.0000005), UPTO( 2) carries label 0 and links: one block.
# By enumeration of the 64 assignments (a python loop): 34, jobs 1, 3 and 5 to agent 2.
--- input
SET TERSEO 1
MODEL:
SETS:
  AGENT /1..2/: CAP;
  JOB /1..6/;
  AJ( AGENT, JOB): C, W, X;
ENDSETS
DATA:
  CAP = 13 12;
  C = 7 3 8 6 5 9
      4 8 5 9 7 3;
  W = 5 4 6 3 5 4
      4 6 3 5 4 6;
ENDDATA
MIN = @SUM( AJ: C * X);
@FOR( JOB( K): [ONE] @SUM( AGENT( I): X( I, K)) = 1);
@FOR( AGENT( I): [UPTO] @SUM( JOB( K): W( I, K) * X( I, K)) <= CAP( I));
@FOR( AJ: @BIN( X));
@BLOCKROW( 2.0000005, UPTO( 1));
@BLOCKROW( 0, UPTO( 2));
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         22       2       2    UNKNOWN        34.000        30.000
         27       4       0    OPTIMAL        34.000        34.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              34.00000
  Objective bound:                              34.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   1
 
: 
=== a label just below a whole number is refused
# 2.9999999 lies 0.9999999 above its whole part 2: not a block number.
--- input
SET TERSEO 1
MODEL:
SETS:
  AGENT /1..2/: CAP;
  JOB /1..6/;
  AJ( AGENT, JOB): C, W, X;
ENDSETS
DATA:
  CAP = 13 12;
  C = 7 3 8 6 5 9
      4 8 5 9 7 3;
  W = 5 4 6 3 5 4
      4 6 3 5 4 6;
ENDDATA
MIN = @SUM( AJ: C * X);
@FOR( JOB( K): [ONE] @SUM( AGENT( I): X( I, K)) = 1);
@FOR( AGENT( I): [UPTO] @SUM( JOB( K): W( I, K) * X( I, K)) <= CAP( I));
@FOR( AJ: @BIN( X));
@BLOCKROW( 1, UPTO( 1));
@BLOCKROW( 2.9999999, UPTO( 2));
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  358]
 
  Improper use of @BLOCKROW( BLOCKID, ROWNAME) function.
 
  The error occurred on or near the following line:
     18]@BLOCKROW( 2.9999999, UPTO( 2));
 
 
: 
=== a label a little below 0 is 0, one half below is refused
# -0.0000001 lies within 1e-6 of 0 (a linking row), -0.5 is neither whole nor at least 0.
--- input
SET TERSEO 1
MODEL:
SETS:
  AGENT /1..2/: CAP;
  JOB /1..6/;
  AJ( AGENT, JOB): C, W, X;
ENDSETS
DATA:
  CAP = 13 12;
  C = 7 3 8 6 5 9
      4 8 5 9 7 3;
  W = 5 4 6 3 5 4
      4 6 3 5 4 6;
ENDDATA
MIN = @SUM( AJ: C * X);
@FOR( JOB( K): [ONE] @SUM( AGENT( I): X( I, K)) = 1);
@FOR( AGENT( I): [UPTO] @SUM( JOB( K): W( I, K) * X( I, K)) <= CAP( I));
@FOR( AJ: @BIN( X));
@BLOCKROW( -0.0000001, UPTO( 1));
@BLOCKROW( -0.5, UPTO( 2));
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  358]
 
  Improper use of @BLOCKROW( BLOCKID, ROWNAME) function.
 
  The error occurred on or near the following line:
     18]@BLOCKROW( -0.5, UPTO( 2));
 
 
: 
=== a small block whose integer search once ended the process
# The block (A binary, B integer up to 7, A <= 2, 9 A + 6 B <= 33) priced at the costs
# -6 and -9 took Cbc's strong branching into an assertion of the solver interface, and
# the process ended. By hand: A = 0 leaves 6 B <= 33, B = 5, -45; A = 1 leaves
# 6 B <= 24, B = 4, -42. The least is -45.
--- input
SET TERSEO 1
MODEL:
MIN = -6 * A - 9 * B;
[LINK] A + B <= 100;
[R0] A <= 2;
[R1] 9 * A + 6 * B <= 33;
@BIN( A); @GIN( B); @BND( 0, B, 7);
@BLOCKROW( 1, R0); @BLOCKROW( 1, R1);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       2       0    UNKNOWN       -45.000       -45.000
          5       2       0    OPTIMAL       -45.000       -45.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -45.00000
  Objective bound:                             -45.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.05
  Number of branch-and-price blocks:                   1
 
: 
=== costs of hundreds of millions: the node bounds come from settled prices
# IPTOLR 0 asks for the optimum itself. Cbc's program: 39 (the ordinary search: 39).
# The search once proved 42.
--- file dearagents.zm from tests/transcripts/bnp/dearagents.zm
--- input
SET TERSEO 1
SET IPTOLR 0
TAKE dearagents.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    IPTOLR         0.100000E-04   0.00000
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        111       2       2    UNKNOWN     2.000e+08    -5.000e+07
        323       8       0    OPTIMAL        39.000        39.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              39.00000
  Objective bound:                              39.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               7
  Total solver iterations:                           323
  Elapsed runtime seconds:                          0.06
  Number of branch-and-price blocks:                   4
 
: 
=== costs of hundreds of millions: a point better by a few units replaces the incumbent
# Cbc's program: 64.
--- file dearjobs.zm from tests/transcripts/bnp/dearjobs.zm
--- input
SET TERSEO 1
SET IPTOLR 0
TAKE dearjobs.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    IPTOLR         0.100000E-04   0.00000
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
        130       2       2    UNKNOWN        73.000    -5.000e+07
        231       5       0    OPTIMAL        64.000        64.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              64.00000
  Objective bound:                              64.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                           231
  Elapsed runtime seconds:                          0.06
  Number of branch-and-price blocks:                   4
 
: 
=== a block whose columns are all fixed keeps what is left of its constants
# V = 0 and W = -2.836 are fixed by their own rows and taken out, leaving the block row
# B over no columns, its bound 2.836 - 8.508 / 3, which is 0 once W is taken exactly
# (no rounding left to warn of). It holds, as for the ordinary search: X = 3, Y = 2 or the like, 5 by hand
# (X + Y <= 5). Branch-and-price once called the model infeasible.
--- input
SET TERSEO 1
MODEL:
MAX = X + Y;
[LINK] X + Y <= 5;
[B] -W + V = 2.836;
[FV] 3 * V = 0;
[FW] -3 * W = 8.508;
@GIN( X); @BND( 0, X, 3); @GIN( Y); @BND( 0, Y, 3); @BND( -3, W, -1);
@BLOCKROW( 1, B);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN         5.000         5.000
          4       2       0    OPTIMAL         5.000         5.000
 
 Running dual solver...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.01
  Number of branch-and-price blocks:                   1
 
: 
=== the first phase stops when the prices and the master disagree
# A block priced below zero with a point the master had already: the node was called
# infeasible, and the model with it. The master's solve had stopped at an optimum of its
# scaled problem only (a rounding residue of a point of continuous columns in a linking
# row spoiled the scaling): with the residue dropped, and such solves taken again,
# branch-and-price solves the model itself, in two nodes.
# Cbc's program (with -max): 147.56066667.
--- file pricesdisagree.zm from tests/transcripts/bnp/pricesdisagree.zm
--- input
SET TERSEO 1
TAKE pricesdisagree.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         28       2       0    UNKNOWN       147.561       147.561
         28       2       0    OPTIMAL       147.561       147.561
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              147.5607
  Objective bound:                              147.5607
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   2
 
: 
