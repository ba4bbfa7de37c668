/*
 * Holds a document as a tree: list items and map entries alike are nodes in m_Items, and an entry
 * carries its own key. The typed getters go through AsText and the parsers, and a wrong type or a
 * missing required key ends in Fail, which puts the place before the reason. Write and Read turn
 * the tree into bytes and back, so they must agree on the order of the fields and on how files are
 * numbered.
 */
#include "base/Node.h"

#include <algorithm>

#include "base/Bytes.h"
#include "base/Format.h"
#include "base/Parse.h"

namespace Base {
namespace {

// Bounds the recursion of Read, so that bytes which nest without end are refused. The root is at
// depth 0, so 200 is still read and 201 isn't.
constexpr int kDeepestNesting = 200;

template <class T>
T Parsed(const Node& node, const std::optional<T>& value, std::string_view wanted) {
    // Fail never returns, so the value is there when it is dereferenced below.
    if (!value) node.Fail(Format("'{0}' is not {1}", node.AsText(), wanted));
    return *value;
}

}  // namespace

const std::string& Node::AsText() const {
    if (IsNull()) Fail("a value is missing (a colour needs quotes, since # starts a comment)");
    if (!IsScalar()) Fail("expected a single value");
    return m_Text;
}

bool Node::AsBool() const { return Parsed(*this, ParseBool(AsText()), "true or false"); }
int Node::AsInt() const { return Parsed(*this, ParseInt(AsText()), "a whole number"); }
long long Node::AsInt64() const { return Parsed(*this, ParseInt64(AsText()), "a whole number"); }
float Node::AsFloat() const { return Parsed(*this, ParseFloat(AsText()), "a number"); }
double Node::AsDouble() const { return Parsed(*this, ParseDouble(AsText()), "a number"); }

const std::vector<Node>& Node::AsList() const {
    // A null node passes, so a reader can loop over an optional list without testing for it first.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return m_Items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected keys and values");
    return m_Items;
}

bool Node::Has(std::string_view key) const { return IsMap() && std::ranges::count(m_Items, key, &Node::m_Key) > 0; }

const Node& Node::operator[](std::string_view key) const {
    // One null node shared by all lookups that find nothing. It has no key and no place. Since a
    // null node may be looked into as well, node["a"]["b"] reads as null when "a" is missing.
    static const Node kMissing;
    const auto found = std::ranges::find(AsMap(), key, &Node::m_Key);
    return found == m_Items.end() ? kMissing : *found;
}

const Node& Node::Require(std::string_view key) const {
    const Node& value = (*this)[key];
    // Fails on the map rather than on the value, since the shared null node knows no file or line.
    // A key that is there with a null value counts as missing too, though Has finds it.
    if (!value) Fail(Format("'{0}' is missing", key));
    return value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(keys, entry.m_Key) == keys.end()) entry.Fail("unknown key");
    }
}

Node& Node::Add(Node item) {
    // Called for its check alone: a scalar or a map throws before anything changes.
    AsList();
    m_Kind = Kind::List;
    // A node taken from a map would otherwise bring its old key into messages and into the written
    // bytes.
    item.m_Key.clear();
    return m_Items.emplace_back(std::move(item));
}

Node& Node::Set(std::string_view key, Node value) {
    value.m_Key = key;
    // Find throws for a scalar or a list, so only a null node or a map gets past it. An entry that
    // is replaced keeps its place in the order; the key was set above because the assignment
    // overwrites the whole node.
    if (Node* entry = Find(key)) return *entry = std::move(value);
    m_Kind = Kind::Map;
    return m_Items.emplace_back(std::move(value));
}

Node* Node::Find(std::string_view key) {
    AsMap();
    const auto found = std::ranges::find(m_Items, key, &Node::m_Key);
    return found == m_Items.end() ? nullptr : &*found;
}

void Node::Remove(std::string_view key) {
    std::erase_if(m_Items, [key](const Node& entry) { return entry.m_Key == key; });
}

void Node::SetPlace(std::shared_ptr<const std::string> file, int line) {
    m_File = std::move(file);
    m_Line = line;
}

std::string Node::GetPlace() const { return m_File ? Format("{0}:{1}", *m_File, m_Line) : "(no file)"; }

void Node::Fail(std::string_view reason) const {
    throw ContentError(Format("{0}: {1}{2}{3}", GetPlace(), m_Key, m_Key.empty() ? "" : ": ", reason));
}

std::string Node::Serialize() const {
    ByteWriter writer;
    // The null pointer takes number 0, so a node without a file is found at once and Write never
    // dereferences it. Deserialize has to start with the same list.
    Files files{nullptr};
    Write(writer, files);
    return writer.GetBytes();
}

Node Node::Deserialize(std::string_view bytes) {
    ByteReader reader(bytes);
    Files files{nullptr};
    Node node;
    node.Read(reader, files, 0);
    return node;
}

// A file's name is written where it first appears, and by its number after that.
void Node::Write(ByteWriter& writer, Files& files) const {
    // Compares pointers, not names: nodes share a number when they share the string itself.
    const auto index = static_cast<std::size_t>(std::ranges::find(files, m_File) - files.begin());
    writer.Write(m_Kind);
    writer.Write(m_Line);
    writer.Write(static_cast<std::uint16_t>(index));
    // With only the null pointer in the list, the first file gets index 1, which equals the size,
    // so its name follows and it joins the list. The next node of that file writes the 1 alone.
    if (index == files.size()) writer.WriteText(*files.emplace_back(m_File));
    writer.WriteText(m_Key);
    if (IsScalar()) {
        writer.WriteText(m_Text);
    } else if (!IsNull()) {
        writer.WriteCount(m_Items.size());
        for (const Node& item : m_Items) item.Write(writer, files);
    }
}

void Node::Read(ByteReader& reader, Files& files, int depth) {
    m_Kind = reader.Read<Kind>();
    m_Line = reader.Read<int>();
    const std::size_t index = reader.Read<std::uint16_t>();
    // An index equal to the size is valid and announces a new name. The test has to come before
    // the index is used below.
    if (m_Kind > Kind::Map || index > files.size() || depth > kDeepestNesting) {
        throw std::runtime_error("The document is damaged");
    }
    if (index == files.size()) files.push_back(std::make_shared<const std::string>(reader.ReadText()));
    m_File = files[index];
    m_Key = reader.ReadText();
    if (IsScalar()) {
        m_Text = reader.ReadText();
    } else if (!IsNull()) {
        const std::size_t count = reader.ReadCount();
        // Each item takes at least its kind, line, file and the length of its key, so damaged bytes can't ask for
        // more room than that.
        constexpr std::size_t kSmallestItem =
            sizeof(Kind) + sizeof(int) + sizeof(std::uint16_t) + sizeof(std::uint32_t);
        m_Items.reserve(std::min(count, reader.GetRest().size() / kSmallestItem));
        // The reference to the new item stays valid during its Read, which adds only to the item's
        // own m_Items.
        for (std::size_t left = count; left > 0; --left) m_Items.emplace_back().Read(reader, files, depth + 1);
    }
}

}  // namespace Base
