# Model files that are damaged or hostile, and files that cannot be written whole.
=== An LP file with a 600-character name: read, the name cut to 64; by hand min x + 2y, x + y >= 2 is 2 at x = 2
--- file long.lp
\ names CoinLpIO cannot hold are read all the same
Minimize
 cost: Flowxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx + 2 y
Subject To
 demand: Flowxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx + y >= 2
End
--- input
SET TERSEO 1
SET LINLEN 120
RLPF long.lp
LOOK ALL
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           120
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            1
     row names patched:            0
 
:  
1] MODEL:
2] [COST] MIN= FLOWXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX + 2 * Y;
3] [DEMAND] FLOWXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX + Y >= 2;
4] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.09
 
: 
=== MPS files the reader would stop on: set markers, no NAME line; the model stays
--- file sos.mps
NAME          SOSORG
ROWS
 N  OBJ
 L  R1
COLUMNS
    X1        OBJ                  1
    M1 'MARKER' 'SOSORG'
    X1        R1                   1
RHS
    RHS       R1                   4
ENDATA
--- file noname.mps
* a comment comes first
ROWS
 N  OBJ
 L  R1
COLUMNS
    X1        OBJ                  1
    X1        R1                   1
RHS
    RHS       R1                   4
ENDATA
--- input
MODEL:
MIN = X;
X >= 1;
END
RMPS sos.mps
RMPS noname.mps
LOOK ALL
QUIT
--- output
@banner
: ? ? ? :  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            7
 
  Text of invalid line:
         M1 'MARKER' 'SOSORG'
 
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            2
 
  Text of invalid line:
     ROWS
 
:  
1]MIN = X;
2]X >= 1;
 
: 
=== MPI files whose indexes and counts the file does not hold: message 182, the model stays; the sound file's optimum by hand: X = 3, Y = 1 gives 11
--- file minus.mpi
QORDA-MPI 1
SENSE -1
DIMENSIONS 2 3 6 43
CONSTANT 3
CONSTANT 2
CONSTANT 4
CONSTANT 3
CONSTANT 6
CONSTANT 3
COLUMN C 0 1e+30 1.2345678806304932
COLUMN C 0 1e+30 1.2345678806304932
OBJECTIVE 0 13
ROW L 13 10
ROW L 23 13
ROW L 36 7
CODE 1070 -101 1062 0 1063 0 1003 1062 1 1063 1 1003 1001 1070 -101 1063
CODE 0 1063 1 1001 1062 2 1002 1070 -101 1063 0 1062 3 1063 1 1003
CODE 1001 1062 4 1002 1070 -101 1063 0 1062 5 1002
OBJNAME 1
COLNAME 0 X
COLNAME 1 Y
ROWNAME 0 C1
ROWNAME -1 C2
ROWNAME 2 4
END
--- file huge.mpi
QORDA-MPI 1
SENSE -1
DIMENSIONS 2 2147483647 6 43
CONSTANT 3
CONSTANT 2
CONSTANT 4
CONSTANT 3
CONSTANT 6
CONSTANT 3
COLUMN C 0 1e+30 1.2345678806304932
COLUMN C 0 1e+30 1.2345678806304932
OBJECTIVE 0 13
ROW L 13 10
ROW L 23 13
ROW L 36 7
CODE 1070 -101 1062 0 1063 0 1003 1062 1 1063 1 1003 1001 1070 -101 1063
CODE 0 1063 1 1001 1062 2 1002 1070 -101 1063 0 1062 3 1063 1 1003
CODE 1001 1062 4 1002 1070 -101 1063 0 1062 5 1002
OBJNAME 1
COLNAME 0 X
COLNAME 1 Y
ROWNAME 0 C1
ROWNAME 1 C2
ROWNAME 2 4
END
--- file priority.mpi
QORDA-MPI 1
SENSE -1
DIMENSIONS 2 3 6 43
CONSTANT 3
CONSTANT 2
CONSTANT 4
CONSTANT 3
CONSTANT 6
CONSTANT 3
COLUMN C 0 1e+30 1.2345678806304932
COLUMN C 0 1e+30 1.2345678806304932
OBJECTIVE 0 13
ROW L 13 10
ROW L 23 13
ROW L 36 7
CODE 1070 -101 1062 0 1063 0 1003 1062 1 1063 1 1003 1001 1070 -101 1063
CODE 0 1063 1 1001 1062 2 1002 1070 -101 1063 0 1062 3 1063 1 1003
CODE 1001 1062 4 1002 1070 -101 1063 0 1062 5 1002
OBJNAME 1
COLNAME 0 X
COLNAME 1 Y
ROWNAME 0 C1
ROWNAME 1 C2
ROWNAME 2 4
PRIORITY 9 3
END
--- file sound.mpi
QORDA-MPI 1
SENSE -1
DIMENSIONS 2 3 6 43
CONSTANT 3
CONSTANT 2
CONSTANT 4
CONSTANT 3
CONSTANT 6
CONSTANT 3
COLUMN C 0 1e+30 1.2345678806304932
COLUMN C 0 1e+30 1.2345678806304932
OBJECTIVE 0 13
ROW L 13 10
ROW L 23 13
ROW L 36 7
CODE 1070 -101 1062 0 1063 0 1003 1062 1 1063 1 1003 1001 1070 -101 1063
CODE 0 1063 1 1001 1062 2 1002 1070 -101 1063 0 1062 3 1063 1 1003
CODE 1001 1062 4 1002 1070 -101 1063 0 1062 5 1002
OBJNAME 1
COLNAME 0 X
COLNAME 1 Y
ROWNAME 0 C1
ROWNAME 1 C2
ROWNAME 2 4
END
--- input
MODEL:
MIN = X;
X >= 1;
END
RMPI minus.mpi
RMPI huge.mpi
RMPI priority.mpi
LOOK ALL
SET TERSEO 1
RMPI sound.mpi
GO
QUIT
--- output
@banner
: ? ? ? :  Loading MPI file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:           23
 
  Text of invalid line:
     ROWNAME -1 C2
 
:  Loading MPI file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:           25
 
  Text of invalid line:
     Incomplete MPI file.
 
:  Loading MPI file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:           26
 
  Text of invalid line:
     An index names no column or row of the file.
 
:  
1]MIN = X;
2]X >= 1;
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  Loading MPI file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        11.000         2.200
          1    OPTIMAL        11.000         0.000
 
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.07
 
: 
=== Writes that fail are told with the file's name, and the session goes on
--- fsize 0
--- input
MODEL:
SETS: S /1..300/: X; ENDSETS
MAX = @SUM( S: X);
@FOR( S: X <= 1);
CALC:
@TEXT( 'full.txt') = @WRITEFOR( S: X, @NEWLINE( 1));
@TEXT( 'full.txt') = X;
ENDCALC
END
SET TERSEO 2
SLPF full.txt
SAVE full.txt
GO
LOOK 3
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
:  
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
:  
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
 
 [Error Code:  195]
 
  An error occurred while attempting to write to a file.
     full.txt
 
:  
3]@FOR( S: X <= 1);
 
: 
=== A file zolma wrote reads back with its names: X(A) as X_A, no name patched by case alone
--- input
MODEL:
SETS: S /A B/: X; ENDSETS
MIN = @SUM( S: X);
@FOR( S(I): [LIM] X(I) >= 1);
END
SET TERSEO 1
SLPF back.lp
SMPS back.mps
RMPS back.mps
LOOK ALL
RLPF back.lp
LOOK ALL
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
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            2
     row names patched:            3
 
:  
1] MODEL:
2] TITLE QORDA;
3] [_1] MIN= X_A + X_B;
4] [LIM_A] X_A >= 1;
5] [LIM_B] X_B >= 1;
6] END
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            2
     row names patched:            2
 
:  
1] MODEL:
2] [_1] MIN= X_A + X_B;
3] [LIM_A] X_A >= 1;
4] [LIM_B] X_B >= 1;
5] END
 
: 
