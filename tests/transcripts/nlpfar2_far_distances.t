# Sums of weighted Euclidean distances (facility location) far from 0 and at tiny sizes,
# solved in the customers' units and claimed on the bound of the distances' duals.
# Answers outside zolma (cvxopt's second-order cone program in the customers' units about
# their centre):
# - 24 customers about (-7E7, 200), spread 1: 82.77089046406742. It used to end "Feasible"
#   2.19E+22, the facility 1E22 away.
# - 10 customers about 0, spread 1, the sum times 1E-12: 3.004463562317005E-11. It used to end
#   "Local optimal" 3.135E-11, 4.4% high, below the local solver's absolute tolerances.
=== customers about -7E7 are claimed at cvxopt's optimum
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
SETS:
 CUST /1..24/: PX, PY, W;
ENDSETS
DATA:
 PX = -69999999.6328 -69999999.3606 -70000000.9634 -70000001.6337 -69999999.6093 -70000001.2178 -69999999.0924 -70000000.5535
 -69999997.8629 -70000001.1084 -69999999.4086 -69999998.7797 -69999998.9795 -70000001.0601 -69999999.8032 -70000000.3209
 -69999999.697 -70000001.3208 -70000000.1637 -70000001.2184 -70000000.5975 -70000001.1005 -70000000.0143 -69999999.5295;
 PY = 200.819306613 200.211851765 200.115074826 201.697235332 199.548092397 198.897979193 197.964634647 198.29238228
 199.340034358 200.213721292 197.687947675 199.893248141 199.78710314 199.200542841 199.337857664 200.502118415
 200.467188961 199.129221954 200.417530861 199.053732503 198.572010302 200.200457741 198.655457568 201.393645356;
 W = 0.1702 0.7008 0.2577 1.882 8.173 8.649 5.656 0.1712
 0.104 7.041 3.529 4.313 0.5828 0.8917 0.6994 0.5322
 0.3642 1.691 1.917 2.074 1.042 0.3176 2.278 8.443;
ENDDATA
MIN = @SUM( CUST( I): W( I) * @SQRT( ( X - PX( I))^2 + ( Y - PY( I))^2));
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          5       1       0    OPTIMAL        82.771        82.771
 
  Global optimal solution found.
  Objective value:                     82.77089046406742
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.05
 
: 
=== a sum of distances times 1E-12 is claimed at cvxopt's optimum
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
MODEL:
SETS:
 CUST /1..10/: PX, PY, W;
ENDSETS
DATA:
 PX = 0.663817113341 -0.464867924578 0.576831195302 -1.86208525234 0.980022816872 -0.495230813791 -0.30062322545 1.35291328413
 0.0118303627086 2.16828052937;
 PY = 0.413408193635 0.0557815947016 -0.366506142106 -0.487717210567 0.49799527558 -1.13244053525 1.17927881476 1.06782119329
 -0.112215963141 0.0345770741048;
 W = 6.787 0.3259 0.4623 5.945 5.362 4.219 0.4889 1.182
 1.86 0.1049;
ENDDATA
MIN = 1e-12 * @SUM( CUST( I): W( I) * @SQRT( ( X - PX( I))^2 + ( Y - PY( I))^2));
@FREE( X); @FREE( Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                    0.3004463562317005E-10
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
