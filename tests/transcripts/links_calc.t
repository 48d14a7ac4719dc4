# @TEXT and @POINTER transfers of CALC sections: values read from a data file
# (one value per object per line), objects written as a table, appended, and a
# write list written to the screen; the errors of a read; in the program a
# @POINTER read loads 1, 2, 3, ... member by member and a write has no effect.
=== CALC text read, table write, append and write list
--- file data.txt
1 10
2 20
3 30
--- input
SET TERSEO 2
MODEL:
SETS:
S /A B C/: X, Y;
ENDSETS
CALC:
X, Y = @TEXT('data.txt');
@TEXT('out.txt') = X, Y;
@TEXT() = @WRITEFOR(S(I): X(I), ' ', Y(I), @NEWLINE(1));
@TEXT('out.txt', 'a') = Y;
ENDCALC
MAX = @SUM(S: X);
END
GO
MODEL:
SETS:
R /1..9/: V;
ENDSETS
CALC:
V = @TEXT('out.txt');
@TEXT() = @WRITEFOR(R(I): V(I), @NEWLINE(1));
@TEXT('out.txt', 'app') = V;
V = @TEXT('out.txt');
@TEXT() = @WRITEFOR(R(I) | I #LE# 2: V(I), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? : 1.000000 10.00000
2.000000 20.00000
3.000000 30.00000
: ? ? ? ? ? ? ? ? ? ? ? : 1.000000
10.00000
2.000000
20.00000
3.000000
30.00000
10.00000
20.00000
30.00000
1.000000
10.00000
: 
=== CALC text read errors
--- file data.txt
1 10
2 20
3 30
--- input
SET TERSEO 2
MODEL:
SETS:
S /A B C/: X, Y;
T /P Q/: Z;
ENDSETS
CALC:
X, Z = @TEXT('data.txt');
ENDCALC
END
GO
MODEL:
SETS:
S /A B C/: X;
ENDSETS
CALC:
X = @TEXT('nosuch.txt');
ENDCALC
END
GO
MODEL:
SETS:
S /A B C/: X;
ENDSETS
CALC:
X = @TEXT('data.txt');
ENDCALC
END
GO
MODEL:
SETS:
S /A B C/: X, Y;
ENDSETS
CALC:
X, Y = @TEXT(3);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? :  
 [Error Code:   16]
 
  All model objects must have the same parent set for this
  operation.
 
: ? ? ? ? ? ? ? :  
 [Error Code:   55]
 
  Unable to open @TEXT data file:
 
    nosuch.txt
 
: ? ? ? ? ? ? ? :  
 [Error Code:   59]
 
  Too many values encountered in @TEXT data file:
 
    data.txt
 
  Number of values needed:            3
 
: ? ? ? ? ? ? ? :  
 [Error Code:  216]
 
  Prefix function expected a text argument.
 
  The error occurred on or near the following line:
     5]X, Y = @TEXT(3);
 
 
: 
=== CALC pointer transfers in the program
--- input
SET TERSEO 2
MODEL:
SETS:
S /A B C/: X, Y;
ENDSETS
CALC:
X, Y = @POINTER(1);
@TEXT() = @WRITEFOR(S(I): X(I), ' ', Y(I), @NEWLINE(1));
Y = @POINTER(2);
@POINTER(2) = X, Y;
@POINTER(1) = S;
@TEXT() = @WRITEFOR(S(I): Y(I), @NEWLINE(1));
X = @POINTER('A');
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? : 1.000000 2.000000
3.000000 4.000000
5.000000 6.000000
1.000000
2.000000
3.000000
 
 [Error Code:  217]
 
  Prefix function expected a numeric argument.
 
  The error occurred on or near the following line:
     11]X = @POINTER('A');
 
 
: 
=== CALC pointer write errors
--- input
SET TERSEO 2
MODEL:
SETS:
S /A B/: X;
ENDSETS
CALC:
@POINTER(1) = X, S;
ENDCALC
END
GO
MODEL:
SETS:
S /A B/: X, Y;
ENDSETS
CALC:
@POINTER(1, 2, 3) = X, Y;
ENDCALC
END
GO
MODEL:
SETS:
S /A B/: X;
ENDSETS
CALC:
@POINTER(0) = X;
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? :  
 [Error Code:  283]
 
  Text and numeric objects can't be combined in a
  single @POINTER operation.
 
: ? ? ? ? ? ? ? :  
 [Error Code:  144]
 
  Invalid argument list for @POINTER function.
 
: ? ? ? ? ? ? ? :  
 [Error Code:  107]
 
  Invalid @POINTER() index value:    0
 
: 
=== CALC output list over several lines
--- input
SET TERSEO 2
MODEL:
SETS:
S /A B/: X, Y;
ENDSETS
CALC:
X, Y = @POINTER(1);
@TEXT() = X,
  Y,
  X;
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? :         1.000000        2.000000        1.000000
        3.000000        4.000000        3.000000
: 
=== CALC text read of scalar variables
--- file two.txt
7 8
--- input
SET TERSEO 2
MODEL:
CALC:
A, B = @TEXT('two.txt');
@TEXT() = A, B;
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? :         7.000000        8.000000
: 
