#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

class ByteReader;
class ByteWriter;

// A mistake in content. Its text starts with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of a content document: nothing, a text, a list or a map that keeps its order. It remembers where it was
// written. Scalars stay text until a reader asks for a type; asking for the wrong one throws ContentError.
class Node {
public:
    enum class Kind : unsigned char { Null, Scalar, List, Map };

    Node() = default;
    explicit Node(Kind kind) : m_Kind(kind) {}
    explicit Node(std::string text) : m_Kind(Kind::Scalar), m_Text(std::move(text)) {}

    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsScalar() const { return m_Kind == Kind::Scalar; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    long long AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    // These give the fallback for a null node, which is what a missing key reads as.
    std::string AsText(std::string_view fallback) const { return IsNull() ? std::string(fallback) : AsText(); }
    bool AsBool(bool fallback) const { return IsNull() ? fallback : AsBool(); }
    int AsInt(int fallback) const { return IsNull() ? fallback : AsInt(); }
    float AsFloat(float fallback) const { return IsNull() ? fallback : AsFloat(); }

    // The items of a list, or the entries of a map, each of which knows its key. A null node has none of either.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;
    const std::string& GetKey() const { return m_Key; }

    bool Has(std::string_view key) const;
    // A null node when the key is missing.
    const Node& operator[](std::string_view key) const;
    const Node& Require(std::string_view key) const;
    // Fails at the first key that isn't one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Editing. A null node becomes a list or a map as needed.
    Node& Add(Node item);
    Node& Set(std::string_view key, Node value);
    Node* Find(std::string_view key);
    void Remove(std::string_view key);
    std::vector<Node>& EditItems() { return m_Items; }

    void SetPlace(std::shared_ptr<const std::string> file, int line);
    // "file:line"
    std::string GetPlace() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string Serialize() const;
    // Throws std::runtime_error for damaged bytes.
    static Node Deserialize(std::string_view bytes);

private:
    using Files = std::vector<std::shared_ptr<const std::string>>;

    void Write(ByteWriter& writer, Files& files) const;
    void Read(ByteReader& reader, Files& files, int depth);

    Kind m_Kind = Kind::Null;
    int m_Line = 0;
    std::shared_ptr<const std::string> m_File;
    std::string m_Key;
    std::string m_Text;
    std::vector<Node> m_Items;
};

}  // namespace Base
