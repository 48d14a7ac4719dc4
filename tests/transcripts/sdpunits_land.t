# A claim lands on a point that holds each tied row as written, in the model's units.
#
=== a bordered portfolio in units 1e-3 whose smallest weight ends at 1e-12
# cvxopt's quadratic program min ||L'W||^2 over the same rows (tolerances 1e-13):
# 2.8013805645e-09. The runs' point held the border row M(6,5) = 1.0844e-4 W5 only to
# 3e-17 on terms of 1.3e-16 and M(2,2) = 1 to 2.2e-16; the claim now takes each entry tied
# to the weights from its row, so every residual below is 0 in CALC's own arithmetic.
--- file p.zm from tests/qorda/sdpunits_models/border_rounding.zm
--- input
TAKE p.zm
GO
QUIT
--- output
@banner
: :   Compiling model ...
STATUS 0 T 2.8013805645e-09 OBJBND 2.8013805645e-09
BUDGET 0 SECTOR 0
BORDER5 0 CORNER 0
DIAGONAL 0 0 0 0 0
: 
