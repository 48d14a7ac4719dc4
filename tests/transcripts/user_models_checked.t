# Classic models written the way users write them, each a feature that the
# other transcripts do not combine; they ran right the first time. Their answers
# come from glpsol on the MathProg translations in models3/ (rerun with
# models3/run_all.sh): routes 295, links 1570, machines 109.667, least absolute
# deviations 0.92, plants 280; the include-file model is checked by hand (30).
=== transportation over a route set built in CALC with @INSERT (glpsol: 295)
--- input
MODEL:
! Build a sparse route set at run time with @INSERT, then solve over it;
SETS:
  SRC / P1 P2 P3 /: SUP;
  DST / D1 D2 D3 D4 /: DEM;
  ALLR( SRC, DST): COST;
  ROUTE( SRC, DST): FLOW;
ENDSETS
DATA:
  SUP = 30 40 30;
  DEM = 20 25 25 30;
  COST = 4 9 3 8
         6 2 7 5
         9 6 4 2;
  MAXC = 6;
ENDDATA
CALC:
  @FOR( ALLR( I, J) | COST( I, J) #LE# MAXC: @INSERT( ROUTE, I, J));
  @WRITE( 'routes kept: ', @SIZE( ROUTE), @NEWLINE( 1));
ENDCALC
MIN = @SUM( ROUTE( I, J): COST( I, J) * FLOW( I, J));
@FOR( SRC( I): @SUM( ROUTE( I, J): FLOW( I, J)) <= SUP( I));
@FOR( DST( J): @SUM( ROUTE( I, J): FLOW( I, J)) >= DEM( J));
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @WRITEFOR( ROUTE( I, J) | FLOW( I, J) #GT# 0: SRC( I), '-', DST( J), ': ', FLOW( I, J), @NEWLINE( 1));
  @WRITE( 'total ', @SUM( ROUTE( I, J): COST( I, J) * FLOW( I, J)), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
routes kept: 8
P1-D1: 5
P1-D3: 25
P2-D1: 15
P2-D2: 25
P3-D4: 30
total 295
: 
=== a derived set and two attributes read together from a @TEXT file (glpsol: 1570)
--- file links.txt
SEA  CHI  5  100
SEA  NYC  9   60
LAX  CHI  6   80
LAX  NYC 11  120
--- input
MODEL:
SETS:
  CITY: SUP, DEM;
  LINK( CITY, CITY): COST, CAP, FLOW;
ENDSETS
DATA:
  CITY = SEA LAX CHI NYC;
  SUP = 120 100 0 0;
  DEM = 0 0 90 110;
  LINK, COST, CAP = @TEXT( 'links.txt');
ENDDATA
MIN = @SUM( LINK: COST * FLOW);
@FOR( CITY( I): @SUM( LINK( I, J): FLOW( I, J)) <= SUP( I));
@FOR( CITY( J): @SUM( LINK( I, J): FLOW( I, J)) >= DEM( J));
@FOR( LINK: FLOW <= CAP);
DATA: @TEXT() = @WRITE( 'cost ', @SUM( LINK: COST * FLOW), @NEWLINE( 1)); ENDDATA
END
SET TERSEO 2
GO
SOLUTION FLOW
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: cost 1570
:                                 Variable           Value        Reduced Cost
                         FLOW( SEA, CHI)        60.00000           0.0000000
                         FLOW( SEA, NYC)        60.00000           0.0000000
                         FLOW( LAX, CHI)        30.00000           0.0000000
                         FLOW( LAX, NYC)        50.00000           0.0000000
 
: 
=== three-index production data in DATA and a @TABLE with two dimensions across (glpsol: 109.667)
--- input
MODEL:
! Multi-commodity production with capacity per machine, three-index derived set and @TABLE of a 3-D attribute;
SETS:
  PROD / P1 P2 /;
  MACH / M1 M2 M3 /: HRS;
  WEEK / W1 W2 /;
  PMW( PROD, MACH, WEEK): RATE, MAKE;
  PW( PROD, WEEK): DEM;
ENDSETS
DATA:
  HRS = 40 35 30;
  RATE = 2 3  1 1  4 2
         1 2  3 3  2 5;
  DEM = 100 120
         80  90;
ENDDATA
MIN = @SUM( PMW( P, M, W): MAKE( P, M, W) / RATE( P, M, W));
@FOR( PW( P, W): @SUM( MACH( M): MAKE( P, M, W)) >= DEM( P, W));
@FOR( MACH( M): @FOR( WEEK( W): @SUM( PROD( P): MAKE( P, M, W) / RATE( P, M, W)) <= HRS( M)));
DATA:
  @TEXT() = @TABLE( MAKE, PROD, MACH, WEEK, 2);
  @TEXT() = @WRITE( 'hours ', @SUM( PMW( P, M, W): MAKE( P, M, W) / RATE( P, M, W)), @NEWLINE( 1));
ENDDATA
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:               M1         M1         M2         M2         M3         M3
              W1         W2         W1         W2         W1         W2
   P1  0.0000000   120.0000  0.0000000  0.0000000   100.0000  0.0000000
   P2  0.0000000  0.0000000   80.00000  0.0000000  0.0000000   90.00000
hours 109.6666666666667
: 
=== least absolute deviations written with @ABS (glpsol: 0.92)
--- input
MODEL:
! L1 regression (least absolute deviations) written with @ABS, solved by linearisation;
SETS:
  P /1..6/: XV, YV, RES;
ENDSETS
DATA:
  XV = 1 2 3 4 5 6;
  YV = 1.2 1.9 3.2 3.8 5.3 5.9;
ENDDATA
[DEV] MIN = @SUM( P( I): @ABS( RES( I)));
@FOR( P( I): RES( I) = YV( I) - A - B * XV( I); @FREE( RES( I)););
@FREE( A); @FREE( B);
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @WRITE( 'A ', @FORMAT( A, '.4f'), ' B ', @FORMAT( B, '.4f'), ' DEV ', @FORMAT( DEV, '.4f'), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
A 0.2600 B 0.9400 DEV 0.9200
: 
=== @SOS2 piecewise cost, @SEMIC plants and an @CARD limit (glpsol: 280)
--- input
MODEL:
! Piecewise linear cost with SOS2 weights, a fixed charge with @SEMIC, and @CARD;
SETS:
  BP /1..4/: XB, CB, LAMBDA;
  PLANT / P1 P2 P3 P4 /: OUT, MINRUN, MAXRUN, UCOST;
ENDSETS
DATA:
  XB = 0 10 30 60;
  CB = 0 50 110 170;
  MINRUN = 20 15 25 10;
  MAXRUN = 50 40 60 30;
  UCOST = 3 4 2.5 5;
  DEMAND = 70;
ENDDATA
[TOT] MIN = COSTX + @SUM( PLANT: UCOST * OUT);
X = @SUM( BP: XB * LAMBDA);
COSTX = @SUM( BP: CB * LAMBDA);
@SUM( BP: LAMBDA) = 1;
@FOR( BP( K): @SOS2( 'CURVE', LAMBDA( K)));
X >= 25;
@FOR( PLANT( P): @SEMIC( MINRUN( P), OUT( P), MAXRUN( P)));
@SUM( PLANT: OUT) >= DEMAND;
@FOR( PLANT( P): @CARD( 'OPEN', OUT( P)));
@CARD( 'OPEN', 2);
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @WRITE( 'obj ', TOT, ' X ', X, ' costx ', COSTX, @NEWLINE( 1));
  @WRITEFOR( PLANT( P): PLANT( P), ' ', OUT( P), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
obj 280 X 25 costx 95
P1 20
P2 0
P3 50
P4 0
: 
=== one include file read in parts separated by ~ (by hand: 30)
--- file parts.ldt
A B C D ~
4 7 2 9 ~
 1 1
 1 1 ~
--- input
MODEL:
! One data file in three parts separated by ~, read by three @FILE calls. By hand:
  starts 0, 4, 11, 13 and T11 + T22 = 2: 30;
SETS:
  JOB / @FILE( 'parts.ldt') /: DUR, START;
ENDSETS
DATA:
  DUR = @file( 'parts.ldt');
  ! a two by two table from the third part;
  T11, T12, T21, T22 = @FILE( 'parts.ldt');
ENDDATA
MIN = @SUM( JOB( J): START( J)) + T11 + T22;
@FOR( JOB( J) | J #GT# 1: START( J) >= START( J - 1) + DUR( J - 1));
DATA: @TEXT() = @WRITE( 'objective ', @SUM( JOB( J): START( J)) + T11 + T22, @NEWLINE( 1)); ENDDATA
END
SET TERSEO 2
GO
SOLUTION START
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: objective 30
:                                 Variable           Value        Reduced Cost
                               START( A)       0.0000000            4.000000
                               START( B)        4.000000           0.0000000
                               START( C)        11.00000           0.0000000
                               START( D)        13.00000           0.0000000
 
: 
