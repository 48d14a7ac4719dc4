# A model without an interior point on which the solver's eigenvalue routine once ended
# the whole process inside a step (it calls exit there): such a run returns as a failed
# run, and the session goes on to the commands after it.
=== a matrix without an interior point, once ended inside the solver
# M11 = 0 forces M21 = M31 = 0, so no point is strictly inside the cone; then
# M22 M33 >= M32^2 gives M22 + M33 - 2 M21 >= 2 |M32| = 0.02 (by hand), met at
# M22 = M33 = 0.01.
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
         11    UNKNOWN         0.000         0.000
         59    OPTIMAL         0.020         0.000
 
  Global optimal solution found.
  Objective value:                             0.2000000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            59
  Elapsed runtime seconds:                          0.75
  Model is convex SDP.
 
ST 0
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
: 
