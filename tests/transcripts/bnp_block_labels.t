# A @BLOCKROW block number is a label: the blocks are the numbers in use, however large.
# The model assigns 6 jobs to 2 agents (each job to one agent, each agent within its
# capacity): the capacity rows are blocks 1 and 1e9, two blocks, solved within TIMLIM
# (a search that sized its tables by the largest label once took minutes and 3.9 GB
# and reported 1e9 blocks).
# By enumeration of the 64 assignments (a python loop): the least cost meeting both
# capacities is 34, jobs 1, 3 and 5 to agent 2 (weights 4 + 3 + 4 = 11 <= 12), jobs 2,
# 4 and 6 to agent 1 (4 + 3 + 4 = 11 <= 13); without the capacities it would be 26.
=== block numbers 1 and 1e9 are two blocks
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
[C1] @SUM( JOB( K): W( 1, K) * X( 1, K)) <= CAP( 1);
[C2] @SUM( JOB( K): W( 2, K) * X( 2, K)) <= CAP( 2);
@FOR( AJ: @BIN( X));
@BLOCKROW( 1, C1);
@BLOCKROW( 1e9, C2);
END
SET BNPBLK 1
SET TIMLIM 5
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:  
   Parameter        Old Value     New Value
    TIMLIM             0             5
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         28       2       0    UNKNOWN        34.000        34.000
         28       2       0    OPTIMAL        34.000        34.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              34.00000
  Objective bound:                              34.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   2
 
: 
