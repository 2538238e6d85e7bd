// generator_core_test - Unit tests for generators/core: the store and its symbol order, the
// simplifier's rules, the printer's break rule and the differentiator's table.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/networks.h"
#include "generator_network_inputs.h"
#include "generator_test_support.h"
#include "generator_trees.h"
#include "generators/core/differentiate.h"
#include "generators/core/equation_builder.h"
#include "generators/core/expr_printer.h"
#include "generators/core/expr_store.h"
#include "generators/core/release_tree.h"
#include "generators/core/simplify.h"
#include "generators/writers/c_writer.h"
#include "generators/writers/maple_writer.h"

namespace {

using generator_test::parseTree;
using generator_test::printed;
using generator_test::runInCall;

// Runs body in a call with the store set up for the style and the counts.
void withModel(const GeneratorStyle& style, std::vector<int> counts,
               const std::function<void()>& body, const PairList* boundPairs = nullptr) {
  // The scratch directory stays in place until the call below has returned.
  generator_test::TemporaryDirectory directory;
  const native_host::CallResult result = runInCall([&] {
    // The three counts are stored before initModel sets the store up for them, so `counts` must
    // hold at least three elements; the tests pass n_gen, m_pv, s_pq in that order.
    n_gen = counts[0];
    m_pv = counts[1];
    s_pq = counts[2];
    initModel(style, boundPairs);
    body();
  });
  // Expectations inside body are checked as they run; a stop inside the call instead fails here,
  // with the message it carried.
  EXPECT_FALSE(result.stopped) << result.message;
}

// The list is walked from its head, so the vector keeps the store's order of insertion, which is
// what the order tests compare.
std::vector<std::string> symbolNames() {
  std::vector<std::string> names;
  for (NameEntry* entry = symbolTable; entry; entry = entry->next) names.push_back(entry->name);
  return names;
}

// Only entries whose node is a VariableNode count, and the node's text is taken, so a name whose
// node is no longer a variable after freezeGivenMagnitudes drops out.
std::vector<std::string> variableNames() {
  std::vector<std::string> names;
  for (NameEntry* entry = symbolTable; entry; entry = entry->next) {
    if (entry->node->kind == VariableNode) names.push_back(entry->node->text);
  }
  return names;
}

// Counts {1, 0, 1} give two buses. Bus 1's sum enters its b, e, g and th names column by column,
// then p[1]. Bus 2 adds only its new b, g and p[2], then q[2] for the reactive equation.
TEST(GeneratorStore, SymbolOrderOfTheCModelFollowsFirstUse) {
  withModel(kCStyle, {1, 0, 1}, [] {
    buildEquations(nullptr);
    EXPECT_EQ(symbolNames(), (std::vector<std::string>{
                                 "b[1][1]", "e[1]", "g[1][1]", "th[1]", "b[1][2]", "e[2]",
                                 "g[1][2]", "th[2]", "p[1]", "b[2][1]", "g[2][1]", "b[2][2]",
                                 "g[2][2]", "p[2]", "q[2]"}));
    // Freezing leaves e[1], the generator's magnitude, out of the variables, while the PQ bus
    // keeps e[2].
    freezeGivenMagnitudes();
    EXPECT_EQ(variableNames(), (std::vector<std::string>{"th[1]", "e[2]", "th[2]"}));
  });
}

TEST(GeneratorStore, ListedPairsComeFirstBoundToZero) {
  const double first[] = {1};
  const double second[] = {2};
  // One listed pair, first bus 1 and second bus 2.
  const PairList pairs{first, second, 1};
  withModel(kCStyle, {1, 1, 0}, [] {
    // The listed pair's names are in the store before any equation is built, bound to the shared
    // zero whichever kind the lookup asks for.
    EXPECT_EQ(lookupSymbol(symbolTable, "b[1][2]", ConstantNode), constZero);
    EXPECT_EQ(lookupSymbol(symbolTable, "g[1][2]", VariableNode), constZero);
    buildEquations(nullptr);
    freezeGivenMagnitudes();
    EXPECT_EQ(symbolNames(), (std::vector<std::string>{
                                 "b[1][2]", "g[1][2]", "b[1][1]", "e[1]", "g[1][1]", "th[1]",
                                 "e[2]", "th[2]", "p[1]", "b[2][1]", "g[2][1]", "b[2][2]",
                                 "g[2][2]", "p[2]"}));
    // With counts {1, 1, 0}, bus 2 is a PV bus, so e[2] is frozen as well and only the two angles
    // remain.
    EXPECT_EQ(variableNames(), (std::vector<std::string>{"th[1]", "th[2]"}));
  }, &pairs);
}

TEST(GeneratorStore, LookupKeepsTheFirstEntryAndItsKind) {
  withModel(kMapleStyle, {1, 0, 0}, [] {
    // Maple style with these counts leaves the store empty after setup.
    EXPECT_EQ(symbolTable, nullptr);
    ExprNode* x = lookupSymbol(symbolTable, "x[1]", VariableNode);
    ASSERT_NE(symbolTable, nullptr);
    EXPECT_STREQ(symbolTable->name, "x[1]");
    EXPECT_EQ(x->releaseMark, '1');
    // A second lookup returns the stored node and ignores the kind it asks for, so x[1] stays a
    // variable.
    EXPECT_EQ(lookupSymbol(symbolTable, "x[1]", ConstantNode), x);
    EXPECT_EQ(x->kind, VariableNode);
    ExprNode* c = lookupSymbol(symbolTable, "c[1]", ConstantNode);
    EXPECT_EQ(c->value, namedConstantValue);
    appendSymbol("d[1]", constOne);
    // appendSymbol does not check for an existing name, so two d[1] entries stand in the list.
    appendSymbol("d[1]", constZero);  // a name standing twice: lookups find the first
    EXPECT_EQ(lookupSymbol(symbolTable, "d[1]", ConstantNode), constOne);
    // Thousands of names: the index grows and still finds each first entry.
    std::vector<ExprNode*> nodes;
    for (int k = 0; k < 5000; ++k) {
      nodes.push_back(lookupSymbol(symbolTable, ("n[" + std::to_string(k) + "]").c_str(), VariableNode));
    }
    for (int k = 0; k < 5000; ++k) {
      EXPECT_EQ(lookupSymbol(symbolTable, ("n[" + std::to_string(k) + "]").c_str(), ConstantNode), nodes[k]);
    }
    // 5004 = x[1] + c[1] + two d[1] + 5000 n[k]; the 5000 lookups by existing names added nothing.
    EXPECT_EQ(symbolNames().size(), 5004u);
  });
}

TEST(GeneratorStore, EquationsComeInBusOrder) {
  withModel(kCStyle, {1, 0, 2}, [] {
    buildEquations(nullptr);
    std::vector<std::string> names;
    for (NameEntry* entry = equationList; entry; entry = entry->next) names.push_back(entry->name);
    // Counts {1, 0, 2} give three buses. Each PQ bus's reactive equation follows its real one and
    // is numbered by its place among the PQ buses: bus 2 gives f2[1], bus 3 gives f2[2].
    EXPECT_EQ(names, (std::vector<std::string>{"f1[1]=", "f1[2]=", "f2[1]=", "f1[3]=", "f2[2]="}));
  });
}

TEST(GeneratorStore, ReleaseTreeFreesOnlyInnerNodes) {
  withModel(kMapleStyle, {1, 0, 0}, [] {
    ExprNode* tree = parseTree("((p[1]*sin(th[1]))-(0+(-1)))");
    // A shared constant and a stored variable are leaves, so releasing them frees nothing.
    releaseTree(constZero);
    releaseTree(lookupSymbol(symbolTable, "th[1]", VariableNode));
    EXPECT_EQ(native_host::freeCount(), 0);
    releaseTree(tree);
    EXPECT_EQ(native_host::freeCount(), 4);  // '-', '*', sin and '+'; the leaves stay
    // The shared leaves are still there for later equations.
    EXPECT_EQ(printed(parseTree("((p[1]*sin(th[1]))-(0+(-1)))")), "((p[1]*sin(th[1]))-(0+(-1)))");
  });
}

// One row of the simplifier's table: the tree, the passes, the printed result.
struct SimplifyCase {
  // The tree in the parser's fully bracketed form.
  const char* tree;
  // How many times simplify is applied in a row; the count pins down how far a single pass
  // reaches.
  int passes;
  const char* result;
};

// One pass can leave work for the next. For example, ((th[2]-th[2])+(th[3]-th[3])) is (0+0) after
// one pass and 0 after two. No rule turns 0 - X into a negation, so (0-th[2]) stays as it is.
TEST(GeneratorSimplify, RulesInTheirOrder) {
  const SimplifyCase cases[] = {
      {"th[2]", 1, "th[2]"},
      {"p[1]", 1, "p[1]"},
      {"(th[2]-th[2])", 1, "0"},
      {"(0-0)", 1, "0"},
      {"(1-1)", 1, "0"},
      {"((-1)-(-1))", 1, "0"},
      {"(p[1]-p[1])", 1, "0"},
      {"(0-1)", 1, "(-1)"},
      {"(1-0)", 1, "1"},
      {"(th[2]-0)", 1, "th[2]"},
      {"(0-th[2])", 1, "(0-th[2])"},
      {"(0-(th[2]-th[2]))", 1, "(0-(th[2]-th[2]))"},
      {"(p[1]-th[2])", 3, "(p[1]-th[2])"},
      {"((th[2]-th[2])-th[3])", 1, "(0-th[3])"},
      {"((th[2]-th[2])+0)", 1, "(th[2]-th[2])"},
      {"(0+(th[2]-th[2]))", 1, "(th[2]-th[2])"},
      {"((th[2]-th[2])+p[1])", 1, "((th[2]-th[2])+p[1])"},
      {"((th[2]-th[2])+(th[3]-th[3]))", 1, "(0+0)"},
      {"((th[2]-th[2])+(th[3]-th[3]))", 2, "0"},
      {"(1*1)", 1, "1"},
      {"(1*(th[2]-th[2]))", 1, "0"},
      {"((th[2]-th[2])*1)", 1, "0"},
      {"(1*(1*(th[2]-th[2])))", 1, "0"},
      {"(1*0)", 1, "0"},
      {"(0*th[2])", 1, "0"},
      {"(th[2]*0)", 1, "0"},
      {"((-1)*(-1))", 5, "((-1)*(-1))"},
      {"((-1)*(th[2]-th[2]))", 1, "((-1)*0)"},
      {"((-1)*(th[2]-th[2]))", 2, "0"},
      {"(g[1][2]*(th[2]-th[2]))", 1, "(g[1][2]*0)"},
      {"((th[2]-th[2])*(-1))", 1, "(0*(-1))"},
      {"((th[2]-th[2])*(th[3]-th[3]))", 1, "(0*0)"},
      {"(e[1]*(e[1]*g[1][1]))", 3, "(e[1]*(e[1]*g[1][1]))"},
      {"((0*th[2])*th[3])", 1, "(0*th[3])"},
      {"((0*th[2])*th[3])", 2, "0"},
      {"sin(0)", 1, "0"},
      {"cos(0)", 1, "1"},
      {"sin(p[1])", 1, "sin(p[1])"},
      {"sin((th[2]-th[2]))", 1, "sin(0)"},
      {"cos((th[2]-th[2]))", 2, "1"},
      {"cos((th[1]-th[2]))", 4, "cos((th[1]-th[2]))"},
      // The diagonal term of a real-power sum needs five passes; the reactive one stops at 0 - X.
      {"(((b[1][1]*e[1])*(e[1]*sin((th[1]-th[1]))))+((cos((th[1]-th[1]))*e[1])*(e[1]*g[1][1])))",
       4, "(0+(e[1]*(e[1]*g[1][1])))"},
      {"(((b[1][1]*e[1])*(e[1]*sin((th[1]-th[1]))))+((cos((th[1]-th[1]))*e[1])*(e[1]*g[1][1])))",
       5, "(e[1]*(e[1]*g[1][1]))"},
      {"(((g[1][1]*e[1])*(e[1]*sin((th[1]-th[1]))))-((cos((th[1]-th[1]))*e[1])*(e[1]*b[1][1])))",
       12, "(0-(e[1]*(e[1]*b[1][1])))"},
  };
  withModel(kCStyle, {1, 0, 0}, [&] {
    for (const SimplifyCase& c : cases) {
      ExprNode* tree = parseTree(c.tree);
      for (int pass = 1; pass <= c.passes; ++pass) tree = simplify(tree);
      EXPECT_EQ(printed(tree), c.result) << c.tree << " after " << c.passes << " passes";
    }
    // Results 0, 1 and -1 are the shared nodes themselves.
    EXPECT_EQ(simplify(parseTree("(th[2]-th[2])")), constZero);
    EXPECT_EQ(simplify(parseTree("cos(0)")), constOne);
    EXPECT_EQ(simplify(parseTree("(0-1)")), constMinusOne);
  });
}

// Whether two trees have the same shape over the same leaves.
bool sameTree(const ExprNode* a, const ExprNode* b) {
  // Leaves compare by address, since the store keeps one node per name. Operators compare by op
  // and both children, functions by op and their only child, left.
  if (a->kind != b->kind) return false;
  switch (a->kind) {
    case OperatorNode:
      return a->op == b->op && sameTree(a->left, b->left) && sameTree(a->right, b->right);
    case FunctionNode:
      return a->op == b->op && sameTree(a->left, b->left);
    default:
      return a == b;
  }
}

TEST(GeneratorSimplify, StoppingAtTheFixpointGivesWhatEveryPassGives) {
  // The 14-bus model: every sum and every derivative, once with each pass made and once
  // stopping where a pass rewrites nothing.
  const auto inputs = generator_test::networkGeneratorInputs(powerflow::network14());
  // The network's listed pairs, with their count narrowed to int for PairList.
  const PairList pairs{inputs.first.data(), inputs.second.data(), static_cast<int>(inputs.pairCount)};
  // Counts {1, 4, 9} give N = 14 buses.
  withModel(kCStyle, {1, 4, 9}, [] {
    const int N = 14;
    for (int bus = 1; bus <= N; ++bus) {
      ExprNode* everyPass = buildBusSum(nullptr, bus, N, '2');
      // N + 5 passes bound the sums; simplifyPasses gets the same cap and must reach the same tree
      // by stopping early.
      for (int pass = 1; pass <= N + 5; ++pass) everyPass = simplify(everyPass);
      ExprNode* stopping = simplifyPasses(buildBusSum(nullptr, bus, N, '2'), N + 5);
      EXPECT_TRUE(sameTree(stopping, everyPass)) << "bus " << bus;
    }
    buildEquations(nullptr);
    freezeGivenMagnitudes();
    for (NameEntry* equation = equationList; equation; equation = equation->next) {
      for (NameEntry* entry = symbolTable; entry; entry = entry->next) {
        // Only variable entries are taken as differentiation variables; constants and frozen names
        // are skipped.
        if (entry->node->kind != VariableNode) continue;
        ExprNode* everyPass = differentiate(equation->node, entry->node->text);
        // Derivatives get a higher cap, N + 8, than the sums, N + 5.
        for (int pass = 1; pass <= N + 8; ++pass) everyPass = simplify(everyPass);
        ExprNode* stopping = simplifyPasses(differentiate(equation->node, entry->node->text), N + 8);
        EXPECT_TRUE(sameTree(stopping, everyPass)) << equation->name << " by " << entry->node->text;
      }
    }
  }, &pairs);
}

// Operators 1..count chained as (((x1+x2)+x3)...), with the counter at start.
std::string chain(int operators) {
  // chain(2) is "((p[1]+p[2])+p[3])": each step wraps the text so far and adds the next p.
  std::string text = "p[1]";
  for (int k = 2; k <= operators + 1; ++k) text = "(" + text + "+p[" + std::to_string(k) + "])";
  return text;
}

TEST(GeneratorPrinter, BreaksAfterEveryEleventhOperator) {
  withModel(kCStyle, {1, 0, 0}, [] {
    EXPECT_EQ(printed(constZero), "0");
    EXPECT_EQ(printed(constMinusOne), "(-1)");
    EXPECT_EQ(printed(parseTree("sin((th[1]-th[2]))")), "sin((th[1]-th[2]))");

    // Each operator lowers lineBreakCounter by one while it is above zero. Starting at 10, ten
    // operators take it to 0 with no break.
    EXPECT_EQ(printed(parseTree(chain(10)), 10).find('\r'), std::string::npos);
    EXPECT_EQ(lineBreakCounter, 0);

    // Run down on entry: the break follows the first operator.
    EXPECT_EQ(printed(parseTree("(th[1]*th[2])"), 0), "(th[1]*\rth[2])");
    EXPECT_EQ(lineBreakCounter, 10);
    // From -3, '-' breaks and resets to 10, then '*' lowers the counter to 9.
    EXPECT_EQ(printed(parseTree("((th[1]-th[2])*th[3])"), -3), "((th[1]-\rth[2])*th[3])");
    EXPECT_EQ(lineBreakCounter, 9);

    // Exactly 11: the break stands before the last right operand.
    const std::string eleven = printed(parseTree(chain(11)), 10);
    EXPECT_EQ(eleven.substr(eleven.size() - 8), "+\rp[12])");
    EXPECT_EQ(eleven.find('\r'), eleven.size() - 7);
    EXPECT_EQ(lineBreakCounter, 10);
    // The next break comes 11 operators later.
    const std::string thirty = printed(parseTree(chain(30)), 10);
    EXPECT_EQ(std::count(thirty.begin(), thirty.end(), '\r'), 2);
    EXPECT_EQ(lineBreakCounter, 2);

    // The break goes before the "(" of an operator operand.
    EXPECT_EQ(printed(parseTree("(p[1]*(th[1]-th[2]))"), 0), "(p[1]*\r(th[1]-th[2]))");

    ExprNode* unknown = parseTree("(p[1]+sin(th[1]))");
    // With its op changed to 'x', the function node writes neither a name nor its operand.
    unknown->right->op = 'x';  // a function the printer does not know writes nothing
    EXPECT_EQ(printed(unknown), "(p[1]+)");
  });
}

TEST(GeneratorPrinter, MapleBreakIsCrLfStoredAsCrCrLf) {
  withModel(kMapleStyle, {1, 0, 0}, [] {
    // Maple style writes the break as "\r\r\n" where C style writes a lone '\r'.
    EXPECT_EQ(printed(parseTree("(th[1]*th[2])"), 0), "(th[1]*\r\r\nth[2])");
  });
}

// One row of the differentiator's table: tree, variable, derivative as formed, and after
// the passes.
struct DerivativeCase {
  const char* tree;
  const char* variable;
  // The derivative as differentiate returns it, before any simplify pass.
  const char* formed;
  // The same derivative printed after ten simplify passes.
  const char* simplified;
};

// The table covers these rules. sin u gives cos u * u', and cos u gives (-1) * (sin u * u'). A
// product gives the two-term product rule, and sums and differences keep their operator. A leaf
// gives 1 only on an exact name match, so th[10] by th[1] is 0.
TEST(GeneratorDifferentiate, RulesOfTheTable) {
  const DerivativeCase cases[] = {
      {"sin((th[1]-th[2]))", "th[1]", "(cos((th[1]-th[2]))*(1-0))", "cos((th[1]-th[2]))"},
      {"sin((th[1]-th[2]))", "th[2]", "(cos((th[1]-th[2]))*(0-1))", "(cos((th[1]-th[2]))*(-1))"},
      {"cos((th[1]-th[2]))", "th[1]", "((-1)*(sin((th[1]-th[2]))*(1-0)))",
       "((-1)*sin((th[1]-th[2])))"},
      {"cos((th[1]-th[2]))", "th[2]", "((-1)*(sin((th[1]-th[2]))*(0-1)))",
       "((-1)*(sin((th[1]-th[2]))*(-1)))"},
      {"p[1]", "th[1]", "0", "0"},
      {"th[2]", "th[1]", "0", "0"},
      {"th[10]", "th[1]", "0", "0"},
      {"th[1]", "th[1]", "1", "1"},
      {"(p[1]-q[1])", "th[1]", "(0-0)", "0"},
      {"(th[1]+e[2])", "e[2]", "(0+1)", "1"},
      {"(th[1]*e[2])", "th[1]", "((1*e[2])+(th[1]*0))", "e[2]"},
      {"(p[1]*p[2])", "th[1]", "((0*p[2])+(p[1]*0))", "0"},
  };
  withModel(kCStyle, {1, 0, 0}, [&] {
    for (const DerivativeCase& c : cases) {
      ExprNode* tree = parseTree(c.tree);
      ExprNode* derivative = differentiate(tree, c.variable);
      EXPECT_EQ(printed(derivative), c.formed) << "D(" << c.tree << ") by " << c.variable;
      for (int pass = 1; pass <= 10; ++pass) derivative = simplify(derivative);
      EXPECT_EQ(printed(derivative), c.simplified) << "D(" << c.tree << ") by " << c.variable;
      // Differentiation builds new nodes over the input's subtrees and leaves the input as it was.
      EXPECT_EQ(printed(tree), c.tree) << "the input tree is not changed";
    }
    // A variable by itself allocates nothing and gives the shared 1.
    const long before = native_host::allocationCount();
    EXPECT_EQ(differentiate(lookupSymbol(symbolTable, "th[1]", VariableNode), "th[1]"), constOne);
    EXPECT_EQ(native_host::allocationCount(), before);
    // Two derivatives by the same variable are distinct trees over the same subtrees.
    ExprNode* tree = parseTree("(th[1]*e[2])");
    ExprNode* once = differentiate(tree, "th[1]");
    ExprNode* twice = differentiate(tree, "th[1]");
    EXPECT_NE(once, twice);
    // once->left->right is the e[2] leaf of the input tree in both results: new operator nodes,
    // shared operands.
    EXPECT_EQ(once->left->right, twice->left->right);
    EXPECT_EQ(printed(once), printed(twice));
  });
}

TEST(GeneratorDifferentiate, NewNodesOnlyForTheOperatorsOfTheRules) {
  // 27 N - 20 new nodes for a real-power equation with no absent pair, 27 N - 19 for a
  // reactive-power one, whatever the variable.
  withModel(kCStyle, {1, 0, 1}, [] {
    buildEquations(nullptr);
    freezeGivenMagnitudes();
    const int N = 2;
    for (NameEntry* equation = equationList; equation; equation = equation->next) {
      // Reactive equations are the ones named f2[...], so the second character tells them apart.
      const bool reactive = equation->name[1] == '2';
      // After freezing, these three names are the model's only variables.
      for (const char* variable : {"th[1]", "e[2]", "th[2]"}) {
        const long before = native_host::allocationCount();
        differentiate(equation->node, variable);
        EXPECT_EQ(native_host::allocationCount() - before, 27 * N - (reactive ? 19 : 20))
            << equation->name << " by " << variable;
      }
    }
  });
}

}  // namespace
