# Plain text data files as users write them, and several output operations of
# one DATA section that name the same file. A name file may carry "!" .. ";"
# remarks on lines of their own, indented, or after the last name of a line.
# Within one run of the output operations every later output to a file goes on
# where the earlier one stopped, whatever its kind (object list, write list,
# @TABLE); only the first opening replaces the file. The expected files are
# the DATA values written in statement order.
=== Remarks on lines of their own in a name file
--- file cities.txt
! The depots, one a line or several;
AMS BER ! the two in the north;
   ! one more in the south;
ROM
! end of the list;
--- file cost.txt
3
4
5
--- input
SET TERSEO 2
MODEL:
! Cover the three depots at least once each, cost 3 + 4 + 5 = 12;
SETS: CITY: COST, X; ENDSETS
DATA:
 CITY = @TEXT( 'cities.txt');
 COST = @TEXT( 'cost.txt');
ENDDATA
MIN = @SUM( CITY: COST * X);
@FOR( CITY: X >= 1);
CALC: @WRITE( 'depots ', @SIZE( CITY), @NEWLINE( 1)); ENDCALC
DATA:
 @TEXT() = @WRITEFOR( CITY( C): CITY( C), ' ', X( C), @NEWLINE( 1));
 @TEXT() = @WRITE( 'cost ', @SUM( CITY: COST * X), @NEWLINE( 1));
ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : depots 3
AMS 1
BER 1
ROM 1
cost 12
: 
=== A remark with no ";" on a name line is still invalid input
--- file cities.txt
AMS BER ! no end
--- input
MODEL:
SETS: CITY: X; ENDSETS
DATA: CITY = @TEXT( 'cities.txt'); ENDDATA
MIN = @SUM( CITY: X);
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   57]
 
  Invalid input encountered in @TEXT data file:
 
    cities.txt
 
  on line:
 
    AMS BER ! no end
 
: 
=== Outputs of one run to one file all reach it
--- input
SET TERSEO 2
MODEL:
SETS: I /A B/: X, Y; ENDSETS
DATA:
 X = 1 2; Y = 3 4;
 @TEXT( 'lists.txt') = X;
 @TEXT( 'lists.txt') = Y;
 @TEXT( 'mixed.txt') = @WRITE( 'first', @NEWLINE( 1));
 @TEXT( 'mixed.txt') = X;
 @TEXT( 'mixed.txt') = @TABLE( Y);
 @TEXT( 'mixed.txt') = Y;
ENDDATA
MIN = @SUM( I: X);
END
GO
GO
QUIT
--- result lists.txt
        1.000000
        2.000000
        3.000000
        4.000000
--- result mixed.txt
first
        1.000000
        2.000000
   A  3.000000
   B  4.000000
        3.000000
        4.000000
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? : : : 
