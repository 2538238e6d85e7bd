"""array_file - the test hosts' array files (the format is described in mex/win32/array_file.h)."""
import random
import struct


class Array:
    """One array of a file: kind 'double', 'complex', 'sparse', 'class' or 'none'."""

    def __init__(self, kind, rows=0, columns=0, real=(), imaginary=(), class_name="double",
                 nzmax=0, column_starts=(), row_indices=()):
        self.kind, self.rows, self.columns = kind, rows, columns
        self.real, self.imaginary = list(real), list(imaginary)
        self.class_name, self.nzmax = class_name, nzmax
        self.column_starts, self.row_indices = list(column_starts), list(row_indices)

    def shape(self):
        return (self.kind, self.class_name, self.rows, self.columns, self.nzmax)


def value_text(value):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", value))[0]


def parse_value(token):
    return struct.unpack("<d", struct.pack("<Q", int(token, 16)))[0]


def write_arrays(path, arrays):
    lines = ["arrays %d" % len(arrays)]
    for array in arrays:
        if array.kind == "none":
            lines.append("none")
        elif array.kind == "class":
            lines.append("class %s %d %d" % (array.class_name, array.rows, array.columns))
        elif array.kind == "sparse":
            lines.append("sparse %d %d %d" % (array.rows, array.columns, array.nzmax))
            lines += [str(k) for k in array.column_starts + array.row_indices]
            lines += [value_text(v) for v in array.real]
        else:
            lines.append("%s %d %d" % (array.kind, array.rows, array.columns))
            lines += [value_text(v) for v in array.real + array.imaginary]
    with open(path, "w", encoding="ascii") as handle:
        handle.write("\n".join(lines) + "\n")


def read_arrays(path):
    with open(path, encoding="ascii") as handle:
        tokens = handle.read().split()
    position = 0

    def take(count=1):
        nonlocal position
        taken = tokens[position:position + count]
        if len(taken) != count:
            raise ValueError("%s ends early" % path)
        position += count
        return taken

    if take()[0] != "arrays":
        raise ValueError("%s does not start with 'arrays'" % path)
    arrays = []
    for _ in range(int(take()[0])):
        kind = take()[0]
        if kind == "none":
            arrays.append(Array("none"))
        elif kind == "class":
            name, rows, columns = take(3)
            arrays.append(Array("class", int(rows), int(columns), class_name=name))
        elif kind == "sparse":
            rows, columns, nzmax = (int(t) for t in take(3))
            starts = [int(t) for t in take(columns + 1)]
            indices = [int(t) for t in take(starts[-1])]
            values = [parse_value(t) for t in take(starts[-1])]
            arrays.append(Array("sparse", rows, columns, values, nzmax=nzmax,
                                column_starts=starts, row_indices=indices))
        elif kind in ("double", "complex"):
            rows, columns = (int(t) for t in take(2))
            real = [parse_value(t) for t in take(rows * columns)]
            imaginary = [parse_value(t) for t in take(rows * columns)] if kind == "complex" else []
            arrays.append(Array(kind, rows, columns, real, imaginary))
        else:
            raise ValueError("%s: unknown array kind %r" % (path, kind))
    return arrays


def input_array(token, rng):
    """One input from its short form:
         r:N         N x 1 random doubles
         v:a,b,...   a column vector of the given values
         e           the 0 x 0 double array
         c:N         N x 1 complex: random real parts, imaginary parts 1
         s:N         N x 1 sparse, every element stored
         k:CLASS:N   N x 1 array of another class
    """
    kind, _, rest = token.partition(":")
    if kind == "e":
        return Array("double", 0, 0)
    if kind == "v":
        values = [float(v) for v in rest.split(",") if v]
        return Array("double", len(values), 1, values)
    if kind == "k":
        name, _, count = rest.partition(":")
        return Array("class", int(count), 1, class_name=name)
    count = int(rest)
    values = [rng.uniform(-1.5, 1.5) for _ in range(count)]
    if kind == "r":
        return Array("double", count, 1, values)
    if kind == "c":
        return Array("complex", count, 1, values, [1.0] * count)
    if kind == "s":
        return Array("sparse", count, 1, values, nzmax=count, column_starts=[0, count],
                     row_indices=range(count))
    raise ValueError("unknown input form %r" % token)


def input_arrays(tokens, seed):
    rng = random.Random(seed)
    return [input_array(token, rng) for token in tokens]
