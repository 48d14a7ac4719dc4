# Refusals that no other transcript shows: DEBUG of a stochastic model (354), SCENE of a
# program whose scenario tree cannot be built (321), and a model file asked of a model
# that generation fixed entirely (357).
=== DEBUG of an infeasible stochastic program is refused
# By hand: the second-stage demand D is 4 or -3; with X, Y >= 0, X + Y = -3 has no
# point, so the program is infeasible, and DEBUG says it does not take stochastic models.
--- input
MODEL:
MIN = X + Y;
[FIT] X + Y = D;
[NOY] Y <= 1;
@SPSTGVAR( 0, X); @SPSTGVAR( 1, Y); @SPSTGRNDV( 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.25, 4, 0.75, -3);
@SPTABLEINST( 'T', 'I');
@SPTABLERNDV( 'I', D);
END
TERSE
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  354]
 
  Debugging currently not supported for stochastic models.
  As an alternative, you may generate the deterministic
  equivalent model and debug it instead.
 
: 
=== SCENE of a program sampled past its scenario limit
# Three shops with three demands each make 27 scenarios, more than SPMAXS 10, so the
# stage is sampled at SPSMSZ 20 outcomes: 20 scenarios, still more than 10. The tree
# cannot be built, so neither scenario 1 nor the solve can be had.
--- input
SET SPMAXS 10
SET SPSMSZ 20
SET TERSEO 1
MODEL:
SETS:
  SHOP /1..3/: D, S;
  OUT /1..3/: V, P;
ENDSETS
DATA:
  V = 5 10 15;
  P = 0.3 0.4 0.3;
ENDDATA
MAX = @SUM( SHOP( I): 6 * S( I)) - 4 * Q;
[SHARE] @SUM( SHOP( I): S( I)) <= Q;
@FOR( SHOP( I): [CAP] S( I) <= D( I); @SPSTGRNDV( 1, D( I)); @SPSTGVAR( 1, S( I)));
@SPSTGVAR( 0, Q);
@FOR( SHOP( I): @SPDISTTABLE( V, D( I), P));
END
SCENE 1
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    SPMAXS         40000            10
 
:  
   Parameter        Old Value     New Value
    SPSMSZ             2            20
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Generating scenario...
 
 [Error Code:  321]
 
  Unable to generate individual scenario model.
 
  The scenario tree has too many scenarios.
 
: 
=== a model fixed entirely by its rows has no MPS file
# X = 3 and Y = X + 1 fix both variables (2 variables + 2 rows - 2 x 2 fixed = 0), so
# SMPS writes nothing and says why.
--- input
MODEL:
X = 3;
Y = X + 1;
END
SMPS fixed.mps
QUIT
--- folder
--- output
@banner
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  357]
 
  The model is entirely fixed.  You may need to disable fixed
  variable reduction.
 
: 
