# MPS files whose names are words of the model language (MIN, MAX, END, SETS, FREE, GIN, SUM,
# ENDSUBMODEL, DATA:, MIN=) in each place a reader takes them: a column alone in an equality
# row, negated, in a ranged row, free, integer, binary; a row, the objective, the RHS and
# bound sets. Each file's optimum is glpsol's on the same file (--mps for RMPS, --freemps
# for FRMPS):
#   min_col_alone_in_E_row.mps: 2
#   max_col_neg_alone_in_E_row.mps: 2
#   end_col_alone_in_G_row_ranged.mps: -3
#   sets_col_FR_in_G_row.mps: -3
#   free_col_integer_marker.mps: -2
#   gin_col_BV.mps: -4
#   max_row_named_ranged.mps: -3
#   endsubmodel_row_named_E.mps: 4
#   min_objective_named.mps: 8
#   data__rhs_and_bound_sets_named.mps: 9.5
#   min__col_MI_UP.mps: -20
#   sum_two_keyword_columns.mps: 4.5
=== RMPS reads MIN as col alone in E row
--- file min_col_alone_in_E_row.mps
NAME          T
ROWS
 N  OBJ
 E  R1
 L  R2
COLUMNS
    MIN       OBJ                  1   R1                   1
    MIN       R2                   1
    Y         OBJ                  1   R2                   1
RHS
    RHS       R1                   2   R2                   5
ENDATA
--- input
RMPS min_col_alone_in_E_row.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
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
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.05
 
: 
=== RMPS reads MAX as col neg alone in E row
--- file max_col_neg_alone_in_E_row.mps
NAME          T
ROWS
 N  OBJ
 E  R1
COLUMNS
    MAX       OBJ                  1   R1                  -1
    Y         OBJ                  1   R1                   1
RHS
    RHS       R1                  -2
ENDATA
--- input
RMPS max_col_neg_alone_in_E_row.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== RMPS reads END as col alone in G row ranged
--- file end_col_alone_in_G_row_ranged.mps
NAME          T
ROWS
 N  OBJ
 G  R1
COLUMNS
    END       OBJ                 -1   R1                   1
RHS
    RHS       R1                   1
RANGES
    RNG       R1                   2
ENDATA
--- input
RMPS end_col_alone_in_G_row_ranged.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             -3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== RMPS reads SETS as col FR in G row
--- file sets_col_FR_in_G_row.mps
NAME          T
ROWS
 N  OBJ
 G  R1
COLUMNS
    SETS      OBJ                  1   R1                   1
RHS
    RHS       R1                  -3
BOUNDS
 FR BND       SETS
ENDATA
--- input
RMPS sets_col_FR_in_G_row.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             -3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== RMPS reads FREE as col integer marker
--- file free_col_integer_marker.mps
NAME          T
ROWS
 N  OBJ
 L  R1
COLUMNS
    M1        'MARKER'                 'INTORG'
    FREE      OBJ                 -1   R1                   2
    M2        'MARKER'                 'INTEND'
RHS
    RHS       R1                   5
BOUNDS
 UP BND       FREE                10
ENDATA
--- input
RMPS free_col_integer_marker.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -2.000000
  Objective bound:                             -2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.06
 
: 
=== RMPS reads GIN as col BV
--- file gin_col_BV.mps
NAME          T
ROWS
 N  OBJ
 L  R1
COLUMNS
    GIN       OBJ                 -3   R1                   1
    Y         OBJ                 -2   R1                   1
RHS
    RHS       R1                 1.5
BOUNDS
 BV BND       GIN
 UP BND       Y                    1
ENDATA
--- input
RMPS gin_col_BV.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        -4.000        -4.000
          1       1       0    OPTIMAL        -4.000        -4.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -4.000000
  Objective bound:                             -4.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.09
 
: 
=== FRMPS reads MAX as row named ranged
--- file max_row_named_ranged.mps
NAME T
ROWS
 N OBJ
 G MAX
COLUMNS
 X OBJ -1 MAX 1
 Y OBJ -1 MAX 1
RHS
 RHS MAX 1
RANGES
 RNG MAX 2
ENDATA
--- input
FRMPS max_row_named_ranged.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             -3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
: 
=== FRMPS reads ENDSUBMODEL as row named E
--- file endsubmodel_row_named_E.mps
NAME T
ROWS
 N OBJ
 E ENDSUBMODEL
COLUMNS
 X OBJ 1 ENDSUBMODEL 1
 Y OBJ 2 ENDSUBMODEL 1
RHS
 RHS ENDSUBMODEL 4
ENDATA
--- input
FRMPS endsubmodel_row_named_E.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
: 
=== FRMPS reads MIN as objective named
--- file min_objective_named.mps
NAME T
ROWS
 N MIN
 G R1
COLUMNS
 X MIN 3 R1 1
 Y MIN 2 R1 1
RHS
 RHS R1 4
ENDATA
--- input
FRMPS min_objective_named.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== FRMPS reads DATA: as rhs and bound sets named
--- file data__rhs_and_bound_sets_named.mps
NAME T
ROWS
 N OBJ
 G R1
COLUMNS
 X OBJ 3 R1 1
 Y OBJ 2 R1 1
RHS
 DATA: R1 4
BOUNDS
 UP DATA: Y 2.5
ENDATA
--- input
FRMPS data__rhs_and_bound_sets_named.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         9.500         4.000
          1    OPTIMAL         9.500         0.000
 
  Global optimal solution found.
  Objective value:                              9.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
: 
=== FRMPS reads MIN= as col MI UP
--- file min__col_MI_UP.mps
NAME T
ROWS
 N OBJ
 L R1
COLUMNS
 Y OBJ 1 R1 1
 MIN= OBJ 2 R1 -1
RHS
 RHS R1 10
BOUNDS
 MI BND MIN=
 UP BND MIN= -1
ENDATA
--- input
FRMPS min__col_MI_UP.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            1
     row names patched:            0
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             -20.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== FRMPS reads SUM as two keyword columns
--- file sum_two_keyword_columns.mps
NAME T
ROWS
 N OBJ
 E R1
 G R2
COLUMNS
 SUM OBJ 1 R1 1
 SUM R2 1
 SUM2 OBJ 2 R1 -1
 SUM2 R2 1
RHS
 RHS R2 3
ENDATA
--- input
FRMPS sum_two_keyword_columns.mps
SET TERSEO 1
GO
QUIT
--- output
@banner
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              4.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
