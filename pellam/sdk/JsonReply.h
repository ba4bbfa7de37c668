#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pellam {

// A value in a JSON text that came from outside. Whatever is missing, null, malformed or of another kind reads as
// absent or empty; nothing throws.
class JsonReply {
public:
    static JsonReply Parse(std::string_view text);

    explicit operator bool() const { return m_Value != nullptr; }
    JsonReply operator[](const std::string& key) const;
    std::vector<JsonReply> AsList() const;
    // Numbers and booleans give their spelling.
    std::string AsText() const;

private:
    // Points at the value and shares the whole document. The type stays in the source file with its heavy header.
    std::shared_ptr<const void> m_Value;
};

}  // namespace Pellam
