# Input that used to be lost or end in silence: a model line longer than a read
# takes, model text that the input leaves unclosed, and the solve commands
# without a model.
#
# The long lines: MAX = 1 X1 + 2 X2 + ... + 202 X202 (2414 characters) over
# X1 + ... + X202 <= 3 (1315 characters) with X202 <= 1 and X201 <= 1. By
# hand (a continuous knapsack of unit weights takes the largest coefficients first):
# X202 = X201 = X200 = 1, objective 202 + 201 + 200 = 603, the dual of CAP 200.
=== a 2,414-character objective and a 1,315-character row, typed: read in pieces cut at blanks
--- input
MODEL:
MAX = 1 * X1 + 2 * X2 + 3 * X3 + 4 * X4 + 5 * X5 + 6 * X6 + 7 * X7 + 8 * X8 + 9 * X9 + 10 * X10 + 11 * X11 + 12 * X12 + 13 * X13 + 14 * X14 + 15 * X15 + 16 * X16 + 17 * X17 + 18 * X18 + 19 * X19 + 20 * X20 + 21 * X21 + 22 * X22 + 23 * X23 + 24 * X24 + 25 * X25 + 26 * X26 + 27 * X27 + 28 * X28 + 29 * X29 + 30 * X30 + 31 * X31 + 32 * X32 + 33 * X33 + 34 * X34 + 35 * X35 + 36 * X36 + 37 * X37 + 38 * X38 + 39 * X39 + 40 * X40 + 41 * X41 + 42 * X42 + 43 * X43 + 44 * X44 + 45 * X45 + 46 * X46 + 47 * X47 + 48 * X48 + 49 * X49 + 50 * X50 + 51 * X51 + 52 * X52 + 53 * X53 + 54 * X54 + 55 * X55 + 56 * X56 + 57 * X57 + 58 * X58 + 59 * X59 + 60 * X60 + 61 * X61 + 62 * X62 + 63 * X63 + 64 * X64 + 65 * X65 + 66 * X66 + 67 * X67 + 68 * X68 + 69 * X69 + 70 * X70 + 71 * X71 + 72 * X72 + 73 * X73 + 74 * X74 + 75 * X75 + 76 * X76 + 77 * X77 + 78 * X78 + 79 * X79 + 80 * X80 + 81 * X81 + 82 * X82 + 83 * X83 + 84 * X84 + 85 * X85 + 86 * X86 + 87 * X87 + 88 * X88 + 89 * X89 + 90 * X90 + 91 * X91 + 92 * X92 + 93 * X93 + 94 * X94 + 95 * X95 + 96 * X96 + 97 * X97 + 98 * X98 + 99 * X99 + 100 * X100 + 101 * X101 + 102 * X102 + 103 * X103 + 104 * X104 + 105 * X105 + 106 * X106 + 107 * X107 + 108 * X108 + 109 * X109 + 110 * X110 + 111 * X111 + 112 * X112 + 113 * X113 + 114 * X114 + 115 * X115 + 116 * X116 + 117 * X117 + 118 * X118 + 119 * X119 + 120 * X120 + 121 * X121 + 122 * X122 + 123 * X123 + 124 * X124 + 125 * X125 + 126 * X126 + 127 * X127 + 128 * X128 + 129 * X129 + 130 * X130 + 131 * X131 + 132 * X132 + 133 * X133 + 134 * X134 + 135 * X135 + 136 * X136 + 137 * X137 + 138 * X138 + 139 * X139 + 140 * X140 + 141 * X141 + 142 * X142 + 143 * X143 + 144 * X144 + 145 * X145 + 146 * X146 + 147 * X147 + 148 * X148 + 149 * X149 + 150 * X150 + 151 * X151 + 152 * X152 + 153 * X153 + 154 * X154 + 155 * X155 + 156 * X156 + 157 * X157 + 158 * X158 + 159 * X159 + 160 * X160 + 161 * X161 + 162 * X162 + 163 * X163 + 164 * X164 + 165 * X165 + 166 * X166 + 167 * X167 + 168 * X168 + 169 * X169 + 170 * X170 + 171 * X171 + 172 * X172 + 173 * X173 + 174 * X174 + 175 * X175 + 176 * X176 + 177 * X177 + 178 * X178 + 179 * X179 + 180 * X180 + 181 * X181 + 182 * X182 + 183 * X183 + 184 * X184 + 185 * X185 + 186 * X186 + 187 * X187 + 188 * X188 + 189 * X189 + 190 * X190 + 191 * X191 + 192 * X192 + 193 * X193 + 194 * X194 + 195 * X195 + 196 * X196 + 197 * X197 + 198 * X198 + 199 * X199 + 200 * X200 + 201 * X201 + 202 * X202;
[CAP] X1 + X2 + X3 + X4 + X5 + X6 + X7 + X8 + X9 + X10 + X11 + X12 + X13 + X14 + X15 + X16 + X17 + X18 + X19 + X20 + X21 + X22 + X23 + X24 + X25 + X26 + X27 + X28 + X29 + X30 + X31 + X32 + X33 + X34 + X35 + X36 + X37 + X38 + X39 + X40 + X41 + X42 + X43 + X44 + X45 + X46 + X47 + X48 + X49 + X50 + X51 + X52 + X53 + X54 + X55 + X56 + X57 + X58 + X59 + X60 + X61 + X62 + X63 + X64 + X65 + X66 + X67 + X68 + X69 + X70 + X71 + X72 + X73 + X74 + X75 + X76 + X77 + X78 + X79 + X80 + X81 + X82 + X83 + X84 + X85 + X86 + X87 + X88 + X89 + X90 + X91 + X92 + X93 + X94 + X95 + X96 + X97 + X98 + X99 + X100 + X101 + X102 + X103 + X104 + X105 + X106 + X107 + X108 + X109 + X110 + X111 + X112 + X113 + X114 + X115 + X116 + X117 + X118 + X119 + X120 + X121 + X122 + X123 + X124 + X125 + X126 + X127 + X128 + X129 + X130 + X131 + X132 + X133 + X134 + X135 + X136 + X137 + X138 + X139 + X140 + X141 + X142 + X143 + X144 + X145 + X146 + X147 + X148 + X149 + X150 + X151 + X152 + X153 + X154 + X155 + X156 + X157 + X158 + X159 + X160 + X161 + X162 + X163 + X164 + X165 + X166 + X167 + X168 + X169 + X170 + X171 + X172 + X173 + X174 + X175 + X176 + X177 + X178 + X179 + X180 + X181 + X182 + X183 + X184 + X185 + X186 + X187 + X188 + X189 + X190 + X191 + X192 + X193 + X194 + X195 + X196 + X197 + X198 + X199 + X200 + X201 + X202 <= 3;
X202 <= 1;
X201 <= 1;
END
SET TERSEO 1
GO
NONZ
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              603.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              603.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                    X200        1.000000           0.0000000
                                    X201        1.000000           0.0000000
                                    X202        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     CAP       0.0000000            200.0000
                                       3       0.0000000            2.000000
                                       4       0.0000000            1.000000
 
: 
=== the same lines from a TAKE file
--- file long.zm
MODEL:
MAX = 1 * X1 + 2 * X2 + 3 * X3 + 4 * X4 + 5 * X5 + 6 * X6 + 7 * X7 + 8 * X8 + 9 * X9 + 10 * X10 + 11 * X11 + 12 * X12 + 13 * X13 + 14 * X14 + 15 * X15 + 16 * X16 + 17 * X17 + 18 * X18 + 19 * X19 + 20 * X20 + 21 * X21 + 22 * X22 + 23 * X23 + 24 * X24 + 25 * X25 + 26 * X26 + 27 * X27 + 28 * X28 + 29 * X29 + 30 * X30 + 31 * X31 + 32 * X32 + 33 * X33 + 34 * X34 + 35 * X35 + 36 * X36 + 37 * X37 + 38 * X38 + 39 * X39 + 40 * X40 + 41 * X41 + 42 * X42 + 43 * X43 + 44 * X44 + 45 * X45 + 46 * X46 + 47 * X47 + 48 * X48 + 49 * X49 + 50 * X50 + 51 * X51 + 52 * X52 + 53 * X53 + 54 * X54 + 55 * X55 + 56 * X56 + 57 * X57 + 58 * X58 + 59 * X59 + 60 * X60 + 61 * X61 + 62 * X62 + 63 * X63 + 64 * X64 + 65 * X65 + 66 * X66 + 67 * X67 + 68 * X68 + 69 * X69 + 70 * X70 + 71 * X71 + 72 * X72 + 73 * X73 + 74 * X74 + 75 * X75 + 76 * X76 + 77 * X77 + 78 * X78 + 79 * X79 + 80 * X80 + 81 * X81 + 82 * X82 + 83 * X83 + 84 * X84 + 85 * X85 + 86 * X86 + 87 * X87 + 88 * X88 + 89 * X89 + 90 * X90 + 91 * X91 + 92 * X92 + 93 * X93 + 94 * X94 + 95 * X95 + 96 * X96 + 97 * X97 + 98 * X98 + 99 * X99 + 100 * X100 + 101 * X101 + 102 * X102 + 103 * X103 + 104 * X104 + 105 * X105 + 106 * X106 + 107 * X107 + 108 * X108 + 109 * X109 + 110 * X110 + 111 * X111 + 112 * X112 + 113 * X113 + 114 * X114 + 115 * X115 + 116 * X116 + 117 * X117 + 118 * X118 + 119 * X119 + 120 * X120 + 121 * X121 + 122 * X122 + 123 * X123 + 124 * X124 + 125 * X125 + 126 * X126 + 127 * X127 + 128 * X128 + 129 * X129 + 130 * X130 + 131 * X131 + 132 * X132 + 133 * X133 + 134 * X134 + 135 * X135 + 136 * X136 + 137 * X137 + 138 * X138 + 139 * X139 + 140 * X140 + 141 * X141 + 142 * X142 + 143 * X143 + 144 * X144 + 145 * X145 + 146 * X146 + 147 * X147 + 148 * X148 + 149 * X149 + 150 * X150 + 151 * X151 + 152 * X152 + 153 * X153 + 154 * X154 + 155 * X155 + 156 * X156 + 157 * X157 + 158 * X158 + 159 * X159 + 160 * X160 + 161 * X161 + 162 * X162 + 163 * X163 + 164 * X164 + 165 * X165 + 166 * X166 + 167 * X167 + 168 * X168 + 169 * X169 + 170 * X170 + 171 * X171 + 172 * X172 + 173 * X173 + 174 * X174 + 175 * X175 + 176 * X176 + 177 * X177 + 178 * X178 + 179 * X179 + 180 * X180 + 181 * X181 + 182 * X182 + 183 * X183 + 184 * X184 + 185 * X185 + 186 * X186 + 187 * X187 + 188 * X188 + 189 * X189 + 190 * X190 + 191 * X191 + 192 * X192 + 193 * X193 + 194 * X194 + 195 * X195 + 196 * X196 + 197 * X197 + 198 * X198 + 199 * X199 + 200 * X200 + 201 * X201 + 202 * X202;
[CAP] X1 + X2 + X3 + X4 + X5 + X6 + X7 + X8 + X9 + X10 + X11 + X12 + X13 + X14 + X15 + X16 + X17 + X18 + X19 + X20 + X21 + X22 + X23 + X24 + X25 + X26 + X27 + X28 + X29 + X30 + X31 + X32 + X33 + X34 + X35 + X36 + X37 + X38 + X39 + X40 + X41 + X42 + X43 + X44 + X45 + X46 + X47 + X48 + X49 + X50 + X51 + X52 + X53 + X54 + X55 + X56 + X57 + X58 + X59 + X60 + X61 + X62 + X63 + X64 + X65 + X66 + X67 + X68 + X69 + X70 + X71 + X72 + X73 + X74 + X75 + X76 + X77 + X78 + X79 + X80 + X81 + X82 + X83 + X84 + X85 + X86 + X87 + X88 + X89 + X90 + X91 + X92 + X93 + X94 + X95 + X96 + X97 + X98 + X99 + X100 + X101 + X102 + X103 + X104 + X105 + X106 + X107 + X108 + X109 + X110 + X111 + X112 + X113 + X114 + X115 + X116 + X117 + X118 + X119 + X120 + X121 + X122 + X123 + X124 + X125 + X126 + X127 + X128 + X129 + X130 + X131 + X132 + X133 + X134 + X135 + X136 + X137 + X138 + X139 + X140 + X141 + X142 + X143 + X144 + X145 + X146 + X147 + X148 + X149 + X150 + X151 + X152 + X153 + X154 + X155 + X156 + X157 + X158 + X159 + X160 + X161 + X162 + X163 + X164 + X165 + X166 + X167 + X168 + X169 + X170 + X171 + X172 + X173 + X174 + X175 + X176 + X177 + X178 + X179 + X180 + X181 + X182 + X183 + X184 + X185 + X186 + X187 + X188 + X189 + X190 + X191 + X192 + X193 + X194 + X195 + X196 + X197 + X198 + X199 + X200 + X201 + X202 <= 3;
X202 <= 1;
X201 <= 1;
END
--- input
TAKE long.zm
SET TERSEO 1
GO
LOOK 7 8
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              603.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
7]X202 <= 1;
8]X201 <= 1;
 
: 
=== a run of 850 characters without a blank is cut inside: message 3, and the model is refused
--- input
MODEL:
MAX = YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY;
Y <= 2;
END
GO
QUIT
--- output
@banner
: ? ?  
 [Error Code:    3]
 
  Overlength line, characters may have been lost off end.
  Use carriage returns to break up over several input lines
  so that line length does not exceed: 800
 
  YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
 
? ? ? :   Compiling model ...
 
 [Error Code:    3]
 
  Overlength line, characters may have been lost off end.
  Use carriage returns to break up over several input lines
  so that line length does not exceed: 800
 
  YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
 
: 
=== the input ends inside MODEL: the commands were taken as model lines; said, status 1
--- input
MODEL:
MAX = X;
X <= 3;
GO
QUIT
--- output
@banner
: ? ? ? ? ?  
 The input ended inside model text: no END line closed it.
 Every line after the model command was stored as model text;
 no command among them ran.
 
: 
--- status 1
=== the same for EXT
--- input
MODEL:
MAX = X;
END
EXT
X <= 3;
GO
--- output
@banner
: ? ? : ? ? ?  
 The input ended inside model text: no END line closed it.
 Every line after the model command was stored as model text;
 no command among them ran.
 
: 
--- status 1
=== GO, GEN and STATS without a model print nothing; SOLU says message 5
--- input
GO
GEN
STATS
SOLU
QUIT
--- output
@banner
: : : :  
 [Error Code:    5]
 
  There is no current model.
 
: 
=== after a TAKE of a file that cannot be opened, message 7 is the only word; GO prints nothing
--- input
TAKE missing.zm
GO
QUIT
--- output
@banner
:  
 [Error Code:    7]
 
 Unable to open file:
    missing.zm
 
: : 
