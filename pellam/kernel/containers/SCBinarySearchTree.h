/*
 * Keeps shared elements in a binary tree where lower scores go left and equal or higher ones
 * right. Inserting and finding both follow that rule in SideFor, and a node records its parent and
 * side so that it can be unlinked without a search. Links own the nodes below them, while parent
 * pointers only point back. Walks keep their pending nodes on a stack of their own instead of
 * recursing.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>

#include "pellam/kernel/containers/SCLinkedList.h"

namespace Pellam {

class IBinarySearchTreeElement {
public:
    virtual ~IBinarySearchTreeElement() = default;

    // Must not change while the element is in a tree.
    virtual float SortScore() const = 0;
};

// An unbalanced search tree of shared IBinarySearchTreeElements. Walks go by ascending score, and equal scores keep
// the order in which they came. Elements are told apart by identity.
template <class T>
class SCBinarySearchTree {
public:
    using Element = std::shared_ptr<T>;
    using DataVisitor = ListVisitorDelegate<Element>;

    enum class eNodeType { kLeft, kRight, kRoot };

    class Node {
    public:
        explicit Node(Element data) : m_Data(std::move(data)) {}

        Node* Parent() const { return m_Parent; }
        eNodeType NodeType() const { return m_NodeType; }
        const Element& Data() const { return m_Data; }
        float SortScore() const { return m_Data->SortScore(); }
        bool IsLeaf() const { return !LeftChild && !RightChild; }

        // Has to agree with the link that owns this node, because RemoveNode uses the pair to find
        // that link. Attach sets both together.
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }

        std::unique_ptr<Node> LeftChild;
        std::unique_ptr<Node> RightChild;

    private:
        Node* m_Parent = nullptr;
        eNodeType m_NodeType = eNodeType::kRoot;
        Element m_Data;
    };

    // From the root down, since sorted input makes a chain whose destructors could use up the stack.
    virtual ~SCBinarySearchTree() {
        while (m_HeadNode) RemoveNode(*m_HeadNode);
    }

    // A null element throws std::invalid_argument.
    void Insert(Element data) {
        if (!data) throw std::invalid_argument("BinarySearchTree Not Support Insert Null Object");
        Node* parent = nullptr;
        eNodeType side = eNodeType::kRoot;
        while (Node* node = LinkOf(parent, side).get()) {
            parent = node;
            side = SideFor(*data, *node);
        }
        Attach(std::make_unique<Node>(std::move(data)), parent, side);
    }

    void Insert(std::span<const Element> dataArray) {
        // A null partway through throws with the elements before it already inserted.
        for (const Element& data : dataArray) Insert(data);
    }

    void Remove(const Element& data) {
        if (!data) return;
        if (Node* node = Find(m_HeadNode.get(), data)) {
            RemoveNode(*node);
        } else {
            std::puts("Not Find DeleteNode");
        }
    }

    void Accept(const DataVisitor& visitor) const {
        for (BinarySearchTreeIterator walk(m_HeadNode.get()); walk.HasNext();) visitor(walk.Next());
    }

    virtual std::unique_ptr<Pellam::Iterator<Element>> Iterator() const {
        return std::make_unique<BinarySearchTreeIterator>(m_HeadNode.get());
    }

protected:
    static Node* Find(Node* head, const Element& data) {
        // An equal score that belongs to another element leads right, where Insert put the later
        // equals.
        while (head && head->Data() != data) {
            head = (SideFor(*data, *head) == eNodeType::kLeft ? head->LeftChild : head->RightChild).get();
        }
        return head;
    }

    static Node* GetMinNode(Node* head) {
        while (head && head->LeftChild) head = head->LeftChild.get();
        return head;
    }

private:
    class BinarySearchTreeIterator : public Pellam::Iterator<Element> {
    public:
        explicit BinarySearchTreeIterator(const Node* head) : m_Current(head) {}

        bool HasNext() const override { return m_Current || !m_Stack.IsEmpty(); }

        Element Next() override {
            // m_Current is the root of a part not yet walked, and the stack holds nodes still to
            // be given. For a root 5 with children 3 and 8, the first call stacks 5 and 3 and
            // gives 3, the next gives 5 and turns to 8.
            for (; m_Current; m_Current = m_Current->LeftChild.get()) m_Stack.Push(m_Current);
            const Node* node = m_Stack.Pop();
            if (!node) return nullptr;
            m_Current = node->RightChild.get();
            return node->Data();
        }

    private:
        const Node* m_Current;
        SCStack<const Node*> m_Stack;
    };

    static eNodeType SideFor(const T& data, const Node& node) {
        return data.SortScore() < node.SortScore() ? eNodeType::kLeft : eNodeType::kRight;
    }

    std::unique_ptr<Node>& LinkOf(Node* parent, eNodeType side) {
        if (!parent) return m_HeadNode;
        return side == eNodeType::kLeft ? parent->LeftChild : parent->RightChild;
    }

    void Attach(std::unique_ptr<Node> node, Node* parent, eNodeType side) {
        if (node) node->SetParent(parent, side);
        LinkOf(parent, side) = std::move(node);
    }

    void RemoveNode(Node& node) {
        if (node.RightChild && node.LeftChild) {
            // The smallest node on the right has no left child, and everything on the left scores
            // less than it, so the left side fits there. Removing 5 with children 3 and 8, where 8
            // has a left child 6, hangs 3 under 6 and puts 8 in the place of 5.
            Attach(std::move(node.LeftChild), GetMinNode(node.RightChild.get()), eNodeType::kLeft);
        }
        // Both child links are empty once the replacement is taken out, so the node dies alone
        // when its link is overwritten. The reference must not be used after this.
        Attach(std::move(node.RightChild ? node.RightChild : node.LeftChild), node.Parent(), node.NodeType());
    }

    std::unique_ptr<Node> m_HeadNode;
};

}  // namespace Pellam
