# LOOK and SAVE list the model lines with their numbers; a line that does not fit
# the terminal width (label and text reaching LINLEN, 85 by default) is refused
# with message 113. A SAVE refused so leaves no file (an older file of that name
# is gone too: SAVE replaces it), and the message goes to the terminal, not into
# the file. With WIDTH 120 the same model is saved whole.
# By hand: line 2 is "MAX = 20 * XVARIABLE_ONE + ... + 1;", 95 characters; with
# its label "2]" it needs 97 >= 85 columns, and fits in 120.
=== a line longer than the width: LOOK and SAVE refuse, SAVE leaves no file
--- file old.zm
! an older save;
--- input
MODEL:
! A model with one long line;
MAX = 20 * XVARIABLE_ONE + 30 * YVARIABLE_TWO + 40 * ZVARIABLE_THREE + 50 * WVARIABLE_FOUR + 1;
END
LOOK ALL
SAVE s.zm
SAVE old.zm
QUIT
--- folder
--- output
@banner
: ? ? ? :  
1]! A model with one long line;
 
 [Error Code:  113]
 
  LOOK/SAVE failed ... the following line is too long:       2
  Increase the terminal width.
 
 
:  
 [Error Code:  113]
 
  LOOK/SAVE failed ... the following line is too long:       2
  Increase the terminal width.
 
:  
 [Error Code:  113]
 
  LOOK/SAVE failed ... the following line is too long:       2
  Increase the terminal width.
 
: 
=== with WIDTH 120 the model is saved whole
--- input
MODEL:
! A model with one long line;
MAX = 20 * XVARIABLE_ONE + 30 * YVARIABLE_TWO + 40 * ZVARIABLE_THREE + 50 * WVARIABLE_FOUR + 1;
END
WIDTH 120
SAVE s.zm
QUIT
--- result s.zm
 MODEL:
1]! A model with one long line;
2]MAX = 20 * XVARIABLE_ONE + 30 * YVARIABLE_TWO + 40 * ZVARIABLE_THREE + 50 * WVARIABLE_FOUR + 1;
 END
--- output
@banner
: ? ? ? :  
 Old value:      85
 New value:     120
 
: : 
