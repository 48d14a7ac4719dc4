# @INTEGRAL over procedures, and the chart statements' messages: the program
# writes each chart to an SVG file and names it; wrong operands are refused
# before anything is drawn. tests/charts/svg_check.py reads the files.
=== @INTEGRAL of x^2, exp and a kink, reversed and equal bounds, nested
--- input
SET TERSEO 3
MODEL:
PROCEDURE SQ:
 Y = X * X;
 N = N + 1;
ENDPROCEDURE
PROCEDURE EX:
 Y = @EXP( X);
ENDPROCEDURE
PROCEDURE KINK:
 Y = @ABS( X - 0.3);
ENDPROCEDURE
CALC:
 N = 0; X = 7; Y = 8;
 ! By hand: x^2 on [0, 1] is 1/3, exp is e - 1, |x - 0.3| is 0.09/2 + 0.49/2 = 0.29;
 A = @INTEGRAL( SQ, X, 0, 1, Y);
 @WRITE( @FORMAT( A, '.12f'), ' runs ', N, ' X ', X, ' Y ', Y, @NEWLINE(1));
 @WRITE( @FORMAT( @INTEGRAL( EX, X, 0, 1, Y), '.9f'), ' ', @FORMAT( @EXP( 1) - 1, '.9f'), @NEWLINE(1));
 @WRITE( @FORMAT( @INTEGRAL( KINK, X, 0, 1, Y), '.6f'), @NEWLINE(1));
 @WRITE( @FORMAT( @INTEGRAL( SQ, X, 1, 0, Y), '.12f'), @NEWLINE(1));
 N = 0;
 @WRITE( @INTEGRAL( SQ, X, 2, 2, Y), ' runs ', N, @NEWLINE(1));
 @WRITE( @FORMAT( @INTEGRAL( SQ, X, 0, @INTEGRAL( SQ, X, 0, 3, Y), Y), '.6f'), @NEWLINE(1));
ENDCALC
MAX = Z;
Z <= 1;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : 0.333333333333 runs 5 X 7 Y 8
1.718281829 1.718281828
0.290000
-0.333333333333
0 runs 5
243.000000
: 
=== @INTEGRAL refuses a number for the procedure or for X
--- input
SET TERSEO 1
MODEL:
PROCEDURE SQ:
 Y = X * X;
ENDPROCEDURE
CALC:
 A = @INTEGRAL( 3, X, 0, 1, Y);
ENDCALC
END
GO
MODEL:
PROCEDURE SQ:
 Y = X * X;
ENDPROCEDURE
CALC:
 A = @INTEGRAL( SQ, 2, 0, 1, Y);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  361]
 
  Invalid use of @INTEGRAL.  Correct usage is:
 
     @INTEGRAL( Procedure, X, LowerBoundX, UpperBoundX, Y)
 
  The error occurred on or near the following line:
     5] A = @INTEGRAL( 3, X, 0, 1, Y);
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  361]
 
  Invalid use of @INTEGRAL.  Correct usage is:
 
     @INTEGRAL( Procedure, X, LowerBoundX, UpperBoundX, Y)
 
  The error occurred on or near the following line:
     5] A = @INTEGRAL( SQ, 2, 0, 1, Y);
 
 
: 
=== a procedure that fails ends the integration
--- input
SET TERSEO 1
MODEL:
PROCEDURE LG:
 Y = @LOG( X);
ENDPROCEDURE
CALC:
 A = @INTEGRAL( LG, X, -1, 1, Y);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  361]
 
  Invalid use of @INTEGRAL.  Correct usage is:
 
     @INTEGRAL( Procedure, X, LowerBoundX, UpperBoundX, Y)
 
  The error occurred on or near the following line:
     5] A = @INTEGRAL( LG, X, -1, 1, Y);
 
 
: 
=== each chart kind names its file
--- input
SET TERSEO 3
MODEL:
SETS:
 S /A B C/: V, W, Q;
ENDSETS
DATA:
 V = 1 2 3;
 W = 3 1 2;
 Q = 1 1 1;
ENDDATA
PROCEDURE SQ:
 Y = X * X;
ENDPROCEDURE
PROCEDURE PL:
 Z = X + Y;
ENDPROCEDURE
CALC:
 @CHARTBAR( 'Bar chart', 'x', 'y', 'V', V);
 @CHARTBUBBLE( 'Bubble', , , 'b', V, W, Q);
 @CHARTCONTOUR( 'Contour', 'x', 'y', 'l', V);
 @CHARTCURVE( 'Curve', , , 'c', V, W);
 @CHARTHISTO( 'Histo', 'x', 'y', 'h', , V);
 @CHARTLINE( 'Line', 'x', 'y', 'l', V);
 @CHARTNETARC( 'Net arcs', , , 'a', V, W, W, V);
 @CHARTNETNODE( 'Net nodes', , , 'n', V, W, Q, Q);
 @CHARTPIE( 'Pie', 'p', V);
 @CHARTRADAR( 'Radar', 'r', V);
 @CHARTSCATTER( 'Scatter', , , 's', V, W);
 @CHARTSURFACE( 'Surface', 'x', 'y', 'z', 'l', V, W, Q);
 @CHARTPCURVE( 'Procedure curve', , , SQ, X, 0, 1, 'sq', Y);
 @CHARTPCONTOUR( 'Procedure contour', , , , PL, X, 0, 1, Y, 0, 1, 'pl', Z);
 @CHARTPSURFACE( 'Procedure surface', , , , PL, X, 0, 1, Y, 0, 1, 'pl', Z);
 @CHART( V, 'LINE', 'General chart', S, S);
 @CHARTBAR( 'none', 'x', 'y', 'V', V);
 @CHARTPIE( '.hidden/../50%name', 'p', V);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  Chart written to file: Bar chart.svg
 Chart written to file: Bubble.svg
 Chart written to file: Contour.svg
 Chart written to file: Curve.svg
 Chart written to file: Histo.svg
 Chart written to file: Line.svg
 Chart written to file: Net arcs.svg
 Chart written to file: Net nodes.svg
 Chart written to file: Pie.svg
 Chart written to file: Radar.svg
 Chart written to file: Scatter.svg
 Chart written to file: Surface.svg
 Chart written to file: Procedure curve.svg
 Chart written to file: Procedure contour.svg
 Chart written to file: Procedure surface.svg
 Chart written to file: General chart.svg
 Chart written to file: chart.svg
 Chart written to file: hidden_.._50_name.svg
: 
=== wrong chart operands
--- input
SET TERSEO 1
MODEL:
SETS:
 S /A B C/: V, W;
 T /1..2/: U;
ENDSETS
DATA:
 V = 1 2 3;
 W = 3 1 2;
 U = 1 2;
ENDDATA
PROCEDURE SQ:
 Y = X * X;
ENDPROCEDURE
CALC:
 @CHARTPIE( 'Pie', 'p', V, 'q', W);
ENDCALC
END
GO
MODEL:
SETS:
 S /A B C/: V, W;
ENDSETS
CALC:
 @CHARTBAR( 'Bars', 'x', 'y', 'V', V, W);
ENDCALC
END
GO
MODEL:
SETS:
 S /A B C/: V, W;
 T /1..2/: U;
ENDSETS
CALC:
 @CHARTSURFACE( 'Surface', 'x', 'y', 'z', 'l', V, W, U);
ENDCALC
END
GO
MODEL:
PROCEDURE SQ:
 Y = X * X;
ENDPROCEDURE
CALC:
 @CHARTPCURVE( 'c', 'x', 'y', SQ, X, 0, 1, 'a', Y, 'b');
ENDCALC
END
GO
MODEL:
PROCEDURE SQ:
 Z = X * Y;
ENDPROCEDURE
CALC:
 @CHARTPSURFACE( 's', 'x', 'y', 'z', SQ, X, 0, 1, Y, 0, 1, 'a', Z, 'b');
ENDCALC
END
GO
MODEL:
SETS:
 S /A B C/: V;
ENDSETS
CALC:
 @CHART( V, 'DONUT');
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  331]
 
  Invalid argument for an @CHART function.
 
  The error occurred on or near the following line:
     14] @CHARTPIE( 'Pie', 'p', V, 'q', W);
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  331]
 
  Invalid argument for an @CHART function.
 
  The error occurred on or near the following line:
     5] @CHARTBAR( 'Bars', 'x', 'y', 'V', V, W);
 
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  331]
 
  Invalid argument for an @CHART function.
 
  The error occurred on or near the following line:
     6] @CHARTSURFACE( 'Surface', 'x', 'y', 'z', 'l', V, W, U);
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  331]
 
  Invalid argument for an @CHART function.
 
  The error occurred on or near the following line:
     5] @CHARTPCURVE( 'c', 'x', 'y', SQ, X, 0, 1, 'a', Y, 'b');
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  331]
 
  Invalid argument for an @CHART function.
 
  The error occurred on or near the following line:
     5] @CHARTPSURFACE( 's', 'x', 'y', 'z', SQ, X, 0, 1, Y, 0, 1, 'a'
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  330]
 
  Invalid chart type, use: 'BAR', 'BUBBLE','CONTOUR',
  'CURVE', 'HISTO', 'LINE', 'NETARC', 'NETNODE',
  'PIE', 'RADAR', 'SCATTER', or 'SURFACE'.
 
  The error occurred on or near the following line:
     5] @CHART( V, 'DONUT');
 
 
: 
=== charts in a loop leave the loop's results unchanged
--- input
SET TERSEO 3
MODEL:
SETS:
 S /1..3/: V;
ENDSETS
DATA:
 V = 1 2 3;
ENDDATA
CALC:
 N = 0; T = 0;
 ! The charts name their files in loop.txt;
 @DIVERT( 'loop.txt');
 @WHILE( N #LT# 300:
   N = N + 1;
   @CHART( V, 'BAR', 'Loop chart', S, S);
   @CHARTBAR( 'Loop bars', 'x', 'y', 'V', V);
   T = T + N;
 );
 @DIVERT();
 ! By hand: 1 + 2 + ... + 300 = 300 x 301 / 2 = 45150;
 @WRITE( 'N ', N, ' T ', T, @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : N 300 T 45150
: 
=== a pending error on an operand is raised before integrating or charting
--- input
SET TERSEO 1
MODEL:
SETS:
 S /1..3/: V;
ENDSETS
DATA:
 V = 1 2 3;
ENDDATA
PROCEDURE SQ:
 Y = X * X;
ENDPROCEDURE
CALC:
 A = @INTEGRAL( SQ, X, @LOG( -1), 1, Y);
ENDCALC
END
GO
MODEL:
SETS:
 S /1..3/: V;
ENDSETS
DATA:
 V = 1 2 3;
ENDDATA
CALC:
 @CHARTHISTO( 'Pending', 'x', 'y', 'l', @LOG( -1), V);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   69]
 
  Undefined arithmetic operation.
 
  The error occurred on or near the following line:
     11] A = @INTEGRAL( SQ, X, @LOG( -1), 1, Y);
 
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   69]
 
  Undefined arithmetic operation.
 
  The error occurred on or near the following line:
     8] @CHARTHISTO( 'Pending', 'x', 'y', 'l', @LOG( -1), V);
 
 
: 
=== a procedure that integrates itself stops at the call depth limit
--- input
SET TERSEO 1
MODEL:
PROCEDURE P:
 Y = @INTEGRAL( P, X, 0, 1, Y);
ENDPROCEDURE
CALC:
 A = @INTEGRAL( P, X, 0, 1, Y);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  361]
 
  Invalid use of @INTEGRAL.  Correct usage is:
 
     @INTEGRAL( Procedure, X, LowerBoundX, UpperBoundX, Y)
 
  The error occurred on or near the following line:
     5] A = @INTEGRAL( P, X, 0, 1, Y);
 
 
: 
