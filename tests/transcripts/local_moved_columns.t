# The local solver on columns moved by 1e6: G21 of CEC 2006 with every column X(J) read as
# X(J) - 1e6 and the box moved with it. Its start, at the lower bounds, is where the
# fractional powers' derivatives are infinite; the solve once stopped there with message
# 69 and no answer, and now starts again from inside the box.
=== G21 moved by 1e6, solved by the local solver
--- input
MODEL:
! With the rows exact the minimum is 193.7869253 at X4 = 1e6 + 100.0020246 (the
  global solver proves it: examples/global/g21_moved.zm), so the local solver's point
  may not lie below it;
MIN = (X1 - 1000000);
[G1] -(X1 - 1000000) + 35*(X2 - 1000000)^0.6 + 35*(X3 - 1000000)^0.6 <= 0;
[H1] -300*(X3 - 1000000) + 7500*(X5 - 1000000) - 7500*(X6 - 1000000)
    - 25*(X4 - 1000000)*(X5 - 1000000) + 25*(X4 - 1000000)*(X6 - 1000000)
    + (X3 - 1000000)*(X4 - 1000000) = 0;
[H2] 100*(X2 - 1000000) + 155.365*(X4 - 1000000) + 2500*(X7 - 1000000)
    - (X2 - 1000000)*(X4 - 1000000) - 25*(X4 - 1000000)*(X7 - 1000000) - 15536.5 = 0;
[H3] -(X5 - 1000000) + @LOG( -(X4 - 1000000) + 900) = 0;
[H4] -(X6 - 1000000) + @LOG( (X4 - 1000000) + 300) = 0;
[H5] -(X7 - 1000000) + @LOG( -2*(X4 - 1000000) + 700) = 0;
@BND( 1000000, X1, 1001000);
@BND( 1000000, X2, 1000040);
@BND( 1000000, X3, 1000040);
@BND( 1000100, X4, 1000300);
@BND( 1000006.3, X5, 1000006.7);
@BND( 1000005.9, X6, 1000006.4);
@BND( 1000004.5, X7, 1000006.25);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 26002755380536.5
    On variable: <right-hand side>
         In row: H2
  Smallest coef: 1
    On variable: X1
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        10.075        81.522
        110   FEASIBLE       193.787         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven a local optimum: the objective's slopes times the columns' sizes stayed above 1e-6 of its own size there (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                              193.7875
  Infeasibilities:                             0.5355057E-06
  Total solver iterations:                           110
  Elapsed runtime seconds:                          0.18
 
: 
