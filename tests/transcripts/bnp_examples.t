# Branch-and-price of the block models of examples/blocks: generalized assignment, bin
# packing, lot sizing, facility location and multicommodity flow, as shipped. Their
# optima were found again by Cbc's program on the MPS files zolma writes of them
# (bnp/run_cbc.sh reruns it).
=== a generalized assignment of 15 jobs to 5 agents, the agents' capacity rows as blocks
# Cbc's program: 261.
--- file gap.zm from examples/blocks/gap.zm
--- input
SET TERSEO 1
TAKE gap.zm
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
        180       2       2    UNKNOWN       261.000       260.000
        309       6       0    OPTIMAL       261.000       261.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              261.0000
  Objective bound:                              261.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                           309
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   5
 
: 
=== the same assignment, its blocks from the row names
# BNPBLK -1: the ASSIGN rows (a family of partitioning rows) link, each CAPACITY row is a block; 261 again.
--- file gap.zm from examples/blocks/gap.zm
--- input
SET TERSEO 1
TAKE gap.zm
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
        180       2       2    UNKNOWN       261.000       260.000
        309       6       0    OPTIMAL       261.000       261.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              261.0000
  Objective bound:                              261.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                           309
  Elapsed runtime seconds:                          0.44
  Number of branch-and-price blocks:                   5
 
: 
=== bin packing of 18 items into bins of 150, each bin's capacity row a block
# Cbc's program: 8; by hand, the sizes sum to 1081 > 7 x 150, so 8 bins is the least.
--- file binpack.zm from examples/blocks/binpack.zm
--- input
SET TERSEO 1
TAKE binpack.zm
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
        134       2       2    UNKNOWN     1.000e+30         8.000
        277       9       0    OPTIMAL         8.000         8.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              8.000000
  Objective bound:                              8.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               8
  Total solver iterations:                           277
  Elapsed runtime seconds:                          0.87
  Number of branch-and-price blocks:                   9
 
: 
=== capacitated lot sizing of 3 items over 6 periods, each item's rows a block
# Cbc's program: 1215. The blocks hold continuous columns (production, stock) beside the setups.
--- file lotsize.zm from examples/blocks/lotsize.zm
--- input
SET TERSEO 1
TAKE lotsize.zm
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
       1300       2       2    UNKNOWN     1.000e+30      1138.521
       5994      24       0    OPTIMAL      1215.000      1215.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1215.000
  Objective bound:                              1215.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              23
  Total solver iterations:                          5994
  Elapsed runtime seconds:                          0.45
  Number of branch-and-price blocks:                   3
 
: 
=== capacitated facility location with single sourcing, each site's capacity a block
# Cbc's program: 481.
--- file facility.zm from examples/blocks/facility.zm
--- input
SET TERSEO 1
TAKE facility.zm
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
        161       2       2    UNKNOWN       505.000       461.000
       5959     166       0    OPTIMAL       481.000       481.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              481.0000
  Objective bound:                              481.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                             165
  Total solver iterations:                          5959
  Elapsed runtime seconds:                          1.84
  Number of branch-and-price blocks:                   5
 
: 
=== integer multicommodity flow, each commodity's balances a block, arc capacities linking
# Cbc's program: 89.
--- file mcflow.zm from examples/blocks/mcflow.zm
--- input
SET TERSEO 1
TAKE mcflow.zm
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
         12       2       0    UNKNOWN        89.000        89.000
         12       2       0    OPTIMAL        89.000        89.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              89.00000
  Objective bound:                              89.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            12
  Elapsed runtime seconds:                          0.13
  Number of branch-and-price blocks:                   3
 
: 
