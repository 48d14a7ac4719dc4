# Correlated random variables: sampled through a Gaussian copula, the outcomes of
# correlated demands move together; the same seed gives the same sample and answer.
# By hand, from the printed scenarios: the six demand sums DA + DB are 156.874,
# 246.646, 205.305, 243.932, 112.627 and 226.742; a unit of capacity costs 3 and a
# sold unit pays 8, so capacity C is worth adding while P(DA + DB > C) >= 3/8, that is
# while 3 of the 6 sums lie above it: C = 226.742 (the fourth smallest), and the
# expected profit is -3 x 226.742 + 8/6 x (156.874 + 226.742 + 205.305 + 226.742 +
# 112.627 + 226.742) = -680.226 + 1540.043 = 859.817.
# The Kendall model listed by GEN and typed back gives the same listing and the same
# expected objective. TRACE 1 lists the pairs as given, under their own kind.
=== a correlated two-stage model, solved twice
--- input
SET TERSEO 2
MODEL:
SETS:
  SCENE /1..6/;
ENDSETS
MAX = PROFIT;
PROFIT = 8 * S - 3 * C;
S <= DA + DB;
S <= C;
@FREE( PROFIT);
@SPSTGVAR( 0, C);
@SPSTGRNDV( 1, DA);
@SPSTGRNDV( 1, DB);
@SPDISTNORM( 100, 20, DA);
@SPDISTUNIF( 50, 150, DB);
@SPCORRPEARSON( DA, DB, 0.8);
@SPSAMPSIZE( 1, 6);
CALC:
@SOLVE();
@WRITE( 'capacity ', C, ' expected profit ', @SPMEAN( PROFIT), @NEWLINE(1));
@FOR( SCENE( J): @SPLOADSCENE( J); @WRITE( J, ': p ', @SPPRBSCENE( J), ' DA ', DA, ' DB ', DB, ' S ', S, ' profit ', PROFIT, @NEWLINE(1)));
@SOLVE();
@WRITE( 'again: capacity ', C, ' expected profit ', @SPMEAN( PROFIT), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : capacity 226.7420152289211 expected profit 859.8167750278778
1: p 0.1666666666666667 DA 83.18489622649636 DB 73.68899907686577 S 156.8738953033621 profit 574.7651167401336
2: p 0.1666666666666667 DA 118.3615834922507 DB 128.2839846870341 S 226.7420152289211 profit 1133.710076144606
3: p 0.1666666666666667 DA 106.5191007558781 DB 98.7863934042106 S 205.3054941600887 profit 962.2179075939462
4: p 0.1666666666666667 DA 126.2654116615188 DB 117.6666468349162 S 226.7420152289211 profit 1133.710076144606
5: p 0.1666666666666667 DA 54.82319693351405 DB 57.8034834522527 S 112.6266803857667 profit 220.7873973993705
6: p 0.1666666666666667 DA 99.36709828500626 DB 127.3749169439149 S 226.7420152289211 profit 1133.710076144606
again: capacity 226.7420152289211 expected profit 859.8167750278778
: 
=== GEN lists the correlation and the listing reads back as the same model
--- input
SET TERSEO 1
MODEL:
MAX = PROFIT;
PROFIT = 8 * S - 3 * C;
S <= DA + DB;
S <= C;
@FREE( PROFIT);
@SPSTGVAR( 0, C);
@SPSTGRNDV( 1, DA);
@SPSTGRNDV( 1, DB);
@SPDISTNORM( 100, 20, DA);
@SPDISTUNIF( 50, 150, DB);
@SPCORRKENDALL( DB, DA, 0.6);
@SPSAMPSIZE( 1, 6);
END
GEN
GO
MODEL:
 [_1] MAX= PROFIT;
 [_2] PROFIT = 8 * S - 3 * C;
 [_3] S <= DA + DB;
 [_4] S <= C;
 @FREE( PROFIT);
 @SPSTGRNDV( 1, DA); @SPSTGRNDV( 1, DB);
 @SPSTGVAR( 0, C);
 @SPDISTNORM( 100, 20, DA);
 @SPDISTUNIF( 50, 150, DB);
 @SPSAMPSIZE( 1, 6);
 @SPCORRKENDALL( DA, DB, 0.6);
END
GEN
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= PROFIT;
 [_2] PROFIT = 8 * S - 3 * C;
 [_3] S <= DA + DB;
 [_4] S <= C;
 @FREE( PROFIT);
 @SPSTGRNDV( 1, DA); @SPSTGRNDV( 1, DB);
 @SPSTGVAR( 0, C);
 @SPDISTNORM( 100, 20, DA);
 @SPDISTUNIF( 50, 150, DB);
 @SPSAMPSIZE( 1, 6);
 @SPCORRKENDALL( DA, DB, 0.6);
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1260.786      1192.450
          3    OPTIMAL       858.987         0.000
 
  Global optimal solution found.
  Objective value:                              858.9873
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
  Expected value of:
     Objective (EV):                                         858.9873
     Wait-and-see model's objective (WS):                    993.7081
     Perfect information (EVPI = |EV - WS|):                 134.7208
     Policy based on mean outcome (EM):                      822.2507
     Modeling uncertainty (EVMU = |EM - EV|):                36.73660
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= PROFIT;
 [_2] PROFIT = 8 * S - 3 * C;
 [_3] S <= DA + DB;
 [_4] S <= C;
 @FREE( PROFIT);
 @SPSTGRNDV( 1, DA); @SPSTGRNDV( 1, DB);
 @SPSTGVAR( 0, C);
 @SPDISTNORM( 100, 20, DA);
 @SPDISTUNIF( 50, 150, DB);
 @SPSAMPSIZE( 1, 6);
 @SPCORRKENDALL( DA, DB, 0.6);
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1260.786      1192.450
          3    OPTIMAL       858.987         0.000
 
  Global optimal solution found.
  Objective value:                              858.9873
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
  Expected value of:
     Objective (EV):                                         858.9873
     Wait-and-see model's objective (WS):                    993.7081
     Perfect information (EVPI = |EV - WS|):                 134.7208
     Policy based on mean outcome (EM):                      822.2507
     Modeling uncertainty (EVMU = |EM - EV|):                36.73660
 
: 
=== bad correlation matrices
--- input
SET TERSEO 2
MODEL:
MAX = X + Y + Z;
X <= D;
Y <= E;
Z <= F;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPSTGRNDV( 1, F);
@SPDISTNORM( 0, 1, D);
@SPDISTNORM( 0, 1, E);
@SPDISTNORM( 0, 1, F);
@SPCORRPEARSON( D, E, 0.9);
@SPCORRPEARSON( D, F, 0.9);
@SPCORRPEARSON( E, F, -0.9);
END
GO
MODEL:
MAX = X + Y;
X <= D;
Y <= E;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPDISTNORM( 0, 1, D);
@SPTABLESHAPE( 'T', 2, 1);
@SPTABLEOUTC( 'T', 0.5, 1, 0.5, 2);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', E);
@SPCORRKENDALL( D, E, 0.5);
END
GO
MODEL:
MAX = X + Y + Z;
X <= 4;
Y <= D + X;
Z <= E + Y;
@SPSTGVAR( 0, X);
@SPSTGVAR( 1, Y);
@SPSTGVAR( 2, Z);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 2, E);
@SPDISTNORM( 0, 1, D);
@SPDISTNORM( 0, 1, E);
@SPCORRSPEARMAN( D, E, 0.5);
END
GO
MODEL:
MAX = X + Y;
X <= D;
Y <= E;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPDISTNORM( 0, 1, D);
@SPCORRKENDALL( D, Y, 0.5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  310]
 
  Invalid SP correlation matrix.
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  310]
 
  Invalid SP correlation matrix.
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  310]
 
  Invalid SP correlation matrix.
 
: ? ? ? ? ? ? ? ? :  
 [Error Code:  311]
 
  Attempt to correlate the non-random variable:
    Y
 
: 
=== TRACE lists the correlation pairs with their kind
--- input
SET TERSEO 2
TRACE 1
MODEL:
MAX = X + Y;
X <= D;
Y <= E;
@SPSTGVAR( 0, X);
@SPSTGRNDV( 1, D);
@SPSTGRNDV( 1, E);
@SPDISTNORM( 0, 1, D);
@SPDISTUNIF( 0, 1, E);
@SPCORRSPEARMAN( E, D, -0.25);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 Old value:       0
 New value:       1
 
: ? ? ? ? ? ? ? ? ? ? :  HAVE A NEW EXPRESSION, NUMEXP=           1
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           2
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           3
 EXPRESSION IS THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           4
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           5
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           6
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           7
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           8
 EXPRESSION IS *NOT* THREAD SAFE
 HAVE A NEW EXPRESSION, NUMEXP=           9
 EXPRESSION IS *NOT* THREAD SAFE
 
    EXPRESSION:      1
    ------------------
         1)   BEGROW
         2)   LINEMARK           1
         4)   PUSHV          X
         6)   PUSHV          Y
         8)   ADD
         9)   ENDROW               MX
 
    EXPRESSION:      2
    ------------------
        11)   BEGROW
        12)   LINEMARK           2
        14)   PUSHV          X
        16)   PUSHV          D
        18)   SUB
        19)   ENDROW               LT
 
    EXPRESSION:      3
    ------------------
        21)   BEGROW
        22)   LINEMARK           3
        24)   PUSHV          Y
        26)   PUSHV          E
        28)   SUB
        29)   ENDROW               LT
 
    EXPRESSION:      4
    ------------------
        31)   BEGROW
        32)   LINEMARK           4
        34)   PUSHN             0.00000000E+00
        37)   PUSHV          X
        39)   SPSTGVAR
        40)   ENDROW               VT
 
    EXPRESSION:      5
    ------------------
        42)   BEGROW
        43)   LINEMARK           5
        45)   PUSHN             0.10000000E+01
        48)   PUSHV          D
        50)   SPSTGRND
        51)   ENDROW               VT
 
    EXPRESSION:      6
    ------------------
        53)   BEGROW
        54)   LINEMARK           6
        56)   PUSHN             0.10000000E+01
        59)   PUSHV          E
        61)   SPSTGRND
        62)   ENDROW               VT
 
    EXPRESSION:      7
    ------------------
        64)   BEGROW
        65)   LINEMARK           7
        67)   PUSHN             0.00000000E+00
        70)   PUSHN             0.10000000E+01
        73)   PUSHV          D
        75)   SPDSTNRM
        76)   ENDROW               VT
 
    EXPRESSION:      8
    ------------------
        78)   BEGROW
        79)   LINEMARK           8
        81)   PUSHN             0.00000000E+00
        84)   PUSHN             0.10000000E+01
        87)   PUSHV          E
        89)   SPDSTUNIF
        90)   ENDROW               VT
 
    EXPRESSION:      9
    ------------------
        92)   BEGROW
        93)   LINEMARK           9
        95)   PUSHV          E
        97)   PUSHV          D
        99)   PUSHN             0.25000000E+00
       102)   NEGATE
       103)   SPCORRLPEAR
       104)   ENDROW               VT
 
ENTER STRUCTURAL ANALYZER...
 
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
EXIT FROM SYM EXEC LOOP...
 NUMBER OF NEW ROWS DEFINED:           3
   TOTAL ROWS DEFINED:           3
 INDEX OF OBJECTIVE (0 IF NONE) =           1
BUILDING COLUMN LISTS FOR NEWLY DEFINED ROWS...
NDFSAV, NUMCON=           0           3
EQUALITIES, SNF EQ, INEQUALITIES:           0           0           3
ALL EXPRESSIONS NOW DEFINED...RE-PERMUTING...
EXIT SYMBOLIC EXECUTOR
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
              3)           1063
              4)              0
              5)           1063
              6)              1
              7)           1001
 
 
 CONSTRAINT:           1
              8)           1070
              9)           -101
             10)           1063
             11)              0
             12)           1092
             13)              0
             14)           1002
 
 
 CONSTRAINT:           2
             15)           1070
             16)           -101
             17)           1063
             18)              1
             19)           1092
             20)              1
             21)           1002
 
 
 
 
 VARIABLES IN SCALAR MODEL:
  VARIABLE    NAME            TYPE         LOWER                  UPPER
 --------------------------------------------------------------------------
           0  X                 C  0.000000000000000E+000  1.000000000000000E+307
           1  Y                 C  0.000000000000000E+000  1.000000000000000E+307
           2  D                 C  0.000000000000000E+000  1.000000000000000E+307
           3  E                 C  0.000000000000000E+000  1.000000000000000E+307
 
 
 CONSTANTS IN SCALAR MODEL:
  INDEX    VALUE
 --------------------------------------------------------------------------
 
 *** OBJECTIVE FUNCTION SCALAR LIST ***
 ZOLMA INTERNAL ROW:            1
 ZOLMA ROW NAME    : 1
 ROW TYPE          : G
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                X
   PUSHVAR                Y
   PLUS
 
 CONSTRAINT SCALAR INS LIST   :            1
 ZOLMA INTERNAL ROW:            2
 ZOLMA ROW NAME    : 2
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                X
   PUSHRNDV               D
   MINUS
 
 CONSTRAINT SCALAR INS LIST   :            2
 ZOLMA INTERNAL ROW:            3
 ZOLMA ROW NAME    : 3
 ROW TYPE          : L
 -----------------------------------------------------------
  USER CODE:        -101
   PUSHVAR                Y
   PUSHRNDV               E
   MINUS
 
    STOCHASTIC PROGRAMMING DATA:
    ----------------------------------------------------------------
    NUMBER OF STAGES: 1
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        0   X
         2)   ??   ******   Y
         3)   RV        1   D
         4)   RV        1   E
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        0   X
         2)   ??   ******   Y
         3)   RV        1   D
         4)   RV        1   E
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)   ******   2
         2)   ******   3
 
    DISTRIBUTIONS DEFINED:
    ----------------------------------------------------------------
    DIST:  1   TYPE: SPDISTNORM         PARAMS:  0.000E+00 0.100E+01
    NAME: 1
 
    DIST:  2   TYPE: SPDISTUNIF         PARAMS:  0.000E+00 0.100E+01
    NAME: 2
 
    RANDOM VARIABLES          BOUND TO LIVE DISTRIBUTION
    ----------------------------------------------------------------
         1)   D                                        1
         2)   E                                        2
 
    LIVE DISTRIBUTIONS (I.E., DIST & RV BINDINGS):
    ----------------------------------------------------------------
         1)   1_1                                   1
                D
         2)   2_2                                   2
                E
 
    CORRELATION TYPE: SPEARMAN
    CORRELATION MATRIX:
    VAR1                   VAR2                   CORRELATION
    ----------------------------------------------------------------
   E                      D                          -0.2500E+00
 
    STOCHASTIC PROGRAMMING DATA:
    ----------------------------------------------------------------
    NUMBER OF STAGES: 1
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        0   X
         2)   SP        1   Y
         3)   RV        1   D
         4)   RV        1   E
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        0   X
         2)   SP        1   Y
         3)   RV        1   D
         4)   RV        1   E
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)        1   2
         2)        1   3
 
    DISTRIBUTIONS DEFINED:
    ----------------------------------------------------------------
    DIST:  1   TYPE: SPDISTNORM         PARAMS:  0.000E+00 0.100E+01
    NAME: 1
 
    DIST:  2   TYPE: SPDISTUNIF         PARAMS:  0.000E+00 0.100E+01
    NAME: 2
 
    RANDOM VARIABLES          BOUND TO LIVE DISTRIBUTION
    ----------------------------------------------------------------
         1)   D                                        1
         2)   E                                        2
 
    LIVE DISTRIBUTIONS (I.E., DIST & RV BINDINGS):
    ----------------------------------------------------------------
         1)   1_1                                   1
                D
         2)   2_2                                   2
                E
 
    CORRELATION TYPE: SPEARMAN
    CORRELATION MATRIX:
    VAR1                   VAR2                   CORRELATION
    ----------------------------------------------------------------
   E                      D                          -0.2500E+00
 
    STAGE DETERMINATION AFTER COMPILATION:
 
    VARIABLE  TYPE  STAGE   NAME
    ----------------------------------------------------------------
         1)   SP        0   X
         2)   SP        1   Y
         3)   RV        1   D
         4)   RV        1   E
 
    CONSTRAINT STAGE   NAME
    ----------------------------------------------------------------
         1)        1   2
         2)        1   3
 
 [Error Code:   81]
 
  No feasible solution found.
 
: 
