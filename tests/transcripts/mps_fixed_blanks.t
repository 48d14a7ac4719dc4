# Fixed-format MPS files whose names hold blanks, as some public models have them
# (Netlib's forplan: row names such as "DEDO3 1R"). RMPS reads a card by its fixed
# columns (2-3, 5-12, 15-22, 25-36, 40-47, 50-61) where its words sit in those columns
# and do not make a card themselves; FRMPS splits every card at blanks.
#
# The file: min X 1 + 2 X 2 - 3 Y with 2 <= X 1 + Y <= 4 (LIM 1, ranged by 2),
# X 2 >= 1 (LIM 2), X 1 + X 2 = 3 (MIX A), 2 X 1 + Y <= 7 (CAP), X 2 <= 5, Y <= 3.5.
# By hand: Y = 3.5 leaves X 1 <= 0.5 by LIM 1, and X 1 + 2 X 2 = 6 - X 1 is least at
# X 1 = 0.5, X 2 = 2.5: 0.5 + 5 - 10.5 = -5. Clp's program (clp FILE -solve) and glpsol
# (glpsol --mps FILE) read the same file to the optimum -5.
# A card whose cost of 14 characters (-1E12) runs from column 25 past its field to
# column 38 is no card of fixed fields: read by them, the cost would be cut to -1E10.
# It is refused with its line; glpsol refuses it too ("positions 37-39 must be blank").
=== names with blanks in every section are read by the fixed columns
--- file blanks.mps
NAME          BLANKS
ROWS
 N  COST
 L  LIM 1
 G  LIM 2
 E  MIX A
 L  CAP
COLUMNS
    X 1       COST                 1   LIM 1                1
    X 1       MIX A                1   CAP                  2
    X 2       COST                 2   LIM 2                1
    X 2       MIX A                1
    Y         COST                -3   LIM 1                1
    Y         CAP                  1
RHS
    RHS 1     LIM 1                4   LIM 2                1
    RHS 1     MIX A                3   CAP                  7
RANGES
    RNG       LIM 1                2
BOUNDS
 UP BND 1     X 2                  5
 UP BND 1     Y                  3.5
ENDATA
--- input
RMPS blanks.mps
LOOK ALL
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            2
     row names patched:            4
 
:  
 1] MODEL:
 2] TITLE BLANKS;
 3] [COST] MIN= X_1 + 2 * X_2 - 3 * Y;
 4] [LIM_1] X_1 + Y >= 2;
 5] [LIM_1_U] X_1 + Y <= 4;
 6] [LIM_2] X_2 >= 1;
 7] [MIX_A] X_1 + X_2 = 3;
 8] [CAP] 2 * X_1 + Y <= 7;
 9] @BND( 0, X_2, 5); @BND( 0, Y, 3.5);
10] END
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        -5.000         2.000
          1    OPTIMAL        -5.000         0.000
 
  Global optimal solution found.
  Objective value:                             -5.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
: 
=== FRMPS splits the same cards at blanks: the first name with a blank is refused
--- file blanks.mps
NAME          BLANKS
ROWS
 N  COST
 L  LIM 1
 G  LIM 2
 E  MIX A
 L  CAP
COLUMNS
    X 1       COST                 1   LIM 1                1
    X 1       MIX A                1   CAP                  2
    X 2       COST                 2   LIM 2                1
    X 2       MIX A                1
    Y         COST                -3   LIM 1                1
    Y         CAP                  1
RHS
    RHS 1     LIM 1                4   LIM 2                1
    RHS 1     MIX A                3   CAP                  7
RANGES
    RNG       LIM 1                2
BOUNDS
 UP BND 1     X 2                  5
 UP BND 1     Y                  3.5
ENDATA
--- input
FRMPS blanks.mps
QUIT
--- output
@banner
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            4
 
  Text of invalid line:
      L  LIM
 
: 
=== a cost that runs past its field is refused, not cut to its field
--- file long.mps
NAME          BLANKS
ROWS
 N  COST
 L  LIM 1
COLUMNS
    X 1       COST      -1000000000000
    X 1       LIM 1                1
RHS
    RHS 1     LIM 1                4
ENDATA
--- input
RMPS long.mps
QUIT
--- output
@banner
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            6
 
  Text of invalid line:
         X 1       COST
 
: 
