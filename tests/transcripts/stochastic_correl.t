# Correlated random variables: sampled through a Gaussian copula, the outcomes of
# correlated demands move together; the same seed gives the same sample and answer.
# By hand, from the printed scenarios: the six demand sums DA + DB are 156.874,
# 246.646, 205.305, 243.932, 112.627 and 226.742; a unit of capacity costs 3 and a
# sold unit pays 8, so capacity C is worth adding while P(DA + DB > C) >= 3/8, that is
# while 3 of the 6 sums lie above it: C = 226.742 (the fourth smallest), and the
# expected profit is -3 x 226.742 + 8/6 x (156.874 + 226.742 + 205.305 + 226.742 +
# 112.627 + 226.742) = -680.226 + 1540.043 = 859.817.
# The Kendall model listed by GEN and typed back gives the same listing and the same
# expected objective.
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
  Global optimal solution found.
  Objective value:                              858.9873
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Expected value of:
     Objective (EV):                                         858.9873
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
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
  Global optimal solution found.
  Objective value:                              858.9873
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Expected value of:
     Objective (EV):                                         858.9873
     Wait-and-see model's objective (WS):                             N/A
     Perfect information (EVPI = |EV - WS|):                          N/A
     Policy based on mean outcome (EM):                               N/A
     Modeling uncertainty (EVMU = |EM - EV|):                         N/A
 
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
