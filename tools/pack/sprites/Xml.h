#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

// An element of an XML document. Comments are dropped, and the element's pieces of text are joined.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
    std::string text;
    int line = 0;

    // Empty when the attribute is absent.
    std::string Get(const std::string& attribute) const;
};

// A fault in an SVG sheet.
struct SheetError : std::runtime_error {
    SheetError(std::string file, int line, const std::string& message)
        : std::runtime_error(message), file(std::move(file)), line(line) {}

    std::string file;
    int line;
};

// Throws SheetError, naming `file`, when the text is not well formed.
XmlElement ParseXml(std::string_view text, const std::string& file);

std::string EscapeXml(std::string_view text);

}  // namespace Pack
