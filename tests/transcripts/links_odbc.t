# @ODBC links over unixODBC and the SQLite ODBC driver: each case registers the
# driver and a data source in ini files of its own folder and makes the database.
# A transportation model reads its sets and data from tables and writes its
# solution back; the errors of data sources, tables, columns and argument lists;
# @OLE, which the program refuses.
# By hand, the 2 x 2 instance: C2 (35) is cheapest from P2 (3, capacity 40), and
# C1 (20) from P1 (4 against 5 from P2's last 5 units): 20 x 4 + 35 x 3 = 185.
=== a transportation model reads its sets and data from tables and writes FLOW back
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 PLANTS / @ODBC('SHIPPING') /: CAPACITY;
 CUSTOMERS / @ODBC('SHIPPING') /: DEMAND;
 ROUTES(PLANTS, CUSTOMERS) / @ODBC('SHIPPING') /: COST, FLOW;
ENDSETS
DATA:
 CAPACITY = @ODBC('SHIPPING');
 DEMAND = @ODBC('SHIPPING');
 COST = @ODBC('SHIPPING', 'ROUTES', 'COST');
 @ODBC('SHIPPING', 'ROUTES', 'PLANTS', 'CUSTOMERS', 'FLOW') = ROUTES, FLOW;
ENDDATA
MIN = @SUM(ROUTES: COST * FLOW);
@FOR(PLANTS(I): @SUM(CUSTOMERS(J): FLOW(I, J)) <= CAPACITY(I));
@FOR(CUSTOMERS(J): @SUM(PLANTS(I): FLOW(I, J)) = DEMAND(J));
END
GO
MODEL:
SETS:
 PLANTS / P1 P2 /;
 CUSTOMERS / C1 C2 /;
 ROUTES(PLANTS, CUSTOMERS) / @ODBC('SHIPPING') /: FLOW;
ENDSETS
CALC:
 FLOW = @ODBC('SHIPPING', 'ROUTES', 'FLOW');
 @FOR(ROUTES(I, J): @WRITE(PLANTS(I), ' ', CUSTOMERS(J), ' ', FLOW(I, J), @NEWLINE(1)));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              185.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.07
 
  Running output operations ...
 
  Export Summary Report
  ---------------------
  Transfer Method:       ODBC BASED
  ODBC Data Source:      SHIPPING
  Data Table Name:       ROUTES
  Columns Specified:              3
      PLANTS
      CUSTOMERS
      FLOW
  ZOLMA Column Length:            4
  Database Column Length:         4
 
  Model Class:                                        LP
 
  Total variables:                      4
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    5
  Nonlinear constraints:                0
 
  Total nonzeros:                      12
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                           CAPACITY( P1)        30.00000           0.0000000
                           CAPACITY( P2)        40.00000           0.0000000
                             DEMAND( C1)        20.00000           0.0000000
                             DEMAND( C2)        35.00000           0.0000000
                           COST( P1, C1)        4.000000           0.0000000
                           COST( P1, C2)        6.000000           0.0000000
                           COST( P2, C1)        5.000000           0.0000000
                           COST( P2, C2)        3.000000           0.0000000
                           FLOW( P1, C1)        20.00000           0.0000000
                           FLOW( P1, C2)       0.0000000            3.000000
                           FLOW( P2, C1)       0.0000000            1.000000
                           FLOW( P2, C2)        35.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        185.0000           -1.000000
                                       2        10.00000           0.0000000
                                       3        5.000000           0.0000000
                                       4       0.0000000           -4.000000
                                       5       0.0000000           -3.000000
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
P1 C1 20
P1 C2 0
P2 C1 0
P2 C2 35
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      0
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    0
  Nonlinear constraints:                0
 
  Total nonzeros:                       0
  Nonlinear nonzeros:                   0
 
 
                                                    Variable           Value
                                               FLOW( P1, C1)        20.00000
                                               FLOW( P1, C2)       0.0000000
                                               FLOW( P2, C1)       0.0000000
                                               FLOW( P2, C2)        35.00000
 
: 
=== a derived set and its attribute read together in a DATA section
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 PLANTS / P1 P2 /;
 CUSTOMERS / C1 C2 /;
 ROUTES(PLANTS, CUSTOMERS): COST;
ENDSETS
DATA:
 ROUTES, COST = @ODBC('SHIPPING', 'ROUTES', 'PLANTS', 'CUSTOMERS', 'COST');
ENDDATA
CALC:
 @FOR(ROUTES(I, J): @WRITE(PLANTS(I), ' ', CUSTOMERS(J), ' ', COST(I, J), @NEWLINE(1)));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
P1 C1 4
P1 C2 6
P2 C1 5
P2 C2 3
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
  Model Class:                                        LP
 
  Total variables:                      0
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    0
  Nonlinear constraints:                0
 
  Total nonzeros:                       0
  Nonlinear nonzeros:                   0
 
 
                                                    Variable           Value
                                               COST( P1, C1)        4.000000
                                               COST( P1, C2)        6.000000
                                               COST( P2, C1)        5.000000
                                               COST( P2, C2)        3.000000
 
: 
=== an unknown data source
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 PLANTS / @ODBC('NOWHERE') /;
ENDSETS
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  [unixODBC][Driver Manager]Data source name not found and no default driver
  specified
 
 
: 
=== the driver manager's reason is shown whole, wrapped at LINLEN
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[Missing]
Driver=/opt/zolma-test/drivers/a-driver-library-that-is-not-installed/libnothere-odbc.so
--- file odbc.ini
[WAREHOUSE]
Driver=Missing
Database=warehouse.db
--- input
SET LINLEN 64
MODEL:
SETS:
 PLANTS / @ODBC('WAREHOUSE') /;
ENDSETS
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    LINLEN            85            64
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  [unixODBC][Driver Manager]Can't open lib
  '/opt/zolma-test/drivers/a-driver-library-that-is-not-installe
  d/libnothere-odbc.so' : file not found
 
 
: 
=== a table that is not in the database
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 DEPOTS / @ODBC('SHIPPING') /;
ENDSETS
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Table not found: DEPOTS
 
 
: 
=== a column that is not in the table
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 PLANTS / P1 P2 /: COSTS;
ENDSETS
DATA:
 COSTS = @ODBC('SHIPPING', 'PLANTS');
ENDDATA
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Column not found: COSTS in table PLANTS
 
 
: 
=== an output column that is not in the table fails the output operations
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 PLANTS / @ODBC('SHIPPING') /: CAPACITY, USE;
ENDSETS
DATA:
 CAPACITY = @ODBC('SHIPPING');
 @ODBC('SHIPPING', 'PLANTS', 'USE') = USE;
ENDDATA
MAX = @SUM(PLANTS: USE);
@FOR(PLANTS: USE <= CAPACITY);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              70.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.08
 
  Running output operations ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Column not found: USE in table PLANTS
 
 
 
 [Error Code:  134]
 
  Unable to complete all output operations.
 
: 
=== a table with fewer rows than the objects have members
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 S / A B C /: X;
ENDSETS
CALC:
 @FOR(S(I): X(I) = I);
 @ODBC('SHIPPING', 'PLANTS', 'CAPACITY') = X;
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :   Compiling model ...
  Export Summary Report
  ---------------------
  Transfer Method:       ODBC BASED
  ODBC Data Source:      SHIPPING
  Data Table Name:       PLANTS
  Columns Specified:              1
      CAPACITY
  ZOLMA Column Length:            3
  Database Column Length:         2
 
 
 [Error Code:  105]
 
  The following table is too small to receive
  all requested output: PLANTS
 
     Rows in table:            2
     Rows required:            3
 
  The error occurred on or near the following line:
     6] @ODBC('SHIPPING', 'PLANTS', 'CAPACITY') = X;
 
 
: 
=== @OLE is refused by the program in SETS, DATA and CALC
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 S / @OLE('book.xlsx') /;
ENDSETS
END
GO
MODEL:
SETS:
 S / A /: X;
ENDSETS
DATA:
 X = @OLE('book.xlsx');
ENDDATA
END
GO
MODEL:
SETS:
 S / A /: X;
ENDSETS
CALC:
 @OLE('book.xlsx') = X;
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:  148]
 
  @OLE() function not supported on this platform.
 
      2]   S / @OLE('book.xlsx') /;
                   ^
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  148]
 
  @OLE() function not supported on this platform.
 
      5]   X = @OLE('book.xlsx');
                   ^
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  148]
 
  @OLE() function not supported on this platform.
 
      5]   @OLE('book.xlsx') = X;
               ^
 
: 
=== wrong numbers of @ODBC arguments
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 PLANTS / @ODBC('SHIPPING', 'PLANTS', 'PLANTS', 'CAPACITY') /;
ENDSETS
END
GO
MODEL:
SETS:
 S / A B /: X, Y;
ENDSETS
DATA:
 X, Y = @ODBC('SHIPPING', 'PLANTS', 'CAPACITY');
ENDDATA
END
GO
MODEL:
SETS:
 S / A B /: X;
ENDSETS
DATA:
 @ODBC('SHIPPING', 'PLANTS', 'A', 'B') = X;
ENDDATA
END
GO
MODEL:
DATA:
 @ODBC('SHIPPING', 'PLANTS') = @STATUS();
ENDDATA
END
GO
MODEL:
SETS:
 S / A B /: X;
ENDSETS
CALC:
 @ODBC('SHIPPING', 'PLANTS', 'A', 'B') = X;
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   45]
 
  Invalid argument list for an @ODBC function call.
 
      2] TS', 'PLANTS', 'CAPACITY') /;
                                  ^
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   45]
 
  Invalid argument list for an @ODBC function call.
 
      5]   X, Y = @ODBC('SHIPPING', 'PLANTS', 'CAPACITY');
                                                        ^
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   45]
 
  Invalid argument list for an @ODBC function call.
 
      5]   @ODBC('SHIPPING', 'PLANTS', 'A', 'B') = X;
                                                    ^
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   45]
 
  Invalid argument list for an @ODBC function call.
 
      2]   @ODBC('SHIPPING', 'PLANTS') = @STATUS();
                                                  ^
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   45]
 
  Invalid argument list for an @ODBC function call.
 
: 
=== one text 1..n makes the members 1 to n of a primitive set
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
CREATE TABLE WEEKS(WEEKS TEXT);
INSERT INTO WEEKS VALUES ('1..3');
--- input
MODEL:
SETS:
 WEEKS / @ODBC('SHIPPING') /: X;
ENDSETS
CALC:
 @FOR(WEEKS(W): @WRITE(WEEKS(W), ' '));
 @WRITE(@NEWLINE(1));
ENDCALC
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: 1 2 3 
: 
=== CALC reads: a count of values that does not fit, a table that is not there
--- env ODBCSYSINI={dir}
--- env ODBCINI={dir}/odbc.ini
--- file odbcinst.ini
[SQLite3]
Driver=libsqlite3odbc.so
--- file odbc.ini
[SHIPPING]
Driver=SQLite3
Database=shipping.db
--- database shipping.db
CREATE TABLE PLANTS(PLANTS TEXT, CAPACITY REAL);
INSERT INTO PLANTS VALUES('P1', 30), ('P2', 40);
CREATE TABLE CUSTOMERS(CUSTOMERS TEXT, DEMAND REAL);
INSERT INTO CUSTOMERS VALUES('C1', 20), ('C2', 35);
CREATE TABLE ROUTES(PLANTS TEXT, CUSTOMERS TEXT, COST REAL, FLOW REAL);
INSERT INTO ROUTES(PLANTS, CUSTOMERS, COST) VALUES
  ('P1', 'C1', 4), ('P1', 'C2', 6), ('P2', 'C1', 5), ('P2', 'C2', 3);
--- input
MODEL:
SETS:
 S / A B C /: X;
ENDSETS
CALC:
 X = @ODBC('SHIPPING', 'PLANTS', 'CAPACITY');
ENDCALC
END
GO
MODEL:
SETS:
 S / A B /: X;
ENDSETS
CALC:
 X = @ODBC('SHIPPING', 'DEPOTS', 'CAPACITY');
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  163]
 
  Invalid number of data values for object:
 
  Number of values found:              2
  Number of values expected:           3
 
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   38]
 
  The ODBC server returned the following error message:
 
  Table not found: DEPOTS
 
  The error occurred on or near the following line:
     5] X = @ODBC('SHIPPING', 'DEPOTS', 'CAPACITY');
 
 
: 
