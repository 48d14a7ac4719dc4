#!/usr/bin/env python3
"""Charts as SVG files: runs zolma on small models in a fresh folder and reads
the files it writes: their titles, axis labels and legends (the texts of the
drawing), and how many bars, wedges, bins, bubbles or points each series has,
found by its colour. Usage: svg_check.py ZOLMA"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
# The first series' colours (the drawing's palette after white and black).
SERIES = ["#1F77B4", "#FF7F0E", "#2CA02C", "#D62728"]
SYMBOL = "\u25cb"  # the circle PLplot draws for a point
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def run(zolma, folder, model):
    script = "MODEL:\n" + model + "\nEND\nGO\nQUIT\n"
    out = subprocess.run([zolma], input=script, capture_output=True, text=True, cwd=folder,
                         env=dict(os.environ, ZOLMA_14_HOME=folder), timeout=120)
    check(out.stderr == "", "nothing on stderr: %r" % out.stderr[:200])
    return out.stdout


class Svg:
    def __init__(self, path):
        self.root = ET.parse(path).getroot()

    def texts(self):
        return ["".join(t.itertext()) for t in self.root.iter(SVG + "text")]

    def filled(self, colour):
        """The areas filled in the colour (bars, wedges, bins, bubbles)."""
        return [p for p in self.root.iter(SVG + "polyline") if p.get("fill", "").upper() == colour]

    def symbols(self, colour):
        return [t for t in self.root.iter(SVG + "text")
                if "".join(t.itertext()) == SYMBOL and t.get("fill", "").upper() == colour]

    def lines(self, colour):
        """The point lists of the lines drawn in the colour; PLplot writes a long
        line in pieces of 256 points, each starting where the last one ended."""
        out = []
        for p in self.root.iter(SVG + "polyline"):
            if p.get("stroke", "").upper() != colour or p.get("fill") != "none":
                continue
            points = [tuple(map(float, xy.split(","))) for xy in p.get("points").split()]
            if out and len(out[-1]) % 255 == 1 and out[-1][-1] == points[0]:
                out[-1].extend(points[1:])
            else:
                out.append(points)
        return out


MODEL = """
SETS:
 S /A B C D/: V, W, SZ;
 P /1..6/: PX, PY;
 ARC /1..5/: FI, FJ;
 G /1..9/: GX, GY, GZ;
ENDSETS
DATA:
 V = 3 1 4 1;
 W = 2 7 1 8;
 SZ = 1 2 3 4;
 PX = 1 2 3 4 5 6;
 PY = 1 3 2 5 4 6;
 FI = 1 2 3 4 5;
 FJ = 2 3 4 5 6;
 GX = 1 2 3 1 2 3 1 2 3;
 GY = 1 1 1 2 2 2 3 3 3;
 GZ = 1 2 1 2 4 2 1 2 1;
ENDDATA
PROCEDURE SQ:
 Y = X * X;
ENDPROCEDURE
PROCEDURE PEAK:
 Z = @EXP( -(X * X + Y * Y));
ENDPROCEDURE
CALC:
 @CHARTBAR( 'Bars', 'Member', 'Value', 'V legend', V, 'W legend', W);
 @CHARTLINE( 'Lines', 'Member', 'Value', 'V', V, 'W', W);
 @CHARTCURVE( 'Curve', , , 'PY over PX', PX, PY);
 @CHARTSCATTER( 'Scatter', , , 'pts', PX, PY);
 @CHARTHISTO( 'Histo', 'Value', 'Count', 'PY', 3, PY);
 @CHARTPIE( 'Pie', 'shares', V);
 @CHARTRADAR( 'Radar', 'V', V, 'W', W);
 @CHARTBUBBLE( 'Bubbles', 'bx', 'by', 'b', V, W, SZ);
 @CHARTNETNODE( 'Nodes', , , 'net', PX, PY, FI, FJ);
 @CHARTNETARC( 'Arcs', , , 'arcs', PX, PY, PY, PX);
 @CHARTCONTOUR( 'Contour', 'cx', 'cy', 'z', GX, GY, GZ);
 @CHARTSURFACE( 'Surface', 'x', 'y', 'z', 'legend', GX, GY, GZ);
 @CHARTPCURVE( 'PCurve', 'px', 'py', SQ, X, 0, 1, 'x^2', Y);
 @CHARTPSURFACE( 'PSurface', , , , PEAK, X, -2, 2, Y, -2, 2, 'peak', Z);
 @CHART( V, 'PIE', 'General', S, S);
 @CHARTBAR( V);
 @CHARTBAR( '../a/b\\\\c', 'x', 'y', 'l', V);
ENDCALC
"""


def kinds(zolma, folder):
    out = run(zolma, folder, MODEL)
    written = [l.split(": ", 1)[1] for l in out.splitlines() if "Chart written to file" in l]
    check(written == ["Bars.svg", "Lines.svg", "Curve.svg", "Scatter.svg", "Histo.svg",
                      "Pie.svg", "Radar.svg", "Bubbles.svg", "Nodes.svg", "Arcs.svg", "Contour.svg",
                      "Surface.svg", "PCurve.svg", "PSurface.svg", "General.svg", "chart.svg",
                      "_a_b__c.svg"], "one line per file: %r" % written)
    svg = lambda name: Svg(os.path.join(folder, name + ".svg"))

    bars = svg("Bars")
    for text in ("Bars", "Member", "Value", "V legend", "W legend", "A", "B", "C", "D"):
        check(text in bars.texts(), "bar chart text %r" % text)
    check(len(bars.filled(SERIES[0])) == 4 and len(bars.filled(SERIES[1])) == 4,
          "four bars per series")

    lines = svg("Lines")
    check(len(lines.symbols(SERIES[0])) == 4 and len(lines.symbols(SERIES[1])) == 4,
          "four points per line")
    check([len(l) for l in lines.lines(SERIES[0])] == [4], "one line of four points")

    for name, x, y in (("Curve", "X", "Y"), ("Scatter", "X", "Y")):
        texts = svg(name).texts()
        check(name in texts and x in texts and y in texts, "%s titles default to X, Y" % name)
    check([len(l) for l in svg("Curve").lines(SERIES[0])] == [6], "curve of six points")
    check(len(svg("Scatter").symbols(SERIES[0])) == 6, "six scattered points")

    check(len(svg("Histo").filled(SERIES[0])) == 3, "three bins")
    pie = svg("Pie")
    check(sum(len(pie.filled(c)) for c in SERIES) == 4, "four wedges")
    check("shares" in pie.texts() and "C" in pie.texts(), "pie legend and labels")
    radar = svg("Radar")
    check(len(radar.symbols(SERIES[0])) == 4 and len(radar.symbols(SERIES[1])) == 4,
          "four radar points per series")
    bubbles = svg("Bubbles")
    check(len(bubbles.filled(SERIES[0])) == 4, "four bubbles")
    check("bx" in bubbles.texts() and "by" in bubbles.texts(), "bubble axis titles")
    nodes = svg("Nodes")
    check(len(nodes.symbols(SERIES[0])) == 6, "six nodes")
    check(all(str(k) in nodes.texts() for k in range(1, 7)), "node labels")
    arcs = svg("Arcs")
    check(len(arcs.symbols(SERIES[0])) == 12, "six arcs, a point at each end")
    contour = svg("Contour")
    # Three attributes name the axes, whatever titles were given.
    check("GX" in contour.texts() and "GY" in contour.texts(), "contour axes named GX, GY")
    check(len(contour.root.findall(".//" + SVG + "polyline[@fill-rule]")) > 9,
          "a shaded contour map")
    check("GZ" in svg("Surface").texts(), "surface z title")
    pcurve = svg("PCurve")
    check([len(l) for l in pcurve.lines(SERIES[0])] == [1000], "1,000 samples on the curve")
    check("px" in pcurve.texts() and "x^2" in pcurve.texts(), "procedure curve titles")
    psurface = svg("PSurface")
    check(all(t in psurface.texts() for t in ("X", "Y", "Z", "PSurface")),
          "omitted procedure chart titles are X, Y, Z")
    general = svg("General")
    check(sum(len(general.filled(c)) for c in SERIES) == 4, "@CHART pie of V")
    check("A" in general.texts(), "@CHART labels from S")
    check("V" in svg("chart").texts(), "attribute-first legend is the attribute's name")


def solved_line(zolma, folder):
    # MAX 3A + 2B + C with A <= 4, B <= 5, C <= 6 and A + B + C <= 10: by hand,
    # the profits order the plants, so A = 4, B = 5 and C takes the rest, 1.
    out = run(zolma, folder, """
SETS:
 P /A B C/: X, CAP, PROFIT;
ENDSETS
DATA:
 CAP = 4 5 6;
 PROFIT = 3 2 1;
ENDDATA
MAX = @SUM( P: PROFIT * X);
@FOR( P: X <= CAP);
@SUM( P: X) <= 10;
CALC:
 @SOLVE();
 @CHARTLINE( 'Solved', 'Plant', 'Amount', 'X', X);
ENDCALC""")
    check("Chart written to file: Solved.svg" in out, "solved chart written")
    points = Svg(os.path.join(folder, "Solved.svg")).lines(SERIES[0])
    check(len(points) == 1 and len(points[0]) == 3, "three points: %r" % points)
    if len(points) == 1 and len(points[0]) == 3:
        (x1, y1), (x2, y2), (x3, y3) = points[0]
        # Equally spaced plants; heights an affine image of 4, 5, 1.
        check(abs((x2 - x1) - (x3 - x2)) < 0.05, "equal spacing")
        scale = (y2 - y1) / (5 - 4)
        check(scale > 0 and abs(4 + (y3 - y1) / scale - 1) < 0.01,
              "heights carry 4, 5, 1: %r" % points)


def solved_bars(zolma, folder):
    # Six months of demand 40 60 75 25 45 50, at most 65 made a month, 10 a unit
    # made and 2 a unit kept a month. By hand: March needs 10 more than it can
    # make; February can make 5 of them (keeping them one month), January the
    # other 5 (two months), so the plan is 45 65 65 25 45 50 and the stock 5 10 0 0 0 0.
    out = run(zolma, folder, """
SETS:
 MONTHS /JAN FEB MAR APR MAY JUN/: DEM, PROD, INV;
ENDSETS
DATA:
 DEM = 40 60 75 25 45 50;
ENDDATA
MIN = @SUM(MONTHS: 10 * PROD + 2 * INV);
@FOR(MONTHS(T) | T #GT# 1: INV(T) = INV(T-1) + PROD(T) - DEM(T));
INV(1) = PROD(1) - DEM(1);
@FOR(MONTHS: PROD <= 65);
CALC:
 @SET('TERSEO', 2);
 @SOLVE();
 @CHARTBAR('Plan', 'Month', 'Units', 'Made', PROD, 'Demand', DEM);
 @CHARTLINE('Stock', 'Month', 'Units', 'Kept', INV);
ENDCALC""")
    check("Chart written to file: Plan.svg" in out, "plan chart written")
    bars = Svg(os.path.join(folder, "Plan.svg"))
    for colour, want in ((SERIES[0], [45, 65, 65, 25, 45, 50]), (SERIES[1], [40, 60, 75, 25, 45, 50])):
        heights = []
        for p in bars.filled(colour):
            ys = [float(xy.split(",")[1]) for xy in p.get("points").split()]
            heights.append(max(ys) - min(ys))
        scale = heights[0] / want[0] if len(heights) == 6 and want[0] else 0
        check(scale > 0 and all(abs(h - scale * w) < 0.05 for h, w in zip(heights, want)),
              "bar heights carry %r: %r" % (want, heights))
    stock = Svg(os.path.join(folder, "Stock.svg")).lines(SERIES[0])
    check(len(stock) == 1 and len(stock[0]) == 6, "six stock points: %r" % stock)
    if len(stock) == 1 and len(stock[0]) == 6:
        ys = [y for _, y in stock[0]]
        # PLplot's drawing turns the page over: y grows with the value. 5, 10, then zeros.
        unit = (ys[1] - ys[2]) / 10
        check(unit > 0 and all(abs(ys[k] - ys[2]) < 0.05 for k in range(3, 6)) and
              abs((ys[0] - ys[2]) - 5 * unit) < 0.05, "stock carries 5 10 0 0 0 0: %r" % ys)


def degenerate(zolma, folder):
    # Empty sets, equal values and zeros still make charts, and PLplot says
    # nothing on the terminal about them (run() checks standard error).
    out = run(zolma, folder, """
SETS:
 E: EV;
 S /1..3/: V, Z;
ENDSETS
DATA:
 V = 2 2 2;
 Z = 0 0 0;
ENDDATA
CALC:
 @CHARTBAR( 'Empty bar', 'x', 'y', 'l', EV);
 @CHARTLINE( 'Empty line', 'x', 'y', 'l', EV);
 @CHARTPIE( 'Zero pie', 'p', Z);
 @CHARTRADAR( 'Zero radar', 'r', Z);
 @CHARTCONTOUR( 'Flat contour', 'x', 'y', 'l', V);
 @CHARTSURFACE( 'Flat surface', 'x', 'y', 'z', 'l', V);
 @CHARTHISTO( 'Flat histo', 'x', 'y', 'l', 0, V);
 @CHARTSCATTER( 'Same points', , , 'l', V, V);
 @CHARTBUBBLE( 'Zero bubbles', , , 'l', V, V, Z);
 @CHARTCONTOUR( 'Empty contour', 'x', 'y', 'l', EV);
 @CHARTNETNODE( 'Empty net', , , 'l', EV, EV, EV, EV);
ENDCALC""")
    check(out.count("Chart written to file") == 11, "eleven degenerate charts written")
    # Zero bins asked for: the drawing takes ten, the equal values all in one.
    check(len(Svg(os.path.join(folder, "Flat histo.svg")).filled(SERIES[0])) == 10, "ten bins")


def unwritable(zolma, folder):
    os.mkdir(os.path.join(folder, "Taken.svg"))
    out = run(zolma, folder, """
SETS:
 S /1..3/: V;
ENDSETS
DATA:
 V = 1 2 3;
ENDDATA
CALC:
 @CHARTBAR( 'Taken', 'x', 'y', 'l', V);
ENDCALC""")
    check("Error executing an @CHART function." in out, "unwritable file: message 329")


def main():
    zolma = os.path.abspath(sys.argv[1])
    for case in (kinds, solved_line, solved_bars, degenerate, unwritable):
        with tempfile.TemporaryDirectory() as folder:
            case(zolma, folder)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
