# Writes that fail part way or cannot start: each is told by message 195 with the
# file's name and the session goes on. scripts/fuzz_writes.py runs every writer under
# every way a write fails (file size limits, a folder without rights, links).
=== Diversions, the solver log and the solver parameter file on a full disk are told by name
--- fsize 0
--- input
MODEL:
SETS: S /1..300/: X; ENDSETS
MAX = @SUM( S: X);
@FOR( S: X <= 1);
CALC:
@DIVERT( 'full.txt');
@WRITEFOR( S: X, @NEWLINE( 1));
@DIVERT();
ENDCALC
END
SET TERSEO 1
DIVERT full.txt
LOOK ALL
RVRT
SOLVERLOG full.txt
SOLVERPAR full.txt
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: : :  
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
: : :   Compiling model ...
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
  Global optimal solution found.
  Objective value:                              300.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
 
: 
=== A chart whose file name is a folder is told by that name; the session goes on
--- file CHARTOUT.svg/keep.txt
kept
--- input
MODEL:
SETS: S /1..3/: V; ENDSETS
DATA: V = 1 2 3; ENDDATA
CALC:
@CHARTBAR( 'CHARTOUT', 'x', 'y', 'V', V);
ENDCALC
END
SET TERSEO 1
GO
SET TERSEO 0
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     CHARTOUT.svg
 
 
 [Error Code:  329]
 
  Error executing an @CHART function.
 
  The error occurred on or near the following line:
     4]@CHARTBAR( 'CHARTOUT', 'x', 'y', 'V', V);
 
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
: 
=== A chart that PLplot could not write (no scratch file: a full disk stops it as well) is told by its file's name and leaves the earlier chart of that name
--- env TMPDIR={dir}/nowhere
--- file CHARTOUT.svg
<svg>earlier</svg>
--- input
MODEL:
SETS: S /1..3/: V; ENDSETS
DATA: V = 1 2 3; ENDDATA
CALC:
@CHARTBAR( 'CHARTOUT', 'x', 'y', 'V', V);
ENDCALC
END
SET TERSEO 1
GO
SET TERSEO 0
QUIT
--- result CHARTOUT.svg
<svg>earlier</svg>
--- folder
CHARTOUT.svg
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     CHARTOUT.svg
 
 
 [Error Code:  329]
 
  Error executing an @CHART function.
 
  The error occurred on or near the following line:
     4]@CHARTBAR( 'CHARTOUT', 'x', 'y', 'V', V);
 
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
: 
=== A configuration file that never ends (a device behind its name) is given up on; the session starts
--- env ZOLMA_14_CNF_FILE=/dev/zero
--- input
SET TERSEO 1
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: 
