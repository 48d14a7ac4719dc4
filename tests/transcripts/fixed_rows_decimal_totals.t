# Equality rows that fix columns to decimal values, and another row those values meet
# only to a rounding in binary (0.1 + 0.2 is 0.30000000000000004): a stated total, a
# tree network's balance rows. The fixed columns leave that row with no columns, and its
# constant, folded from the numbers, is a rounding of them, not a miss.
# The true answers, by hand:
# - MIN X + Y, X + Y = 0.3, X = 0.1, Y = 0.2: the only point, objective 0.3.
# - MIN X + Y, X = 0.3, Y = 0.2, X - Y >= 0.1: the only point, objective 0.5.
# - a three-node tree, supplies 8.25e-6, -4.99e-6, -3.26e-6 (they add up to 0), flows from
#   node 1 fixed by nodes 2 and 3: Q1 = 4.99e-6, Q2 = 3.26e-6, cost 2 Q1 + 3 Q2 = 1.976e-5.
# - the total written 0.31 for 0.1 + 0.2: no point holds it (a miss of 0.01).
=== a total met only to a rounding
--- input
MODEL:
MIN = X + Y;
[TOTAL] X + Y = 0.3;
[FX] X = 0.1;
[FY] Y = 0.2;
END
SET TERSEO 1
GO
SOLUTION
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
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                             0.3000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                             0.3000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X       0.1000000           0.0000000
                                       Y       0.2000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.3000000           -1.000000
                                   TOTAL       0.0000000           0.0000000
                                      FX       0.0000000           -1.000000
                                      FY       0.0000000           -1.000000
 
: 
=== a difference met only to a rounding, as an inequality
--- input
MODEL:
MIN = X + Y;
X = 0.3;
Y = 0.2;
[GAP] X - Y >= 0.1;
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
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                             0.5000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
: 
=== a tree's balance rows in small units
--- input
SET CUTOFF 0
MODEL:
SETS:
 NODE /1..3/: S;
 PIPE /1..2/: FR, TO, C, Q;
ENDSETS
DATA:
 S = 8.25e-06 -4.99e-06 -3.26e-06;
 FR = 1 1;
 TO = 2 3;
 C = 2 3;
ENDDATA
MIN = @SUM( PIPE( E): C( E) * Q( E));
@FOR( NODE( K): [BAL] @SUM( PIPE( E) | FR( E) #EQ# K: Q( E)) - @SUM( PIPE( E) | TO( E) #EQ# K: Q( E)) = S( K));
@FOR( PIPE( E): @FREE( Q( E)));
END
SET TERSEO 1
GO
SOLUTION Q
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                             0.1976000E-04
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                             0.1976000E-04
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                   Q( 1)       0.4990000E-05       0.0000000
                                   Q( 2)       0.3260000E-05       0.0000000
 
: 
=== a total that no point meets
--- input
MODEL:
MIN = X + Y;
[TOTAL] X + Y = 0.31;
[FX] X = 0.1;
[FY] Y = 0.2;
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
  Computing duals, step 1...
  Computing duals, step 2...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.9999900E-02
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
