# A semidefinite run that the solver would end the process in (its eigenvalue routine
# failing inside a step of a model without an interior point) returns as a failed run:
# the session goes on, the CALC section reads the status of a numerical error.
=== a matrix without an interior point whose step fails inside the solver
# M11 = 0 forces M21 = M31 = 0, so no point is strictly inside the cone.
--- input
SET TERSEO 1
MODEL:
SETS: N/1..3/; L(N, N) | &1 #GE# &2: M; ENDSETS
MIN = M( 2, 2) + M( 3, 3) - 2 * M( 2, 1); M( 1, 1) = 0; M( 3, 2) = 1E-2; @FOR( L: @FREE( M)); @POSD( M);
CALC: @SOLVE(); @WRITE( 'ST ', @STATUS(), @NEWLINE( 1)); ENDCALC
END
GO
SET TERSEO 0
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         14    UNKNOWN         0.000         0.000
        122   FEASIBLE         0.020         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2019
  QORDA API routine: KXsolve
  Numerical error.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
ST 9
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
: 
