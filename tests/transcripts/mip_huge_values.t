# An integer program of 100 columns (Cbc's program searches it, with its preprocessing
# and feasibility pump) whose values run to 5e9: X24 in [-1e9, 1e9] lets the free X77
# reach -1e9 in R4, and R7 then takes the free integer X71 to -5e9. The feasibility
# pump's primal simplex, priced by Clp's steepest edge, failed the assertion
# ClpPrimalColumnSteepest.cpp:729 (a reduced cost of the wrong sign) and ended the
# process; Cbc's own program dies so on the MPS file zolma writes of it (SMPS).
# The optimum, 9000000081.5, is Cbc's program's on that file with -primalP dantzig, and
# glpsol's on the same model shifted by X24 = 1e9 + Y24, X77 = -1e9 + Y77,
# X71 = -5e9 + Y71 (81.5 over the constant 9e9), where its tolerances hold.
# Most columns are binaries in no row: they keep the model at the driver's size, and
# the order of the columns is the one that reached the assertion.
=== a model whose values run to 5e9 is solved, not ended by Clp's assertion
--- input
SET TERSEO 1
MODEL:
MAX = 0 * X1 + 3 * X2 + 0 * X3 + 0 * X4 + 0 * X5 + 0 * X6 + 0 * X7 + 0 * X8 + 0 * X9 + 0 * X10 + 0 *
X11 + 3 * X12 + 2 * X13 + X14 + 0 * X15 + 0 * X16 + 0 * X17 + 0 * X18 + 0 * X19 + 0 * X20 + 0 * X21
+ 0 * X22 - X23 + 0 * X24 + 0 * X25 + 0 * X26 + 0 * X27 + 0 * X28 + X29 + 0 * X30 + 0 * X31 + 0 *
X32 + 0 * X33 + 0 * X34 + 0 * X35 + 0 * X36 + 0 * X37 + 0 * X38 + 0 * X39 + 0 * X40 + 0 * X41 + 0 *
X42 + 0 * X43 + 0 * X44 + 0 * X45 + 0 * X46 - X47 + 0 * X48 + X49 + 0 * X50 + 0 * X51 + 5 * X52 + 0
* X53 + 0 * X54 + 0 * X55 + 0 * X56 + 0 * X57 + X58 + X59 + 0 * X60 + 0 * X61 + 0 * X62 + 0 * X63 +
0 * X64 + 0 * X65 + 0 * X66 + 0 * X67 + X68 + 0 * X69 + 0 * X70 - 2 * X71 + 0 * X72 + 0 * X73 + 0 *
X74 + 0 * X75 + 0 * X76 + X77 + 0 * X78 + 0 * X79 + 0 * X80 + 0 * X81 + 0 * X82 + 0 * X83 + 0 * X84
+ 0 * X85 + 0 * X86 + 0 * X87 + 0 * X88 + 3 * X89 + 0 * X90 + 0 * X91 + 0 * X92 + 0 * X93 + 0 * X94
+ 0 * X95 + 0 * X96 + 0 * X97 + 0 * X98 + X99 + 0 * X100;
[R1] -3 * X1 + X12 - 3 * X19 + 5 * X45 - 3 * X48 + 4 * X54 - X56 + 2 * X57 - X62 + 2 * X63 - X65 + 5
* X66 - X80 + X85 + 2 * X89 <= 14;
[R3] -X28 + X49 + 4 * X52 - X57 + X59 + X61 + 2 * X68 <= 13;
[R4] -X14 + 2 * X19 + 4 * X24 + 4 * X45 + X66 + X68 + 4 * X77 + X80 >= -4;
[R6] X2 + X17 - X25 <= 0;
[R7] X29 + 2 * X45 - X47 - X48 - X63 - X71 + 5 * X77 - 3 * X86 <= -3;
[R8] -X13 + X17 + X23 - X58 + X61 - X77 - X99 >= 0;
@BIN( X1); @BIN( X12); @BIN( X13); @BIN( X14); @BIN( X17); @BIN( X19); @BIN( X23); @BND(
-1000000000, X24, 1000000000); @BIN( X25); @BIN( X28); @BIN( X29); @BND( -1E30, X45, 3); @BIN( X47);
@BND( 1, X48, 1); @BND( -4, X49, -3); @GIN( X49); @GIN( X52); @BND( -2, X54, 4); @BIN( X56); @BND(
3, X57, 3); @BND( 3, X58, 7); @GIN( X58); @BIN( X59); @BIN( X61); @BND( 4, X62, 12); @GIN( X62);
@BIN( X63); @BIN( X65); @BND( 2, X66, 3); @GIN( X66); @BIN( X68); @FREE( X71); @GIN( X71); @FREE(
X77); @BIN( X80); @BND( 6, X85, 8); @GIN( X85); @BIN( X86); @BIN( X89); @BIN( X99);
@BIN( X3); @BIN( X4); @BIN( X5); @BIN( X6); @BIN( X7); @BIN( X8); @BIN( X9); @BIN( X10); @BIN( X11);
@BIN( X15); @BIN( X16); @BIN( X18); @BIN( X20); @BIN( X21); @BIN( X22); @BIN( X26); @BIN( X27);
@BIN( X30); @BIN( X31); @BIN( X32); @BIN( X33); @BIN( X34); @BIN( X35); @BIN( X36); @BIN( X37);
@BIN( X38); @BIN( X39); @BIN( X40); @BIN( X41); @BIN( X42); @BIN( X43); @BIN( X44); @BIN( X46);
@BIN( X50); @BIN( X51); @BIN( X53); @BIN( X55); @BIN( X60); @BIN( X64); @BIN( X67); @BIN( X69);
@BIN( X70); @BIN( X72); @BIN( X73); @BIN( X74); @BIN( X75); @BIN( X76); @BIN( X78); @BIN( X79);
@BIN( X81); @BIN( X82); @BIN( X83); @BIN( X84); @BIN( X87); @BIN( X88); @BIN( X90); @BIN( X91);
@BIN( X92); @BIN( X93); @BIN( X94); @BIN( X95); @BIN( X96); @BIN( X97); @BIN( X98); @BIN( X100);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         23       1       0    OPTIMAL     9.000e+09     9.000e+09
         23       1       0    OPTIMAL     9.000e+09     9.000e+09
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.9000000E+10
  Objective bound:                             0.9000000E+10
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.22
 
: 
