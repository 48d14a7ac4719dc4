# Commands after a model whose CALC section solves it, on models of the kinds users
# write: a row given after the section, data changed after the last solve with MREGEN
# at 0 or 1 (the model in place is not kept then: the driver compiles again and the
# section runs again), and a loop of solves whose last model is the one written.
#
# The product mix by hand: max 20x + 30y with x + 2y <= 120 and x + y <= 90 binds both
# rows at x = 60, y = 30 (2100); without the second row x = 120 alone (2400); with
# x + y <= 70, x = 20, y = 50 (400 + 1500 = 1900).
=== a row after the CALC section: the solve saw only the rows before it, the commands note it
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @WRITE( 'solved ', 20 * X + 30 * Y, @NEWLINE( 1));
ENDCALC
[LABOR] X + Y <= 90;
END
SMPS mix.mps
GEN
QUIT
--- folder
--- output
@banner
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
solved 2400
 
 SMPS: the model was not written. Model text after the CALC section
 added to the model after the section last generated it, so what the
 section generated then is not the model as it now stands. Put the CALC
 section after the rest of the model: SMPS then acts on the model the
 section generates last.
 
:   Compiling model ...
solved 2400
 
 GEN: the model was not listed. Model text after the CALC section added
 to the model after the section last generated it, so what the section
 generated then is not the model as it now stands. Put the CALC section
 after the rest of the model: GEN then acts on the model the section
 generates last.
 
: 
=== MREGEN 0, data changed after the last solve: a second GO compiles again and does not solve the old model
--- input
MODEL:
DATA:
  HOURS = 90;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= HOURS;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @WRITE( 'solved ', 20 * X + 30 * Y, @NEWLINE( 1));
  HOURS = 70;
ENDCALC
END
SET MREGEN 0
GO
GO
STATS
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    MREGEN             2             0
 
:   Compiling model ...
solved 2100
:   Compiling model ...
solved 2100
:   Compiling model ...
solved 2100
 
 STATS: the model was not listed. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. Give @STATS()
 at the end of the CALC section, or end the section with @SOLVE(): STATS
 then acts on the model that solve generates.
 
: 
=== MREGEN 1, a row after the CALC section: GEN after GO compiles again and notes it
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @WRITE( 'solved ', 20 * X + 30 * Y, @NEWLINE( 1));
ENDCALC
[LABOR] X + Y <= 90;
END
SET MREGEN 1
GO
GEN
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    MREGEN             2             1
 
:   Compiling model ...
solved 2400
:   Compiling model ...
solved 2400
 
 GEN: the model was not listed. Model text after the CALC section added
 to the model after the section last generated it, so what the section
 generated then is not the model as it now stands. Put the CALC section
 after the rest of the model: GEN then acts on the model the section
 generates last.
 
: 
=== MREGEN 0, the model a loop of solves left in place: GO, then the files of the last solve
# X is fixed at 20 before the loop, so 2y <= 100 and y <= HOURS - 20: the cases of
# 120, 90 and 60 hours give y = 50, 50, 40 and 1900, 1900, 1600 by hand. The file is
# the last case's; cbc solves it to 1600 (the objective constant 400 is the RHS of
# the objective row with its sign changed; OBJSENSE dropped and -max given).
--- input
MODEL:
SETS:
  CASE /1..3/: TRY;
ENDSETS
DATA:
  TRY = 120 90 60;
  HOURS = 0;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= HOURS;
CALC:
  @SET( 'TERSEO', 2);
  X = 20;
  @FOR( CASE( K):
    HOURS = TRY( K);
    @SOLVE();
    @WRITE( HOURS, ' ', 20 * X + 30 * Y, @NEWLINE( 1));
  );
ENDCALC
END
SET MREGEN 0
SET TERSEO 2
GO
SMPS loop.mps
GEN
QUIT
--- result loop.mps
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 L MACHINE
 L LABOR
COLUMNS
 Y 1 30
 Y MACHINE 2
 Y LABOR 1
RHS
 RHS 1 -400
 RHS MACHINE 100
 RHS LABOR 40
BOUNDS
ENDATA
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    MREGEN             2             0
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: 120 1900
90 1900
60 1600
: :  MODEL:
 [_1] MAX= 30 * Y + 400;
 [MACHINE] 2 * Y <= 100;
 [LABOR] Y <= 40;
 END
 
: 
=== the CALC section's last solve could not generate the model: the command says it did nothing
# The first solve has MACHINE's limit 120 / 2 = 60 and binds it alone: x = 60 (1200).
# The second divides by 0: message 86, no generated model; SMPS writes no file.
--- input
MODEL:
DATA:
  D = 2;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120 / D;
[LABOR] X + Y <= 90;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @WRITE( 'first ', 20 * X + 30 * Y, @NEWLINE( 1));
  D = 0;
  @SOLVE();
ENDCALC
END
SMPS none.mps
QUIT
--- folder
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
first 1200
 
 [Error Code:   86]
 
  Arithmetic error in constraint:
    MACHINE
 
 
 
 SMPS: the model was not written. The CALC section's last model
 operation could not generate the model (the message above says why), so
 there is no model to act on. Mend what that message names: SMPS then
 acts on the model the section generates last.
 
: 
=== data the rows use changed after the last CALC solve: SOLU warns that the solution may not fit
# The solve had 90 hours: x = 60, y = 30 (2100). The section then sets HOURS to 70,
# which x + y = 90 exceeds by 20: the report warns (message 92) and then shows the
# solve's own values, LABOR's slack 0 among them (not -20 worked out for the new
# HOURS). A total written after the solve (NOTE) changes nothing the rows use: no warning.
--- input
MODEL:
DATA:
  HOURS = 90;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= HOURS;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  HOURS = 70;
ENDCALC
END
SET TERSEO 2
GO
SOLU
MODEL:
DATA:
  HOURS = 90;
  NOTE = 0;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= HOURS;
CALC:
  @SOLVE();
  NOTE = 20 * X + 30 * Y;
ENDCALC
END
GO
SOLU
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                   HOURS        70.00000           0.0000000
                                       X        60.00000           0.0000000
                                       Y        30.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2100.000            1.000000
                                 MACHINE       0.0000000            10.00000
                                   LABOR       0.0000000            10.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? : :                                 Variable           Value        Reduced Cost
                                   HOURS        90.00000           0.0000000
                                    NOTE        2100.000           0.0000000
                                       X        60.00000           0.0000000
                                       Y        30.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2100.000            1.000000
                                 MACHINE       0.0000000            10.00000
                                   LABOR       0.0000000            10.00000
 
: 
=== submodels: data of another submodel changed after the last solve, the file written; data of the solved one, a note
# PLANB: min 2c + 5d with c + d >= CAPB; at CAPB = 5, c = 5 costs 10 (d costs more).
# The file holds PLANB with 5 on its row (glpsol: 10); CAPA, set after the solve, is
# PLANA's only. In the second model the section sets CAPB after solving PLANB: a note.
--- input
MODEL:
DATA:
  CAPA = 4;
  CAPB = 3;
ENDDATA
SUBMODEL PLANA:
  MAX = 3 * A + 2 * B;
  [CA] A + B <= CAPA;
ENDSUBMODEL
SUBMODEL PLANB:
  MIN = 2 * C + 5 * D;
  [DC] C + D >= CAPB;
ENDSUBMODEL
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE( PLANA);
  CAPB = 5;
  @SOLVE( PLANB);
  @WRITE( 'PLANB ', 2 * C + 5 * D, @NEWLINE( 1));
  CAPA = 9;
ENDCALC
END
SLPF planb.lp
MODEL:
DATA:
  CAPA = 4;
  CAPB = 3;
ENDDATA
SUBMODEL PLANA:
  MAX = 3 * A + 2 * B;
  [CA] A + B <= CAPA;
ENDSUBMODEL
SUBMODEL PLANB:
  MIN = 2 * C + 5 * D;
  [DC] C + D >= CAPB;
ENDSUBMODEL
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE( PLANB);
  CAPB = 5;
ENDCALC
END
STATS
QUIT
--- result planb.lp
\Problem name: 

Minimize
 _1: 2 C + 5 D
Subject To
 DC: 1 C + 1 D >= 5
Bounds
End
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
PLANB 10
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 STATS: the model was not listed. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. Give @STATS()
 at the end of the CALC section, or end the section with @SOLVE(): STATS
 then acts on the model that solve generates.
 
: 
