# The model text: MODEL ... END, labels of pasted listings, LOOK, EXT, DEL, ALT,
# SAVE and TAKE back, and the row-syntax commands.
=== MODEL entry, pasted labels, a line of digits and END in any case
--- input
MODEL:
max = 2*x + 3*y;
  3]x + y <= 4;
1234
 e N d
LOOK ALL
LOOK 2
QUIT
--- output
@banner
: ? ? ? ? :  
1]max = 2*x + 3*y;
2]x + y <= 4;
3]1234
 
:  
2]x + y <= 4;
 
: 
=== text after the command word is stored whole as line 1
--- input
MODEL: max = x;
x <= 3;
END
LOOK ALL
QUIT
--- output
@banner
: ? ? :  
1]MODEL: max = x;
2]x <= 3;
 
: 
=== a model of no lines is no model
--- input
MODEL
end
LOOK ALL
QUIT
--- output
@banner
: ? :  
 [Error Code:    5]
 
  There is no current model.
 
: 
=== labels widen with the last line listed
--- input
MODEL
a1;
a2;
a3;
a4;
a5;
a6;
a7;
a8;
a9;
a10;
a11;
END
LOOK 8 11
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
 8]a8;
 9]a9;
10]a10;
11]a11;
 
: 
=== EXT appends, and starts a model when there is none
--- input
EXT
x = 1;
END
EXT
y = 2;
END
LOOK ALL
QUIT
--- output
@banner
: ? ? : ? ? :  
1]x = 1;
2]y = 2;
 
: 
=== DEL removes lines and renumbers the rest
--- input
MODEL
l1;
l2;
l3;
l4;
END
DEL 2 3
LOOK ALL
DEL 1 2
LOOK ALL
QUIT
--- output
@banner
: ? ? ? ? ? : :  
1]l1;
2]l4;
 
: :  
 [Error Code:    5]
 
  There is no current model.
 
: 
=== ALT replaces in a range and lists only the changed lines
--- input
MODEL
max = x + 2*X;
y <= 5;
x <= 3;
END
ALT 1 3
'x'zz'
LOOK ALL
ALT ALL
"zz"q'1"
LOOK 1
QUIT
--- output
@banner
: ? ? ? ? : 'Old string'New string'?
 
1]mazz = zz + 2*zz;
3]zz <= 3;
 
:  
1]mazz = zz + 2*zz;
2]y <= 5;
3]zz <= 3;
 
: 'Old string'New string'?
 
1]maq'1 = q'1 + 2*q'1;
3]q'1 <= 3;
 
:  
1]maq'1 = q'1 + 2*q'1;
 
: 
=== ALT refuses bad replies and keeps lines it cannot change
--- input
MODEL
ab;
x;
END
ALT 1 2
''q'
ALT 1 2
""""
ALT 1 2
abc
ALT 2
'x;''
LOOK ALL
QUIT
--- output
@banner
: ? ? ? : 'Old string'New string'?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 'Old string'New string'?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 'Old string'New string'?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 'Old string'New string'?
 
 [Error Code:  348]
 
  Unable to complete ALTER command -- processing terminated.
 
:  
1]ab;
2]x;
 
: 
=== ALT stops at a line that would grow beyond 800 characters
--- input
WIDTH 800
MODEL
ax;
xx;
END
ALT 1 2 'x'yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy'
LOOK ALL
QUIT
--- output
@banner
:  
 Old value:      85
 New value:     800
 
: ? ? ? :  
1]ayyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy;
 
 [Error Code:  348]
 
  Unable to complete ALTER command -- processing terminated.
 
:  
1]ayyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy;
2]xx;
 
: 
=== SAVE writes a listing that TAKE reads back
--- input
MODEL
max = x;
x <= 3;
END
SAVE m.zlm
MODEL
y;
END
TAKE m.zlm
LOOK ALL
QUIT
--- output
@banner
: ? ? ? : : ? ? : :  
1]max = x;
2]x <= 3;
 
: 
=== a row-syntax model keeps its END and is listed without labels
--- input
MAX 2X + 3Y
ST
X + Y < 4
END
INT X
LOOK ALL
SAVE r.txt
TAKE r.txt
LOOK ALL
QUIT
--- output
@banner
: ? ? ? : :  
MAX 2X + 3Y
ST
X + Y < 4
END
INT X
 
: : :  
MAX 2X + 3Y
ST
X + Y < 4
END
INT X
 
: 
=== INT needs a row-syntax model
--- input
MODEL
x;
END
INT X
QUIT
--- output
@banner
: ? ? :  
 [Error Code:   61]
 
  Command disregarded.
 
: 
=== a line too wide for the terminal stops LOOK
--- input
WIDTH 64
MODEL
short;
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;
END
LOOK ALL
QUIT
--- output
@banner
:  
 Old value:      85
 New value:      64
 
: ? ? ? :  
1]short;
 
 [Error Code:  113]
 
  LOOK/SAVE failed ... the following line is too long:       2
  Increase the terminal width.
 
 
: 
=== the end of the input during model entry ends the session
--- input
MODEL
x;
--- output
@banner
: ? ?  
 The input ended inside model text: no END line closed it.
 Every line after the model command was stored as model text;
 no command among them ran.
 
: 
--- status 1
