// generator_files_test - Unit tests for generators/writers: the bytes of "model.src" and
// "model.c" for the worked samples and edge cases, bad calls, failed writes, and running out
// of memory.
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator_test_support.h"

namespace {

using generator_test::GeneratorCall;
using generator_test::TemporaryDirectory;
using generator_test::callGenerator;
using generator_test::fileExists;
using generator_test::fixture;
using generator_test::onDisk;
using generator_test::readFile;

struct Generator {
  const char* name;
  native_host::MexFunction entry;
  const char* file;
};
const Generator kMaple = {"pfgen_m", pfgen_m_mexFunction, "model.src"};
const Generator kC = {"pfgen_c", pfgen_c_mexFunction, "model.c"};

// The file a successful call wrote.
std::string generate(const Generator& generator, const GeneratorCall& call) {
  const native_host::CallResult result = callGenerator(generator.entry, call);
  EXPECT_FALSE(result.stopped) << result.message;
  if (!result.stopped) {
    EXPECT_EQ(native_host::values(result.outputs.at(0).get()), std::vector<double>{0.0});
  }
  return readFile(generator.file);
}

const std::vector<std::string> kMapleHead101 = {
    "model:=proc(X)", "global n_gen,m_pv,s_pq,f1,f2;", "n_gen:=1:", "m_pv:=0:", "s_pq:=1:",
    "f1:=array(1..2,1..1):", "f2:=array(1..1,1..1):"};
const std::vector<std::string> kCHeader = {"/* Number of Generators:1,  They are bus #1 to bus #1*/",
                                           "/* Number of PV loads:0  */"};

// One file of the table: a call and the lines of the file it writes.
struct FileCase {
  const char* what;
  const Generator* generator;
  GeneratorCall call;
  std::vector<std::string> lines;
};

TEST(GeneratorFiles, WorkedSamplesByteForByte) {
  TemporaryDirectory directory;
  const std::string maple = fixture("model_src_1_0_1.src");
  const std::string c = fixture("model_c_1_0_1.c");
  ASSERT_EQ(maple.size(), 516u);
  ASSERT_EQ(c.size(), 2266u);
  EXPECT_SAME_BYTES(generate(kMaple, {{1, 0, 1}, {}, {}, 0}), maple);
  EXPECT_SAME_BYTES(generate(kC, {{1, 0, 1}, {}, {}, 0}), c);
  // Trailing elements of inputs 1 and 4 are ignored; a listed pair outside the network
  // changes nothing.
  EXPECT_SAME_BYTES(generate(kMaple, {{1, 0, 1, 7}, {3}, {1}, 1}), maple);
  EXPECT_SAME_BYTES(generate(kC, {{1, 0, 1, 7}, {0, 3}, {1, 1}, 2}), c);
}

TEST(GeneratorFiles, SmallModelsAndEdgeCases) {
  const std::vector<FileCase> cases = {
      {"listed pair (2, 1)", &kMaple, {{1, 0, 1}, {2}, {1}, 1},
       {kMapleHead101[0], kMapleHead101[1], kMapleHead101[2], kMapleHead101[3], kMapleHead101[4],
        kMapleHead101[5], kMapleHead101[6],
        "f1[1,1]:=(((e[1]*(e[1]*g[1,1]))+(((b[1,2]*e[1])*(e[2]*sin((0-th[1]))))+((cos((0-th[1]))*e[2])*",
        "(e[1]*g[1,2]))))-p[1]):", "",
        "f1[2,1]:=((e[2]*(e[2]*g[2,2]))-p[2]):", "",
        "f2[1,1]:=((0-(e[2]*(e[2]*b[2,2])))-q[2]):", "", "RETURN(1)", "end:"}},
      {"every pair of bus 2 listed, twice", &kMaple, {{1, 0, 1}, {2, 2, 2}, {1, 2, 1}, 3},
       {kMapleHead101[0], kMapleHead101[1], kMapleHead101[2], kMapleHead101[3], kMapleHead101[4],
        kMapleHead101[5], kMapleHead101[6],
        "f1[1,1]:=(((e[1]*(e[1]*g[1,1]))+(((b[1,2]*e[1])*(e[2]*sin((0-th[1]))))+((cos((0-th[1]))*e[2])*",
        "(e[1]*g[1,2]))))-p[1]):", "", "f1[2,1]:=(0-p[2]):", "", "f2[1,1]:=(0-q[2]):", "",
        "RETURN(1)", "end:"}},
      {"s_pq 0, one bus", &kMaple, {{1, 0, 0}, {}, {}, 0},
       {"model:=proc(X)", "global n_gen,m_pv,s_pq,f1,f2;", "n_gen:=1:", "m_pv:=0:", "s_pq:=0:",
        "f1:=array(1..1,1..1):", "f1[1,1]:=((e[1]*(e[1]*g[1,1]))-p[1]):", "", "RETURN(1)", "end:"}},
      {"N = 0", &kMaple, {{0, 0, 0}, {}, {}, 0},
       {"model:=proc(X)", "global n_gen,m_pv,s_pq,f1,f2;", "n_gen:=0:", "m_pv:=0:", "s_pq:=0:",
        "f1:=array(1..0,1..1):", "RETURN(1)", "end:"}},
      {"negative counts, truncated toward zero", &kMaple, {{2.7, -1.5, -1.9}, {}, {}, -3},
       {"model:=proc(X)", "global n_gen,m_pv,s_pq,f1,f2;", "n_gen:=2:", "m_pv:=-1:", "s_pq:=-1:",
        "f1:=array(1..0,1..1):", "f2:=array(1..-1,1..1):", "RETURN(1)", "end:"}},
      {"the longest PQ index whose equation name fits", &kMaple, {{-9999998, 0, 9999999}, {}, {}, 0},
       {"model:=proc(X)", "global n_gen,m_pv,s_pq,f1,f2;", "n_gen:=-9999998:", "m_pv:=0:",
        "s_pq:=9999999:", "f1:=array(1..1,1..1):", "f2:=array(1..9999999,1..1):",
        "f1[1,1]:=((e[1]*(e[1]*g[1,1]))-p[1]):", "",
        "f2[9999999,1]:=((0-(e[1]*(e[1]*b[1,1])))-q[1]):", "", "RETURN(1)", "end:"}},
      {"one bus", &kC, {{1, 0, 0}, {}, {}, 0},
       {kCHeader[0], kCHeader[1], "/* Number of PQ loads:0  */",
        "/*The classic steady state model: */", "", "f1[1]=((e[1]*(e[1]*g[1][1]))-p[1]);", "",
        "             /*The derivative with respect to th[1]  */", "j[1][1]=0;", ""}},
      {"N = 0", &kC, {{0, 0, 0}, {}, {}, 0},
       {"/* Number of Generators:0,  They are bus #1 to bus #0*/", "/* Number of PV loads:0  */",
        "/* Number of PQ loads:0  */", "/*The classic steady state model: */", ""}},
      {"negative PV and PQ counts write no line of theirs", &kC, {{2, -1, -1}, {}, {}, 0},
       {"/* Number of Generators:2,  They are bus #1 to bus #2*/",
        "/*The classic steady state model: */", ""}},
  };
  TemporaryDirectory directory;
  for (const FileCase& c : cases) {
    SCOPED_TRACE(std::string(c.generator->name) + ": " + c.what);
    EXPECT_SAME_BYTES(generate(*c.generator, c.call), onDisk(c.lines));
  }
}

std::vector<std::string> linesOf(const std::string& bytes) { return generator_test::splitLines(bytes); }

TEST(GeneratorFiles, CModelHeadersAndListedPair) {
  TemporaryDirectory directory;
  // Counts given as 1.9, 1.2, 0.7 decode as 1, 1, 0; the pair (1, 2) zeroes bus 1's entries.
  const auto lines = linesOf(generate(kC, {{1.9, 1.2, 0.7}, {1}, {2}, 1}));
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], kCHeader[0] + "\r\r\n");
  EXPECT_EQ(lines[1], "/* Number of PV loads:1,  It is bus #2 */\r\r\n");
  EXPECT_EQ(lines[2], "/* Number of PQ loads:0  */\r\r\n");
  EXPECT_EQ(lines[3], "/*The classic steady state model: */\r\r\n");
  EXPECT_EQ(lines[4], "\r\r\n");
  EXPECT_EQ(lines[5], "f1[1]=((e[1]*(e[1]*g[1][1]))-p[1]);\r\r\n");
  EXPECT_EQ(lines[7], "             /*The derivative with respect to th[1]  */\r\r\n");
  EXPECT_EQ(lines[8], "j[1][1]=0;\r\r\n");
  EXPECT_EQ(lines[10], "             /*The derivative with respect to th[2]  */\r\r\n");
  EXPECT_EQ(lines[11], "j[1][2]=0;\r\r\n");
  EXPECT_EQ(lines[13].substr(0, 6), "f1[2]=");

  // Several PV and PQ buses: the PQ line ends CR CR CR LF on disk; f2 rows follow N.
  const std::string several = generate(kC, {{1, 2, 2}, {}, {}, 0});
  const auto header = linesOf(several);
  EXPECT_EQ(header[1], "/* Number of PV loads:2,  They are bus #2 to bus #3*/\r\r\n");
  EXPECT_EQ(header[2], "/* Number of PQ loads:2,  They are bus #4 to bus #5*/\r\r\r\n");
  std::vector<std::string> rows;
  for (std::size_t at = several.find("j["); at != std::string::npos; at = several.find("j[", at + 1)) {
    const std::string row = several.substr(at + 2, several.find(']', at) - at - 2);
    if (rows.empty() || rows.back() != row) rows.push_back(row);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"1", "2", "3", "4", "6", "5", "7"}));

  // No given magnitude: every magnitude is a variable, e[1] the first column.
  const auto free = linesOf(generate(kC, {{0, 0, 1}, {}, {}, 0}));
  EXPECT_EQ(free[0], "/* Number of Generators:0,  They are bus #1 to bus #0*/\r\r\n");
  EXPECT_EQ(free[2], "/* Number of PQ loads:1,  It is bus #1 */\r\r\n");
  EXPECT_EQ(free[7], "             /*The derivative with respect to e[1]  */\r\r\n");
  EXPECT_EQ(free[8], "j[1][1]=((e[1]*g[1][1])+(e[1]*g[1][1]));\r\r\n");
  EXPECT_EQ(free[11], "j[1][2]=0;\r\r\n");
}

TEST(GeneratorFiles, SecondCallReplacesTheFile) {
  TemporaryDirectory directory;
  for (const Generator* generator : {&kMaple, &kC}) {
    const std::string small = generate(*generator, {{1, 0, 0}, {}, {}, 0});
    const std::string large = generate(*generator, {{1, 0, 1}, {}, {}, 0});
    ASSERT_GT(large.size(), small.size());
    EXPECT_EQ(generate(*generator, {{1, 0, 0}, {}, {}, 0}), small) << generator->name;
  }
}

// The exit status of a child that could not become an unprivileged user.
constexpr int kNoUnprivilegedUser = 2;

// A call in a child process, as the user nobody when the tests run as root (as in CI), so that
// file permissions hold; prepare runs there first. The stop message, or "" for a call that
// returned; nullopt where root cannot become another user (in a user namespace that maps root
// alone, as the test command's i386 emulation makes).
std::optional<std::string> callAsUnprivilegedUser(const Generator& generator,
                                                  const std::function<void()>& prepare) {
  int channel[2];
  if (pipe(channel) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(kNoUnprivilegedUser);
    }
    prepare();
    const native_host::CallResult result = callGenerator(generator.entry, {{1, 0, 1}, {}, {}, 0});
    const std::string message = result.stopped ? result.message : "";
    const bool sent = write(channel[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    _exit(sent ? 0 : 3);
  }
  close(channel[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoUnprivilegedUser) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + std::to_string(status);
  return message;
}

// A file that cannot be opened stops the call with the system's reason, read right after the
// open.
TEST(GeneratorFiles, FileThatCannotBeOpened) {
  TemporaryDirectory directory;
  for (const Generator* generator : {&kMaple, &kC}) {
    SCOPED_TRACE(generator->name);
    const std::string file = generator->file;
    const std::string expectedStart = "cannot open " + file + ": ";
    auto stopMessage = [&] {
      const native_host::CallResult result = callGenerator(generator->entry, {{1, 0, 1}, {}, {}, 0});
      EXPECT_TRUE(result.stopped);
      return result.message;
    };

    ASSERT_TRUE(std::filesystem::create_directory(file));
    EXPECT_EQ(stopMessage(), expectedStart + "Is a directory");
    std::filesystem::remove(file);

    std::filesystem::create_symlink("missing/model", file);
    EXPECT_EQ(stopMessage(), expectedStart + "No such file or directory");
    std::filesystem::remove(file);

    std::filesystem::create_directory("gone");
    ASSERT_EQ(chdir("gone"), 0);
    std::filesystem::remove(directory.path() + "/gone");
    EXPECT_EQ(stopMessage(), expectedStart + "No such file or directory");
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
  }
}

// A folder or an existing file that the user may not write: the call stops with the reason,
// and the file keeps its bytes.
TEST(GeneratorFiles, FileThatThePermissionsKeepClosed) {
  TemporaryDirectory directory;
  for (const Generator* generator : {&kMaple, &kC}) {
    SCOPED_TRACE(generator->name);
    const std::string file = generator->file;
    const std::string folder = directory.path() + "/" + generator->name;
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    const std::optional<std::string> readOnlyFolder = callAsUnprivilegedUser(*generator, [] {
      std::filesystem::create_directory("read_only");
      std::filesystem::permissions("read_only", std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
      if (chdir("read_only") != 0) _exit(4);
    });
    if (!readOnlyFolder) GTEST_SKIP() << "root cannot become an unprivileged user here";
    EXPECT_EQ(*readOnlyFolder, "cannot open " + file + ": Permission denied");
    const std::optional<std::string> readOnlyFile = callAsUnprivilegedUser(*generator, [&] {
      std::FILE* earlier = std::fopen(file.c_str(), "w");
      std::fputs("an earlier model", earlier);
      std::fclose(earlier);
      std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    });
    EXPECT_EQ(readOnlyFile.value_or(""), "cannot open " + file + ": Permission denied");
    EXPECT_EQ(readFile(file), "an earlier model");
  }
  ASSERT_EQ(chdir(directory.path().c_str()), 0);
}

// One bad call: the inputs, the message and the number of outputs asked for.
struct BadCall {
  const char* what;
  std::vector<native_host::ArrayPtr> inputs;
  const char* message;
  int nlhs;
};

std::vector<native_host::ArrayPtr> inputs(std::vector<double> counts, std::vector<double> first,
                                          std::vector<double> second, std::vector<double> pairs) {
  std::vector<native_host::ArrayPtr> arrays;
  arrays.push_back(native_host::makeVector(counts));
  arrays.push_back(native_host::makeVector(first));
  arrays.push_back(native_host::makeVector(second));
  arrays.push_back(native_host::makeVector(pairs));
  return arrays;
}

std::vector<native_host::ArrayPtr> replaced(std::vector<native_host::ArrayPtr> arrays, int k,
                                            native_host::ArrayPtr array) {
  arrays[k] = std::move(array);
  return arrays;
}

TEST(GeneratorFiles, BadCallsStopBeforeTheFileIsOpened) {
  const double nan = std::nan("");
  std::vector<BadCall> calls;
  auto add = [&](const char* what, std::vector<native_host::ArrayPtr> arrays, const char* message,
                 int nlhs = 1) {
    calls.push_back(BadCall{what, std::move(arrays), message, nlhs});
  };
  std::vector<native_host::ArrayPtr> three = inputs({1, 0, 1}, {}, {}, {0});
  three.pop_back();
  add("three inputs", std::move(three),
      "needs 4 inputs (bus counts, first buses, second buses, pair count); got 3");
  add("short counts", inputs({1, 0}, {}, {}, {0}),
      "input 1 (bus counts) needs at least 3 real double elements; got 2");
  add("no pair count", inputs({1, 0, 1}, {}, {}, {}),
      "input 4 (pair count) needs at least 1 real double element; got 0");
  add("complex counts", replaced(inputs({}, {}, {}, {0}), 0, native_host::makeComplexVector({1, 0, 1})),
      "input 1 (bus counts) must be a full real double array; got a complex array");
  add("sparse first buses", replaced(inputs({1, 0, 1}, {}, {}, {1}), 1, native_host::makeSparseVector({2})),
      "input 2 (first buses) must be a full real double array; got a sparse array");
  add("single pair count", replaced(inputs({1, 0, 1}, {}, {}, {}), 3, native_host::makeArrayOfClass("single", 1)),
      "input 4 (pair count) must be a full real double array; got a single array");
  add("int32 counts", replaced(inputs({}, {}, {}, {0}), 0, native_host::makeArrayOfClass("int32", 3)),
      "input 1 (bus counts) must be a full real double array; got an int32 array");
  add("two outputs", inputs({1, 0, 1}, {}, {}, {0}), "returns 1 output; 2 requested", 2);
  add("NaN count", inputs({1, nan, 1}, {}, {}, {0}),
      "input 1 (bus counts) element 2 is NaN or outside the signed 32-bit range");
  add("count of 2^31", inputs({2147483648.0, 0, 1}, {}, {}, {0}),
      "input 1 (bus counts) element 1 is NaN or outside the signed 32-bit range");
  add("infinite pair count", inputs({1, 0, 1}, {}, {}, {INFINITY}),
      "input 4 (pair count) element 1 is NaN or outside the signed 32-bit range");
  add("pair count beyond the lists", inputs({1, 0, 1}, {2}, {1, 2}, {2}),
      "input 2 (first buses) needs at least 2 real double elements; got 1");
  add("one pair, no second bus", inputs({1, 0, 1}, {2}, {}, {1}),
      "input 3 (second buses) needs at least 1 real double element; got 0");
  add("NaN bus number", inputs({1, 0, 1}, {2, 1}, {1, nan}, {2}),
      "input 3 (second buses) element 2 is NaN or outside the signed 32-bit range");
  add("bus number below -2^31", inputs({1, 0, 1}, {-2147483649.0}, {1}, {1}),
      "input 2 (first buses) element 1 is NaN or outside the signed 32-bit range");
  add("counts adding up past 2^31", inputs({2147483647.0, 1, -5}, {}, {}, {0}),
      "the bus counts n_gen = 2147483647, m_pv = 1, s_pq = -5 add up outside the signed 32-bit range");
  add("too many buses", inputs({1, 4999, 1}, {}, {}, {0}),
      "n_gen + m_pv + s_pq = 5001 buses; a model has at most 5000 buses");

  TemporaryDirectory directory;
  for (const Generator* generator : {&kMaple, &kC}) {
    const std::string earlier = generate(*generator, {{1, 0, 0}, {}, {}, 0});  // not what they ask for
    for (const BadCall& call : calls) {
      std::vector<const mxArray*> raw;
      for (const auto& array : call.inputs) raw.push_back(array.get());
      const native_host::CallResult result = native_host::callModule(generator->entry, call.nlhs, raw);
      EXPECT_TRUE(result.stopped) << generator->name << ": " << call.what;
      EXPECT_EQ(result.message, call.message) << generator->name << ": " << call.what;
      EXPECT_EQ(readFile(generator->file), earlier) << generator->name << ": " << call.what;
    }
    std::filesystem::remove(generator->file);
  }
  // Bus numbers are written into names only by pfgen_c.
  const GeneratorCall longNumbers = {{1, 0, 1}, {100000, 2}, {100000, -99999}, 2};
  native_host::CallResult result = callGenerator(kC.entry, longNumbers);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.message, "listed pair 1 (100000, 100000) makes the name b[100000][100000], longer than 15 characters");
  EXPECT_FALSE(fileExists(kC.file));
  EXPECT_SAME_BYTES(generate(kMaple, longNumbers), fixture("model_src_1_0_1.src"));
  // Five digits fit in a listed pair's names.
  EXPECT_FALSE(callGenerator(kC.entry, {{1, 0, 1}, {99999, -9999}, {99999, -9999}, 2}).stopped);
  EXPECT_FALSE(callGenerator(kMaple.entry, {{-5, 0, 0}, {}, {}, 0}).stopped);
}

// The PQ index of a reactive-power equation runs up to s_pq: pfgen_m's name of it holds at
// most 7 digits, pfgen_c's any 32-bit index, but pfgen_c's row N + k must fit in 32 bits.
TEST(GeneratorFiles, CountsThatMakeALongNameOrRowStopTheCall) {
  TemporaryDirectory directory;
  const GeneratorCall longIndex = {{-9999999, 0, 10000000}, {}, {}, 0};
  native_host::CallResult result = callGenerator(kMaple.entry, longIndex);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.message, "the bus counts n_gen = -9999999, m_pv = 0, s_pq = 10000000 make the name f2[10000000,1]:=, longer than 15 characters");
  EXPECT_FALSE(fileExists(kMaple.file));
  const std::string c = generate(kC, longIndex);
  EXPECT_NE(c.find("\nf2[10000000]=((0-(e[1]*(e[1]*b[1][1])))-q[1]);"), std::string::npos);
  EXPECT_NE(c.find("\nj[10000001][2]=(0-((0*(e[1]*b[1][1]))"), std::string::npos);
  std::filesystem::remove(kC.file);
  const GeneratorCall lastRowPast = {{-2147483640, 0, 2147483647}, {}, {}, 0};
  result = callGenerator(kC.entry, lastRowPast);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.message, "the bus counts n_gen = -2147483640, m_pv = 0, s_pq = 2147483647 make the last Jacobian row N + s_pq = 2147483654, outside the signed 32-bit range");
  result = callGenerator(kMaple.entry, lastRowPast);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.message, "the bus counts n_gen = -2147483640, m_pv = 0, s_pq = 2147483647 make the name f2[2147483647,1]:=, longer than 15 characters");
  // N = 647, the row 2^31 + 646.
  result = callGenerator(kC.entry, {{-2147483000, 0, 2147483647}, {}, {}, 0});
  EXPECT_EQ(result.message, "the bus counts n_gen = -2147483000, m_pv = 0, s_pq = 2147483647 make the last Jacobian row N + s_pq = 2147484294, outside the signed 32-bit range");
  EXPECT_FALSE(fileExists(kC.file));
  EXPECT_FALSE(fileExists(kMaple.file));
}

// The lines of a file from its first equation on.
std::vector<std::string> equationLines(const std::string& bytes) {
  std::vector<std::string> lines = linesOf(bytes);
  std::size_t first = 0;
  while (first < lines.size() && lines[first].rfind("f1[", 0) != 0) ++first;
  return std::vector<std::string>(lines.begin() + static_cast<long>(first), lines.end());
}

// Only the sums that a call forms must fit in 32 bits: n_gen + 1 is written only for PV
// buses, and a negative count writes no line of its own.
TEST(GeneratorFiles, CountsFarApartWriteTheirModel) {
  TemporaryDirectory directory;
  for (const Generator* generator : {&kMaple, &kC}) {
    SCOPED_TRACE(generator->name);
    // N = 2, two PQ buses: the file of [0 0 2] but for the lines that show n_gen and m_pv.
    std::vector<std::string> want = linesOf(generate(*generator, {{0, 0, 2}, {}, {}, 0}));
    const std::vector<std::string> far = linesOf(generate(*generator, {{2147483647, -2147483647, 2}, {}, {}, 0}));
    if (generator == &kMaple) {
      want[2] = "n_gen:=2147483647:\r\r\n";
      want[3] = "m_pv:=-2147483647:\r\r\n";
    } else {
      want[0] = "/* Number of Generators:2147483647,  They are bus #1 to bus #2147483647*/\r\r\n";
      want.erase(want.begin() + 1);  // no PV line for a negative m_pv
    }
    EXPECT_EQ(far, want);
    // n_gen + m_pv = 2^31 - 1 given magnitudes, 7 of them buses: the equations of [7 0 0].
    EXPECT_EQ(equationLines(generate(*generator, {{2147483647, 0, -2147483640}, {}, {}, 0})),
              equationLines(generate(*generator, {{7, 0, 0}, {}, {}, 0})));
  }
}

// pfgen_c returns no memory during a call, and pfgen_m only the operator and function nodes
// of each equation once it is written; 16 buses make the symbol table's index grow.
TEST(GeneratorFiles, OnlyWrittenTreesAreFreed) {
  TemporaryDirectory directory;
  const GeneratorCall sixteen = {{1, 3, 12}, {}, {}, 0};
  generate(kC, sixteen);
  EXPECT_EQ(native_host::freeCount(), 0);
  const std::string maple = generate(kMaple, sixteen);
  long innerNodes = 0;  // one per operator character, sine and cosine written
  for (char c : maple) innerNodes += c == '+' || c == '-' || c == '*';
  for (const char* function : {"sin(", "cos("}) {
    for (std::size_t at = maple.find(function); at != std::string::npos; at = maple.find(function, at + 1)) {
      ++innerNodes;
    }
  }
  EXPECT_GT(innerNodes, 1000);
  EXPECT_EQ(native_host::freeCount(), innerNodes);
}

// The file descriptors the process has open.
int openDescriptors() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

// Octave's allocator ends the call itself when memory runs out, from inside mxCalloc, so the
// module's own stop never closes the file. The stream of such a call must not outlive the start
// of the next call, and nothing it still held may reach a file written since.
TEST(GeneratorFiles, CallEndedInsideTheAllocatorLeavesNoStreamBehind) {
  TemporaryDirectory directory;
  const GeneratorCall large = {{1, 4, 10}, {2}, {3}, 1};
  const GeneratorCall small = {{1, 0, 1}, {}, {}, 0};
  for (const Generator* generator : {&kMaple, &kC}) {
    const std::string whole = generate(*generator, large);
    const long allocations = native_host::allocationCount();
    const std::string smallFile = generate(*generator, small);
    const int descriptors = openDescriptors();
    for (long n : {1L, allocations / 2, allocations}) {
      SCOPED_TRACE(std::string(generator->name) + " ended at allocation " + std::to_string(n));
      native_host::failOnAllocation(n, false, native_host::AllocationFailure::EndsCall);
      const native_host::CallResult ended = callGenerator(generator->entry, large);
      native_host::failOnAllocation(0);
      ASSERT_TRUE(ended.stopped);
      EXPECT_EQ(ended.message, native_host::kAllocatorStop);
      const std::string partial = readFile(generator->file);
      EXPECT_EQ(whole.compare(0, partial.size(), partial), 0) << "not a prefix of the whole file";
      // A next call that stops in its checks has closed the stream all the same.
      EXPECT_TRUE(callGenerator(generator->entry, {{1, 0}, {}, {}, 0}).stopped);
      EXPECT_EQ(openDescriptors(), descriptors);
      // A later file is exactly its own, also once every stream is flushed as at exit.
      EXPECT_EQ(generate(*generator, small), smallFile);
      std::fflush(nullptr);
      EXPECT_EQ(readFile(generator->file), smallFile);
    }
  }
}

// The file-size limit that liftTheLimit restores.
rlimit limitBefore{};
void liftTheLimit(int) { setrlimit(RLIMIT_FSIZE, &limitBefore); }

// How long a file-size limit holds: for every write, or only until the first write past it
// fails, which lifts it, as on a disk that is full for a moment.
enum class Limit { Persistent, UntilFirstFailure };

// Runs body with every file of the process limited to `bytes`: a write past the limit fails
// with EFBIG, as on a file system that has no more room (SIGXFSZ is caught meanwhile).
void withFileSizeLimit(rlim_t bytes, Limit limit, const std::function<void()>& body) {
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limitBefore), 0);
  rlimit limited = limitBefore;
  limited.rlim_cur = bytes;
  const auto previousHandler =
      std::signal(SIGXFSZ, limit == Limit::Persistent ? SIG_IGN : liftTheLimit);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  body();
  setrlimit(RLIMIT_FSIZE, &limitBefore);
  std::signal(SIGXFSZ, previousHandler);
}

// Every hand-over of text to the model file and its close are checked: the first that fails
// ends the call with the file's name and the system's reason, closes the stream and leaves the
// file with what reached it; the next call writes its file as ever.
TEST(GeneratorFiles, WriteThatFailsStopsTheCall) {
  struct Case {
    const Generator* generator;
    GeneratorCall large;  // more text than one 64 KB hand-over
    const char* sample;
  };
  const Case cases[] = {{&kMaple, {{1, 9, 30}, {}, {}, 0}, "model_src_1_0_1.src"},
                        {&kC, {{1, 4, 9}, {}, {}, 0}, "model_c_1_0_1.c"}};
  const GeneratorCall small = {{1, 0, 1}, {}, {}, 0};  // all of it reaches the file at the close
  TemporaryDirectory directory;
  const int descriptors = openDescriptors();
  for (const Case& c : cases) {
    const std::string file = c.generator->file;
    SCOPED_TRACE(c.generator->name);
    const std::string whole = generate(*c.generator, c.large);
    ASSERT_GT(whole.size(), 150000u);

    for (const GeneratorCall* call : {&small, &c.large}) {
      std::filesystem::remove(file);
      std::filesystem::create_symlink("/dev/full", file);
      const native_host::CallResult full = callGenerator(c.generator->entry, *call);
      EXPECT_TRUE(full.stopped);
      EXPECT_EQ(full.message, "cannot write " + file + ": No space left on device");
      EXPECT_EQ(openDescriptors(), descriptors);
    }
    std::filesystem::remove(file);

    native_host::CallResult cut;
    withFileSizeLimit(100000, Limit::Persistent, [&] { cut = callGenerator(c.generator->entry, c.large); });
    EXPECT_TRUE(cut.stopped);
    EXPECT_EQ(cut.message, "cannot write " + file + ": File too large");
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_EQ(readFile(file), whole.substr(0, 100000));

    // Only the second 64 KB hand-over fails; every later write would succeed, and the close
    // too, so that only the check of that hand-over keeps a file with a hole from passing.
    withFileSizeLimit(100000, Limit::UntilFirstFailure, [&] { cut = callGenerator(c.generator->entry, c.large); });
    EXPECT_TRUE(cut.stopped);
    EXPECT_EQ(cut.message, "cannot write " + file + ": File too large");
    EXPECT_EQ(openDescriptors(), descriptors);
    const std::string kept = readFile(file);
    EXPECT_EQ(kept.size(), 100000u);
    EXPECT_TRUE(kept == whole.substr(0, 100000)) << "not the first 100000 bytes of the model";

    EXPECT_SAME_BYTES(generate(*c.generator, small), fixture(c.sample));
  }
}

// Fails allocation n for n = 1, 2, ... until a call needs no failure, once transient and
// once persistent; every stop names an exhausted record and leaves at most the allowed text.
void checkOutOfMemory(const Generator& generator, const GeneratorCall& call,
                      void (*checkPartialFile)(const std::string& partial, const std::string& whole)) {
  TemporaryDirectory directory;
  const std::string whole = generate(generator, call);
  for (bool persistent : {false, true}) {
    for (long n = 1;; ++n) {
      native_host::failOnAllocation(n, persistent);
      const native_host::CallResult result = callGenerator(generator.entry, call);
      native_host::failOnAllocation(0);
      if (native_host::injectedFailures() == 0) {
        EXPECT_FALSE(result.stopped);
        EXPECT_EQ(readFile(generator.file), whole);
        EXPECT_GT(n, 10);
        break;
      }
      SCOPED_TRACE(std::string(generator.name) + " failing allocation " + std::to_string(n) +
                   (persistent ? " and later" : ""));
      ASSERT_TRUE(result.stopped);
      EXPECT_TRUE(result.message == "ERROR! Out of Memory for New Node!" ||
                  result.message == "ERROR! Out of Memory for New Name!" ||
                  result.message == "ERROR! Out of Memory!")
          << result.message;
      checkPartialFile(readFile(generator.file), whole);
    }
  }
}

TEST(GeneratorFiles, OutOfMemoryLeavesAtMostTheMapleHead) {
  checkOutOfMemory(kMaple, {{1, 0, 2}, {2}, {3}, 1}, [](const std::string& partial, const std::string&) {
    EXPECT_EQ(partial, onDisk({"model:=proc(X)", "global n_gen,m_pv,s_pq,f1,f2;", "n_gen:=1:", "m_pv:=0:",
                               "s_pq:=2:", "f1:=array(1..3,1..1):", "f2:=array(1..2,1..1):"}));
  });
}

TEST(GeneratorFiles, OutOfMemoryLeavesTheCModelUpToAComment) {
  checkOutOfMemory(kC, {{1, 0, 1}, {2}, {3}, 1}, [](const std::string& partial, const std::string& whole) {
    EXPECT_EQ(whole.compare(0, partial.size(), partial), 0) << "not a prefix of the whole file";
    if (partial.empty()) return;  // the stop came while the equations were built
    const auto lines = generator_test::splitLines(partial);
    EXPECT_EQ(lines.back().rfind("             /*The derivative with respect to ", 0), 0u) << lines.back();
  });
}

}  // namespace
