# A hurdle the optimum does not pass: the search keeps no solution, and the
# summary says so instead of claiming a feasible one. examples/projects.md: the
# optimum is 167 (glpsol); under a hurdle of 160 it is still found.
=== projects.zm under a hurdle of 200, then of 160
--- input
MODEL:
SETS:
  PROJECTS: VALUE, COST, HOURS, DO;
ENDSETS
DATA:
  PROJECTS = ROOF PAVING SOLAR WINDOWS BOILER GARDEN LIFT ALARM;
  VALUE    =   42     18    55      30     37     12   48    15;
  COST     =   22      9    31      14     19      5   28     6;
  HOURS    =  260    140   180     220    120     90  300    60;
  BUDGET = 110;
  CREWCOST = 7;
  CREWHOURS = 250;
  MAXCREWS = 4;
ENDDATA
MAX = @SUM( PROJECTS( P): VALUE( P) * DO( P));
[MONEY] @SUM( PROJECTS( P): COST( P) * DO( P)) + CREWCOST * CREWS <= BUDGET;
[WORK] @SUM( PROJECTS( P): HOURS( P) * DO( P)) <= CREWHOURS * CREWS;
@FOR( PROJECTS( P): @BIN( DO( P)));
@GIN( CREWS);
@BND( 0, CREWS, MAXCREWS);
END
SET TERSEO 1
SET HURDLE 200
GO
SET HURDLE 160
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    HURDLE              NONE       200.000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0     CUTOFF     1.000e+30    -1.000e+30
          2       1       0     CUTOFF   -1.000e+307   -1.000e+307
 
  No solution better than the hurdle found.
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.20
 
:  
   Parameter        Old Value     New Value
    HURDLE           200.000       160.000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         28       1       0    OPTIMAL       167.000       167.000
         28       1       0    OPTIMAL       167.000       167.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              167.0000
  Objective bound:                              167.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.44
 
: 
