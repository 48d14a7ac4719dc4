# @TABLE reports in the forms a user writes: no further argument, one index set
# named alone (it runs across the page, whatever its position), some but not
# all index sets named (they run across in the order named), a number of
# index sets to run across, every index set in a chosen order with and without
# that number, and a primitive set shown by itself with its own name. The cells
# are the DATA values, so each table can be read off the list that set them:
# V(I,J) = 10 x position of I + position of J; W(I,J,K) = 100 I + 10 J + K.
=== Index sets named without a number run across the page
--- input
SET TERSEO 2
MODEL:
SETS:
 I /A B C/; J /X Y/; K /K1 K2/;
 IJ( I, J): V;
 IJK( I, J, K): W;
ENDSETS
DATA:
 V = 11 12 21 22 31 32;
 W = 111 112 121 122 211 212 221 222 311 312 321 322;
 @TEXT() = @WRITE( 'V', @NEWLINE( 1));
 @TEXT() = @TABLE( V);
 @TEXT() = @WRITE( 'V, J', @NEWLINE( 1));
 @TEXT() = @TABLE( V, J);
 @TEXT() = @WRITE( 'V, I', @NEWLINE( 1));
 @TEXT() = @TABLE( V, I);
 @TEXT() = @WRITE( 'V, 2', @NEWLINE( 1));
 @TEXT() = @TABLE( V, 2);
 @TEXT() = @WRITE( 'V, J, I', @NEWLINE( 1));
 @TEXT() = @TABLE( V, J, I);
 @TEXT() = @WRITE( 'V, J, I, 0', @NEWLINE( 1));
 @TEXT() = @TABLE( V, J, I, 0);
 @TEXT() = @WRITE( 'W, J', @NEWLINE( 1));
 @TEXT() = @TABLE( W, J);
 @TEXT() = @WRITE( 'W, I', @NEWLINE( 1));
 @TEXT() = @TABLE( W, I);
 @TEXT() = @WRITE( 'W, K, J, I, 2', @NEWLINE( 1));
 @TEXT() = @TABLE( W, K, J, I, 2);
 @TEXT() = @WRITE( 'W, K, J', @NEWLINE( 1));
 @TEXT() = @TABLE( W, K, J);
 @TEXT() = @WRITE( 'W, I, K', @NEWLINE( 1));
 @TEXT() = @TABLE( W, I, K);
 @TEXT() = @WRITE( 'I, I', @NEWLINE( 1));
 @TEXT() = @TABLE( I, I);
 @TEXT() = @WRITE( 'IJ, I', @NEWLINE( 1));
 @TEXT() = @TABLE( IJ, I);
ENDDATA
MIN = @SUM( IJ: V);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : V
             X         Y
   A  11.00000  12.00000
   B  21.00000  22.00000
   C  31.00000  32.00000
V, J
             X         Y
   A  11.00000  12.00000
   B  21.00000  22.00000
   C  31.00000  32.00000
V, I
             A         B         C
   X  11.00000  21.00000  31.00000
   Y  12.00000  22.00000  32.00000
V, 2
            A         A         B         B         C         C
            X         Y         X         Y         X         Y
     11.00000  12.00000  21.00000  22.00000  31.00000  32.00000
V, J, I
             A         B         C
   X  11.00000  21.00000  31.00000
   Y  12.00000  22.00000  32.00000
V, J, I, 0
   X  A  11.00000
   X  B  21.00000
   X  C  31.00000
   Y  A  12.00000
   Y  B  22.00000
   Y  C  32.00000
W, J
                  X         Y
   A   K1  111.0000  121.0000
   A   K2  112.0000  122.0000
   B   K1  211.0000  221.0000
   B   K2  212.0000  222.0000
   C   K1  311.0000  321.0000
   C   K2  312.0000  322.0000
W, I
                  A         B         C
   X   K1  111.0000  211.0000  311.0000
   X   K2  112.0000  212.0000  312.0000
   Y   K1  121.0000  221.0000  321.0000
   Y   K2  122.0000  222.0000  322.0000
W, K, J, I, 2
              X         X         X         Y         Y         Y
              A         B         C         A         B         C
   K1  111.0000  211.0000  311.0000  121.0000  221.0000  321.0000
   K2  112.0000  212.0000  312.0000  122.0000  222.0000  322.0000
W, K, J
            K1        K1        K2        K2
             X         Y         X         Y
   A  111.0000  121.0000  112.0000  122.0000
   B  211.0000  221.0000  212.0000  222.0000
   C  311.0000  321.0000  312.0000  322.0000
W, I, K
             A         A         B         B         C         C
            K1        K2        K1        K2        K1        K2
   X  111.0000  112.0000  211.0000  212.0000  311.0000  312.0000
   Y  121.0000  122.0000  221.0000  222.0000  321.0000  322.0000
I, I
     A  B  C
     X  X  X
IJ, I
      A  B  C
   X  X  X  X
   Y  X  X  X
: 
=== Forms that fit no @TABLE variant are refused
--- input
SET TERSEO 2
MODEL:
SETS: I /A B/; J /X Y/; K /P Q/; IJK( I, J, K): W; ENDSETS
DATA: @TEXT() = @TABLE( W, J, 1); ENDDATA
END
GO
MODEL:
SETS: I /A B/; J /X Y/; IJ( I, J): V; ENDSETS
DATA: @TEXT() = @TABLE( V, J, J); ENDDATA
END
GO
MODEL:
SETS: I /A B/; J /X Y/; IJ( I, J): V; ENDSETS
DATA: @TEXT() = @TABLE( V, 3); ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? :  
 [Error Code:  240]
 
  Invalid use of @TABLE() output function.  Use one of:
 
     @TABLE( Attr|Set);
     @TABLE( Attr|Set, nm_hz_ind);
     @TABLE( Attr|Set, prim_set_hz_1,..., prim_set_hz_i);
     @TABLE( Attr|Set, prim_set_1,..., prim_set_n, nm_hz_ind);
 
  Currently, @TABLE() output may only be routed to @TEXT().
 
: ? ? ? :  
 [Error Code:  240]
 
  Invalid use of @TABLE() output function.  Use one of:
 
     @TABLE( Attr|Set);
     @TABLE( Attr|Set, nm_hz_ind);
     @TABLE( Attr|Set, prim_set_hz_1,..., prim_set_hz_i);
     @TABLE( Attr|Set, prim_set_1,..., prim_set_n, nm_hz_ind);
 
  Currently, @TABLE() output may only be routed to @TEXT().
 
: ? ? ? :  
 [Error Code:  240]
 
  Invalid use of @TABLE() output function.  Use one of:
 
     @TABLE( Attr|Set);
     @TABLE( Attr|Set, nm_hz_ind);
     @TABLE( Attr|Set, prim_set_hz_1,..., prim_set_hz_i);
     @TABLE( Attr|Set, prim_set_1,..., prim_set_n, nm_hz_ind);
 
  Currently, @TABLE() output may only be routed to @TEXT().
 
: 
