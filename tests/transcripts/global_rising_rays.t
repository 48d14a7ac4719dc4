# Models unbounded only far out along a ray whose objective first moves the wrong way,
# or only along a diagonal of columns that must all move: the global search (GLOBAL 1)
# proves them unbounded though a column has no finite bound. Each answer is worked by
# hand in its model; the bounded cubic beside them keeps its local answer.
=== a cubic that falls before it climbs without end: unbounded
--- input
MODEL:
! X^3 - 72 X^2 is -55296 at X = 48 and 0 at X = 72, then grows as X^3: no maximum;
MAX = X^3 - 72*X^2;
END
SET TERSEO 2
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
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== a product that grows only when both columns grow: unbounded
--- input
MODEL:
! With X2 held the objective is a quadratic in X1 that falls again (X2 = 0 makes it 0
  everywhere), but along X1 = X2 = T it is 4 T^3 - 72 T^2, 4E15 at T = 1E5: no maximum;
MAX = -X1*X2*(72 - 2*X1 - 2*X2);
END
SET TERSEO 2
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== the same cubic minimized has its least value at X = 48, not an unbounded ray
--- input
MODEL:
! d/dX (X^3 - 72 X^2) = 3 X (X - 48): least value 48^3 - 72 * 48^2 = -55296 at X = 48
  over X >= 0, and the cubic grows without end past it: bounded below;
MIN = X^3 - 72*X^2;
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         51       1       0  LOCAL_OPT    -55296.000   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             -55296.00
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            51
  Elapsed runtime seconds:                          0.06
 
: 
