# The dumps of a solve while tracing: at TRACE 1 the model as ZOLMA.MPS, ZOLMA.LTX (the
# QORDA model file), ZOLMA.MPI and its parameters as ZOLMA.PAR; a stochastic program as
# the SMPI set SPMPS.CORE, .TIME, .STOC with SPMPS.PAR; at TRACE 2 each scenario's
# solution as SPSOL<k>.TXT. The newsvendor by hand (examples/newsvendor_sp.zm): Q = 100,
# and in the scenario of demand 60 S = 60, L = 40, PROFIT = 540 + 40 - 500 = 80. Its
# equivalent's nonzeros: per scenario the rows PROFIT - 9S - L + 5Q (4), S <= D (1) and
# S + L - Q (3), three scenarios: 24, and the objective's three PROFIT columns: 27.
=== TRACE 1 dumps a linear model before the solve
--- input
SET TERSEO 1
TRACE 1
MODEL:
TITLE Dumped;
MAX = 3 * X + 2 * Y + 1;
[CAP] X + Y <= 4;
[MIX] X - Y <= 1;
@GIN( Y); @BND( 0, Y, 3);
END
GO
QUIT
--- result ZOLMA.LTX
\ QORDA model file 1
\ 2 columns (1 integer), 2 rows
MAXIMIZE OBJ
 + 3 C1 + 2 C2 + 1
SUBJECT TO
 R1: + 1 C1 + 1 C2 <= 4
 R2: + 1 C1 - 1 C2 <= 1
BOUNDS
 0 <= C2 <= 3
INTEGER
 C2
END
--- folder
ZOLMA.LTX
ZOLMA.MPI
ZOLMA.MPS
ZOLMA.PAR
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
 Old value:       0
 New value:       1
 
: ? ? ? ? ? ? :   Compiling model ...
 HAVE A NEW EXPRESSION, NUMEXP=           1
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           2
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           3
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           4
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           5
 EXPRESSION IS THREAD SAFE
 
    EXPRESSION:      1
    ------------------
         1)   BEGROW
         2)   LINEMARK           2
         4)   PUSHN             0.30000000E+01
         7)   PUSHV          X
         9)   MUL
        10)   PUSHN             0.20000000E+01
        13)   PUSHV          Y
        15)   MUL
        16)   ADD
        17)   PUSHN             0.10000000E+01
        20)   ADD
        21)   ENDROW               MX
 
    EXPRESSION:      2
    ------------------
        23)   BEGROW
        24)   ROWNAME        CAP
        26)   LINEMARK           3
        28)   PUSHV          X
        30)   PUSHV          Y
        32)   ADD
        33)   PUSHN             0.40000000E+01
        36)   SUB
        37)   ENDROW               LT
 
    EXPRESSION:      3
    ------------------
        39)   BEGROW
        40)   ROWNAME        MIX
        42)   LINEMARK           4
        44)   PUSHV          X
        46)   PUSHV          Y
        48)   SUB
        49)   PUSHN             0.10000000E+01
        52)   SUB
        53)   ENDROW               LT
 
    EXPRESSION:      4
    ------------------
        55)   BEGROW
        56)   LINEMARK           5
        58)   PUSHV          Y
        60)   GIN
        61)   ENDROW               VT
 
    EXPRESSION:      5
    ------------------
        63)   BEGROW
        64)   LINEMARK           5
        66)   PUSHN             0.00000000E+00
        69)   PUSHV          Y
        71)   PUSHN             0.30000000E+01
        74)   BND
        75)   ENDROW               VT
 
ENTER STRUCTURAL ANALYZER...
 Structural analysis, pass 1 ...
 
------------------------------------------------------------------------------
BEGIN S.A. PASS:           1
------------------------------------------------------------------------------
PERFORM SYM EXEC FOR EXP:           1
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           1           0           1
FRAME FOR NEWLY DEFINED ROW:            1
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           2
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           2           0           1
FRAME FOR NEWLY DEFINED ROW:            2
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           3
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           3           0           1
FRAME FOR NEWLY DEFINED ROW:            3
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           4
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           4           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           5
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           5           0           0
MARKING EXPRESSION AS DONE...
EXIT FROM SYM EXEC LOOP...
 NUMBER OF NEW ROWS DEFINED:           3
   TOTAL ROWS DEFINED:           3
 INDEX OF OBJECTIVE (0 IF NONE) =           1
BUILDING COLUMN LISTS FOR NEWLY DEFINED ROWS...
NDFSAV, NUMCON=           0           3
EQUALITIES, SNF EQ, INEQUALITIES:           0           0           3
ALL EXPRESSIONS NOW DEFINED...RE-PERMUTING...
EXIT SYMBOLIC EXECUTOR
  Scalarizing model ...
LOADING FRAME FOR ROW, FRAME LENGTH =           1           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           2           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           3           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
 SCALARIZATION LOOP 1 TIME:   0.000000000000000E+000
 
 SCALARIZATION LOOP 2 TIME:   0.000000000000000E+000
 
 BACK FROM SCALARIZEMODEL, NERR=           0
 TIME TO SCALARIZE:   0.000000000000000E+000
 
 
 OBJECTIVE ROW:
              1)           1070
              2)           -101
              3)           1062
              4)              0
              5)           1063
              6)              0
              7)           1003
              8)           1062
              9)              1
             10)           1063
             11)              1
             12)           1003
             13)           1001
             14)           1062
             15)              2
             16)           1001
 
 
 CONSTRAINT:           1
             17)           1070
             18)           -101
             19)           1063
             20)              0
             21)           1063
             22)              1
             23)           1001
             24)           1062
             25)              3
             26)           1002
 
 
 CONSTRAINT:           2
             27)           1070
             28)           -101
             29)           1063
             30)              0
             31)           1063
             32)              1
             33)           1002
             34)           1062
             35)              4
             36)           1002
 
 
 
 
 VARIABLES IN SCALAR MODEL:
  VARIABLE    NAME            TYPE         LOWER                  UPPER
 --------------------------------------------------------------------------
           0  X                 C  0.000000000000000E+000  1.000000000000000E+307
           1  Y                 I  0.000000000000000E+000   3.00000000000000
 
 
 CONSTANTS IN SCALAR MODEL:
  INDEX    VALUE
 --------------------------------------------------------------------------
           0   3.00000000000000
           1   2.00000000000000
           2   1.00000000000000
           3   4.00000000000000
           4   1.00000000000000
 
 *** OBJECTIVE FUNCTION SCALAR LIST ***
 ZOLMA INTERNAL ROW:            1
 ZOLMA ROW NAME    : 1
 ROW TYPE          : G
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHNUM                       3
   PUSHVAR                X
   MULTIPLY
   PUSHNUM                       2
   PUSHVAR                Y
   MULTIPLY
   PLUS
   PUSHNUM                       1
   PLUS
 
 CONSTRAINT SCALAR INS LIST   :            1
 ZOLMA INTERNAL ROW:            2
 ZOLMA ROW NAME    : CAP
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                X
   PUSHVAR                Y
   PLUS
   PUSHNUM                       4
   MINUS
 
 CONSTRAINT SCALAR INS LIST   :            2
 ZOLMA INTERNAL ROW:            3
 ZOLMA ROW NAME    : MIX
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                X
   PUSHVAR                Y
   MINUS
   PUSHNUM                       1
   MINUS
  Generating nonzero matrix ...
 
    STAGE DETERMINATION AFTER COMPILATION:
 Solving...
 PASSING POINT: X
 PASSING POINT: Y
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL        11.000        11.000
          3       1       0    OPTIMAL        11.000        11.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              11.00000
  Objective bound:                              11.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.28
 
: 
=== the QORDA model file of a nonlinear model writes the rows in postfix
--- input
SET TERSEO 1
TRACE 1
MODEL:
MIN = @EXP( X) + X * Y + Y ^ 2;
[R] X + Y >= 1;
[S] @LOG( X + 2) <= 3;
END
GO
QUIT
--- result ZOLMA.LTX
\ QORDA model file 1
\ 2 columns (0 integer), 2 rows
MINIMIZE OBJ
 { C1 EXP C1 C2 * + C2 2 ^ + }
SUBJECT TO
 R1: + 1 C1 + 1 C2 >= 1
 R2: { C1 2 + LN 3 - } <= 0
BOUNDS
END
--- folder
ZOLMA.LTX
ZOLMA.MPI
ZOLMA.PAR
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
 Old value:       0
 New value:       1
 
: ? ? ? ? :   Compiling model ...
 HAVE A NEW EXPRESSION, NUMEXP=           1
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           2
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           3
 EXPRESSION IS THREAD SAFE
 
    EXPRESSION:      1
    ------------------
         1)   BEGROW
         2)   LINEMARK           1
         4)   PUSHV          X
         6)   EXP
         7)   NOP )           50
         9)   PUSHV          X
        11)   PUSHV          Y
        13)   MUL
        14)   ADD
        15)   PUSHV          Y
        17)   PUSHN             0.20000000E+01
        20)   POW
        21)   ADD
        22)   ENDROW               MN
 
    EXPRESSION:      2
    ------------------
        24)   BEGROW
        25)   ROWNAME        R
        27)   LINEMARK           2
        29)   PUSHV          X
        31)   PUSHV          Y
        33)   ADD
        34)   PUSHN             0.10000000E+01
        37)   SUB
        38)   ENDROW               GT
 
    EXPRESSION:      3
    ------------------
        40)   BEGROW
        41)   ROWNAME        S
        43)   LINEMARK           3
        45)   PUSHV          X
        47)   PUSHN             0.20000000E+01
        50)   ADD
        51)   LOG
        52)   NOP )           49
        54)   PUSHN             0.30000000E+01
        57)   SUB
        58)   ENDROW               LT
 
ENTER STRUCTURAL ANALYZER...
 Structural analysis, pass 1 ...
 
------------------------------------------------------------------------------
BEGIN S.A. PASS:           1
------------------------------------------------------------------------------
PERFORM SYM EXEC FOR EXP:           1
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           1           0           1
FRAME FOR NEWLY DEFINED ROW:            1
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           2
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           2           0           1
FRAME FOR NEWLY DEFINED ROW:            2
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           3
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           3           0           1
FRAME FOR NEWLY DEFINED ROW:            3
MARKING EXPRESSION AS DONE...
EXIT FROM SYM EXEC LOOP...
 NUMBER OF NEW ROWS DEFINED:           3
   TOTAL ROWS DEFINED:           3
 INDEX OF OBJECTIVE (0 IF NONE) =           1
BUILDING COLUMN LISTS FOR NEWLY DEFINED ROWS...
NDFSAV, NUMCON=           0           3
EQUALITIES, SNF EQ, INEQUALITIES:           0           0           3
ALL EXPRESSIONS NOW DEFINED...RE-PERMUTING...
EXIT SYMBOLIC EXECUTOR
  Scalarizing model ...
LOADING FRAME FOR ROW, FRAME LENGTH =           1           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           2           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           3           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
 SCALARIZATION LOOP 1 TIME:   1.000000000000000E-002
 
 SCALARIZATION LOOP 2 TIME:   0.000000000000000E+000
 
 BACK FROM SCALARIZEMODEL, NERR=           0
 TIME TO SCALARIZE:   1.000000000000000E-002
 
 
 OBJECTIVE ROW:
              1)           1070
              2)           -101
              3)           1063
              4)              0
              5)           1030
              6)           1063
              7)              0
              8)           1063
              9)              1
             10)           1003
             11)           1001
             12)           1063
             13)              1
             14)           1062
             15)              0
             16)           1005
             17)           1001
 
 
 CONSTRAINT:           1
             18)           1070
             19)           -101
             20)           1063
             21)              0
             22)           1063
             23)              1
             24)           1001
             25)           1062
             26)              1
             27)           1002
 
 
 CONSTRAINT:           2
             28)           1070
             29)           -101
             30)           1063
             31)              0
             32)           1062
             33)              2
             34)           1001
             35)           1021
             36)           1062
             37)              3
             38)           1002
 
 
 
 
 VARIABLES IN SCALAR MODEL:
  VARIABLE    NAME            TYPE         LOWER                  UPPER
 --------------------------------------------------------------------------
           0  X                 C  0.000000000000000E+000  1.000000000000000E+307
           1  Y                 C  0.000000000000000E+000  1.000000000000000E+307
 
 
 CONSTANTS IN SCALAR MODEL:
  INDEX    VALUE
 --------------------------------------------------------------------------
           0   2.00000000000000
           1   1.00000000000000
           2   2.00000000000000
           3   3.00000000000000
 
 *** OBJECTIVE FUNCTION SCALAR LIST ***
 ZOLMA INTERNAL ROW:            1
 ZOLMA ROW NAME    : 1
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                X
   EXP
   PUSHVAR                X
   PUSHVAR                Y
   MULTIPLY
   PLUS
   PUSHVAR                Y
   PUSHNUM                       2
   POWER
   PLUS
 
 CONSTRAINT SCALAR INS LIST   :            1
 ZOLMA INTERNAL ROW:            2
 ZOLMA ROW NAME    : R
 ROW TYPE          : G
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                X
   PUSHVAR                Y
   PLUS
   PUSHNUM                       1
   MINUS
 
 CONSTRAINT SCALAR INS LIST   :            2
 ZOLMA INTERNAL ROW:            3
 ZOLMA ROW NAME    : S
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                X
   PUSHNUM                       2
   PLUS
   LN
   PUSHNUM                       3
   MINUS
  Generating nonzero matrix ...
 
    STAGE DETERMINATION AFTER COMPILATION:
 Solving...
 PASSING POINT: X
 PASSING POINT: Y
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.327         0.026
        108  LOCAL_OPT         2.000         0.000
 
  Local optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                           108
  Elapsed runtime seconds:                          0.14
 
: 
=== a stochastic program at TRACE 1 and TRACE 2
--- input
SET TERSEO 1
MODEL:
MAX = PROFIT;
PROFIT = 9 * S + 1 * L - 5 * Q;
S <= D;
S + L = Q;
@FREE( PROFIT);
@SPSTGVAR( 0, Q);
@SPSTGRNDV( 1, D);
@SPSTGVAR( 1, S);
@SPSTGVAR( 1, L);
@SPSTGVAR( 1, PROFIT);
@SPTABLESHAPE( 'DEMAND', 3, 1);
@SPTABLEOUTC( 'DEMAND', 0.3, 60, 0.5, 100, 0.2, 140);
@SPTABLEINST( 'DEMAND', 'DEMAND_1');
@SPTABLERNDV( 'DEMAND_1', D);
END
TRACE 1
GO
SET TERSEO 0
TRACE 2
SOLUTION
QUIT
--- result SPSOL1.TXT
QORDA-SCENARIO 1
SCENARIO 1 3
PROBABILITY 0.3
RANDOM RV1 60
COLUMN C1 80 0
COLUMN C2 60 -7.401486830834377e-16
COLUMN C3 40 1.295260195396016e-15
COLUMN C4 100 2.220446049250313e-16
ROW R1 0 1
ROW R2 0 8.000000000000002
ROW R3 0 0.9999999999999987
END
--- folder
SPMPS.CORE
SPMPS.PAR
SPMPS.STOC
SPMPS.TIME
SPSOL1.TXT
SPSOL2.TXT
SPSOL3.TXT
ZOLMA.LTX
ZOLMA.MPI
ZOLMA.PAR
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 Old value:       0
 New value:       1
 
:   Compiling model ...
 HAVE A NEW EXPRESSION, NUMEXP=           1
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           2
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           3
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           4
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           5
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           6
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           7
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           8
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           9
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          10
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          11
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          12
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          13
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=          14
 EXPRESSION IS *NOT* THREAD SAFE
 
    EXPRESSION:      1
    ------------------
         1)   BEGROW
         2)   LINEMARK           1
         4)   PUSHV          PROFIT
         6)   ENDROW               MX
 
    EXPRESSION:      2
    ------------------
         8)   BEGROW
         9)   LINEMARK           2
        11)   PUSHV          PROFIT
        13)   PUSHN             0.90000000E+01
        16)   PUSHV          S
        18)   MUL
        19)   PUSHN             0.10000000E+01
        22)   PUSHV          L
        24)   MUL
        25)   ADD
        26)   PUSHN             0.50000000E+01
        29)   PUSHV          Q
        31)   MUL
        32)   SUB
        33)   SUB
        34)   ENDROW               EQ
 
    EXPRESSION:      3
    ------------------
        36)   BEGROW
        37)   LINEMARK           3
        39)   PUSHV          S
        41)   PUSHV          D
        43)   SUB
        44)   ENDROW               LT
 
    EXPRESSION:      4
    ------------------
        46)   BEGROW
        47)   LINEMARK           4
        49)   PUSHV          S
        51)   PUSHV          L
        53)   ADD
        54)   PUSHV          Q
        56)   SUB
        57)   ENDROW               EQ
 
    EXPRESSION:      5
    ------------------
        59)   BEGROW
        60)   LINEMARK           5
        62)   PUSHV          PROFIT
        64)   FREE
        65)   ENDROW               VT
 
    EXPRESSION:      6
    ------------------
        67)   BEGROW
        68)   LINEMARK           6
        70)   PUSHN             0.00000000E+00
        73)   PUSHV          Q
        75)   SPSTGVAR
        76)   ENDROW               VT
 
    EXPRESSION:      7
    ------------------
        78)   BEGROW
        79)   LINEMARK           7
        81)   PUSHN             0.10000000E+01
        84)   PUSHV          D
        86)   SPSTGRND
        87)   ENDROW               VT
 
    EXPRESSION:      8
    ------------------
        89)   BEGROW
        90)   LINEMARK           8
        92)   PUSHN             0.10000000E+01
        95)   PUSHV          S
        97)   SPSTGVAR
        98)   ENDROW               VT
 
    EXPRESSION:      9
    ------------------
       100)   BEGROW
       101)   LINEMARK           9
       103)   PUSHN             0.10000000E+01
       106)   PUSHV          L
       108)   SPSTGVAR
       109)   ENDROW               VT
 
    EXPRESSION:     10
    ------------------
       111)   BEGROW
       112)   LINEMARK          10
       114)   PUSHN             0.10000000E+01
       117)   PUSHV          PROFIT
       119)   SPSTGVAR
       120)   ENDROW               VT
 
    EXPRESSION:     11
    ------------------
       122)   BEGROW
       123)   LINEMARK          11
       125)   PUSH STR                6
       129)   PUSHN             0.30000000E+01
       132)   PUSHN             0.10000000E+01
       135)   SPTBLSHAPE
       136)   ENDROW               VT
 
    EXPRESSION:     12
    ------------------
       138)   BEGROW
       139)   LINEMARK          12
       141)   PUSH STR                6
       145)   PUSHN             0.30000000E+00
       148)   PUSHN             0.60000000E+02
       151)   PUSHN             0.50000000E+00
       154)   PUSHN             0.10000000E+03
       157)   PUSHN             0.20000000E+00
       160)   PUSHN             0.14000000E+03
       163)   SPTBLOUTC
       164)   ENDROW               VT
 
    EXPRESSION:     13
    ------------------
       166)   BEGROW
       167)   LINEMARK          13
       169)   PUSH STR                6
       173)   PUSH STR                8
       177)   SPTBLINST
       178)   ENDROW               VT
 
    EXPRESSION:     14
    ------------------
       180)   BEGROW
       181)   LINEMARK          14
       183)   PUSH STR                8
       187)   PUSHV          D
       189)   SPTBLRNDV
       190)   ENDROW               VT
 
ENTER STRUCTURAL ANALYZER...
 Structural analysis, pass 1 ...
 
------------------------------------------------------------------------------
BEGIN S.A. PASS:           1
------------------------------------------------------------------------------
PERFORM SYM EXEC FOR EXP:           1
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           1           0           1
FRAME FOR NEWLY DEFINED ROW:            1
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           2
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           2           0           1
FRAME FOR NEWLY DEFINED ROW:            2
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           3
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           3           0           1
FRAME FOR NEWLY DEFINED ROW:            3
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           4
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           4           0           1
FRAME FOR NEWLY DEFINED ROW:            4
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           5
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           5           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           6
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           6           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           7
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           7           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           8
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           8           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:           9
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=           9           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          10
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          10           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          11
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          11           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          12
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          12           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          13
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          13           0           0
MARKING EXPRESSION AS DONE...
PERFORM SYM EXEC FOR EXP:          14
BACK FROM XECUTES_P, NEXP, NERR2, NUMDEF=          14           0           0
MARKING EXPRESSION AS DONE...
EXIT FROM SYM EXEC LOOP...
 NUMBER OF NEW ROWS DEFINED:           4
   TOTAL ROWS DEFINED:           4
 INDEX OF OBJECTIVE (0 IF NONE) =           1
BUILDING COLUMN LISTS FOR NEWLY DEFINED ROWS...
NDFSAV, NUMCON=           0           4
EQUALITIES, SNF EQ, INEQUALITIES:           2           0           2
MODEL HAS EQUALITIES, SOLVE FOR FIXED VARS...
PERMUTING ROWS, SNG 1ST, EQ 2ND, THEN INEQS...
CALL TRNREC TO ASSIGN VARS TO ROWS...
NO. OF VARS ASSIGNED IN TRNREC:           2
TRNREC ASSIGNMENTS:
    VARIABLE: PROFIT               ASSIGNED TO ROW: 2
    VARIABLE: S                    ASSIGNED TO ROW: 4
CALLING TRIANGULARIZATION ROUTINES...
 VARIABLE VALUES:
             1. PROFIT                 1.23456788063049       2147483640
             2. S                      1.23456788063049       2147483640
             3. L                      1.23456788063049       2147483640
             4. Q                      1.23456788063049       2147483640
             5. D                      1.23456788063049       2147483640
ALL EXPRESSIONS NOW DEFINED...RE-PERMUTING...
EXIT SYMBOLIC EXECUTOR
  Scalarizing model ...
LOADING FRAME FOR ROW, FRAME LENGTH =           1           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           2           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           3           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
LOADING FRAME FOR ROW, FRAME LENGTH =           4           0
FRAME:
 SUCCESSFUL SCALAR INS ALLOCATION OF:           64
 SCALARIZATION LOOP 1 TIME:   0.000000000000000E+000
 
 SCALARIZATION LOOP 2 TIME:   0.000000000000000E+000
 
 BACK FROM SCALARIZEMODEL, NERR=           0
 TIME TO SCALARIZE:   0.000000000000000E+000
 
 
 OBJECTIVE ROW:
              1)           1070
              2)           -101
              3)           1063
              4)              0
 
 
 CONSTRAINT:           1
              5)           1070
              6)           -101
              7)           1063
              8)              0
              9)           1062
             10)              0
             11)           1063
             12)              1
             13)           1003
             14)           1062
             15)              1
             16)           1063
             17)              2
             18)           1003
             19)           1001
             20)           1062
             21)              2
             22)           1063
             23)              3
             24)           1003
             25)           1002
             26)           1002
 
 
 CONSTRAINT:           2
             27)           1070
             28)           -101
             29)           1063
             30)              1
             31)           1092
             32)              0
             33)           1002
 
 
 CONSTRAINT:           3
             34)           1070
             35)           -101
             36)           1063
             37)              1
             38)           1063
             39)              2
             40)           1001
             41)           1063
             42)              3
             43)           1002
 
 
 
 
 VARIABLES IN SCALAR MODEL:
  VARIABLE    NAME            TYPE         LOWER                  UPPER
 --------------------------------------------------------------------------
           0  PROFIT            C -1.000000000000000E+307  1.000000000000000E+307
           1  S                 C  0.000000000000000E+000  1.000000000000000E+307
           2  L                 C  0.000000000000000E+000  1.000000000000000E+307
           3  Q                 C  0.000000000000000E+000  1.000000000000000E+307
           4  D                 C  0.000000000000000E+000  1.000000000000000E+307
 
 
 CONSTANTS IN SCALAR MODEL:
  INDEX    VALUE
 --------------------------------------------------------------------------
           0   9.00000000000000
           1   1.00000000000000
           2   5.00000000000000
 
 *** OBJECTIVE FUNCTION SCALAR LIST ***
 ZOLMA INTERNAL ROW:            1
 ZOLMA ROW NAME    : 1
 ROW TYPE          : G
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                PROFIT
 
 CONSTRAINT SCALAR INS LIST   :            1
 ZOLMA INTERNAL ROW:            2
 ZOLMA ROW NAME    : 2
 ROW TYPE          : E
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                PROFIT
   PUSHNUM                       9
   PUSHVAR                S
   MULTIPLY
   PUSHNUM                       1
   PUSHVAR                L
   MULTIPLY
   PLUS
   PUSHNUM                       5
   PUSHVAR                Q
   MULTIPLY
   MINUS
   MINUS
 
 CONSTRAINT SCALAR INS LIST   :            2
 ZOLMA INTERNAL ROW:            3
 ZOLMA ROW NAME    : 3
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                S
   PUSHRNDV               D
   MINUS
 
 CONSTRAINT SCALAR INS LIST   :            3
 ZOLMA INTERNAL ROW:            4
 ZOLMA ROW NAME    : 4
 ROW TYPE          : E
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                S
   PUSHVAR                L
   PLUS
   PUSHVAR                Q
   MINUS
  Generating nonzero matrix ...
 
    STOCHASTIC PROGRAMMING DATA:
    ----------------------------------------------------------------
    NUMBER OF STAGES: 1
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)   ******   2
         2)   ******   3
         3)   ******   4
 
    DISTRIBUTIONS DEFINED:
    ----------------------------------------------------------------
    DIST:  1   TYPE:  1   DIM:  1   SCENES:  3   DECLARED:  6
    NAME: DEMAND
    SCENARIOS:
    PROB, X(1),...,X(N):
     0.3000E+00  0.6000E+02
     0.5000E+00  0.1000E+03
     0.2000E+00  0.1400E+03
 
    RANDOM VARIABLES          BOUND TO LIVE DISTRIBUTION
    ----------------------------------------------------------------
         1)   D                                        1
 
    LIVE DISTRIBUTIONS (I.E., DIST & RV BINDINGS):
    ----------------------------------------------------------------
         1)   DEMAND_1                              DEMAND
                D
 
    STOCHASTIC PROGRAMMING DATA:
    ----------------------------------------------------------------
    NUMBER OF STAGES: 1
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)        1   2
         2)        1   3
         3)        1   4
 
    DISTRIBUTIONS DEFINED:
    ----------------------------------------------------------------
    DIST:  1   TYPE:  1   DIM:  1   SCENES:  3   DECLARED:  6
    NAME: DEMAND
    SCENARIOS:
    PROB, X(1),...,X(N):
     0.3000E+00  0.6000E+02
     0.5000E+00  0.1000E+03
     0.2000E+00  0.1400E+03
 
    RANDOM VARIABLES          BOUND TO LIVE DISTRIBUTION
    ----------------------------------------------------------------
         1)   D                                        1
 
    LIVE DISTRIBUTIONS (I.E., DIST & RV BINDINGS):
    ----------------------------------------------------------------
         1)   DEMAND_1                              DEMAND
                D
 
    STAGE DETERMINATION AFTER COMPILATION:
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        1   PROFIT
         2)   SP        1   S
         3)   SP        1   L
         4)   SP        0   Q
         5)   RV        1   D
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)        1   2
         2)        1   3
         3)        1   4
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          4    OPTIMAL       304.000         0.000
 
  Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.03
 
  Expected value of:
     Objective (EV):                                         304.0000
     Wait-and-see model's objective (WS):                    384.0000
     Perfect information (EVPI = |EV - WS|):                 80.00000
     Policy based on mean outcome (EM):                      297.6000
     Modeling uncertainty (EVMU = |EM - EV|):                6.400000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             0
 
:  
 Old value:       1
 New value:       2
 
:   Global optimal solution found.
  Objective value:                              304.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.03
 
  Expected value of:
     Objective (EV):                                         304.0000
     Wait-and-see model's objective (WS):                    384.0000
     Perfect information (EVPI = |EV - WS|):                 80.00000
     Policy based on mean outcome (EM):                      297.6000
     Modeling uncertainty (EVMU = |EM - EV|):                6.400000
 
  Stochastic Model Class:        SINGLE-STAGE STOCHASTIC
  Deteq Model Class:                                  LP
 
  Total scenarios/leaf nodes:                          3
  Total random variables:                              1
  Total stages:                                        2
 
                                     Core          Deteq
  Total variables:                      4             10
  Nonlinear variables:                  0              0
  Integer variables:                    0              0
 
  Total constraints:                    4             10
  Nonlinear constraints:                0              0
 
  Total nonzeros:                       9             27
  Nonlinear nonzeros:                   0              0
 
 
 
 Stage 0 Solution
 ----------------
 
                                Variable           Value        Reduced Cost
                                       Q        100.0000           0.0000000
 
 
 Staging Report
 --------------
 
                         Random Variable           Stage
                                       D               1
 
                                Variable           Stage
                                  PROFIT               1
                                       S               1
                                       L               1
                                       Q               0
 
                                     Row           Stage
                                       1               1*
                                       2               1*
                                       3               1*
                                       4               1*
 
                                  (*) Stage was inferred
 
 Random Variable Distribution Report
 -----------------------------------
 
                                            Sample        Sample
                     Random Variable          Mean        StdDev      Distribution
                                   D      96.00000      28.00000      DEMAND,DEMAND_1
 
 Scenario: 1   Probability: 0.3000000   Objective: 80.00000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        60.00000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        80.00000           0.0000000
                                       S        60.00000           0.0000000
                                       L        40.00000           0.0000000
                                       Q        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            8.000000
                                       4       0.0000000            1.000000
 
 Scenario: 2   Probability: 0.5000000   Objective: 400.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        100.0000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        400.0000           0.0000000
                                       S        100.0000           0.0000000
                                       L       0.0000000            4.800000
                                       Q        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3       0.0000000            3.200000
                                       4       0.0000000            5.800000
 
 Scenario: 3   Probability: 0.2000000   Objective: 400.0000
 ----------------------------------------------------------
 
                         Random Variable           Value
                                       D        140.0000
 
                                Variable           Value        Reduced Cost
                                  PROFIT        400.0000           0.0000000
                                       S        100.0000           0.0000000
                                       L       0.0000000            8.000000
                                       Q        100.0000           0.0000000
 
                                     Row           Value          Dual Price
                                       2       0.0000000            1.000000
                                       3        40.00000           0.0000000
                                       4       0.0000000            9.000000
 
: 
