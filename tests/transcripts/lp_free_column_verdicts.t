# Models with a free column that only the objective holds beside a row of one column:
# verdicts checked against glpsol --exact and by hand, each in its case's comment.
=== a free cost-only column beside a one-column row: unbounded, not infeasible
# X3 = 0.12 meets the row; X1 grows without end (glpsol --exact: UNBOUNDED).
--- input
MODEL:
MIN = - X1 - X3;
[R] 100 * X3 >= 12;
@FREE( X1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== the same with 7 X3 >= 7 and other costs: unbounded
# X3 = 1 meets the row; the objective falls by 2 per unit of X1 (glpsol --exact: UNBOUNDED).
--- input
MODEL:
MIN = - 2 * X1 - 3 * X3;
[R] 7 * X3 >= 7;
@FREE( X1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a free column falling downward beside a row in small units: unbounded
# X3 = 3000 meets the row; X1 falls without end (glpsol --exact: UNBOUNDED).
--- input
MODEL:
MIN = X1 - X3;
[R] 0.001 * X3 >= 3;
@FREE( X1);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== the column bounded both ways: the optimum
# X1 = 5, X3 = 0.12: -5 + 0.12 = -4.88 (glpsol --exact: OPTIMAL -4.88).
--- input
MODEL:
MIN = - X1 + X3;
[R] 100 * X3 >= 12;
@BND( -10, X1, 5);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             -4.880000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
: 
=== a row its column's bound cannot meet: no feasible point, by its certificate
# 100 X3 <= 10 < 12 for X3 <= 0.1 (glpsol --exact: INFEASIBLE).
--- input
MODEL:
MIN = - X1 - X3;
[R] 100 * X3 >= 12;
@FREE( X1);
X3 <= 0.1;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.1199999
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.07
 
: 
=== an integer column beside the free one: unbounded
# X3 = 1 is whole and meets the row; X1 grows without end (by hand).
--- input
MODEL:
MIN = - X1 - X3;
[R] 100 * X3 >= 12;
@FREE( X1);
@GIN( X3);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== an integer column with no whole value in its range: no feasible point
# 0.12 <= X3 <= 0.5 holds no whole number (by hand).
--- input
MODEL:
MIN = - X1 - X3;
[R] 100 * X3 >= 12;
@FREE( X1);
@GIN( X3);
@BND( 0, X3, 0.5);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
: 
=== an integer column, the free one bounded: the optimum
# X1 = 5, X3 = 1: -5 + 1 = -4 (glpsol --exact: INTEGER OPTIMAL -4).
--- input
MODEL:
MIN = - X1 + X3;
[R] 100 * X3 >= 12;
@BND( -10, X1, 5);
@GIN( X3);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
: 
