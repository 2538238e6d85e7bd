// generator_style.h - what tells the two generators apart, handed to the shared core as data.
#ifndef PF_GENERATORS_GENERATOR_STYLE_H
#define PF_GENERATORS_GENERATOR_STYLE_H

struct GeneratorStyle {
  const char* susceptanceName;        // name of B of the pair (a, j), "%d" twice
  const char* conductanceName;        // name of G of the pair (a, j)
  const char* realPowerEquation;      // left-hand side of f1 of a bus, "%d" once
  const char* reactivePowerEquation;  // left-hand side of f2 of a PQ bus (its PQ index)
  const char* lineBreakText;          // what the printer writes after every 11th operator
  char releaseMark;                   // mark on every new node; 0 where trees are kept
  bool referenceAngleIsZero;          // bus 1's angle is the constant 0 and th[k] names the
                                      // angle of bus k + 1; otherwise th[k] is bus k's angle
};

// The listed ordered pairs (first[k], second[k]), k < count, of absent connections, as the
// caller passed them (doubles, truncated toward zero where they are read).
struct PairList {
  const double* first;
  const double* second;
  int count;
};

#endif  // PF_GENERATORS_GENERATOR_STYLE_H
