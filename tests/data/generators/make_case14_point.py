#!/usr/bin/env python3
"""Writes case14_point.h from the IEEE 14-bus inputs of examples/data/ieee (matpower_runpf)."""
import json
import pathlib

here = pathlib.Path(__file__).resolve().parent
root = here.parents[2]
point = json.loads((root / "examples/data/ieee/case14.inputs.json").read_text())["matpower_runpf"]


def array(name, values):
    rows = (", ".join(repr(float(x)) for x in values[i:i + 4]) for i in range(0, len(values), 4))
    body = ",\n".join("    " + row for row in rows)
    return f"const double {name}[{len(values)}] = {{\n{body}}};\n"


text = """// case14_point.h - the IEEE 14-bus operating point of examples/data/ieee/case14.inputs.json
// ("matpower_runpf": NetworkParameters packed, StateVector, InjectionVector, in the
// evaluators' layouts), written out by make_case14_point.py so that tests need no JSON reader.
#ifndef PF_TESTS_CASE14_POINT_H
#define PF_TESTS_CASE14_POINT_H

namespace case14_point {

"""
text += array("kNetworkParameters", point["NetworkParameters"]) + "\n"
text += array("kStateVector", point["StateVector"]) + "\n"
text += array("kInjectionVector", point["InjectionVector"]) + "\n"
text += """}  // namespace case14_point

#endif  // PF_TESTS_CASE14_POINT_H
"""
(here / "case14_point.h").write_text(text)
