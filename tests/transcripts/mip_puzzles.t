# A cryptarithm as a 0-1 model of equality rows (ten letters times ten digits, each
# letter one digit, each digit one letter, one row of place values): the shape of
# MIPLIB's enigma. The file is written by bench/enigma_shape.py.
=== FORTY + TEN + TEN = SIXTY, no leading zero
# By hand: 29786 + 850 + 850 = 31486, so F=2 O=9 R=7 T=8 Y=6 E=5 N=0 S=3 I=1 X=4, the
# puzzle's only solution (enumeration of the 10! assignments in enigma_shape.py
# --check finds it); no leading letter (F, T, S) is 0, so the optimum is 0.
--- file forty.mps from tests/transcripts/puzzles/forty.mps
--- input
SET TERSEO 2
RMPS forty.mps
GO
NONZ
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: : :  
 Model Title: FORTY
                                Variable           Value        Reduced Cost
                                     XF2        1.000000           0.0000000
                                     XO9        1.000000           0.0000000
                                     XR7        1.000000           0.0000000
                                     XT8        1.000000           0.0000000
                                     XY6        1.000000           0.0000000
                                     XE5        1.000000           0.0000000
                                     XN0        1.000000           0.0000000
                                     XS3        1.000000           0.0000000
                                     XI1        1.000000           0.0000000
                                     XX4        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ       0.0000000           -1.000000
                                      LF       0.0000000           0.0000000
                                      LO       0.0000000           0.0000000
                                      LR       0.0000000           0.0000000
                                      LT       0.0000000           0.0000000
                                      LY       0.0000000           0.0000000
                                      LE       0.0000000           0.0000000
                                      LN       0.0000000           0.0000000
                                      LS       0.0000000           0.0000000
                                      LI       0.0000000           0.0000000
                                      LX       0.0000000           0.0000000
                                      D0       0.0000000           0.0000000
                                      D1       0.0000000           0.0000000
                                      D2       0.0000000           0.0000000
                                      D3       0.0000000           0.0000000
                                      D4       0.0000000           0.0000000
                                      D5       0.0000000           0.0000000
                                      D6       0.0000000           0.0000000
                                      D7       0.0000000           0.0000000
                                      D8       0.0000000           0.0000000
                                      D9       0.0000000           0.0000000
                                     SUM       0.0000000           0.0000000
 
: 
