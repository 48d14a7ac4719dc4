# Hiding a model: HIDE and its password checks, listing refused while hidden,
# SAVE of the enciphered block and HMODEL reading it back under the password.
=== hide, list refused, save, read back hidden, unhide with the password
--- input
MODEL
max = 2*x + 3*y;
subject to x + y <= 4, with x and y at least zero;
END
HIDE
Tiger Lily
Tiger Lily
LOOK ALL
SAVE hidden.txt
TAKE hidden.txt
LOOK ALL
HIDE
wrong one
HIDE
Tiger Lily
LOOK ALL
QUIT
--- output
@banner
: ? ? ? : Password? 
Please reenter password to verify:
 
 Model is now hidden.
 
:  
 [Error Code:  111]
 
  Command not available when model is hidden.
 
: : :  
 [Error Code:  111]
 
  Command not available when model is hidden.
 
: Password? 
 
 [Error Code:  112]
 
  Incorrect password ... model remains hidden.
 
: Password? 
 
 Model is no longer hidden.
 
:  
1]max = 2*x + 3*y;
2]subject to x + y <= 4, with x and y at least zero;
 
: 
=== verification mismatch, empty and too long passwords, short model
--- input
MODEL
max = x;
END
HIDE
alpha
alphb
HIDE

HIDE
123456789012345678901234567890123456789012345678901234567
abc
abc
SAVE short.txt
QUIT
--- output
@banner
: ? ? : Password? 
Please reenter password to verify:
 
 [Error Code:  114]
 
  Password verification failed ... model will not be hidden.
 
: Password? 
 
 [Error Code:   61]
 
  Command disregarded.
 
: Password? 
 
 [Error Code:  110]
 
  Passwords are limited to  56 characters.
 
Password? 
Please reenter password to verify:
 
 Model is now hidden.
 
:  
 [Error Code:  115]
 
  Model must be at least 64 characters long for encryption.
  Model will not be saved.
 
: 
=== two round trips through SAVE and TAKE give back the lines typed, the empty one too
--- input
MODEL:
MAX = 20 * X + 30 * Y;

[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
END
HIDE
pw
pw
SAVE h1.zm
TAKE h1.zm
SAVE h2.zm
TAKE h2.zm
HIDE
pw
LOOK ALL
QUIT
--- output
@banner
: ? ? ? ? ? : Password? 
Please reenter password to verify:
 
 Model is now hidden.
 
: : : : : Password? 
 
 Model is no longer hidden.
 
:  
1]MAX = 20 * X + 30 * Y;
2]
3][MACHINE] X + 2 * Y <= 120;
4][LABOR] X + Y <= 90;
 
: 
