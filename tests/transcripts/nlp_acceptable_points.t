# A local solve's acceptable point is local optimal only where the objective no longer
# falls as the model is written. Ipopt scales the objective by its gradient at the
# start; from a start beside the logarithm's pole the scale is 1e-8, and a run stopped
# "acceptable" at X = 0.024, where log X still falls at 1/X = 41 a unit, was reported
# as a local optimum. The logarithm is defined from 1e-30 on, so the least value is
# ln(1e-30) = -69.07755, at the edge of its domain; the local solve gets part of the
# way there and says it found a feasible point (GLOBAL 1 proves -69.07755).
=== MIN log X over [0, 1] with GLOBAL 0: a feasible point, not a local optimum
--- input
MODEL:
MIN = @LOG( X);
@BND( 0, X, 1);
END
SET TERSEO 2
SET MULTIS 1
GO
SET TERSEO 1
SOLUTION
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Feasible solution found.
  Objective value:                             -62.95283
  Infeasibilities:                             0.0000000
  Total solver iterations:                           647
  Elapsed runtime seconds:                          0.55
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -62.95283           -1.000000
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE       -69.078    -1.000e+30
         85       1       1    OPTIMAL       -69.078       -69.078
 
  Global optimal solution found.
  Objective value:                             -69.07755
  Objective bound:                             -69.07755
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            85
  Elapsed runtime seconds:                          0.07
 
: 
