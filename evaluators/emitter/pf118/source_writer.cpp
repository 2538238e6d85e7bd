// source_writer.cpp - the text of pf118's emitted sources.
#include "evaluators/emitter/pf118/source_writer.h"

#include <sstream>
#include <vector>

#include "evaluators/emitter/pf118/stage_program.h"
#include "evaluators/emitter/pf118/value_terms.h"

namespace pf118emit {

namespace {

const char* const kStageParameters[6][2] = {
    {"double*", "F"},       {"double*", "J"},       {"const double*", "p"},
    {"const double*", "x"}, {"const double*", "s"}, {"const double*", "w"}};

struct PhaseFile {
  const char* name;
  const char* title;
  int firstStage, lastStage;
};

std::string header(const powerflow::NetworkDescription& network, const StagePlan& plan,
                   const std::string& what) {
  const powerflow::NetworkIndex ix(network);
  std::ostringstream out;
  out << "// pf118: " << what << "\n"
      << "//   [F, J] = pf118(p, x, s, w)   p NetworkParameters (" << ix.parameterCount()
      << ": V_1..V_" << ix.fixedCount() << ", then B and G\n"
      << "//                                on their pattern), x StateVector (" << ix.stateCount()
      << "), s InjectionVector\n"
      << "//                                (" << ix.equationCount() << "), w DirectionVector ("
      << ix.stateCount() << "); F MismatchVector " << ix.equationCount() << " x 1,\n"
      << "//                                J ExtendedJacobian " << ix.equationCount() << " x "
      << 2 * ix.stateCount() << ", sparse, " << 2 * ix.nonzerosPerBlock() << " entries\n"
      << "// Network: " << ix.busCount() << " buses, " << ix.fixedCount()
      << " fixed-magnitude buses; layout packed; pairs";
  int column = 69;
  for (const powerflow::BusPair& pair : network.pairs) {
    const std::string text = " (" + std::to_string(pair.a) + "," + std::to_string(pair.b) + ")";
    if (column + static_cast<int>(text.size()) > 98) {
      out << "\n//  ";
      column = 4;
    }
    out << text;
    column += static_cast<int>(text.size());
  }
  out << ".\n"
      << "// Closed forms, for bus i and neighbour j, with c and s the cosine and sine of the "
         "pair's\n"
      << "// angle (higher bus minus lower bus; sigma = +1 when i is the higher bus, else -1):\n"
      << "//   T_ij = G_ij c + sigma B_ij s        U_ij = sigma G_ij s - B_ij c\n"
      << "//   P_i = V_i^2 G_ii + sum_j V_i V_j T_ij       Q_i = -V_i^2 B_ii + sum_j V_i V_j "
         "U_ij\n"
      << "//   F = (P, Q) - s; J: the derivatives of F by the state, then those of (dF/dx) w; a\n"
      << "//   second-block coefficient equal to a first-block value (sign included) is read "
         "back.\n"
      << "// c[k] is cell k of SubtermCache.\n"
      << "// Emitted by evaluators/emitter/pf118 from network \"" << network.name
      << "\" and plan \"" << plan.name << "\".\n"
      << "// Do not edit: change those, re-run.\n";
  return out.str();
}

class StagePrinter {
 public:
  StagePrinter(const StageProgram& program) : p_(program), g_(program.graph) {}

  std::string expr(int n, bool defining) const {
    if (!defining && p_.inCell[n]) return "c[" + std::to_string(p_.cellOf[n]) + "]";
    const Node& node = g_.node(n);
    switch (node.kind) {
      case NodeKind::Input:
        return std::string(1, node.array) + "[" + std::to_string(node.offset) + "]";
      case NodeKind::ValueEntry: return "J[" + std::to_string(node.offset) + "]";
      case NodeKind::Difference: return expr(node.a, false) + " - " + operand(node.b);
      case NodeKind::Sine: return "std::sin(" + expr(node.a, false) + ")";
      case NodeKind::Cosine: return "std::cos(" + expr(node.a, false) + ")";
      case NodeKind::Product: return operand(node.a) + " * " + operand(node.b);
      case NodeKind::Sum: return join(sumTokens(node.terms));
    }
    return "";
  }

  // The terms of a sum, each with its operator.
  std::vector<std::string> sumTokens(const std::vector<Term>& terms) const {
    std::vector<std::string> tokens;
    for (std::size_t k = 0; k < terms.size(); ++k) {
      const Term& t = terms[k];
      std::string text = operand(t.node);
      if (t.factor == 2 || t.factor == -2) {
        text = "2.0 * " + (isInlineProduct(t.node) ? "(" + text + ")" : text);
      }
      const bool negative = t.factor < 0;
      if (k == 0) {
        tokens.push_back(negative ? "-" + text : text);
      } else {
        tokens.push_back((negative ? "- " : "+ ") + text);
      }
    }
    return tokens;
  }

  static std::string join(const std::vector<std::string>& tokens) {
    std::string out;
    for (const std::string& t : tokens) out += (out.empty() ? "" : " ") + t;
    return out;
  }

 private:
  bool isInlineProduct(int n) const {
    return !p_.inCell[n] && g_.node(n).kind == NodeKind::Product;
  }
  std::string operand(int n) const {
    const Node& node = g_.node(n);
    const bool compound = node.kind == NodeKind::Sum || node.kind == NodeKind::Difference;
    if (!p_.inCell[n] && compound) return "(" + expr(n, false) + ")";
    return expr(n, false);
  }

  const StageProgram& p_;
  const ExpressionGraph& g_;
};

// Writes "target = tokens;" wrapped at 100 columns, with an optional trailing comment.
void writeStatement(std::ostringstream& out, const std::string& target,
                    const std::vector<std::string>& tokens, const std::string& comment) {
  std::string line = "  " + target + " =";
  std::vector<std::string> lines;
  for (const std::string& t : tokens) {
    if (line.size() + 1 + t.size() > 99 && line.size() > 10) {
      lines.push_back(line);
      line = "      " + t;
    } else {
      line += " " + t;
    }
  }
  line += ";";
  if (!comment.empty()) {
    const std::string tail = "  // " + comment;
    if (line.size() + tail.size() <= 100) {
      line += tail;
    } else {
      lines.insert(lines.begin(), "  // " + comment);
    }
  }
  lines.push_back(line);
  for (const std::string& l : lines) out << l << "\n";
}

// The stage's definition line; a pointer the stage does not use is left unnamed.
std::string stageSignature(int stage, const StageCounts& counts, bool usesF, bool usesJ) {
  const bool used[6] = {usesF, usesJ, counts.inputReads[0] > 0, counts.inputReads[1] > 0,
                        counts.inputReads[2] > 0, counts.inputReads[3] > 0};
  const std::string open = "void evaluateStage" + std::to_string(stage) + "(";
  std::string parameters[6];
  std::size_t length = open.size() + 1;
  for (int k = 0; k < 6; ++k) {
    parameters[k] = kStageParameters[k][0];
    if (used[k]) parameters[k] += std::string(" ") + kStageParameters[k][1];
    length += parameters[k].size() + 2;
  }
  std::string text = open;
  for (int k = 0; k < 6; ++k) {
    if (k > 0) text += (k == 3 && length > 100) ? ",\n" + std::string(open.size(), ' ') : ", ";
    text += parameters[k];
  }
  return text + ")";
}

std::string range(int first, int last) {
  if (first > last) return "none";
  return std::to_string(first) + " to " + std::to_string(last);
}

std::string phaseSource(const powerflow::NetworkDescription& network, const StagePlan& plan,
                        const StageProgram& program, const PhaseFile& file) {
  std::ostringstream out;
  out << header(network, plan, file.title);
  out << "#include <cmath>\n\n#include \"evaluators/pf118/pf118_stages.h\"\n\nnamespace pf118 "
         "{\n";
  const StagePrinter printer(program);
  for (int stage = file.firstStage; stage <= file.lastStage; ++stage) {
    const StageCounts& counts = program.stages[stage];
    bool usesF = false, usesJ = counts.readBacks > 0;
    int firstRow = 1 << 30, lastRow = -1, firstEntry = 1 << 30, lastEntry = -1;
    for (const Statement& s : program.statements) {
      if (s.stage != stage) continue;
      if (s.kind == StatementKind::MismatchRow) {
        usesF = true;
        firstRow = std::min(firstRow, s.index);
        lastRow = std::max(lastRow, s.index);
      } else if (s.kind == StatementKind::ValueEntry) {
        usesJ = true;
        firstEntry = std::min(firstEntry, s.index);
        lastEntry = std::max(lastEntry, s.index);
      }
    }
    out << "\n// Stage " << stage << ": mismatch rows " << range(firstRow, lastRow)
        << ", value entries " << range(firstEntry, lastEntry) << ";\n// reads "
        << counts.inputElements[0].size() << " p, " << counts.inputElements[1].size() << " x, "
        << counts.inputElements[2].size() << " s and " << counts.inputElements[3].size()
        << " w elements and " << counts.readBacks << " values back ("
        << counts.readBackEntries.size() << " distinct);\n// takes " << counts.sines
        << " sines and " << counts.cosines << " cosines; writes " << counts.cellWrites
        << " cells (" << counts.newCells << " not written before in the call).\n";
    out << stageSignature(stage, counts, usesF, usesJ) << " {\n";
    if (counts.cellWrites > 0 || !counts.cellsReadFromStages.empty()) {
      out << "  double* const c = SubtermCache;\n";
    }
    for (const Statement& s : program.statements) {
      if (s.stage != stage) continue;
      if (!s.header.empty()) out << "  // " << s.header << "\n";
      switch (s.kind) {
        case StatementKind::Cell:
          writeStatement(out, "c[" + std::to_string(s.index) + "]",
                         {printer.expr(s.node, true)}, s.comment);
          break;
        case StatementKind::MismatchRow:
          out << "  // " << s.comment << "\n";
          writeStatement(out, "F[" + std::to_string(s.index) + "]", printer.sumTokens(s.terms),
                         "");
          break;
        case StatementKind::ValueEntry:
          out << "  // " << s.comment << "\n";
          writeStatement(out, "J[" + std::to_string(s.index) + "]", printer.sumTokens(s.terms),
                         "");
          break;
      }
    }
    out << "}\n";
  }
  out << "\n}  // namespace pf118\n";
  return out.str();
}

// The plan, echoed: what each stage stores, and how the closing phase recomputes.
std::string planComment(const StagePlan& plan) {
  std::ostringstream out;
  out << "// Plan \"" << plan.name << "\": stages 1 to " << plan.firstJacobianStage - 1
      << " form the mismatch phase (sines and cosines in stages 1 to " << plan.lastSineStage
      << "),\n// stages " << plan.firstJacobianStage << " to " << plan.firstClosingStage - 1
      << " the Jacobian phase, stages " << plan.firstClosingStage << " to "
      << plan.stageCount << " the closing phase; from value entry " << plan.firstRecomputedEntry
      << " on,\n// values are formed afresh from the inputs. Stores by stage:\n";
  int row = 0, entry = 0;
  for (int stage = 1; stage <= plan.stageCount; ++stage) {
    out << "//   " << stage << ":";
    if (plan.lastMismatchRow[stage - 1] >= 0) {
      out << " rows " << row << "-" << plan.lastMismatchRow[stage - 1];
      row = plan.lastMismatchRow[stage - 1] + 1;
    }
    if (plan.lastValueEntry[stage - 1] >= 0) {
      out << " entries " << entry << "-" << plan.lastValueEntry[stage - 1];
      entry = plan.lastValueEntry[stage - 1] + 1;
    }
    out << "\n";
  }
  out << "// The recomputing run takes the sines and cosines of these pairs again, in order:\n//  ";
  int column = 4;
  for (const powerflow::BusPair& pair : plan.recomputedPairs) {
    const std::string text = " " + std::to_string(pair.a) + "-" + std::to_string(pair.b);
    if (column + static_cast<int>(text.size()) > 98) {
      out << "\n//  ";
      column = 4;
    }
    out << text;
    column += static_cast<int>(text.size());
  }
  out << "\n";
  return out.str();
}

std::string stagesHeader(const powerflow::NetworkDescription& network, const StagePlan& plan,
                         const ValueTerms& values) {
  std::ostringstream out;
  out << header(network, plan, "pattern tables, sub-term store and stages of the evaluation.")
      << "#ifndef PF_EVALUATORS_PF118_STAGES_H\n#define PF_EVALUATORS_PF118_STAGES_H\n\n"
      << "#include <cstdint>\n\nnamespace pf118 {\n\n"
      << "constexpr int kRows = " << values.index().equationCount() << ";\n"
      << "constexpr int kColumns = " << 2 * values.index().stateCount() << ";\n"
      << "constexpr int kEntries = " << values.entryCount() << ";\n"
      << "constexpr int kCapacity = " << 2 * values.entryCount()
      << ";  // nzmax of the sparse output\n"
      << "constexpr int kSubtermCacheCells = " << plan.subtermCacheCells << ";\n\n"
      << "// JacobianPattern: row of each value entry, column by column, and the first entry of\n"
      << "// each column.\n"
      << "extern const std::int32_t jacobianRowIndices[kEntries];\n"
      << "extern const std::int32_t jacobianColumnStarts[kColumns + 1];\n\n"
      << "// The stages' one store; every call writes each cell before it reads it.\n"
      << "extern double SubtermCache[kSubtermCacheCells];\n\n"
      << "// Stage k of the evaluation: F mismatch data, J value array, then the four inputs.\n"
      << planComment(plan);
  for (int stage = 1; stage <= plan.stageCount; ++stage) {
    const std::string open = "void evaluateStage" + std::to_string(stage) + "(";
    out << open << "double* F, double* J, const double* p, const double* x, const double* s,\n"
        << std::string(open.size(), ' ') << "const double* w);\n";
  }
  out << "\n}  // namespace pf118\n\n#endif  // PF_EVALUATORS_PF118_STAGES_H\n";
  return out.str();
}

std::string patternSource(const powerflow::NetworkDescription& network, const StagePlan& plan,
                          const ValueTerms& values) {
  const powerflow::NetworkIndex& ix = values.index();
  std::ostringstream out;
  out << header(network, plan, "the JacobianPattern of the sparse ExtendedJacobian.")
      << "// Column h's rows: the P rows of its bus and of the bus's neighbours, ascending, then "
         "the Q\n"
      << "// rows of the PQ buses among them, ascending; column " << ix.stateCount()
      << " + h repeats column h.\n"
      << "#include \"evaluators/pf118/pf118_stages.h\"\n\nnamespace pf118 {\n\n"
      << "const std::int32_t jacobianRowIndices[kEntries] = {\n";
  for (int column = 0; column < 2 * ix.stateCount(); ++column) {
    std::string line = "   ";
    std::vector<std::string> lines;
    for (int row : ix.columnRows(column)) {
      const std::string text = " " + std::to_string(row) + ",";
      if (line.size() + text.size() > 60) {
        lines.push_back(line);
        line = "   ";
      }
      line += text;
    }
    lines.push_back(line);
    out << "    // " << values.columnName(column) << " (" << column << "), from entry "
        << values.columnStarts()[column] << "\n";
    for (const std::string& l : lines) out << " " << l << "\n";
  }
  out << "};\n\nconst std::int32_t jacobianColumnStarts[kColumns + 1] = {\n";
  const std::vector<int>& starts = values.columnStarts();
  for (std::size_t k = 0; k < starts.size(); k += 10) {
    out << "   ";
    for (std::size_t m = k; m < std::min(starts.size(), k + 10); ++m) {
      out << " " << starts[m] << ",";
    }
    out << "  // columns " << k << " to " << std::min(starts.size(), k + 10) - 1 << "\n";
  }
  out << "};\n\n}  // namespace pf118\n";
  return out.str();
}

std::string cacheSource(const powerflow::NetworkDescription& network, const StagePlan& plan,
                        const StageProgram& program) {
  std::ostringstream out;
  out << header(network, plan, "the sub-term store the stages share.")
      << "// " << program.cellCount << " of the cells hold values of a call, "
      << program.cellWrites << " values written in all.\n"
      << "#include \"evaluators/pf118/pf118_stages.h\"\n\nnamespace pf118 {\n\n"
      << "double SubtermCache[kSubtermCacheCells];\n\n}  // namespace pf118\n";
  return out.str();
}

}  // namespace

std::map<std::string, std::string> emitSources(const powerflow::NetworkDescription& network,
                                               const StagePlan& plan) {
  const StageProgram program = buildStageProgram(network, plan);
  ExpressionGraph scratch;
  const powerflow::NetworkIndex index(network);
  const ValueTerms values(scratch, index);
  std::map<std::string, std::string> files;
  files["pf118_stages.h"] = stagesHeader(network, plan, values);
  files["pf118_pattern.cpp"] = patternSource(network, plan, values);
  files["pf118_subterm_cache.cpp"] = cacheSource(network, plan, program);
  const PhaseFile phases[] = {
      {"pf118_mismatch_phase.cpp",
       "mismatch phase (stages 1 to 11): the MismatchVector and the first value entries.", 1,
       plan.firstJacobianStage - 1},
      {"pf118_jacobian_phase.cpp",
       "Jacobian phase (stages 12 to 20): the ExtendedJacobian from the sub-term store.",
       plan.firstJacobianStage, plan.firstClosingStage - 1},
      {"pf118_closing_phase.cpp",
       "closing phase (stages 21 to 26): the last second-block values.", plan.firstClosingStage,
       plan.stageCount}};
  for (const PhaseFile& file : phases) {
    files[file.name] = phaseSource(network, plan, program, file);
  }
  return files;
}

}  // namespace pf118emit
