// emitter.cpp - the two files of an emitted evaluator: the header comment with the network, the
// closed forms and the plan, evaluateModel, and mexFunction through the shared dense entry.
#include "evaluators/emitter/emitter.h"

#include <algorithm>
#include <cctype>

#include "evaluators/common/networks.h"
#include "evaluators/emitter/evaluator_body.h"
#include "evaluators/emitter/wrapped_text.h"

namespace emitter {
namespace {

using powerflow::NetworkIndex;

std::string number(int k) { return std::to_string(k); }

// "prefix_a..prefix_b", or "prefix_a" alone when the range holds one element.
std::string range(const std::string& prefix, int a, int b) {
  return a == b ? prefix + number(a) : prefix + number(a) + ".." + prefix + number(b);
}

std::string quantityName(Quantity q) {
  switch (q) {
    case Quantity::OwnAngle: return "theta_i";
    case Quantity::OwnMagnitude: return "V_i";
    case Quantity::NeighbourAngle: return "theta_j";
    case Quantity::NeighbourMagnitude: return "V_j";
  }
  return "";
}

// The kinds of a read-back rule, as words for appendWrapped: a phrase for the usual sets, else
// one word per kind, "(row, second-block column, component) = +-(twin row, column)".
std::vector<std::string> describeKinds(const std::vector<int>& kinds) {
  std::vector<int> sorted = kinds;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.size() == twinKinds().size()) return splitWords("all sixteen kinds");
  if (sorted == std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}) {
    return splitWords("the eight kinds with the same sign");
  }
  std::vector<std::string> words;
  for (int k : kinds) {
    const TwinKind& kind = twinKinds().at(static_cast<std::size_t>(k));
    const char twin = kind.row == 'P' ? 'Q' : 'P';
    words.push_back(std::string("(") + kind.row + "_i,2nd-" + quantityName(kind.column) + ",w" +
                    quantityName(kind.component) + ")=" + (kind.sign > 0 ? "+" : "-") + "(" +
                    twin + "_i," + quantityName(kind.source) + ")");
  }
  return words;
}

std::vector<std::string> headerComment(const NetworkIndex& ix, const EvaluatorPlan& plan) {
  const std::string& name = plan.name;
  const int N = ix.busCount(), nf = ix.fixedCount(), nx = ix.stateCount(),
            neq = ix.equationCount();
  const bool packed = ix.network().layout == powerflow::ParameterLayout::Packed;
  std::vector<std::string> c;
  c.push_back("// " + name + ": straight-line evaluation of the MismatchVector and the ExtendedJacobian for");
  c.push_back("// one fixed " + number(N) + "-bus network.");
  const std::string pad(std::string("//   [F, J] = " + name + "(p, x, s, w)").size(), ' ');
  c.push_back("//   [F, J] = " + name + "(p, x, s, w)   p NetworkParameters (" +
              number(ix.parameterCount()) + "), x StateVector (" + number(nx) + "),");
  c.push_back("//" + pad.substr(2) + "   s InjectionVector (" + number(neq) +
              "), w DirectionVector (" + number(nx) + ");");
  c.push_back("//" + pad.substr(2) + "   F MismatchVector " + number(neq) +
              " x 1, J ExtendedJacobian " + number(neq) + " x " + number(2 * nx));
  c.push_back("// Network: " + number(N) + " buses; buses 1.." + number(nf) +
              " have a fixed magnitude (bus 1 is the angle reference,");
  c.push_back("//   theta_1 = 0); PQ " +
              (N == nf + 1 ? "bus " + number(N) + " has"
                           : "buses " + number(nf + 1) + ".." + number(N) + " have") +
              " V and theta in x. Layout " + (packed ? "packed" : "full") + ": p = V_1..V_" +
              number(nf) + ", then");
  c.push_back(std::string("//   ") +
              (packed ? "B and G on their pattern" : "every entry of B and of G") +
              ", column by column, rows ascending. " +
              number(static_cast<int>(ix.network().pairs.size())) + " coupled pairs:");
  std::vector<std::string> pairs;
  for (const powerflow::BusPair& p : ix.network().pairs) {
    pairs.push_back("(" + number(p.a) + "," + number(p.b) + ")");
  }
  appendWrapped(c, "//  ", "//  ", pairs);
  c.push_back("//   x = [" + range("theta_", 2, nf) + ", then V_k, theta_k of each PQ bus k]; w like x;");
  c.push_back("//   rows P_1..P_" + number(N) + ", then " + range("Q_", nf + 1, N) +
              "; J(:, m) = dF/dx_m, J(:, " + number(nx) + " + m) = d(J(:, 1:" + number(nx) +
              ") w)/dx_m.");
  c.push_back("// Closed forms, for bus i and each coupled bus j (c_i_j, s_i_j: cos, sin of theta_i - theta_j):");
  c.push_back("//   T_i_j = G_i_j c_i_j + B_i_j s_i_j           U_i_j = G_i_j s_i_j - B_i_j c_i_j");
  c.push_back("//   P_i = V_i^2 G_i_i + sum_j V_i V_j T_i_j     Q_i = -V_i^2 B_i_i + sum_j V_i V_j U_i_j");
  c.push_back("//   dP_i/dtheta_j = V_i V_j U_i_j   dP_i/dtheta_i = -sum_j V_i V_j U_i_j   dP_i/dV_j = V_i T_i_j");
  c.push_back("//   dP_i/dV_i = 2 V_i G_i_i + sum_j V_j T_i_j   dQ_i/dtheta_j = -V_i V_j T_i_j");
  c.push_back("//   dQ_i/dtheta_i = sum_j V_i V_j T_i_j   dQ_i/dV_j = V_i U_i_j   dQ_i/dV_i = -2 V_i B_i_i + sum_j V_j U_i_j");
  c.push_back("//   second block: each cell sum_k d2F/(dx_m dx_k) w_k, one product per direction component.");
  c.push_back("// Plan \"" + name + "\": sines and cosines of");
  std::vector<std::string> angles;
  for (const AngleDifference& d : plan.angles) {
    angles.push_back("theta_" + number(d.from) + (d.to == 1 ? "" : " - theta_" + number(d.to)) + ",");
  }
  angles.back().back() = ';';
  appendWrapped(c, "//  ", "//  ", angles);
  if (plan.twinReadBacks.empty()) {
    c.push_back("//   no output is read back.");
  } else {
    c.push_back("//   second-block terms read back from first-block cells of the twin row, as");
    c.push_back("//   (row, second-block column, direction component) = +-(twin row, column):");
    for (const TwinReadBack& rule : plan.twinReadBacks) {
      std::string where = rule.bus == 0 ? "every PQ bus i" : "bus i = " + number(rule.bus);
      if (rule.neighbour != 0) where += ", neighbour j = " + number(rule.neighbour);
      appendWrapped(c, "//   " + where + ":", "//     ", describeKinds(rule.kinds));
    }
  }
  for (const NegatedCell& n : plan.negatedCells) {
    c.push_back(std::string("//   single neighbour: (") + n.row + "_" + number(n.bus) + ", theta_" +
                number(n.column) + ") = -(" + n.row + "_" + number(n.bus) + ", theta_" +
                number(n.source) + "), read back.");
  }
  c.push_back("// Emitted by evaluators/emitter from network \"" + ix.network().name + "\" and plan \"" +
              name + "\". Do not edit: change those, re-run.");
  return c;
}

std::string guardOf(const std::string& path) {
  std::string guard = "PF_";
  for (char ch : path) {
    guard += std::isalnum(static_cast<unsigned char>(ch)) ? static_cast<char>(std::toupper(ch)) : '_';
  }
  return guard;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

const powerflow::NetworkDescription* networkOfPlan(const EvaluatorPlan& plan) {
  for (const powerflow::NetworkDescription* network : powerflow::allNetworks()) {
    if (network->name == plan.network) return network;
  }
  return nullptr;
}

EmittedEvaluator emitEvaluator(const powerflow::NetworkDescription& network,
                               const EvaluatorPlan& plan) {
  const NetworkIndex ix(network);
  const std::string& name = plan.name;
  EmittedEvaluator out;
  out.headerPath = plan.directory + "/" + name + ".h";
  out.sourcePath = plan.directory + "/" + name + ".cpp";
  const std::string signature =
      "void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,";
  const std::string signatureEnd = "                   const double* w)";

  const std::string guard = guardOf(out.headerPath);
  out.header = joinLines({
      "// " + name + ".h - the evaluation of " + name + ", for tests and benchmarks.",
      "// Emitted by evaluators/emitter from network \"" + network.name + "\" and plan \"" + name +
          "\". Do not edit: change those, re-run.",
      "#ifndef " + guard,
      "#define " + guard,
      "",
      "namespace " + name + " {",
      "",
      "// Writes the MismatchVector F (" + number(ix.equationCount()) +
          ") and the ExtendedJacobian J (" + number(ix.equationCount()) + " x " +
          number(2 * ix.stateCount()) + ", column-major) of",
      "// NetworkParameters p (" + number(ix.parameterCount()) + "), StateVector x (" +
          number(ix.stateCount()) + "), InjectionVector s (" + number(ix.equationCount()) +
          ") and DirectionVector w (" + number(ix.stateCount()) + ").",
      "// The six arrays must not overlap.",
      signature,
      signatureEnd + ";",
      "",
      "}  // namespace " + name,
      "",
      "#endif  // " + guard,
  });

  const EvaluatorBody body = emitEvaluatorBody(ix, plan);
  std::vector<std::string> source = headerComment(ix, plan);
  const std::vector<std::string> top = {
      "#include <cmath>",
      "",
      "#include \"evaluators/common/dense_entry.h\"",
      "#include \"evaluators/common/structural_zeros.h\"",
      "#include \"" + out.headerPath + "\"",
      "",
      "namespace " + name + " {",
      "",
      signature,
      signatureEnd + " {",
  };
  source.insert(source.end(), top.begin(), top.end());
  source.insert(source.end(), body.lines.begin(), body.lines.end());
  const std::vector<std::string> bottom = {
      "}",
      "",
      "}  // namespace " + name,
      "",
      "void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {",
      "  static const powerflow::DenseEvaluatorShape kShape = {" + number(ix.equationCount()) +
          ", " + number(ix.stateCount()) + ", " + number(ix.parameterCount()) + "};",
      "  powerflow::runDenseEntry(kShape, " + name + "::evaluateModel, nlhs, plhs, nrhs, prhs);",
      "}",
  };
  source.insert(source.end(), bottom.begin(), bottom.end());
  out.source = joinLines(source);
  out.stats = body.stats;
  return out;
}

}  // namespace emitter
