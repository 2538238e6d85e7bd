// straight_line_products.h - the products a straight-line evaluateModel forms, read from its
// source text, for checking that no product is worked out twice.
#ifndef PF_TESTS_STRAIGHT_LINE_PRODUCTS_H
#define PF_TESTS_STRAIGHT_LINE_PRODUCTS_H

#include <string>
#include <vector>

namespace straight_line {

// Every product a * b that the statements of the source's evaluateModel form, one string per
// product, in source order. An operand is written fully parenthesised with its sign taken off
// (-a * b forms the product a * b), and the two operands are sorted, so that equal strings are
// the same product formed again. x * y * z forms x * y and then (x * y) * z.
std::vector<std::string> productsOf(const std::string& source);

// The products that stand more than once in productsOf(source), each named once.
std::vector<std::string> productsFormedTwice(const std::string& source);

}  // namespace straight_line

#endif  // PF_TESTS_STRAIGHT_LINE_PRODUCTS_H
