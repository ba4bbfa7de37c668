/*
 * Reads an XML text into a tree of elements with the expat library, and escapes text for writing
 * it back. Expat calls the handlers in document order; they share a Reader whose stack holds the
 * elements still open, and each finished element moves into its parent's children.
 */
#include "tools/pack/sprites/Xml.h"

#include <expat.h>

#include <memory>

namespace Pack {
namespace {

struct Reader {
    XML_Parser parser;
    std::vector<XmlElement> open = {XmlElement{}};  // The first stands for the document.
};

void OnStart(void* user, const char* name, const char** attributes) {
    auto& reader = *static_cast<Reader*>(user);
    XmlElement element{.name = name, .line = static_cast<int>(XML_GetCurrentLineNumber(reader.parser))};
    // Expat gives names and values by turns, ended by a null pointer.
    for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
    reader.open.push_back(std::move(element));
}

void OnEnd(void* user, const char* /*name*/) {
    auto& open = static_cast<Reader*>(user)->open;
    XmlElement element = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(element));
}

// Expat may hand over one stretch of text in several calls, so each is appended.
void OnText(void* user, const char* text, int length) {
    static_cast<Reader*>(user)->open.back().text.append(text, length);
}

}  // namespace

std::string XmlElement::Get(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? "" : found->second;
}

XmlElement ParseXml(std::string_view text, const std::string& file) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    Reader reader{parser.get()};
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
        throw SheetError(file, static_cast<int>(XML_GetCurrentLineNumber(parser.get())),
                         XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    // A well-formed document has exactly one root element, so the document's entry has one child
    // here.
    return std::move(reader.open.front().children.front());
}

// Works in one pass, so the "&" of an added entity isn't escaped again. Apostrophes may stay,
// since Write puts attributes in double quotes.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace Pack
