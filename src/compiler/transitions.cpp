// The statement compiler's transition table. Each row is written as the grammar
// gives it: groups of allowed tokens, each with its next state ("action": the
// state's action chooses). FA, FR, FD and FC name the function groups below;
// "except" removes the tokens that follow it from the group so far, and a "+"
// after it adds again. The rows are expanded into NSINPT, NSINTX and KOD2ST at
// compile time, and each state's list is then put into matching order.
#include "compiler/transitions.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "compiler/token_table.h"

namespace zolma {
namespace {

// One state's number and its grammar text. The position of a row in kRows has no effect, because
// the tables are built by looping over state numbers and looking each one up. If a state had two
// rows, only the first would be used. A state with empty text and a state with no row both end up
// with zero entries.
struct Row {
  int state;
  // Parsed by readGroup. The pieces of a long row are adjacent string literals that the language
  // joins into one text, so each continuation piece begins with a blank. The rows use the
  // raw-string delimiter "row" because the token text ")" contains a parenthesis followed by a
  // quote, which would end a plain raw string early.
  std::string_view text;
};

// States that do not appear here have no tokens of their own (their actions
// choose the next state) or are spare.
constexpr Row kRows[] = {
    {1, R"row("!1" "!2" "!4" -> 3; "MAX=" "MIN=" -> 5; "END" -> 15;)row"
        R"row( "DATA:" "DATA " "INIT:" "INIT " -> 25; "SETS:" "SETS " -> 35;)row"
        R"row( "CALC:" "CALC " -> 99; "ENDCALC" -> 100; "SUBMODEL" -> 110; "ENDSUBMODEL" -> 111;)row"
        R"row( "PROCEDURE" -> 143; "ENDPROCEDURE" -> 144; "TITLE" -> 33; ";" -> 1;)row"
        R"row( "+" "-" "#NOT#" -> 2; "@IFC(" -> 125; "@ELSE" -> 106;)row"
        R"row( "@SOLVE(" "@DEBUG(" "@GEN(" "@GENDUAL(" "@GENXDET(" "@STATS(" "@PIC(" -> 105;)row"
        R"row( "@CHART(" "@CHARTBAR(" "@CHARTBUBBLE(" "@CHARTCONTOUR(" "@CHARTCURVE(")row"
        R"row( "@CHARTHISTO(" "@CHARTLINE(" "@CHARTNETARC(" "@CHARTNETNODE(" "@CHARTPIE(")row"
        R"row( "@CHARTRADAR(" "@CHARTSCATTER(" "@CHARTSURFACE(" "@CHARTPCURVE(")row"
        R"row( "@CHARTPCONTOUR(" "@CHARTPSURFACE(" "@SET(" "@APISET(" "@DIVERT(" "@SOLU(" -> 116;)row"
        R"row( "@SMPS(" "@SMPI(" -> 117; "@GENSCENE(" -> 139; "@WHILE(" -> 113;)row"
        R"row( FA + FD + FC except "@SPDISTTABLE(" -> 7; "@FOR(" -> 19;)row"
        R"row( "@SUM(" "@WRITEFOR(" "@MAX(" "@MIN(" "@PROD(" -> 8; ")" -> 18;)row"
        R"row( "@IN(" "@INSERT(" -> 59; "@INDEX(" -> 80; "@SPDISTTABLE(" -> 140; "@WARN(" -> 61;)row"
        R"row( "@SIZE(" -> 24; "[" -> 21; "@BREAK" -> 122;)row"
        R"row( "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 135; "@POSD(" -> 146)row"},
    {2, R"row("!1" "!2" -> 3; "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8;)row"
        R"row( FA + FR except "@FORMAT(" "@NEWLINE(" "@NAME(" "@RIM(" "@TYPE(" "@CLASS(" -> 7;)row"
        R"row( "@IN(" -> 59; "@INDEX(" -> 80; "@SIZE(" -> 24; "+" "-" "#NOT#" -> 2; "&" -> 57)row"},
    {3, R"row("+" "-" "*" "/" "^" "#EQ#" "#NE#" "#LE#" "#GE#" "#LT#" "#GT#" "#AND#" "#OR#" -> 4;)row"
        R"row( ";" -> 1; ")" -> 18; "(" -> 16; "<=" "<C=" "<" "=" "=C=" ">=" ">C=" ">" -> 6;)row"
        R"row( "," -> 17; ":" -> 14)row"},
    {4, R"row("!1" "!2" "!4" -> 3; "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; FA + FR -> 7;)row"
        R"row( "@IN(" -> 59; "@INDEX(" -> 80; "@SIZE(" -> 24; "+" "-" "#NOT#" -> 2; "&" -> 57)row"},
    {5, R"row("!1" "!2" -> 3; "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; FA except "@PSMSTCDF(" -> 7;)row"
        R"row( "@IN(" -> 59; "@INDEX(" -> 80; "@SIZE(" -> 24; "#NOT#" "+" "-" -> 2)row"},
    {6, R"row("!1" "!2" -> 3; FA + FR except "@NEWLINE(" -> 7;)row"
        R"row( "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; "@INDEX(" -> 80; "@IN(" -> 59;)row"
        R"row( "@SIZE(" -> 24; "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 134; "@RANK(" -> 130;)row"
        R"row( "#NOT#" "+" "-" -> 2)row"},
    {7, R"row("!1" "!2" "!4" -> 3; FA + FR except "@PSMSTCDF(" + "@GIN(" -> 7; ")" -> 18;)row"
        R"row( "@IN(" -> 59; "@INDEX(" -> 80; "@SIZE(" -> 24;)row"
        R"row( "@MAX(" "@MIN(" "@PROD(" "@SUM(" -> 8; "#NOT#" "+" "-" -> 2; "&" -> 57)row"},
    {8, R"row("!2" -> 9)row"},
    {9, R"row("(" -> 10; ":" -> 14; "|" -> 20)row"},
    {10, R"row("!2" -> 11)row"},
    {11, R"row("," -> 12; ")" -> 13)row"},
    {12, R"row("!2" -> 11)row"},
    {13, R"row(":" -> 14; "|" -> 20)row"},
    {14, R"row("MAX=" "MIN=" -> 5; "!1" "!2" "!4" -> 3; "@FOR(" -> 19;)row"
         R"row( "@SUM(" "@MAX(" "@MIN(" "@PROD(" "@WRITEFOR(" -> 8; "@RANK(" -> 130;)row"
         R"row( "@WHILE(" -> 113; FA + FR + FD + FC except "@SPDISTTABLE(" -> 7;)row"
         R"row( "@IN(" "@INSERT(" -> 59; "@INDEX(" -> 80; "@SPDISTTABLE(" -> 140;)row"
         R"row( "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 135; "@IFC(" -> 125; "@WARN(" -> 61;)row"
         R"row( "@SIZE(" -> 24;)row"
         R"row( "@SET(" "@APISET(" "@CHART(" "@CHARTBAR(" "@CHARTBUBBLE(" "@CHARTCONTOUR(")row"
         R"row( "@CHARTCURVE(" "@CHARTHISTO(" "@CHARTLINE(" "@CHARTNETARC(" "@CHARTNETNODE(")row"
         R"row( "@CHARTPIE(" "@CHARTRADAR(" "@CHARTSCATTER(" "@CHARTSURFACE(" "@CHARTPCURVE(")row"
         R"row( "@CHARTPCONTOUR(" "@CHARTPSURFACE(" "@DIVERT(" "@SOLU(" -> 116;)row"
         R"row( "#NOT#" "+" "-" -> 2; "[" -> 21; "&" -> 57;)row"
         R"row( "@SOLVE(" "@DEBUG(" "@GEN(" "@GENDUAL(" "@GENXDET(" "@STATS(" "@PIC(" -> 105;)row"
         R"row( "@SMPS(" "@SMPI(" -> 117; "@GENSCENE(" -> 139; "@BREAK" -> 122)row"},
    {15, ""},
    {16, R"row("!1" "!2" -> 3; FA + FR except "@NEWLINE(" -> 7; "@IN(" -> 59; "@INDEX(" -> 80;)row"
         R"row( "@SIZE(" -> 24; "@MAX(" "@MIN(" "@PROD(" "@SUM(" -> 8; "&" -> 57)row"},
    {17, R"row("!1" "!2" "!4" -> 3; FA + FR -> 7; "@IN(" -> 59; "@INDEX(" -> 80; "@SIZE(" -> 24;)row"
         R"row( "@MAX(" "@MIN(" "@SUM(" "@PROD(" "@WRITEFOR(" -> 8; "#NOT#" "+" "-" -> 2;)row"
         R"row( "&" -> 57; "," -> 141; ")" -> 142)row"},
    {18, R"row("+" "-" "*" "/" "^" "#EQ#" "#NE#" "#LE#" "#GE#" "#LT#" "#GT#" "#AND#" "#OR#" -> 4;)row"
         R"row( "<=" "<C=" "<" "=C=" "=" ">=" ">C=" ">" -> 6; ";" -> 1; "," -> 17; ")" -> 18;)row"
         R"row( ":" -> 14; "@ELSE" -> 106)row"},
    {19, R"row("!2" -> 9)row"},
    {20, R"row("!1" "!2" "!4" -> 3; FA + FR except "@NEWLINE(" -> 7; "@IN(" -> 59; "@INDEX(" -> 80;)row"
         R"row( "@SIZE(" -> 24; "@MAX(" "@MIN(" "@SUM(" "@PROD(" -> 8; "#NOT#" "+" "-" -> 2;)row"
         R"row( "&" -> 57)row"},
    {21, R"row("!2" -> 22)row"},
    {22, R"row("]" -> 23)row"},
    {23, R"row("MAX=" "MIN=" -> 5; "!1" "!2" -> 3; "+" "-" "#NOT#" -> 2;)row"
         R"row( "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; FA + FD except "@SPDISTTABLE(" -> 7;)row"
         R"row( "@IN(" -> 59; "@INDEX(" -> 80; "@WARN(" -> 61; "@SPDISTTABLE(" -> 140;)row"
         R"row( "@SIZE(" -> 24; ";" -> 1)row"},
    {24, R"row(")" -> 18)row"},
    {25, R"row("ENDDATA" "ENDINIT" -> 27; "!2" -> 26;)row"
         R"row( "@WKX(" "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 63)row"},
    {26, R"row("=" -> 28; "," -> 76; "!2" -> 26)row"},
    {27, R"row("MAX=" "MIN=" -> 5; "END" -> 15; "DATA:" "DATA " "INIT:" "INIT " -> 25;)row"
         R"row( "CALC:" "CALC " -> 99; "SUBMODEL" -> 110; "PROCEDURE" -> 143; "!1" "!2" -> 3;)row"
         R"row( "#NOT#" "+" "-" -> 2; "@FOR(" -> 19; "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8;)row"
         R"row( ")" -> 18; FA + FD except "@SPDISTTABLE(" -> 7; "@IN(" -> 59; "@INDEX(" -> 80;)row"
         R"row( "@SPDISTTABLE(" -> 140; "@WARN(" -> 61; "@SIZE(" -> 24; ";" -> 1; "[" -> 21;)row"
         R"row( "@POSD(" -> 146)row"},
    {28, R"row("+" "-" -> 58; "!1" -> 30; "!2" -> 85;)row"
         R"row( "@IMPORT(" "@WKX(" "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 72; "@QRAND(" -> 89;)row"
         R"row( "?" -> 31; "," -> 32; ";" -> 34)row"},
    {30, R"row("," -> 32; "+" "-" -> 58; "/" -> 33; "!1" -> 30; "!2" -> 85; ";" -> 34; "?" -> 31)row"},
    {31, R"row("," -> 32; "?" -> 31; "!1" -> 30; ";" -> 34; "!2" -> 85)row"},
    {32, R"row("+" "-" -> 58; "!1" -> 30; "!2" -> 85; "?" -> 31; "," -> 32; ";" -> 34)row"},
    {33, R"row(";" -> 1; "!3" -> 60)row"},
    {34, R"row("ENDDATA" "ENDINIT" -> 27; "!2" -> 26;)row"
         R"row( "@WKX(" "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 63)row"},
    {35, R"row("ENDSETS" -> 55; "!2" -> 36)row"},
    {36, R"row("(" -> 37; "/" -> 45; ":" -> 41; ";" -> 44)row"},
    {37, R"row("!2" -> 38)row"},
    {38, R"row("," -> 39; ")" -> 40)row"},
    {39, R"row("!2" -> 38)row"},
    {40, R"row(":" -> 41; ";" -> 44; "ENDSETS" -> 55; "/" -> 49; "|" -> 56)row"},
    {41, R"row("!2" -> 42; ";" -> 44)row"},
    {42, R"row("," -> 43; ";" -> 44)row"},
    {43, R"row("!2" -> 42)row"},
    {44, R"row("ENDSETS" -> 55; "!2" -> 36)row"},
    {45, R"row("!2" -> 46; "@ODBC(" "@OLE(" -> 62; "@POINTER(" -> 136; "/" -> 52)row"},
    {46, R"row("," -> 47; "/" -> 52; "!2" -> 46; ".." -> 87)row"},
    {47, R"row("!2" -> 46)row"},
    {49, R"row("!2" -> 50; "@ODBC(" "@OLE(" -> 62; "@POINTER(" -> 136; "/" -> 52)row"},
    {50, R"row("," -> 51; "/" -> 52; "!2" -> 50)row"},
    {51, R"row("!2" -> 50)row"},
    {52, R"row(":" -> 41; ";" -> 44)row"},
    {54, R"row("/" -> 52)row"},
    {55, R"row("MAX=" "MIN=" -> 5; "END" -> 15; "DATA:" "DATA " "INIT:" "INIT " -> 25;)row"
         R"row( "CALC:" "CALC " -> 99; "SETS:" "SETS " -> 35; "SUBMODEL" -> 110;)row"
         R"row( "PROCEDURE" -> 143; "!1" "!2" -> 3; "#NOT#" "+" "-" -> 2; "@FOR(" -> 19;)row"
         R"row( "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; ")" -> 18;)row"
         R"row( FA + FD except "@SPDISTTABLE(" -> 7; ";" -> 1; "@INDEX(" -> 80; "@IN(" -> 59;)row"
         R"row( "@SPDISTTABLE(" -> 140; "@WARN(" -> 61; "@SIZE(" -> 24; "[" -> 21; "@POSD(" -> 146)row"},
    {56, R"row("!1" "!2" -> 3; "#NOT#" "+" "-" -> 2; "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8;)row"
         R"row( FA -> 7; "@IN(" -> 59; "@INDEX(" -> 80; "@SIZE(" -> 24; ";" -> 1; "&" -> 57)row"},
    {57, R"row("+" "-" "*" "/" "^" "#EQ#" "#NE#" "#LE#" "#GE#" "#LT#" "#GT#" "#AND#" "#OR#" -> 4;)row"
         R"row( ";" -> 1; "," -> 17; ")" -> 18; ":" -> 14)row"},
    {58, R"row("+" "-" -> 58; "!1" -> 30)row"},
    {59, R"row("," -> 17)row"},
    {60, R"row(";" -> 1)row"},
    {61, R"row("," -> 17)row"},
    {62, R"row(")" -> 75; "!3" -> 73)row"},
    {63, R"row(")" -> 66; "," -> 65; "!3" -> 64)row"},
    {64, R"row("," -> 65; ")" -> 66)row"},
    {65, R"row("!3" -> 64)row"},
    {66, R"row("=" -> 68)row"},
    {67, R"row("ENDDATA" "ENDINIT" -> 27; "!2" -> 26;)row"
         R"row( "@OLE(" "@ODBC(" "@TEXT(" "@WKX(" "@POINTER(" -> 63)row"},
    {68, R"row("!2" -> 69; "@WRITEFOR(" -> 8;)row"
         R"row( "@WRITE(" "@SPMEAN(" "@SPSTDDEV(" "@SPMIN(" "@SPMAX(" -> 7; "@TABLE(" -> 101;)row"
         R"row( "@DUAL(" "@RANGEU(" "@RANGED(" -> 71;)row"
         R"row( "@STATUS(" "@ITERS(" "@TIME(" "@OBJBND(" -> 79; "!4" -> 86)row"},
    {69, R"row("," -> 70; ";" -> 67; "!2" -> 69; ")" -> 78; "@DUAL(" "@RANGEU(" "@RANGED(" -> 71;)row"
         R"row( "!4" -> 86)row"},
    {70, R"row("!2" -> 69; "@DUAL(" "@RANGEU(" "@RANGED(" -> 71; "!4" -> 86)row"},
    {71, R"row("!2" -> 69)row"},
    {72, R"row(")" -> 75; "," -> 74; "!3" -> 73)row"},
    {73, R"row("," -> 74; ")" -> 75)row"},
    {74, R"row("!3" -> 73)row"},
    {75, R"row(";" -> 34; "/" -> 52)row"},
    {76, R"row("!2" -> 26)row"},
    {78, R"row("!2" -> 69; "," -> 70; ";" -> 67; "@DUAL(" "@RANGEU(" "@RANGED(" -> 71; "!4" -> 86)row"},
    {79, R"row("ENDDATA" "ENDINIT" -> 27; "!2" -> 26;)row"
         R"row( "@OLE(" "@ODBC(" "@TEXT(" "@WKX(" "@POINTER(" -> 63)row"},
    {80, R"row("!2" "!4" -> 81)row"},
    {81, R"row("," -> 82; ")" -> 18)row"},
    {82, R"row("!2" -> 83; "!4" -> 118)row"},
    {83, R"row("," -> 82; ")" -> 18)row"},
    {84, R"row("," -> 82; ")" -> 18)row"},
    {85, R"row("," -> 32; "!1" -> 30; "!2" -> 85; ";" -> 34; "?" -> 31; "+" "-" -> 58; ".." -> 96)row"},
    {86, R"row("," -> 70; "!4" -> 86; "!2" -> 69; ";" -> 67; "@DUAL(" "@RANGEU(" "@RANGED(" -> 71)row"},
    {87, R"row("!2" -> 88)row"},
    {88, R"row("/" -> 52)row"},
    {89, R"row(")" -> 90; "!5" -> 91; "!2" -> 92)row"},
    {90, R"row(";" -> 34)row"},
    {91, R"row(")" -> 90)row"},
    {92, R"row(")" -> 90)row"},
    {95, R"row("ENDDATA" "ENDINIT" -> 27; "!2" -> 26;)row"
         R"row( "@WKX(" "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 63)row"},
    {96, R"row("!2" -> 97)row"},
    {97, R"row(";" -> 95)row"},
    {99, R"row("ENDCALC" -> 100; "!2" -> 3; "@FOR(" -> 19;)row"
         R"row( "@SOLVE(" "@DEBUG(" "@GEN(" "@GENDUAL(" "@GENXDET(" "@STATS(" "@PIC(" -> 105;)row"
         R"row( "@CHART(" "@CHARTBAR(" "@CHARTBUBBLE(" "@CHARTCONTOUR(" "@CHARTCURVE(")row"
         R"row( "@CHARTHISTO(" "@CHARTLINE(" "@CHARTNETARC(" "@CHARTNETNODE(" "@CHARTPIE(")row"
         R"row( "@CHARTRADAR(" "@CHARTSCATTER(" "@CHARTSURFACE(" "@CHARTPCURVE(")row"
         R"row( "@CHARTPCONTOUR(" "@CHARTPSURFACE(" "@SET(" "@APISET(" "@DIVERT(" "@SOLU(" -> 116;)row"
         R"row( "@WHILE(" -> 113; "@IFC(" -> 125; FC except "@BREAK(" -> 7; "@WRITEFOR(" -> 8;)row"
         R"row( "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 135; ";" -> 1; "[" -> 21;)row"
         R"row( "@SMPS(" "@SMPI(" -> 117; "@GENSCENE(" -> 139; "@INSERT(" -> 59)row"},
    {100, R"row("MAX=" "MIN=" -> 5; "END" -> 15; "DATA:" "DATA " "INIT:" "INIT " -> 25;)row"
          R"row( "SETS:" "SETS " -> 35; "CALC:" "CALC " -> 99; "SUBMODEL" -> 110;)row"
          R"row( "PROCEDURE" -> 143; "!1" "!2" -> 3; "#NOT#" "+" "-" -> 2; "@FOR(" -> 19;)row"
          R"row( "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; ")" -> 18;)row"
          R"row( FA + FD except "@PSMSTPDF(" "@PSMSTINV(" "@PSMSTCDF(" "@SPDISTTABLE(" -> 7;)row"
          R"row( "@IN(" -> 59; "@INDEX(" -> 80; "@SPDISTTABLE(" -> 140; "@WARN(" -> 61;)row"
          R"row( "@SIZE(" -> 24; ";" -> 1; "[" -> 21; "TITLE" -> 33; "@POSD(" -> 146)row"},
    {101, R"row("!2" -> 102)row"},
    {102, R"row("," -> 103; ");" -> 67)row"},
    {103, R"row("!2" -> 102; "!1" -> 104)row"},
    {104, R"row(");" -> 67; "," -> 103)row"},
    {105, R"row("!2" -> 108; ");" ")" -> 109)row"},
    {106, R"row("!1" "!2" -> 3; "@FOR(" -> 19; "@SUM(" "@MAX(" "@MIN(" "@PROD(" "@WRITEFOR(" -> 8;)row"
          R"row( "@SOLVE(" "@GEN(" "@GENDUAL(" "@GENXDET(" "@STATS(" "@PIC(" -> 105;)row"
          R"row( "@CHART(" "@CHARTBAR(" "@CHARTBUBBLE(" "@CHARTCONTOUR(" "@CHARTCURVE(")row"
          R"row( "@CHARTHISTO(" "@CHARTLINE(" "@CHARTNETARC(" "@CHARTNETNODE(" "@CHARTPIE(")row"
          R"row( "@CHARTRADAR(" "@CHARTSCATTER(" "@CHARTSURFACE(" "@CHARTPCURVE(")row"
          R"row( "@CHARTPCONTOUR(" "@CHARTPSURFACE(" "@SET(" "@APISET(" "@DIVERT(" "@SOLU(" -> 116;)row"
          R"row( FA + FR + FD + FC except "@NEWLINE(" "@SPDISTTABLE(" -> 7; "@RANK(" -> 130;)row"
          R"row( "@WHILE(" -> 113; "@IN(" "@INSERT(" -> 59; "@INDEX(" -> 80; "@SPDISTTABLE(" -> 140;)row"
          R"row( "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 135; "@IFC(" -> 125; "@WARN(" -> 61;)row"
          R"row( "@SIZE(" -> 24; "#NOT#" "+" "-" -> 2; "[" -> 21; "@SMPS(" "@SMPI(" -> 117;)row"
          R"row( "@GENSCENE(" -> 139; "@BREAK" -> 122)row"},
    {108, R"row(");" ")" -> 109; "," -> 123)row"},
    {109, R"row("!1" -> action)row"},
    {110, R"row("!2" -> 112)row"},
    {111, R"row("!1" -> action)row"},
    {112, R"row("!1" -> action)row"},
    {113, R"row("!1" -> action)row"},
    {116, R"row("!4" "!1" "!2" -> 3; FA + FR except "@FORMAT(" "@STMNOW(" "@INTEGRAL(" -> 7;)row"
          R"row( ")" -> 18; "@IN(" -> 59; "@INDEX(" -> 80; "@SIZE(" -> 24;)row"
          R"row( "@MAX(" "@MIN(" "@PROD(" "@SUM(" -> 8; "#NOT#" "+" "-" -> 2; "," -> 141)row"},
    {117, ""},
    {118, R"row("," -> 82; ")" -> 18)row"},
    {122, R"row(";" -> 1; ")" -> 18)row"},
    {123, R"row("!2" -> 108)row"},
    {125, ""},
    {126, R"row("MODEL" -> 127; "!1" "!2" "!4" -> 3; "MAX=" "MIN=" -> 5; "END" -> 15;)row"
          R"row( "DATA:" "DATA " "INIT:" "INIT " -> 25; "SETS:" "SETS " -> 35;)row"
          R"row( "CALC:" "CALC " -> 99; "ENDCALC" -> 100; "SUBMODEL" -> 110; "ENDSUBMODEL" -> 111;)row"
          R"row( "PROCEDURE" -> 143; "TITLE" -> 33; "+" "-" "#NOT#" -> 2; "@IFC(" -> 125;)row"
          R"row( "@ELSE" -> 106; "@SOLVE(" "@GEN(" "@GENDUAL(" "@GENXDET(" "@STATS(" "@PIC(" -> 105;)row"
          R"row( "@CHART(" "@CHARTBAR(" "@CHARTBUBBLE(" "@CHARTCONTOUR(" "@CHARTCURVE(")row"
          R"row( "@CHARTHISTO(" "@CHARTLINE(" "@CHARTNETARC(" "@CHARTNETNODE(" "@CHARTPIE(")row"
          R"row( "@CHARTRADAR(" "@CHARTSCATTER(" "@CHARTSURFACE(" "@CHARTPCURVE(")row"
          R"row( "@CHARTPCONTOUR(" "@CHARTPSURFACE(" -> 116;)row"
          R"row( FA + FD except "@STMNOW(" "@SPDISTTABLE(" "@INTEGRAL(" + "@SPLOADSCENE(" -> 7;)row"
          R"row( "@SMPS(" "@SMPI(" -> 117; "@GENSCENE(" -> 139; "@WHILE(" -> 113; "@FOR(" -> 19;)row"
          R"row( "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; ")" -> 18; "@IN(" -> 59; "@INDEX(" -> 80;)row"
          R"row( "@SPDISTTABLE(" -> 140; "@WARN(" -> 61; "@SIZE(" -> 24; ";" -> 1; "[" -> 21;)row"
          R"row( "@POSD(" -> 146)row"},
    {127, R"row(":" -> 129; "!2" -> 128)row"},
    {128, R"row(":" -> 129)row"},
    {129, R"row("!1" "!2" "!4" -> 3; "MAX=" "MIN=" -> 5; "END" -> 15;)row"
          R"row( "DATA:" "DATA " "INIT:" "INIT " -> 25; "SETS:" "SETS " -> 35;)row"
          R"row( "CALC:" "CALC " -> 99; "ENDCALC" -> 100; "SUBMODEL" -> 110; "ENDSUBMODEL" -> 111;)row"
          R"row( "PROCEDURE" -> 143; "TITLE" -> 33; "+" "-" "#NOT#" -> 2; "@IFC(" -> 125;)row"
          R"row( "@ELSE" -> 106; "@SOLVE(" "@GEN(" "@GENDUAL(" "@GENXDET(" "@STATS(" "@PIC(" -> 105;)row"
          R"row( "@CHART(" "@CHARTBAR(" "@CHARTBUBBLE(" "@CHARTCONTOUR(" "@CHARTCURVE(")row"
          R"row( "@CHARTHISTO(" "@CHARTLINE(" "@CHARTNETARC(" "@CHARTNETNODE(" "@CHARTPIE(")row"
          R"row( "@CHARTRADAR(" "@CHARTSCATTER(" "@CHARTSURFACE(" -> 116;)row"
          R"row( FA + FD except "@STMNOW(" "@SPDISTTABLE(" "@INTEGRAL(" + "@SPLOADSCENE(" -> 7;)row"
          R"row( "@SMPS(" "@SMPI(" -> 117; "@GENSCENE(" -> 139; "@WHILE(" -> 113; "@FOR(" -> 19;)row"
          R"row( "@SUM(" "@MAX(" "@MIN(" "@PROD(" -> 8; ")" -> 18; "@IN(" -> 59; "@INDEX(" -> 80;)row"
          R"row( "@SPDISTTABLE(" -> 140; "@WARN(" -> 61; "@SIZE(" -> 24; ";" -> 1; "[" -> 21;)row"
          R"row( "@POSD(" -> 146)row"},
    {130, R"row("!2" -> 131)row"},
    {131, R"row("," -> 132; ")" -> 133)row"},
    {132, R"row("!2" -> 131)row"},
    {133, R"row(";" -> 1)row"},
    {134, ""},
    {135, ""},
    {136, R"row("!1" -> 137)row"},
    {137, R"row(")" -> 138)row"},
    {138, R"row("/" -> 52)row"},
    {139, ""},
    {140, ""},
    {141, ""},
    {142, ""},
    {143, R"row("!2" -> 145)row"},
    {144, ""},
    {145, ""},
    {146, R"row("!2" -> 147)row"},
    {147, R"row(")" -> 148)row"},
    {148, R"row(";" -> 149)row"},
    {149, R"row("!1" "!2" "!4" -> 3; "MAX=" "MIN=" -> 5; "END" -> 15;)row"
          R"row( "DATA:" "DATA " "INIT:" "INIT " -> 25; "SETS:" "SETS " -> 35;)row"
          R"row( "CALC:" "CALC " -> 99; "ENDCALC" -> 100; "SUBMODEL" -> 110; "ENDSUBMODEL" -> 111;)row"
          R"row( "PROCEDURE" -> 143; "ENDPROCEDURE" -> 144; "TITLE" -> 33; ";" -> 1;)row"
          R"row( "+" "-" "#NOT#" -> 2; "@IFC(" -> 125; "@ELSE" -> 106;)row"
          R"row( "@SOLVE(" "@DEBUG(" "@GEN(" "@GENDUAL(" "@GENXDET(" "@STATS(" "@PIC(" -> 105;)row"
          R"row( "@CHART(" "@CHARTBAR(" "@CHARTBUBBLE(" "@CHARTCONTOUR(" "@CHARTCURVE(")row"
          R"row( "@CHARTHISTO(" "@CHARTLINE(" "@CHARTNETARC(" "@CHARTNETNODE(" "@CHARTPIE(")row"
          R"row( "@CHARTRADAR(" "@CHARTSCATTER(" "@CHARTSURFACE(" "@CHARTPCURVE(")row"
          R"row( "@CHARTPCONTOUR(" "@CHARTPSURFACE(" "@SET(" "@APISET(" "@DIVERT(" "@SOLU(" -> 116;)row"
          R"row( "@SMPS(" "@SMPI(" -> 117; "@GENSCENE(" -> 139; "@WHILE(" -> 113;)row"
          R"row( FA + FD + FC except "@SPDISTTABLE(" -> 7; "@FOR(" -> 19;)row"
          R"row( "@SUM(" "@WRITEFOR(" "@MAX(" "@MIN(" "@PROD(" -> 8; ")" -> 18;)row"
          R"row( "@IN(" "@INSERT(" -> 59; "@INDEX(" -> 80; "@SPDISTTABLE(" -> 140; "@WARN(" -> 61;)row"
          R"row( "@SIZE(" -> 24; "[" -> 21; "@BREAK" -> 122;)row"
          R"row( "@OLE(" "@ODBC(" "@TEXT(" "@POINTER(" -> 135; "@POSD(" -> 146)row"},
};

// --- Function groups ---------------------------------------------------------

constexpr int kMaxGroup = 320;

// An ordered token list of fixed capacity, used as the working value while a group is read. It
// uses a plain array so that it works in constant evaluation. Insertion order is kept because it
// becomes the listed order of the state, from which the matching order starts. The largest group
// in kRows joins FA, FR, FD and FC: 140 + 22 + 50 + 7 = 219 tokens before "except" takes any away.
struct TokenSet {
  std::array<int, kMaxGroup> t{};
  int n = 0;

  // Appends without looking for duplicates. A token added twice yields two entries in the state's
  // list.
  constexpr void add(int token) {
    // All calls happen while the constexpr tables are being evaluated, so reaching this throw, or
    // any other in the row parser, stops the build instead of raising an exception in a running
    // program.
    if (n >= kMaxGroup) throw std::logic_error("group overflow");
    t[static_cast<std::size_t>(n++)] = token;
  }
  // Takes out the first occurrence only and closes the gap by shifting the rest down, so the
  // remaining tokens keep their relative order.
  constexpr void remove(int token) {
    for (int i = 0; i < n; ++i) {
      if (t[static_cast<std::size_t>(i)] != token) continue;
      for (int j = i + 1; j < n; ++j) t[static_cast<std::size_t>(j - 1)] = t[static_cast<std::size_t>(j)];
      --n;
      return;
    }
    // An "except" that removes nothing is refused, so a row cannot go on naming an exception after
    // the token has left the group.
    throw std::logic_error("except names a token not in the group");
  }
};

// FA: "(" and the functions of model expressions (tokens 44..78 without "@IN(",
// 102..206, "@INTEGRAL(").
// FR: functions of results and reports.
// FD: declarations ("@GIN(" .. "@SPDISTSMST(", "@SPCHANCE(", "@BLOCKROW(").
// FC: CALC commands.
constexpr std::string_view kGroupFR =
    R"("@DUAL(" "@STATUS(" "@RANGEU(" "@RANGED(" "@FORMAT(" "@STRLEN(" "@NEWLINE(" "@SYSTEM(")"
    R"( "@ITERS(" "@NAME(" "@RIM(" "@NONZ(" "@TYPE(" "@CLASS(" "@TIME(" "@OBJBND(" "@SPNUMSCENE(")"
    R"( "@SPPRBSCENE(" "@SPMEAN(" "@SPSTDDEV(" "@SPMIN(" "@SPMAX(")";
// Unlike the rows, the group lists can use the plain raw-string form, since none of their token
// texts has a closing parenthesis right before the quote.
constexpr std::string_view kGroupFC =
    R"("@WRITE(" "@STOP(" "@OKBOX(" "@PAUSE(" "@RELEASE(" "@SPLOADSCENE(" "@BREAK(")";

// tokenNumber gives 0 for a text that is not in the token table. Turning that into a throw makes a
// misspelled token in a row or group list a build error, where a 0 in the table would pass
// unnoticed.
constexpr int lookupToken(std::string_view text) {
  const int k = tokenNumber(text);
  if (k == 0) throw std::logic_error("unknown token text");
  return k;
}

// Appends the quoted token texts of a list.
constexpr void addQuoted(TokenSet& set, std::string_view list) {
  // The quotes are taken in pairs: i finds the opening one, close the next one, and the search
  // resumes after close. Whatever stands between two pairs is skipped, and the loop ends when no
  // further opening quote is found.
  std::size_t i = 0;
  while ((i = list.find('"', i)) != std::string_view::npos) {
    const std::size_t close = list.find('"', i + 1);
    set.add(lookupToken(list.substr(i + 1, close - i - 1)));
    i = close + 1;
  }
}

// Builds a fresh set for a two-letter group name. FA and FD are given as ranges of token numbers,
// FR and FC as texts. A change to the numbering in the token table therefore changes what FA and
// FD contain, while FR and FC follow their texts to the new numbers.
constexpr TokenSet group(std::string_view name) {
  TokenSet g;
  if (name == "FA") {
    for (int t = 44; t <= 78; ++t) {
      // Token 73 is left out because the rows list "@IN(" separately, with next state 59. If FA
      // held it too, a state would have two entries for the same token with different next states,
      // and the one placed first would win.
      if (t != 73) g.add(t);
    }
    for (int t = 102; t <= 206; ++t) g.add(t);
    g.add(333);
  } else if (name == "FR") {
    addQuoted(g, kGroupFR);
  } else if (name == "FD") {
    // This range and the two single numbers below follow the token table's numbering, so they must
    // be checked whenever tokens are inserted or moved there.
    for (int t = 213; t <= 260; ++t) g.add(t);
    g.add(312);
    g.add(317);
  } else if (name == "FC") {
    addQuoted(g, kGroupFC);
  } else {
    // readGroup sends here whatever it does not recognise as a quote, "+", "except" or "->", so a
    // stray character in a row ends in this throw.
    throw std::logic_error("unknown group");
  }
  return g;
}

// --- Row expansion -----------------------------------------------------------

constexpr bool isSpace(char c) { return c == ' '; }

// Reads one group "items -> next" from text[i..]; i ends after its ";" (or at the
// end). Returns the tokens; next receives the next state.
constexpr TokenSet readGroup(std::string_view text, std::size_t& i, int& next) {
  TokenSet set;
  // Cleared for each group, so an "except" has no effect beyond the ";" that ends its own group.
  bool removing = false;
  while (true) {
    while (i < text.size() && isSpace(text[i])) ++i;
    // Reached when the text runs out before "->". Blanks after a row's last ";" also lead here,
    // because expandRow then starts another group and finds nothing in it. A row must therefore
    // end directly after its last next state or ";".
    if (i >= text.size()) throw std::logic_error("group without next state");
    // The quote is tested before the operators, so the quoted token "+" is taken as a token and
    // only a bare + acts as the operator.
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      const int t = lookupToken(text.substr(i + 1, close - i - 1));
      // The order of writing matters: a text can be removed only if it, or a group that contains
      // it, was added further left.
      removing ? set.remove(t) : set.add(t);
      i = close + 1;
    } else if (text[i] == '+') {
      // Between two group names the + changes nothing, since removing is already false there. It
      // has an effect only after "except", where it switches back to adding.
      removing = false;
      ++i;
    } else if (text.substr(i, 6) == "except") {
      removing = true;
      i += 6;
    } else if (text.substr(i, 2) == "->") {
      i += 2;
      while (isSpace(text[i])) ++i;
      // Starts at 0 and gathers decimal digits: for "-> 143" it goes 1, 14, 143. With the word
      // "action" it stays 0, which is how the finished table marks that the state's action picks
      // the next state.
      next = 0;
      if (text.substr(i, 6) == "action") {
        i += 6;
      } else {
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') next = 10 * next + (text[i++] - '0');
        // Refusing 0 and numbers above kStateCount keeps 0 free for "action" and guarantees that a
        // written next state is a valid state number. A state added with a number beyond the count
        // needs kStateCount raised first.
        if (next < 1 || next > kStateCount) throw std::logic_error("next state out of range");
      }
      while (i < text.size() && isSpace(text[i])) ++i;
      // The ";" is consumed here so that the next call begins at the following group. The last
      // group of a row may omit it.
      if (i < text.size() && text[i++] != ';') throw std::logic_error("expected ;");
      return set;
    } else {
      // Group names are exactly two characters long. Their tokens are added whether or not
      // removing is set, so "except" works with quoted texts, not with a group name.
      const TokenSet g = group(text.substr(i, 2));
      for (int k = 0; k < g.n; ++k) set.add(g.t[static_cast<std::size_t>(k)]);
      i += 2;
    }
  }
}

// Expands a row into tokens[] and nexts[] (when given); returns the entry count.
constexpr int expandRow(std::string_view text, std::int32_t* tokens, std::int32_t* nexts) {
  int n = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    int next = 0;
    const TokenSet set = readGroup(text, i, next);
    // n runs on across the groups while k restarts for each, so tokens[n] and nexts[n] always
    // describe the same entry.
    for (int k = 0; k < set.n; ++k, ++n) {
      if (tokens) tokens[n] = set.t[static_cast<std::size_t>(k)];
      if (nexts) nexts[n] = next;
    }
  }
  return n;
}

// A linear search is enough, as it runs only during compilation. An absent state, such as 29,
// gives an empty text and so an empty list instead of an error.
constexpr std::string_view rowOf(int s) {
  for (const Row& r : kRows) {
    if (r.state == s) return r.text;
  }
  return {};
}

// The counting pass. Its total must be known first because it sets the array sizes in Tables.
constexpr int countEntries() {
  int n = 0;
  for (int s = 1; s <= kStateCount; ++s) n += expandRow(rowOf(s), nullptr, nullptr);
  return n;
}

constexpr int kEntries = countEntries();

// The table in compressed form: the lists of all states lie back to back in tx, with next parallel
// to it. State s owns the 1-based entries inpt[s - 1] up to but not including inpt[s], so the
// extra last element gives the final state an end as well.
struct Tables {
  std::array<std::int32_t, kStateCount + 1> inpt{};
  std::array<std::int32_t, kEntries> tx{};
  std::array<std::int32_t, kEntries> next{};
};

// The filling pass, in the order of the rows' text. Suppose 500 entries precede state 8, which has
// one token: inpt[7] becomes 501 and inpt[8] becomes 502. State 9 has three tokens, so inpt[9]
// becomes 505.
constexpr Tables buildListed() {
  Tables t;
  int at = 0;
  for (int s = 1; s <= kStateCount; ++s) {
    // at counts from 0 while the stored starts count from 1, hence the + 1 here and the - 1
    // wherever inpt is turned back into an array index.
    t.inpt[static_cast<std::size_t>(s - 1)] = at + 1;
    at += expandRow(rowOf(s), t.tx.data() + at, t.next.data() + at);
  }
  t.inpt[kStateCount] = at + 1;
  return t;
}

// --- Matching order ----------------------------------------------------------

constexpr bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when trying earlier first could take text meant for later. For two literals this means a
// proper prefix: "END" shadows "ENDCALC", and "<" shadows "<=". "DATA:" and "DATA " do not shadow
// each other, and neither does "@CHART(" shadow "@CHARTBAR(", because the parenthesis differs from
// the B.
constexpr bool shadows(int earlier, int later) {
  const std::string_view a = kTokenTexts[static_cast<std::size_t>(earlier)];
  const std::string_view b = kTokenTexts[static_cast<std::size_t>(later)];
  // A token class is never treated as shadowed, so matchingOrder puts it at the end of what is
  // placed so far, and literals that come later can still move ahead of it.
  if (b[0] == '!') return false;
  // Most pairs differ in their first two characters: tested before the whole prefix.
  if (a[0] != '!') {
    // The strict size test keeps a token from shadowing itself. It also guarantees that b has a
    // second character whenever a[1] is compared, and a one-character a skips that comparison.
    return a.size() < b.size() && a[0] == b[0] && (a.size() < 2 || a[1] == b[1]) &&
           b.substr(0, a.size()) == a;
  }
  // Here the earlier token is a class, and the question is whether the literal's first character
  // could begin an item of that class. "!2" therefore shadows "MAX=", which would otherwise be
  // read as a name, but not "@SUM(" or "<=".
  switch (a[1]) {
    case '1':
    case '5': return isDigit(b[0]);
    case '2': return isLetter(b[0]);
    // A "!3" item is treated as able to begin with any character, so every literal in the same
    // state goes before it.
    case '3': return true;
    default: return b[0] == '\'' || b[0] == '"';
  }
}

// Each entry in turn goes just before the first entry already placed that
// shadows it, else at the end; entries keep their next states. Built at compile
// time (this file is compiled with a raised constexpr step limit): ordering at
// run time cost every session a few milliseconds before its first statement.
constexpr Tables matchingOrder(const Tables& listed) {
  // Starts as a copy, so inpt needs no change: entries move only within their own state's range,
  // and both tables share the same starts.
  Tables t = listed;
  for (int s = 1; s <= kStateCount; ++s) {
    const int from = listed.inpt[static_cast<std::size_t>(s - 1)] - 1;
    const int to = listed.inpt[static_cast<std::size_t>(s)] - 1;
    // An insertion sort over the state's range. After each step no placed entry shadows a later
    // one. This holds because shadowing carries over: whatever shadows "END" also shadows
    // "ENDCALC". The work grows with the square of the list's length, so enlarging a long row, or
    // a group used in many rows, adds noticeably to the constant-evaluation steps.
    for (int k = from; k < to; ++k) {
      const std::int32_t tok = listed.tx[static_cast<std::size_t>(k)];
      // In state 1 the list begins "!1" "!2" "!4" "MAX=". For "MAX=" p passes "!1", since M is no
      // digit, and stops at "!2", giving "!1" "MAX=" "!2" "!4". Later "END" goes before "!2", and
      // "ENDCALC" stops at "END" and goes before it. An entry that nothing shadows leaves p at k
      // and stays where it is.
      int p = from;
      while (p < k && !shadows(t.tx[static_cast<std::size_t>(p)], tok)) ++p;
      // Runs from the back so that each entry is copied up before its place is overwritten. Token
      // and next state must move together, or a token would lead to another token's state.
      for (int q = k; q > p; --q) {
        t.tx[static_cast<std::size_t>(q)] = t.tx[static_cast<std::size_t>(q - 1)];
        t.next[static_cast<std::size_t>(q)] = t.next[static_cast<std::size_t>(q - 1)];
      }
      t.tx[static_cast<std::size_t>(p)] = tok;
      // Read from listed because the shifting above may already have overwritten t.next[k] with
      // its neighbour's value.
      t.next[static_cast<std::size_t>(p)] = listed.next[static_cast<std::size_t>(k)];
    }
  }
  return t;
}

constexpr Tables kListed = buildListed();
// Ties the two passes together: if the filling pass placed a different number of entries than the
// counting pass found, the build stops here.
static_assert(kListed.inpt[0] == 1 && kListed.inpt[kStateCount] == kEntries + 1);

constexpr Tables kMatching = matchingOrder(kListed);

constexpr const Tables& matching() { return kMatching; }

// Cuts one state's part out of tx or next. The listed starts serve both the listed and the
// matching tables. The returned span points into the array passed in, so that array must outlive
// it; the callers below pass members of the constexpr tables, which last for the whole program.
std::span<const std::int32_t> slice(const std::array<std::int32_t, kEntries>& a, int s) {
  // A state number outside the table gives an empty list, so callers get no tokens instead of an
  // access out of bounds.
  if (s < 1 || s > kStateCount) return {};
  const auto from = static_cast<std::size_t>(kListed.inpt[static_cast<std::size_t>(s - 1)] - 1);
  const auto to = static_cast<std::size_t>(kListed.inpt[static_cast<std::size_t>(s)] - 1);
  return std::span<const std::int32_t>(a).subspan(from, to - from);
}

}  // namespace

// Holds 1-based starts, with kStateCount + 1 elements. The first entry of state s is
// nsintx()[nsinpt()[s - 1] - 1], and its next state is at the same index of kod2st().
std::span<const std::int32_t> nsinpt() { return kListed.inpt; }
std::span<const std::int32_t> nsintx() { return matching().tx; }
// A value of 0 is not a state number; it stands for an entry written with "action".
std::span<const std::int32_t> kod2st() { return matching().next; }

// The order of this list matters to getsym_, which takes the first allowed token that the text
// matches: with "<" ahead of "<=", the "=" would be left behind in the text.
std::span<const std::int32_t> stateTokens(int s) { return slice(matching().tx, s); }
// Parallel to stateTokens(s). When that list is the one handed to getsym_, a match m of 1 or more
// has its next state at index m - 1 here.
std::span<const std::int32_t> stateNext(int s) { return slice(matching().next, s); }
// The same tokens as stateTokens(s), but in the order of the row text. Positions in the two lists
// differ wherever an entry was moved, so an index from this list may be used only with
// stateNextAsListed.
std::span<const std::int32_t> stateTokensAsListed(int s) { return slice(kListed.tx, s); }
std::span<const std::int32_t> stateNextAsListed(int s) { return slice(kListed.next, s); }

bool tokenShadows(int earlier, int later) {
  // Token numbers start at 1. The check keeps 0, which tokenNumber gives for an unknown text, and
  // numbers past the table from being used as an index; such pairs simply count as not shadowing.
  if (earlier < 1 || earlier > kTokenCount || later < 1 || later > kTokenCount) return false;
  return shadows(earlier, later);
}

}  // namespace zolma
