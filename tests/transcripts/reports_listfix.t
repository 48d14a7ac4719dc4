# LISTFIX: the variables that rows fix by themselves, with their key rows and
# values (X = 4 from FX, Y = (4 + 6E9) / 2 = 3000000002 from FY, Z below the
# zero tolerance). A value with an exponent ends within the line width.
=== Rows that fix some variables, before and after a solve, at two widths
--- input
SET TERSEO 2
MODEL:
MIN = X + Y + Z + W;
[FX] X = 4;
[FY] 2 * Y = X + 6E9;
[FZ] Z = 1E-12;
[C] Y + Z + W >= 10;
END
GO
LISTFIX
SET LINLEN 64
SET PRECIS 3
LISTFIX
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? : :  
                                Fixed Variable Report
                                ---------------------
 
                         Variable                         Key Row           Value
                                X                              FX        4.000000
                                Y                              FY       0.3000000E+10
                                Z                              FZ       0.0000000
 
:  
   Parameter        Old Value     New Value
    LINLEN            85            64
 
:  
   Parameter        Old Value     New Value
    PRECIS             7             3
 
:  
                      Fixed Variable Report
                      ---------------------
 
                Variable                Key Row       Value
                       X                     FX        4.00
                       Y                     FY       0.300E+10
                       Z                     FZ       0.000
 
: 
=== A model without fixed variables prints nothing
--- input
SET TERSEO 2
MODEL:
MIN = X + Y;
[C] X + Y >= 10;
END
LISTFIX
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? : : 
