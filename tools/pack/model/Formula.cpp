#include "tools/pack/model/Formula.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

namespace Pack {
namespace {

// Recursive descent. From loosest to tightest: comparison, range, sum, product, sign.
class Parser {
public:
    Parser(std::string_view text, const FormulaScope& scope) : m_Text(text), m_Rest(text), m_Scope(scope) {}

    float Whole() {
        const float value = Comparison();
        SkipSpaces();
        if (!m_Rest.empty()) Fail("unexpected '" + std::string(m_Rest) + "'");
        if (!std::isfinite(value)) Fail("no finite result");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::invalid_argument(problem + " in '" + std::string(m_Text) + "'");
    }

    void SkipSpaces() {
        while (m_Rest.starts_with(' ')) m_Rest.remove_prefix(1);
    }

    bool Take(char symbol) {
        SkipSpaces();
        if (!m_Rest.starts_with(symbol)) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    float Comparison() {
        const float left = Range();
        if (Take('<')) return left < Range();
        if (Take('>')) return left > Range();
        if (Take('=')) return left == Range();
        return left;
    }

    float Range() {
        const float low = Sum();
        if (!Take('~')) return low;
        const float high = Sum();
        return glm::mix(low, high, m_Scope.draw());
    }

    float Sum() {
        for (float value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        for (float value = Term();;) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
            } else if (Take('%')) {
                value = std::fmod(value, Term());
            } else {
                return value;
            }
        }
    }

    float Term() {
        if (Take('-')) return -Term();
        if (Take('(')) return Bracketed();
        if (!m_Rest.empty() && std::isalpha(static_cast<unsigned char>(m_Rest.front()))) return Named();
        float value = 0;
        const auto [end, error] = std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value);
        if (error != std::errc()) Fail("a number is missing");
        m_Rest.remove_prefix(end - m_Rest.data());
        return value;
    }

    float Bracketed() {
        const float value = Comparison();
        if (!Take(')')) Fail("a ')' is missing");
        return value;
    }

    float Named() {
        size_t length = 0;
        while (length < m_Rest.size() && std::isalnum(static_cast<unsigned char>(m_Rest[length]))) ++length;
        const std::string_view name = m_Rest.substr(0, length);
        m_Rest.remove_prefix(length);
        if (Take('(')) return Call(name, Bracketed());
        if (name == "true" || name == "false") return name == "true";
        if (const std::optional<float> value = m_Scope.lookUp(name)) return *value;
        Fail("unknown name '" + std::string(name) + "'");
    }

    float Call(std::string_view function, float argument) const {
        if (function == "sin") return std::sin(glm::radians(argument));
        if (function == "cos") return std::cos(glm::radians(argument));
        if (function == "abs") return std::abs(argument);
        if (function == "floor") return std::floor(argument);
        Fail("unknown function '" + std::string(function) + "'");
    }

    std::string_view m_Text;
    std::string_view m_Rest;
    const FormulaScope& m_Scope;
};

}  // namespace

float EvaluateFormula(std::string_view text, const FormulaScope& scope) { return Parser(text, scope).Whole(); }

}  // namespace Pack
