# Convex quadratic solves run Ipopt with Mehrotra's steps; a run that falls into the
# restoration phase must not read the affine step those steps keep (it ended the
# process). Production in whole lots with every row multiplied by 1E13: enumeration of
# the lots gives 0.11353132774717875, where the model is claimed, as the unscaled one is.
=== rows of 1e13 between whole lots: the optimum of the enumeration, claimed, not a crash
--- input
MODEL:
SETS:
 PER /1..5/: DEM, N, X, INV;
ENDSETS
DATA:
 DEM = 0.0100402 0.0128887 0.0153847 0.00659521 0.0103;
 LOT = 0.01; C = 1.78411; H = 15.0282; E = 4.71406; I0 = 0.00172115;
ENDDATA
MIN = @SUM( PER( T): C * X( T) + H * INV( T)^2 + E * X( T)^2);
@FOR( PER( T): [MK] 10000000000000.0 * ( X( T)) = 10000000000000.0 * ( LOT * N( T)); @GIN( N( T)); @BND( 0, N( T), 4));
@FOR( PER( T) | T #EQ# 1: [BAL1] 10000000000000.0 * ( INV( T)) = 10000000000000.0 * ( I0 + X( T) - DEM( T)));
@FOR( PER( T) | T #GT# 1: [BAL] 10000000000000.0 * ( INV( T)) = 10000000000000.0 * ( INV( T - 1) + X( T) - DEM( T)));
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 10000000000000
    On variable: X( 1)
         In row: MK( 1)
  Smallest coef: 65952100000
    On variable: <right-hand side>
         In row: BAL( 4)
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        652      88       0    OPTIMAL         0.114         0.114
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                    0.1135313277471394
  Objective bound:                    0.1135313277471394
  Infeasibilities:                    0.1250095367431641
  Extended solver steps:                              87
  Total solver iterations:                           658
  Elapsed runtime seconds:                          3.22
  Model is convex quadratic
 
: 
