# Models users write against a SQLite database through unixODBC (each case
# registers the driver and its data source in ini files of its own folder):
# table and column names with blanks, NULLs, numbers kept as text, numeric
# member names, solution values, reduced costs and dual prices written back
# into existing tables, writes into empty tables with keys, and the messages
# of reads and writes that cannot be done. datalinks/odbc_user_tables.py
# reads the same kind of tables back with Python's sqlite3 module.
=== a production plan read from tables with blanks in their names, written back with its prices (by hand: 1766.667)
# MAX 20 W + 30 G + 25 Z with the hours 1 2 1 <= 100 (LATHE), 1 1 2 <= 80
# (MILL), 2 1 2 <= 120 (ASSEMBLY): all three tight give W = 40, G = 80/3,
# Z = 20/3 and 800 + 800 + 500/3 = 1766.667; the prices 35/3, 5, 5/3 price
# each product at its profit (35/3 + 5 + 10/3 = 20, 70/3 + 5 + 5/3 = 30,
# 35/3 + 10 + 10/3 = 25), so no product has a reduced cost. MAXSELL is NULL
# for Gizmo but is never read.
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[FACT]
Driver=SQLite3
Database=fact.db
--- database fact.db
CREATE TABLE "Work Centers"("Center Name" TEXT, HOURS REAL);
INSERT INTO "Work Centers" VALUES('Lathe', 100), ('Mill', 80), ('Assembly', 120);
CREATE TABLE PRODUCTS(PRODUCTS TEXT, PROFIT REAL, MAXSELL REAL, MAKE REAL, RC REAL);
INSERT INTO PRODUCTS(PRODUCTS, PROFIT, MAXSELL) VALUES
  ('Widget', 20, 50), ('Gadget', 30, 40), ('Gizmo', 25, NULL);
CREATE TABLE USES(CENTER TEXT, PRODUCT TEXT, HRS TEXT);
INSERT INTO USES VALUES ('Lathe','Widget',' 1'),('Lathe','Gadget','2'),('Lathe','Gizmo','1e0'),
 ('Mill','Widget','1'),('Mill','Gadget','1'),('Mill','Gizmo','2'),
 ('Assembly','Widget','2'),('Assembly','Gadget','1.0'),('Assembly','Gizmo','2 ');
CREATE TABLE CAPREPORT(CENTER TEXT, SLACK REAL, PRICE REAL);
INSERT INTO CAPREPORT(CENTER) VALUES ('Lathe'), ('Mill'), ('Assembly');
--- input
MODEL:
SETS:
 CENTERS: HOURS;
 PRODUCTS / @ODBC('FACT') /: PROFIT, MAKE;
 USES(CENTERS, PRODUCTS): HRS;
ENDSETS
DATA:
 CENTERS, HOURS = @ODBC('FACT', 'Work Centers', 'Center Name', 'HOURS');
 PROFIT = @ODBC('FACT');
 HRS = @ODBC('FACT', 'uses', 'hrs');
ENDDATA
MAX = @SUM(PRODUCTS: PROFIT * MAKE);
@FOR(CENTERS(C): [CAP] @SUM(PRODUCTS(P): HRS(C,P) * MAKE(P)) <= HOURS(C));
DATA:
 @ODBC('FACT', 'PRODUCTS', 'MAKE', 'RC') = MAKE, @DUAL(MAKE);
 @ODBC('FACT', 'CAPREPORT', 'SLACK', 'PRICE') = CAP, @DUAL(CAP);
ENDDATA
END
TERSE
GO
MODEL:
SETS:
 CENTERS: SLACK, PRICE;
 PRODUCTS: MAKE, RC;
ENDSETS
DATA:
 CENTERS, SLACK, PRICE = @ODBC('FACT', 'CAPREPORT', 'CENTER', 'SLACK', 'PRICE');
 PRODUCTS, MAKE, RC = @ODBC('FACT', 'PRODUCTS', 'PRODUCTS', 'MAKE', 'RC');
ENDDATA
CALC:
 @WRITEFOR(CENTERS(C): CENTERS(C), ' ', SLACK(C), ' ', @FORMAT(PRICE(C), '.6f'), @NEWLINE(1));
 @WRITEFOR(PRODUCTS(P): PRODUCTS(P), ' ', @FORMAT(MAKE(P), '.6f'), ' ', RC(P), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1500.000         0.000
          3    OPTIMAL      1766.667         0.000
 
  Global optimal solution found.
  Objective value:                              1766.667
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.02
 
  Running output operations ...
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
LATHE 0 11.666667
MILL 0 5.000000
ASSEMBLY 0 1.666667
WIDGET 40.000000 0
GADGET 26.666667 0
GIZMO 6.666667 0
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
: 
=== reads that cannot be done: NULLs, words, names that are not the table's, rows the set has not, members twice
# A cell is a number as a data file writes one: NaN, hexadecimal and numbers
# above 1e307 are refused (they used to be taken).
# Table and column names are looked up among the database's own and quoted:
# the names that read like SQL name nothing, and USES is still there after
# them (its three rows are read last).
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[FACT]
Driver=SQLite3
Database=fact.db
--- database fact.db
CREATE TABLE PRODUCTS(PRODUCTS TEXT, PROFIT REAL, MAXSELL REAL);
INSERT INTO PRODUCTS VALUES ('Widget', 20, 50), ('Gadget', 30, 40), ('Gizmo', 25, NULL);
CREATE TABLE BADNUM(NAME TEXT, V TEXT);
INSERT INTO BADNUM VALUES ('x', '12abc');
CREATE TABLE NOTANUMBER(NAME TEXT, V TEXT);
INSERT INTO NOTANUMBER VALUES ('x', '1'), ('y', 'nan');
CREATE TABLE HEX(NAME TEXT, V TEXT);
INSERT INTO HEX VALUES ('x', '0x1A');
CREATE TABLE HUGE(NAME TEXT, V TEXT);
INSERT INTO HUGE VALUES ('x', '1e308');
CREATE TABLE DUPS(NAME TEXT, V REAL);
INSERT INTO DUPS VALUES ('a', 1), ('b', 2), ('A', 3);
CREATE TABLE USES(YEAR INTEGER, V REAL);
INSERT INTO USES VALUES (2024, 1.5), (2025, 2.5), (2026, 3.5);
--- input
SET TERSEO 1
MODEL:
SETS:
 P: MAXSELL;
ENDSETS
DATA:
 P, MAXSELL = @ODBC('FACT', 'PRODUCTS', 'PRODUCTS', 'MAXSELL');
ENDDATA
END
GO
MODEL:
SETS:
 P: V;
ENDSETS
DATA:
 P, V = @ODBC('FACT', 'BADNUM', 'NAME', 'V');
ENDDATA
END
GO
MODEL:
SETS:
 P: V;
ENDSETS
DATA:
 P, V = @ODBC('FACT', 'NOTANUMBER', 'NAME', 'V');
ENDDATA
END
GO
MODEL:
SETS:
 P: V;
ENDSETS
DATA:
 P, V = @ODBC('FACT', 'HEX', 'NAME', 'V');
ENDDATA
END
GO
MODEL:
SETS:
 P: V;
ENDSETS
DATA:
 P, V = @ODBC('FACT', 'HUGE', 'NAME', 'V');
ENDDATA
END
GO
MODEL:
SETS:
 P: PROFIT;
ENDSETS
DATA:
 P, PROFIT = @ODBC('FACT', 'USES"; DROP TABLE USES; --', 'PRODUCTS', 'PROFIT');
ENDDATA
END
GO
MODEL:
SETS:
 P: PROFIT;
ENDSETS
DATA:
 P, PROFIT = @ODBC('FACT', 'PRODUCTS', 'PRODUCTS', 'PROFIT" FROM USES; --');
ENDDATA
END
GO
MODEL:
SETS:
 P /WIDGET GADGET/: PROFIT;
ENDSETS
DATA:
 PROFIT = @ODBC('FACT', 'PRODUCTS', 'PROFIT');
ENDDATA
END
GO
MODEL:
SETS:
 P /WIDGET GADGET/: PROFIT;
ENDSETS
CALC:
 PROFIT = @ODBC('FACT', 'PRODUCTS', 'PROFIT');
ENDCALC
END
GO
MODEL:
SETS:
 P: V;
ENDSETS
DATA:
 P, V = @ODBC('FACT', 'DUPS', 'NAME', 'V');
ENDDATA
END
GO
MODEL:
SETS:
 YEARS: V;
ENDSETS
DATA:
 YEARS, V = @ODBC('FACT', 'USES', 'YEAR', 'V');
ENDDATA
CALC:
 @WRITEFOR(YEARS(Y): YEARS(Y), ' ', V(Y), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Missing value in column MAXSELL of table PRODUCTS
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Not a number in column V of table BADNUM: 12abc
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Not a number in column V of table NOTANUMBER: nan
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Not a number in column V of table HEX: 0x1A
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Not a number in column V of table HUGE: 1e308
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Table not found: USES"; DROP TABLE USES; --
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Column not found: PROFIT" FROM USES; -- in table PRODUCTS
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   29]
 
  Invalid number of initialization values in a DATA/INIT/CALC
  statement.  The required number of values is:           2.
 
      5]   PROFIT = @ODBC('FACT', 'PRODUCTS', 'PROFIT');
                                                       ^
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  163]
 
  Invalid number of data values for object:
 
  Number of values found:              3
  Number of values expected:           2
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  315]
 
  The following set member:
    A
  appears more than once in set:
    P
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
2024 1.5
2025 2.5
2026 3.5
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== writes into empty tables with keys, a write that fails, FILOUT and a table too small
# A new row gets its member name and its value in one write, so that keys
# and NOT NULL columns take it; the write to PK that would give two rows the
# key C fails and leaves PK as it was (C 1, A 2, B 3, read back last). With
# FILOUT 1 the rows of BIG past the set's two members are emptied. The key
# of RK comes back from the driver with 15 digits, which find no row: the
# write fails instead of writing nothing (it used to report success).
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[FACT]
Driver=SQLite3
Database=fact.db
--- database fact.db
CREATE TABLE KEYED(ITEM TEXT PRIMARY KEY, QTY REAL);
CREATE TABLE NUMBERED(ID INTEGER PRIMARY KEY, ITEM TEXT, QTY REAL);
CREATE TABLE REQUIRED(ITEM TEXT NOT NULL, QTY REAL NOT NULL);
CREATE TABLE PK(ITEM TEXT PRIMARY KEY, QTY REAL);
INSERT INTO PK VALUES ('C', 1), ('A', 2), ('B', 3);
CREATE TABLE BIG(ITEM TEXT, QTY REAL);
INSERT INTO BIG VALUES ('x', 1), ('y', 2), ('z', 3), ('w', 4);
CREATE TABLE SMALL(QTY REAL);
INSERT INTO SMALL VALUES (1), (2);
CREATE TABLE RK(K REAL PRIMARY KEY, V REAL) WITHOUT ROWID;
INSERT INTO RK VALUES (0.1 + 0.2, NULL);
--- input
SET TERSEO 1
MODEL:
SETS:
 ITEMS /C A B/: Q;
ENDSETS
DATA:
 Q = 7 8 9;
ENDDATA
CALC:
 @ODBC('FACT', 'KEYED', 'ITEM', 'QTY') = ITEMS, Q;
 @ODBC('FACT', 'NUMBERED', 'ITEM', 'QTY') = ITEMS, Q;
 @ODBC('FACT', 'REQUIRED', 'ITEM', 'QTY') = ITEMS, Q;
 @ODBC('FACT', 'PK', 'ITEM', 'QTY') = ITEMS, Q;
ENDCALC
END
GO
SET FILOUT 1
MODEL:
SETS:
 ITEMS /A B/: Q;
ENDSETS
DATA:
 Q = 5 6;
ENDDATA
CALC:
 @ODBC('FACT', 'BIG', 'ITEM', 'QTY') = ITEMS, Q;
 @ODBC('FACT', 'SMALL', 'QTY') = Q;
ENDCALC
END
GO
SET FILOUT 0
MODEL:
SETS:
 ITEMS /A B C/: Q;
ENDSETS
DATA:
 Q = 5 6 7;
ENDDATA
CALC:
 @ODBC('FACT', 'SMALL', 'QTY') = Q;
ENDCALC
END
GO
MODEL:
SETS:
 ONE /1/: V;
ENDSETS
DATA:
 V = 10;
ENDDATA
CALC:
 @ODBC('FACT', 'RK', 'V') = V;
ENDCALC
END
GO
MODEL:
SETS:
 K: KQ;
 N: NQ;
 M: MQ;
 P: PQ;
 S /1..2/: SQ;
ENDSETS
DATA:
 K, KQ = @ODBC('FACT', 'KEYED', 'ITEM', 'QTY');
 N, NQ = @ODBC('FACT', 'NUMBERED', 'ITEM', 'QTY');
 M, MQ = @ODBC('FACT', 'REQUIRED', 'ITEM', 'QTY');
 P, PQ = @ODBC('FACT', 'PK', 'ITEM', 'QTY');
 SQ = @ODBC('FACT', 'SMALL', 'QTY');
ENDDATA
CALC:
 @WRITEFOR(K(I): 'KEYED ', K(I), ' ', KQ(I), @NEWLINE(1));
 @WRITEFOR(N(I): 'NUMBERED ', N(I), ' ', NQ(I), @NEWLINE(1));
 @WRITEFOR(M(I): 'REQUIRED ', M(I), ' ', MQ(I), @NEWLINE(1));
 @WRITEFOR(P(I): 'PK ', P(I), ' ', PQ(I), @NEWLINE(1));
 @WRITEFOR(S(I): 'SMALL ', SQ(I), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  [SQLite]UNIQUE constraint failed: PK.ITEM (19)
 
  The error occurred on or near the following line:
     11] @ODBC('FACT', 'PK', 'ITEM', 'QTY') = ITEMS, Q;
 
 
:  
   Parameter        Old Value     New Value
    FILOUT             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.06
 
:  
   Parameter        Old Value     New Value
    FILOUT             1             0
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  105]
 
  The following table is too small to receive
  all requested output: SMALL
 
     Rows in table:            2
     Rows required:            3
 
  The error occurred on or near the following line:
     8] @ODBC('FACT', 'SMALL', 'QTY') = Q;
 
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  A row of table RK cannot be found again by its key.
 
  The error occurred on or near the following line:
     8] @ODBC('FACT', 'RK', 'V') = V;
 
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
KEYED A 8
KEYED B 9
KEYED C 7
NUMBERED C 7
NUMBERED A 8
NUMBERED B 9
REQUIRED C 7
REQUIRED A 8
REQUIRED B 9
PK A 2
PK B 3
PK C 1
SMALL 5
SMALL 6
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== staff starts over a week keyed by day numbers, written back and drawn (glpsol: 22)
# glpsol on the same instance (five days on from each start, the needs 20 16
# 13 16 19 14 12, integer starts) finds 22. The second model reads the starts
# back: every day's five last starts cover its need.
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[STAFF]
Driver=SQLite3
Database=staff.db
--- database staff.db
CREATE TABLE NEEDS(DAY INTEGER, REQ REAL, START REAL);
INSERT INTO NEEDS(DAY, REQ) VALUES (1,20),(2,16),(3,13),(4,16),(5,19),(6,14),(7,12);
--- input
SET TERSEO 1
MODEL:
SETS:
 DAYS: REQ, START;
ENDSETS
DATA:
 DAYS, REQ = @ODBC('STAFF', 'NEEDS', 'DAY', 'REQ');
ENDDATA
MIN = @SUM(DAYS: START);
@FOR(DAYS(D): [COVER] @SUM(DAYS(K) | K #LE# 5: START(@WRAP(D - K + 1, @SIZE(DAYS)))) >= REQ(D));
@FOR(DAYS: @GIN(START));
DATA:
 @ODBC('STAFF', 'NEEDS', 'START') = START;
ENDDATA
CALC:
 @SOLVE();
 @CHARTBAR('Staff starts', 'Day', 'People', 'Starting', START, 'Needed', REQ);
ENDCALC
END
GO
MODEL:
SETS:
 DAYS: REQ, START;
ENDSETS
DATA:
 DAYS, REQ, START = @ODBC('STAFF', 'NEEDS', 'DAY', 'REQ', 'START');
ENDDATA
CALC:
 @WRITE('starts ', @SUM(DAYS: START), ', days short ',
   @SUM(DAYS(D) | @SUM(DAYS(K) | K #LE# 5: START(@WRAP(D - K + 1, 7))) #LT# REQ(D): 1),
   @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- folder
Staff starts.svg
odbc.ini
odbcinst.ini
staff.db
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          5       1       0    OPTIMAL        22.000        22.000
          5       1       0    OPTIMAL        22.000        22.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              22.00000
  Objective bound:                              22.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.04
 
  Running output operations ...
 Chart written to file: Staff starts.svg
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
starts 22, days short 0
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
