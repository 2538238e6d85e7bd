// help_text.cpp - the comment block of an evaluator's <name>.m, in MATLAB's help convention:
// a summary line that lookfor finds, the calling form, then the network, inputs, outputs,
// checks and an example, with indices counted from 1 as a MATLAB caller counts them.
#include "evaluators/emitter/help_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "evaluators/common/networks.h"
#include "evaluators/common/reference_evaluator.h"
#include "evaluators/emitter/wrapped_text.h"

namespace emitter {
namespace {

using powerflow::NetworkIndex;

constexpr std::size_t kWidth = 80;  // help lines stay within a terminal's width

// Joins the words of a size, "3 x 4", so that no line break falls inside it.
constexpr char kUnbreakableSpace = '\x1f';

std::string number(int k) { return std::to_string(k); }

// Goes through unsigned char so that a byte above 127 never reaches toupper as a negative value,
// which would be undefined; the help title and the See also list use this for upper-case names.
std::string upper(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// "A(a:b)" for count elements of A from 0-based offset first, or "A(a)" for one.
std::string span(const std::string& array, int first, int count) {
  // Turns a 0-based offset into 1-based MATLAB indices: span("P", 2, 3) gives "P(3:5)", and
  // span("P", 2, 1) gives "P(3)".
  if (count == 1) return array + "(" + number(first + 1) + ")";
  return array + "(" + number(first + 1) + ":" + number(first + count) + ")";
}

// "3 x 4", kept on one line.
std::string size(int rows, int columns) {
  return number(rows) + kUnbreakableSpace + "x" + kUnbreakableSpace + number(columns);
}

// "a to b", or "a and b" for two.
std::string range(int a, int b) { return number(a) + (b == a + 1 ? " and " : " to ") + number(b); }

// "bus a", "buses a and b" or "buses a to b".
std::string buses(int a, int b) { return a == b ? "bus " + number(a) : "buses " + range(a, b); }

// "2k-7", "k+9": factor * k + constant.
std::string affine(int factor, int constant) {
  // A factor of 1 is left out and the constant's sign is written separately from its magnitude, so
  // "-" is never doubled: affine(2, -5) gives "2k-5", affine(1, 9) gives "k+9", and affine(2, 0)
  // gives "2k".
  std::string text = (factor == 1 ? "" : number(factor)) + "k";
  if (constant != 0) text += (constant < 0 ? "-" : "+") + number(constant < 0 ? -constant : constant);
  return text;
}

std::string joined(const std::vector<int>& values) {
  std::string text;
  // Separates values with single blanks and adds none at the ends; an empty vector gives an empty
  // string.
  for (std::size_t k = 0; k < values.size(); ++k) text += (k ? " " : "") + number(values[k]);
  return text;
}

// "1 coupled pair", "20 coupled pairs".
std::string pairCount(const powerflow::NetworkDescription& network) {
  const int count = static_cast<int>(network.pairs.size());
  return number(count) + (count == 1 ? " coupled pair" : " coupled pairs");
}

// The values[first] .. values[first + count - 1], blank-separated, to 10 digits.
std::string formatted(const std::vector<double>& values, int first, int count) {
  std::string text;
  // The caller must keep first + count within values. %.10g gives at most 10 significant digits
  // and drops trailing zeros, so 2.0 prints as "2"; 32 bytes hold any such double.
  for (int k = first; k < first + count; ++k) {
    char value[32];
    std::snprintf(value, sizeof value, "%.10g", values[static_cast<std::size_t>(k)]);
    text += (k > first ? " " : "") + std::string(value);
  }
  return text;
}

// Comment lines of help text: "%   " and the words, filled to kWidth.
class HelpLines {
 public:
  // Both paragraph and item go through wrapped, so only their text has the size joiner turned back
  // into blanks.
  void paragraph(const std::string& text) { wrapped("%  ", "%  ", text); }
  void item(const std::string& label, const std::string& text) {
    // The continuation lead is as wide as the lead plus a three-character label: "%     P  " and
    // "%        " are both 9 characters, so wrapped lines start under the text after the label.
    wrapped("%     " + label, "%        ", text);
  }
  // Neither wrapped nor cleared of the joiner, so the caller keeps the text short enough and must
  // not pass it a size().
  void line(const std::string& text) { lines_.push_back("%   " + text); }
  void blank() { lines_.push_back("%"); }
  // Exposes the vector so that callers can append lines built another way, such as the title and
  // the pair list.
  std::vector<std::string>& lines() { return lines_; }
  std::string text() const {
    std::string all;
    // Every line ends with a newline, the last one included.
    for (const std::string& line : lines_) all += line + "\n";
    return all;
  }

 private:
  void wrapped(const std::string& lead, const std::string& continuation, const std::string& text) {
    // Remembers where this call's lines begin, so that the joiner is replaced only in the lines
    // just added, after the wrap has treated each size as one word.
    const std::size_t first = lines_.size();
    appendWrapped(lines_, lead, continuation, splitWords(text), kWidth);
    for (std::size_t k = first; k < lines_.size(); ++k) {
      std::replace(lines_[k].begin(), lines_[k].end(), kUnbreakableSpace, ' ');
    }
  }

  std::vector<std::string> lines_;
};

// Rows of a table, each column padded to its widest cell.
std::vector<std::string> table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length; widths grows to cover the longest row seen so far.
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    // Needs every row to have at least one cell.
    std::string line(widths[0] - row[0].size(), ' ');  // the first column to the right
    line += row[0];
    for (std::size_t c = 1; c < row.size(); ++c) {
      line += "  " + row[c];
      // The last cell of a row is not padded, so no line ends in blanks.
      if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size(), ' ');
    }
    lines.push_back(line);
  }
  return lines;
}

void writeNetwork(HelpLines& h, const NetworkIndex& ix) {
  // The text assumes that buses 1 to nf have fixed magnitudes and that buses nf+1 to N are PQ
  // buses. With N = 5 and nf = 2 it reads "Buses 1 and 2 have a fixed voltage magnitude; bus 1 is
  // ..." and "buses 3 to 5 are PQ buses".
  const int N = ix.busCount(), nf = ix.fixedCount();
  std::string fixed = nf == 1 ? "Bus 1 has a fixed voltage magnitude and is"
                              : "Buses " + range(1, nf) + " have a fixed voltage magnitude; bus 1 is";
  std::string pq = nf + 1 == N ? "bus " + number(N) + " is a PQ bus, whose"
                               : buses(nf + 1, N) + " are PQ buses, whose";
  h.paragraph("Network: " + number(N) + " buses. " + fixed +
              " the angle reference (angle 0, not part of X); " + pq +
              " magnitude and angle are both in X. " +
              pairCount(ix.network()) + "; no other pair of buses is coupled:");
  std::vector<std::string> pairs;
  for (const powerflow::BusPair& p : ix.network().pairs) pairs.push_back(number(p.a) + "-" + number(p.b));
  // Each "a-b" is passed as its own word, so no break falls inside a pair.
  appendWrapped(h.lines(), "%    ", "%    ", pairs, kWidth);
  h.paragraph("The equations of bus i, with theta_ij = theta_i - theta_j and each sum over the buses "
              "j coupled to bus i, use the entries (i,j) of G and B only; no symmetry is assumed:");
  // The formulas bypass wrapping so that the continuation lines stay aligned under the sums.
  h.line("  P_i = V_i^2 G(i,i)");
  h.line("        + sum_j V_i V_j (G(i,j) cos theta_ij + B(i,j) sin theta_ij)");
  h.line("  Q_i = -V_i^2 B(i,i)");
  h.line("        + sum_j V_i V_j (G(i,j) sin theta_ij - B(i,j) cos theta_ij)");
}

void writeInputs(HelpLines& h, const NetworkIndex& ix) {
  const int N = ix.busCount(), nf = ix.fixedCount(), nx = ix.stateCount(),
            neq = ix.equationCount(), nnz = ix.patternCount();
  const bool packed = ix.network().layout == powerflow::ParameterLayout::Packed;
  // Packed stores only the nnz pattern entries of each matrix, and full stores all N*N. For
  // example, with N = 3 and nf = 1 in full layout, B lies in P(2:10) with B(1,1) = P(1 + 3*0 + 1)
  // = P(2), and G lies in P(11:19) with G(1,1) = P(11).
  const int values = packed ? nnz : N * N;
  h.paragraph("Inputs, real double arrays of at least these lengths:");
  std::string magnitudes = nf == 1 ? span("P", 0, 1) + " is the fixed magnitude V_1"
                                   : span("P", 0, nf) + " are the fixed magnitudes " +
                                         (nf == 2 ? "V_1 and V_2" : "V_1 to V_" + number(nf));
  std::string layout;
  if (packed) {
    layout = "packed layout: " + magnitudes + "; " + span("P", nf, values) + " the " +
             number(values) +
             " values of B on its pattern (every diagonal entry and both entries (i,j) and (j,i) "
             "of each coupled pair), column by column, column j holding the rows j and the buses "
             "coupled to j in ascending order; " + span("P", nf + values, values) +
             " the values of G in the same order, so that G(i,j) lies " + number(values) +
             " places after B(i,j).";
  } else {
    layout = "full layout: " + magnitudes + "; " + span("P", nf, values) +
             " every entry of B, column by column, B(i,j) = P(" + number(nf) + " + " +
             number(N) + "(j-1) + i); " + span("P", nf + values, values) +
             " every entry of G in the same order, G(i,j) = P(" + number(nf + values) + " + " +
             number(N) + "(j-1) + i).";
  }
  h.item("P  ", "NetworkParameters, at least " + number(ix.parameterCount()) + " elements, " +
                    layout + " B(i,i) of " + (nf == 1 ? "bus 1" : buses(1, nf)) +
                    " is present but never read.");
  // Bus 1 is the reference and has no state, so X starts with the angles of buses 2 to nf. With nf
  // = 2, bus 2's angle is X(1), and PQ bus 3 then has V_3 at X(2*3-2-2) = X(2) and theta_3 at
  // X(3).
  std::string angles = nf == 2   ? "the angle (radians) of bus 2, then "
                       : nf > 2  ? "the angles (radians) of " + buses(2, nf) + ", then "
                                 : "";
  h.item("X  ", "StateVector, at least " + number(nx) + " elements: " + angles +
                    "the magnitude and the angle of each PQ bus k in ascending order, X(" +
                    affine(2, -nf - 2) + ") = V_k and X(" + affine(2, -nf - 1) + ") = theta_k.");
  // The reactive entries follow the N real ones: with N = 5 and nf = 2, bus 3's Q injection is
  // S(3+5-2) = S(6).
  h.item("S  ", "InjectionVector, at least " + number(neq) + " elements: " + span("S", 0, N) +
                    " the specified real-power injections of " + buses(1, N) + ", then the " +
                    "specified reactive-power injection of each PQ bus k at S(" +
                    affine(1, N - nf) + ").");
  h.item("W  ", "DirectionVector, at least " + number(nx) + " elements, ordered like X.");
}

void writeBusTable(HelpLines& h, const NetworkIndex& ix) {
  const int N = ix.busCount(), nnz = ix.patternCount();
  const bool packed = ix.network().layout == powerflow::ParameterLayout::Packed;
  h.paragraph(std::string("Where the quantities of each bus lie (kind: ref the reference, PV a "
                          "bus of fixed magnitude, PQ a PQ bus): X its angle, or its magnitude "
                          "and angle; B and G column bus of the matrix, rows ") +
                  (packed ? "the bus and the buses coupled to it, ascending:"
                          : "1 to " + number(N) + ":"));
  std::vector<std::vector<std::string>> rows = {{"bus", "kind", "coupled with", "X", "B", "G"}};
  for (int bus = 1; bus <= N; ++bus) {
    // Bus 1 is always listed as the reference; any other bus is PQ or PV according to isPq.
    const std::string kind = bus == 1 ? "ref" : ix.isPq(bus) ? "PQ" : "PV";
    std::string x = "-";
    if (ix.isPq(bus)) {
      // magnitudeState and angleState are 0-based offsets, which span turns into 1-based indices.
      x = span("X", ix.magnitudeState(bus), 2);  // the magnitude, then the angle
    } else if (bus > 1) {
      x = span("X", ix.angleState(bus), 1);
    }
    // The run of column bus starts at its lowest row: the bus or its lowest partner, or row 1.
    const std::vector<int>& partners = ix.neighbours(bus);
    // In the full layout every column runs from row 1. In the packed layout it runs from the
    // smaller of the bus and its first partner, or from the bus itself when it has no partners.
    const int top = !packed ? 1 : partners.empty() ? bus : std::min(bus, partners.front());
    // susceptanceParameter gives the 0-based P offset of B(top, bus), so the G column lies gap
    // places later.
    const int start = ix.susceptanceParameter(top, bus);
    const int count = packed ? 1 + static_cast<int>(partners.size()) : N;
    const int gap = packed ? nnz : N * N;
    rows.push_back({number(bus), kind, joined(ix.neighbours(bus)), x, span("P", start, count),
                    span("P", start + gap, count)});
  }
  // Indented as the other blocks where the widest row leaves room for it.
  const std::vector<std::string> lines = table(rows);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  // Six characters cover the four of "%   " plus the two of the indent; if the widest row would
  // overflow kWidth, the table is left unindented.
  const std::string indent = widest + 6 <= kWidth ? "  " : "";
  for (const std::string& line : lines) h.line(indent + line);
}

void writeOutputs(HelpLines& h, const NetworkIndex& ix, bool sparse) {
  const int N = ix.busCount(), nf = ix.fixedCount(), nx = ix.stateCount(),
            neq = ix.equationCount();
  const int cells = ix.nonzerosPerBlock();
  h.paragraph("Outputs:");
  // Empty when every bus has a fixed magnitude, because then F has no Q rows.
  std::string reactive = N > nf ? ", and F(" + affine(1, N - nf) + ") = Q_k - S(" +
                                      affine(1, N - nf) + ") for each PQ bus k"
                                : "";
  // size() is used inside an item, so "n x 1" stays on one line and gets its blanks back after the
  // wrap.
  h.item("F  ", "MismatchVector, " + size(neq, 1) + ": F(i) = P_i - S(i) for each bus i" +
                    reactive + ".");
  std::string pattern = "Column m of either block is structurally nonzero in the rows of the bus "
                        "of X(m) and of the buses coupled to it (rows P, and Q of the PQ buses "
                        "among them): " + number(cells) + " cells per block.";
  const std::string jacobianSize = size(neq, 2 * nx);
  std::string form = sparse ? "J is sparse, " + jacobianSize +
                                  ": its stored entries are exactly these cells, " +
                                  number(2 * cells) + " in all (room for " + number(4 * cells) +
                                  "), stored also where a value is 0."
                            : "J is dense, " + jacobianSize + ": every other cell is exactly 0.";
  h.item("J  ", "ExtendedJacobian, rows as in F: J(:,m) = dF/dX(m) for m = 1 to " + number(nx) +
                    " (the first block) and J(:," + number(nx) + "+m) = d(J(:,1:" + number(nx) +
                    ")*W)/dX(m), W held fixed (the second block). " + pattern + " " + form);
}

void writeChecks(HelpLines& h) {
  // Fixed text that documents the argument checks of the generated function; nothing here enforces
  // them.
  h.paragraph("Checks: a call needs at least 4 inputs and at most 2 outputs, and each input must "
              "be a real, full (not sparse) double array of at least its length above; any other "
              "call stops with an error that names the input. The lengths are minimums: the "
              "further elements of a longer input are never read. Values are not checked: NaN "
              "and Inf flow into the outputs.");
}

void writeExample(HelpLines& h, const powerflow::NetworkDescription& network,
                  const NetworkIndex& ix) {
  const std::string& name = network.name;
  const int N = ix.busCount(), nf = ix.fixedCount(), nx = ix.stateCount(),
            neq = ix.equationCount(), np = ix.parameterCount();
  // Every parameter is 1 and every state 0 except the PQ magnitudes, which are 1; S and W are 0.
  // This matches the MATLAB call printed below.
  std::vector<double> p(np, 1.0), x(nx, 0.0), s(neq, 0.0), w(nx, 0.0);
  for (int bus = nf + 1; bus <= N; ++bus) x[ix.magnitudeState(bus)] = 1.0;
  std::vector<double> F(neq), J(static_cast<std::size_t>(ix.jacobianSize()));
  // The printed F values and J rows come from this evaluation, not from hand-written text.
  powerflow::ReferenceEvaluator(network).evaluate(F.data(), J.data(), p.data(), x.data(), s.data(),
                                                  w.data());

  h.paragraph("Example: every parameter 1 at a flat start (magnitudes 1, angles 0), no "
              "injections, W = 0:");
  // This is the 1-based index of V for the first PQ bus; later magnitudes follow every second
  // element up to nx-1, the last magnitude. For example, with N = 3 and nf = 1, nx = 4 and the
  // line reads "x(1:2:3) = 1;".
  const int firstMagnitude = ix.magnitudeState(nf + 1) + 1;
  const std::string magnitudes =
      N == nf + 1 ? "x(" + number(firstMagnitude) + ") = 1;"
                  : "x(" + number(firstMagnitude) + ":2:" + number(nx - 1) + ") = 1;";
  h.line("  x = zeros(" + number(nx) + ", 1);  " + magnitudes);
  h.line("  [F, J] = " + name + "(ones(" + number(np) + ", 1), x, zeros(" + number(neq) +
         ", 1), zeros(" + number(nx) + ", 1));");
  auto result = [&](const std::string& expression, const std::string& values,
                    const std::string& meaning) {
    std::string line = "  " + expression;
    // Pads the expression to column 19 so the "%" notes line up, with at least one blank when the
    // expression is longer.
    line += std::string(line.size() < 19 ? 19 - line.size() : 1, ' ');
    h.line(line + "% " + values + ": " + meaning);
  };
  // At most 8 P rows and 4 Q rows are shown, which keeps each result on one line.
  const int shown = std::min(N, 8);
  result(span("F", 0, shown) + "'", formatted(F, 0, shown),
         "1 + the number of partners of each bus");
  if (N > nf) {
    const int q = std::min(N - nf, 4);
    // Row Q of the first PQ bus is F(N+1), which is 0-based offset N.
    result(span("F", N, q) + "'", formatted(F, N, q),
           (q == 1 ? "row Q of " : "rows Q of ") + buses(nf + 1, nf + q));
  }
  std::vector<int> rows;
  for (int r = 0; r < neq; ++r) {
    // Lists the rows whose value in column 1 is nonzero at this point, which is not necessarily
    // every structural cell of that column.
    if (J[static_cast<std::size_t>(ix.cellOffset(r, 0))] != 0.0) rows.push_back(r + 1);
  }
  result("find(J(:, 1))'", joined(rows),
         "the rows of bus " + number(ix.busOfState(0)) + " and of its partners");
}

struct DocumentedEvaluator {
  // A function returning the network, called whenever the description is needed.
  const powerflow::NetworkDescription& (*network)();
  const char* directory;
  bool sparseJacobian;
};

// This one table drives both emitAllEvaluatorHelp and the See also lists, so an added entry gets
// its own help file and appears in every other one.
const DocumentedEvaluator kEvaluators[] = {
    {powerflow::network2, "evaluators/small", false},
    {powerflow::network3, "evaluators/small", false},
    {powerflow::network3a, "evaluators/small", false},
    {powerflow::network5a, "evaluators/small", false},
    {powerflow::network14, "evaluators/small", false},
    {powerflow::network30, "evaluators/pf30", false},
    {powerflow::network118, "evaluators/pf118", true},
};

std::string seeAlso(const std::string& name) {
  std::vector<std::string> others;
  for (const DocumentedEvaluator& e : kEvaluators) {
    // Leaves out the evaluator being documented; PFGEN_C and PFGEN_M are always added at the end.
    if (e.network().name != name) others.push_back(upper(e.network().name));
  }
  others.push_back("PFGEN_C");
  others.push_back("PFGEN_M");
  std::string text = "See also";
  for (std::size_t k = 0; k < others.size(); ++k) {
    // A blank follows "See also" and commas separate the rest.
    text += (k ? ", " : " ") + others[k];
  }
  return text + ".";
}

}  // namespace

EvaluatorHelp emitEvaluatorHelp(const powerflow::NetworkDescription& network,
                                const std::string& directory, bool sparseJacobian) {
  // One index answers all the count and position queries used by the sections below.
  const NetworkIndex ix(network);
  const std::string& name = network.name;
  const int N = ix.busCount(), nx = ix.stateCount(), neq = ix.equationCount();
  HelpLines h;
  std::string title = "%" + upper(name);
  // Pads the title to 8 characters, or adds 2 blanks when it is already 8 or longer; a 5-character
  // title gets 3 blanks.
  title += std::string(title.size() < 8 ? 8 - title.size() : 2, ' ');
  h.lines().push_back(title + "Mismatch and extended Jacobian of the " + number(N) + "-bus, " +
                      number(static_cast<int>(network.pairs.size())) + "-pair network.");
  h.blank();  // the summary stands alone: lookfor and Octave's first sentence end here
  h.paragraph("[F, J] = " + name + "(P, X, S, W) evaluates the power-flow equations of the network "
              "below with parameters P at the state X: F (" + size(neq, 1) +
              ") is the mismatch, computed minus specified injections S, and J (" +
              size(neq, 2 * nx) + ", " + (sparseJacobian ? "sparse" : "dense") +
              ") the extended Jacobian [dF/dX, d(dF/dX*W)/dX] for the direction W.");
  h.blank();
  // The sections are separated by lines holding only "%", so the help text stays one unbroken
  // comment block.
  writeNetwork(h, ix);
  h.blank();
  writeInputs(h, ix);
  h.blank();
  writeBusTable(h, ix);
  h.blank();
  writeOutputs(h, ix, sparseJacobian);
  h.blank();
  writeChecks(h);
  h.blank();
  writeExample(h, network, ix);
  h.blank();
  h.paragraph(seeAlso(name));
  // The text goes into directory/name.m, one line per comment line.
  return EvaluatorHelp{directory + "/" + name + ".m", h.text()};
}

std::vector<EvaluatorHelp> emitAllEvaluatorHelp() {
  std::vector<EvaluatorHelp> all;
  for (const DocumentedEvaluator& e : kEvaluators) {
    // Produces one help text per table entry, in table order.
    all.push_back(emitEvaluatorHelp(e.network(), e.directory, e.sparseJacobian));
  }
  return all;
}

}  // namespace emitter
