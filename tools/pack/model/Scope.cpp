/*
 * Reads numbers, counts, points and colours out of package nodes as one scope sees them. Numbers
 * all pass through Evaluate, and colours through Choose and then ColorOf. Random draws come from
 * the seed mixed with a key, purpose or position and are never stored, so reading a node twice
 * gives the same value, in whatever order nodes are read. Unusable input ends in Fail on the node
 * concerned.
 */
#include "tools/pack/model/Scope.h"

#include <charconv>

#include "tools/pack/model/Formula.h"

namespace Pack {
namespace {

// Lighter leans warm and darker leans cool, as a painter would mix them.
constexpr Vector3 kHighlight(1, 0.98f, 0.9f);
constexpr Vector3 kShade(0.05f, 0.04f, 0.14f);

// The cast gives a letter above 127 the same value whether char is signed or not, so draws agree
// between platforms.
uint32_t MixText(uint32_t seed, std::string_view text) {
    for (const char letter : text) seed = Mix(seed, static_cast<uint8_t>(letter));
    return seed;
}

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

uint32_t Scope::Salt(const Node& node) const { return MixText(seed, node.GetKey()); }

float Scope::Chance(std::string_view purpose) const { return ToUnit(MixText(seed, purpose)); }

// The salt is a private copy that moves on with each draw, so a formula that draws twice gets a
// fresh salt each time, yet starts over on the next reading.
float Scope::Evaluate(const Node& node, uint32_t salt) const {
    const FormulaScope scope{[this](std::string_view name) {
                                 const auto number = numbers.find(name);
                                 return number == numbers.end() ? std::nullopt : std::optional(number->second);
                             },
                             [&salt] { return ToUnit(salt = Mix(salt, 0)); }};
    try {
        return EvaluateFormula(node.AsText(), scope);
    } catch (const std::invalid_argument& problem) {
        node.Fail(problem.what());
    }
}

// Rounding comes before the range check: 2.6 passes as 3 where 3 is the most, and 0.4 fails where
// 1 is the least.
int Scope::Count(const Node& node, int least, int most) const {
    const float count = std::round(Number(node));
    if (count < static_cast<float>(least) || count > static_cast<float>(most)) {
        node.Fail("expected a count from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return static_cast<int>(count);
}

// One number fills all three components, even for a count of 2, while a list leaves those past its
// count at 0. The count must not exceed 3.
Vector3 Scope::NumbersWith(const Node& node, int count, uint32_t salt) const {
    if (node.IsScalar()) return Vector3(Evaluate(node, salt));
    if (node.AsList().size() != static_cast<size_t>(count)) node.Fail("expected " + std::to_string(count) + " numbers");
    Vector3 result(0);
    for (int i = 0; i < count; ++i) result[i] = Evaluate(node.AsList()[i], Mix(salt, i));
    return result;
}

std::vector<float> Scope::NumberList(const Node& node) const {
    if (node.IsScalar()) return {Number(node)};
    std::vector<float> list;
    // The salt comes from the list's key and the item's position, so appending an item leaves the
    // earlier ones as they were.
    for (const Node& item : node.AsList()) list.push_back(Evaluate(item, Mix(Salt(node), list.size())));
    if (list.empty()) node.Fail("expected at least one number");
    return list;
}

std::vector<Vector3> Scope::Points(const Node& node, int count, size_t least) const {
    std::vector<Vector3> points;
    for (const Node& item : node.AsList()) points.push_back(NumbersWith(item, count, Mix(Salt(node), points.size())));
    if (points.size() < least) node.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

// With "a|b|c" and a skip of 2, the text shrinks to "b|c" and then to "c". Text without a bar has
// one choice, so it comes back whole, only trimmed.
std::string Scope::Choose(const Node& node) const {
    std::string_view rest = node.AsText();
    const auto choices = static_cast<uint32_t>(std::ranges::count(rest, '|')) + 1;
    for (uint32_t skip = Mix(Salt(node), 0) % choices; skip > 0; --skip) rest.remove_prefix(rest.find('|') + 1);
    return std::string(Trimmed(rest.substr(0, rest.find('|'))));
}

Vector3 Scope::Color(const Node& node) const { return ColorOf(Choose(node), node); }

std::vector<Vector3> Scope::ColorList(const Node& node) const {
    if (node.IsScalar()) return {Color(node)};
    std::vector<Vector3> list;
    for (const Node& item : node.AsList()) list.push_back(Color(item));
    if (list.empty()) node.Fail("expected a colour (and \"#RRGGBB\" needs its quotes)");
    return list;
}

// Splits at the first slash, then at the last sign, and only then looks up a name. So
// "olive+20/tan" mixes a lightened olive with tan, "a/b/c" is half a and a quarter each of b and
// c, and a palette name holding a slash or a sign can't be reached.
Vector3 Scope::ColorOf(std::string_view text, const Node& place) const {
    text = Trimmed(text);
    if (const size_t slash = text.find('/'); slash != text.npos) {
        return (ColorOf(text.substr(0, slash), place) + ColorOf(text.substr(slash + 1), place)) / 2.f;
    }
    if (const size_t sign = text.find_last_of("+-"); sign != text.npos) {
        int percent = 0;
        const char* end = text.data() + text.size();
        const auto [stop, problem] = std::from_chars(text.data() + sign + 1, end, percent);
        if (problem != std::errc() || stop != end) place.Fail("expected a percentage after the sign");
        return Engine::Lerp(ColorOf(text.substr(0, sign), place), text[sign] == '+' ? kHighlight : kShade,
                            static_cast<float>(percent) / 100);
    }
    // The scope's own colours hide those of the same name in the library.
    if (const auto own = colors.find(text); own != colors.end()) return own->second;
    if (const Vector3* color = library->FindColor(text)) return *color;
    const std::optional<Engine::Color> hex = text.starts_with('#') ? Engine::Color::FromHex(text) : std::nullopt;
    if (!hex) place.Fail("the palette has no '" + std::string(text) + "'");
    return Vector3(hex->ToVector());
}

}  // namespace Pack
