# Models users write to move data through text files: sets and data from
# several @FILE includes (comments, "~" parts, blanks, commas and tabs, quoted
# and unquoted names, lines longer than the 800-character line), @TEXT reads
# in CALC, @TEXT outputs of solution values (append mode, several outputs to
# one file, write lists, @TABLE, @STATUS), and the messages of files that are
# missing or badly named, or of a member that comes twice.
=== transportation from three include files; its plan to a file and the screen (glpsol: 585)
# glpsol on the same instance (plants 30 40 25, demands 15 20 25 30, the cost
# rows 6 8 10 9 / 7 11 11 5 / 4 5 12 14) gives the optimum 585. The demands'
# comment has no ";" on its line, so it runs on into the next line.
--- file plants.ldt
! Plants and their capacities;
PLANT1 PLANT2   PLANT3 ~
  30, 40 , 25   ~
--- file demand.ldt
C1 C2 C3 C4 ~
! demands per customer
; 15 20 25 30
--- file cost data.ldt
 6 8 10 9
	7 11 11 5
4,5, 12 ,14
--- input
MODEL:
SETS:
 PLANTS / @FILE('plants.ldt') /: CAP;
 CUST / @file( "demand.ldt" ) /: DEM;
 ROUTES(PLANTS, CUST): COST, X;
ENDSETS
DATA:
 CAP = @FILE('plants.ldt');
 DEM = @ FILE ( 'demand.ldt' );
 COST = @FILE(cost data.ldt);
ENDDATA
MIN = @SUM(ROUTES: COST * X);
@FOR(PLANTS(I): @SUM(CUST(J): X(I,J)) <= CAP(I));
@FOR(CUST(J): @SUM(PLANTS(I): X(I,J)) >= DEM(J));
DATA:
 @TEXT('plan.txt') = CUST, DEM;
 @TEXT('plan.txt', 'a') = @WRITEFOR(CUST(J): CUST(J), ' receives ', @SUM(PLANTS(I): X(I,J)), @NEWLINE(1));
 @TEXT() = @WRITE('Total cost ', @SUM(ROUTES: COST * X), @NEWLINE(1));
ENDDATA
END
TERSE
GO
QUIT
--- result plan.txt
 C1        15.00000
 C2        20.00000
 C3        25.00000
 C4        30.00000
C1 receives 15
C2 receives 20
C3 receives 25
C4 receives 30
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       150.000        90.000
          6    OPTIMAL       585.000         0.000
 
  Global optimal solution found.
  Objective value:                              585.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.02
 
  Running output operations ...
Total cost 585
: 
=== a missing or badly named include is reported wherever it stands (it used to include nothing)
--- file rows.txt
MAX = @SUM(S: W * X);
--- input
MODEL:
SETS:
 S /A B C/: W;
ENDSETS
DATA:
 W = @FILE('/no such folder/nofile.txt');
ENDDATA
END
TERSE
GO
MODEL:
SETS:
 S /A B C/: W;
ENDSETS
DATA:
 W = @FILE(/no such folder/no file.txt);
ENDDATA
END
GO
MODEL:
SETS:
 S /A B C/: W;
ENDSETS
DATA:
 W = @FILE('abc' x);
ENDDATA
END
GO
MODEL:
MAX = X;
X <= 2;
@FILE('/no such folder/last.txt')
END
GO
MODEL:
SETS:
 S /A B C/: W, X;
ENDSETS
DATA:
 W = 1 2 3;
ENDDATA
@FILE('rows.txt')
@FOR(S: X <= 1);
@FILE("/no such folder/missing rows.txt")
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :   Compiling model ...
 
 [Error Code:   48]
 
  Unable to open file:
    /no such folder/nofile.txt
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   48]
 
  Unable to open file:
    /no such folder/no file.txt
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   46]
 
  Inadmissable file name:
    abc' x
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   48]
 
  Unable to open file:
    /no such folder/last.txt
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   48]
 
  Unable to open file:
    /no such folder/missing rows.txt
 
: 
=== lines longer than a line: 300 members, and a number cut at the 799th character (by hand: 45150, 1234567800)
# 1 + 2 + .. + 300 = 300 x 301 / 2 = 45150; one hundred times 12345678.
--- file members.txt
! all members on one long line;
M1 M2 M3 M4 M5 M6 M7 M8 M9 M10 M11 M12 M13 M14 M15 M16 M17 M18 M19 M20 M21 M22 M23 M24 M25 M26 M27 M28 M29 M30 M31 M32 M33 M34 M35 M36 M37 M38 M39 M40 M41 M42 M43 M44 M45 M46 M47 M48 M49 M50 M51 M52 M53 M54 M55 M56 M57 M58 M59 M60 M61 M62 M63 M64 M65 M66 M67 M68 M69 M70 M71 M72 M73 M74 M75 M76 M77 M78 M79 M80 M81 M82 M83 M84 M85 M86 M87 M88 M89 M90 M91 M92 M93 M94 M95 M96 M97 M98 M99 M100 M101 M102 M103 M104 M105 M106 M107 M108 M109 M110 M111 M112 M113 M114 M115 M116 M117 M118 M119 M120 M121 M122 M123 M124 M125 M126 M127 M128 M129 M130 M131 M132 M133 M134 M135 M136 M137 M138 M139 M140 M141 M142 M143 M144 M145 M146 M147 M148 M149 M150 M151 M152 M153 M154 M155 M156 M157 M158 M159 M160 M161 M162 M163 M164 M165 M166 M167 M168 M169 M170 M171 M172 M173 M174 M175 M176 M177 M178 M179 M180 M181 M182 M183 M184 M185 M186 M187 M188 M189 M190 M191 M192 M193 M194 M195 M196 M197 M198 M199 M200 M201 M202 M203 M204 M205 M206 M207 M208 M209 M210 M211 M212 M213 M214 M215 M216 M217 M218 M219 M220 M221 M222 M223 M224 M225 M226 M227 M228 M229 M230 M231 M232 M233 M234 M235 M236 M237 M238 M239 M240 M241 M242 M243 M244 M245 M246 M247 M248 M249 M250 M251 M252 M253 M254 M255 M256 M257 M258 M259 M260 M261 M262 M263 M264 M265 M266 M267 M268 M269 M270 M271 M272 M273 M274 M275 M276 M277 M278 M279 M280 M281 M282 M283 M284 M285 M286 M287 M288 M289 M290 M291 M292 M293 M294 M295 M296 M297 M298 M299 M300
--- file values.txt
1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 100 101 102 103 104 105 106 107 108 109 110 111 112 113 114 115 116 117 118 119 120 121 122 123 124 125 126 127 128 129 130 131 132 133 134 135 136 137 138 139 140 141 142 143 144 145 146 147 148 149 150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 165 166 167 168 169 170 171 172 173 174 175 176 177 178 179 180 181 182 183 184 185 186 187 188 189 190 191 192 193 194 195 196 197 198 199 200 201 202 203 204 205 206 207 208 209 210 211 212 213 214 215 216 217 218 219 220 221 222 223 224 225 226 227 228 229 230 231 232 233 234 235 236 237 238 239 240 241 242 243 244 245 246 247 248 249 250 251 252 253 254 255 256 257 258 259 260 261 262 263 264 265 266 267 268 269 270 271 272 273 274 275 276 277 278 279 280 281 282 283 284 285 286 287 288 289 290 291 292 293 294 295 296 297 298 299 300
--- file split.txt
12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678 12345678
--- input
MODEL:
SETS:
 S / @FILE('members.txt') /: A, B;
 T /1..100/: C, D;
ENDSETS
DATA:
 A = @FILE('values.txt');
 C = @FILE('split.txt');
ENDDATA
CALC:
 B = @TEXT('values.txt');
 D = @TEXT('split.txt');
 @WRITE(@SIZE(S), ' ', @SUM(S: A), ' ', @SUM(S: B), ' ', A(@INDEX(M300)), @NEWLINE(1));
 @WRITE(@SUM(T: C), ' ', @SUM(T: D), ' ', @MIN(T: D), ' ', @MAX(T: D), @NEWLINE(1));
ENDCALC
END
TERSE
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
300 45150 45150 300
1234567800 1234567800 12345678 12345678
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== a member that comes twice is named, from a list, an include and a @TEXT file
--- file dup.txt
A 1
B 2
A 3
--- input
MODEL:
SETS:
 S: V;
ENDSETS
DATA:
 S, V = A 1 B 2 A 3;
ENDDATA
END
TERSE
GO
MODEL:
SETS:
 S: V;
ENDSETS
DATA:
 S, V = @FILE('dup.txt');
ENDDATA
END
GO
MODEL:
SETS:
 S: V;
ENDSETS
DATA:
 S, V = @TEXT('dup.txt');
ENDDATA
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :   Compiling model ...
 
 [Error Code:  315]
 
  The following set member:
    A
  appears more than once in set:
    S
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  315]
 
  The following set member:
    A
  appears more than once in set:
    S
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  315]
 
  The following set member:
    A
  appears more than once in set:
    S
 
: 
=== outputs of one solve: append keeps a file, two outputs share one file, @TABLE, @STATUS (by hand: 504)
# MAX 10 P1 + 12 P2 + 9 P3 with 2 3 1 <= 100 (LABOR), 3 2 4 <= 140 (WOOD),
# P1 <= 30, P2 <= 20, P3 <= 40: P2 = 20 at its limit, then LABOR and WOOD
# tight: 2 P1 + P3 = 40, 3 P1 + 4 P3 = 100 give P1 = 12, P3 = 16, and
# 120 + 240 + 144 = 504. Dual prices: 2 y1 + 3 y2 = 10, y1 + 4 y2 = 9 give
# LABOR 2.6 and WOOD 1.6.
--- file rep.txt
old line
--- file app.txt
kept line
--- input
MODEL:
SETS:
 PROD /P1 P2 P3/: PRICE, MAKE, LIM;
 RES /LABOR WOOD/: AVAIL;
 USE(RES, PROD): U;
ENDSETS
DATA:
 PRICE = 10 12 9;
 LIM = 30 20 40;
 AVAIL = 100 140;
 U = 2 3 1
     3 2 4;
ENDDATA
MAX = @SUM(PROD: PRICE * MAKE);
@FOR(RES(R): [CAP] @SUM(PROD(P): U(R,P) * MAKE(P)) <= AVAIL(R));
@FOR(PROD: MAKE <= LIM);
DATA:
 @TEXT('rep.txt') = 'Plan', PROD, MAKE;
 @TEXT('rep.txt', 'a') = @WRITE('Objective ', @FORMAT(@SUM(PROD: PRICE*MAKE), '.2f'), @NEWLINE(1));
 @TEXT('rep.txt') = RES, CAP, @DUAL(CAP);
 @TEXT('rep.txt') = @TABLE(U);
 @TEXT('rep.txt') = @STATUS();
 @TEXT('app.txt', 'a') = @WRITEFOR(PROD(P): PROD(P), ',', @FORMAT(MAKE(P), '.0f'), @NEWLINE(1));
ENDDATA
END
TERSE
GO
QUIT
--- result rep.txt
 Plan P1        12.00000
 Plan P2        20.00000
 Plan P3        16.00000
Objective 504.00
 LABOR       0.0000000        2.600000
 WOOD        0.0000000        1.600000
                P1        P2        P3
   LABOR  2.000000  3.000000  1.000000
   WOOD   3.000000  2.000000  4.000000
               0
--- result app.txt
kept line
P1,12
P2,20
P3,16
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       562.500        50.967
          2    OPTIMAL       504.000         0.000
 
  Global optimal solution found.
  Objective value:                              504.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Running output operations ...
: 
=== three solves of a knapsack append to one file from CALC (by hand: 16, 18, 22)
# Values 6 10 12, weights 1 2 3: capacity 3 takes HAT and SHOE (16),
# 4 HAT and BAG (18), 5 SHOE and BAG (22).
--- input
MODEL:
SETS:
 ITEM /HAT SHOE BAG/: VAL, WT, TAKE;
ENDSETS
DATA:
 VAL = 6 10 12;
 WT = 1 2 3;
ENDDATA
SUBMODEL KNAP:
 MAX = @SUM(ITEM: VAL * TAKE);
 [CAP] @SUM(ITEM: WT * TAKE) <= CAPACITY;
 @FOR(ITEM: @BIN(TAKE));
ENDSUBMODEL
CALC:
 @SET('TERSEO', 2);
 CAPACITY = 3;
 @WHILE(CAPACITY #LE# 5:
   @SOLVE(KNAP);
   @TEXT('runs.txt', 'a') = @WRITE('cap ', CAPACITY, ' value ', @SUM(ITEM: VAL * TAKE), @NEWLINE(1));
   @TEXT('runs.txt', 'a') = ITEM, TAKE;
   CAPACITY = CAPACITY + 1;
 );
ENDCALC
END
GO
QUIT
--- result runs.txt
cap 3.000000 value 16.00000
 HAT         1.000000
 SHOE        1.000000
 BAG        0.0000000
cap 4.000000 value 18.00000
 HAT         1.000000
 SHOE       0.0000000
 BAG         1.000000
cap 5.000000 value 22.00000
 HAT        0.0000000
 SHOE        1.000000
 BAG         1.000000
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
: 
