# A local solve whose start is a pole of the model: every column of a Lennard-Jones
# cluster starts at 0 or at its bound 0, which puts atoms 4 and 5 on atom 1, where the
# energy has no value. The solve moves its start and runs again (it stopped before with
# "Undefined arithmetic operation" and "Internal solver error").
=== five Lennard-Jones atoms with GLOBAL 0: the start on a pole is moved
--- input
MODEL:
! Five Lennard-Jones atoms, pair energy 1/r^12 - 2/r^6 in the squared distances, atom 1
  at the origin, atom 2 on the X axis, atom 3 in the XY plane. Every column starts at 0
  (or its bound 0), so atoms 4 and 5 start on atom 1: a pole of the energy. The least
  energy is the trigonal bipyramid's, -9.103852 (nine pairs near r = 1, about -1 each,
  and the two apexes 1.6 apart, 1/1.6^12 - 2/1.6^6 = -0.11, as the Cambridge Cluster
  Database gives: -9.103852). A local solve from a moved start reaches it;
SETS:
  ATOMS /1..5/: X, Y, Z;
ENDSETS
MIN = @SUM( ATOMS( I): @SUM( ATOMS( J) | J #GT# I:
        1/((X( I) - X( J))^2 + (Y( I) - Y( J))^2 + (Z( I) - Z( J))^2)^6
      - 2/((X( I) - X( J))^2 + (Y( I) - Y( J))^2 + (Z( I) - Z( J))^2)^3));
@FOR( ATOMS( I): @BND( -2, X( I), 2); @BND( -2, Y( I), 2); @BND( -2, Z( I), 2));
@BND( 0, X( 1), 0); @BND( 0, Y( 1), 0); @BND( 0, Z( 1), 0);
@BND( 0, X( 2), 2); @BND( 0, Y( 2), 0); @BND( 0, Z( 2), 0);
@BND( 0, Y( 3), 2); @BND( 0, Z( 3), 0);
@BND( 0, Z( 4), 2);
END
SET TERSEO 2
SET MULTIS 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             -9.103852
  Infeasibilities:                             0.0000000
  Total solver iterations:                            57
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                   X( 1)       0.0000000           0.0000000
                                   X( 2)       0.9979069           0.0000000
                                   X( 3)       0.4954005           0.0000000
                                   X( 4)        1.325805           0.0000000
                                   X( 5)       0.4954005           0.0000000
                                   Y( 1)       0.0000000           0.0000000
                                   Y( 2)       0.0000000           0.0000000
                                   Y( 3)       0.8662543           0.0000000
                                   Y( 4)       0.7690878           0.0000000
                                   Y( 5)       0.2873774           0.0000000
                                   Z( 1)       0.0000000           0.0000000
                                   Z( 2)       0.0000000           0.0000000
                                   Z( 3)       0.0000000           0.0000000
                                   Z( 4)       0.5447979           0.0000000
                                   Z( 5)       0.8171969           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -9.103852           -1.000000
 
: 
