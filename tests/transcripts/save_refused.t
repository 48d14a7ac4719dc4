# SAVE of a hidden model too short to encipher: the message goes to the terminal
# and no file is left behind (nothing that TAKE could later run as commands). A
# file of that name from before is gone too: SAVE replaces it.
=== a short hidden model is not saved, and leaves no file
--- file old.zm
! an older save;
--- input
MODEL:
MAX = X;
X <= 1;
END
HIDE
pw
pw
SAVE tiny.zm
SAVE old.zm
QUIT
--- folder
--- output
@banner
: ? ? ? : Password? 
Please reenter password to verify:
 
 Model is now hidden.
 
:  
 [Error Code:  115]
 
  Model must be at least 64 characters long for encryption.
  Model will not be saved.
 
:  
 [Error Code:  115]
 
  Model must be at least 64 characters long for encryption.
  Model will not be saved.
 
: 
