// straight_line_products.cpp - a small reader of the statements evaluateModel is written in:
// `const double name = expression;` and `F[k] = expression;` / `J[k] = expression;`, with
// +, -, *, unary minus, parentheses, subscripts and calls such as std::cos(...).
#include "straight_line_products.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace straight_line {
namespace {

// The text between the braces of evaluateModel, comments removed.
std::string bodyOf(const std::string& source) {
  // Uses the first "void evaluateModel(" in the text and the first '{' after it. If there is no
  // '{', the loop never runs and the function throws "no end".
  const std::size_t head = source.find("void evaluateModel(");
  if (head == std::string::npos) throw std::invalid_argument("no evaluateModel");
  const std::size_t open = source.find('{', head);
  int depth = 0;
  std::string body;
  for (std::size_t k = open; k < source.size(); ++k) {
    // Only // comments are skipped. k jumps to the newline, which is then appended, so the comment
    // text drops out but the line break stays.
    if (source.compare(k, 2, "//") == 0) {
      k = source.find('\n', k);
      if (k == std::string::npos) break;
    }
    // The opening brace brings depth to 1, and its matching '}' returns before being appended.
    // Together with k > open, this leaves both braces out of the body.
    if (source[k] == '{') ++depth;
    if (source[k] == '}' && --depth == 0) return body;
    if (k > open) body += source[k];
  }
  throw std::invalid_argument("evaluateModel has no end");
}

// Letters, digits, '_', '.' and "::" join into one token, so "std::cos(t1)" gives "std::cos", "(",
// "t1", ")". Every other non-space character is a token on its own.
std::vector<std::string> tokensOf(const std::string& text) {
  std::vector<std::string> tokens;
  for (std::size_t k = 0; k < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (std::isspace(c)) {
      ++k;
    } else if (std::isalnum(c) || c == '_' || c == '.') {
      std::size_t end = k;
      while (end < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
              text[end] == '.' || text.compare(end, 2, "::") == 0)) {
        end += text.compare(end, 2, "::") == 0 ? 2 : 1;
      }
      tokens.push_back(text.substr(k, end - k));
      k = end;
    } else {
      tokens.push_back(std::string(1, text[k]));
      ++k;
    }
  }
  return tokens;
}

// Removes every leading '-', so "--a" becomes "a". This lets repeated unary minus still match the
// unsigned operand.
std::string unsigned_(const std::string& operand) {
  std::size_t k = 0;
  while (k < operand.size() && operand[k] == '-') ++k;
  return operand.substr(k);
}

// Recursive descent over one expression; each rule returns the operand's text.
class ExpressionReader {
 public:
  // Products are appended to the caller's vector, which must outlive the reader.
  ExpressionReader(std::vector<std::string> tokens, std::vector<std::string>& products)
      : tokens_(std::move(tokens)), products_(products) {}

  // Any token left after the expression throws, so a statement must be exactly one expression.
  std::string whole() {
    std::string text = sum();
    if (at_ != tokens_.size()) throw std::invalid_argument("unread token " + tokens_[at_]);
    return text;
  }

 private:
  // At the end, peek returns an empty string that is static, so the reference stays valid. Every
  // comparison then fails, and factor throws.
  const std::string& peek() const {
    static const std::string kEnd;
    return at_ < tokens_.size() ? tokens_[at_] : kEnd;
  }
  void expect(const std::string& token) {
    if (peek() != token) throw std::invalid_argument("expected " + token + " before " + peek());
    ++at_;
  }

  // Folds left and parenthesises each step, so "a - b + c" reads as "((a-b)+c)".
  std::string sum() {
    std::string text = product();
    while (peek() == "+" || peek() == "-") {
      const std::string op = tokens_[at_++];
      text = "(" + text + op + product() + ")";
    }
    return text;
  }

  // Each '*' records one product. For "-x * y * z", the reader records "(x*y)" first; then,
  // because '(' sorts before 'z', it records "((x*y)*z)". The sign of the left operand is dropped
  // from the text the rule returns.
  std::string product() {
    std::string left = factor();
    while (peek() == "*") {
      ++at_;
      std::string a = unsigned_(left), b = unsigned_(factor());
      if (b < a) std::swap(a, b);
      left = "(" + a + "*" + b + ")";
      products_.push_back(left);
    }
    return left;
  }

  std::string factor() {
    if (peek() == "-") {
      ++at_;
      return "-" + factor();
    }
    if (peek() == "(") {
      ++at_;
      std::string text = sum();
      expect(")");
      return text;
    }
    // An empty token or one starting with an operator ends parsing with an exception.
    std::string name = peek();
    if (name.empty() || !(std::isalnum(static_cast<unsigned char>(name[0])) || name[0] == '_')) {
      throw std::invalid_argument("unexpected " + name);
    }
    ++at_;
    // A name takes at most one subscript or call. Products inside it are recorded too, because the
    // inner text goes through sum.
    if (peek() == "[") {
      ++at_;
      name += "[" + sum() + "]";
      expect("]");
    } else if (peek() == "(") {
      ++at_;
      name += "(" + sum() + ")";
      expect(")");
    }
    return name;
  }

  std::vector<std::string> tokens_;
  std::size_t at_ = 0;
  std::vector<std::string>& products_;
};

}  // namespace

// The left side of each '=' is never parsed, so declarations and F[k] or J[k] targets form no
// products. Text after the last ';' is ignored.
std::vector<std::string> productsOf(const std::string& source) {
  std::vector<std::string> products;
  const std::string body = bodyOf(source);
  std::size_t start = 0;
  for (std::size_t end = body.find(';'); end != std::string::npos; end = body.find(';', start)) {
    const std::string statement = body.substr(start, end - start);
    start = end + 1;
    const std::size_t assign = statement.find('=');
    if (assign == std::string::npos) continue;  // a call such as storeZeroPair(J + 7)
    ExpressionReader(tokensOf(statement.substr(assign + 1)), products).whole();
  }
  return products;
}

// A product is added when its count reaches 2. A product formed three times is listed once, at the
// place of its second occurrence.
std::vector<std::string> productsFormedTwice(const std::string& source) {
  std::map<std::string, int> counts;
  std::vector<std::string> twice;
  for (const std::string& product : productsOf(source)) {
    if (++counts[product] == 2) twice.push_back(product);
  }
  return twice;
}

}  // namespace straight_line
