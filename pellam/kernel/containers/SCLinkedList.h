#pragma once

#include <memory>
#include <utility>

#include "pellam/kernel/containers/Iterator.h"

namespace Pellam {

template <class T>
struct ListNode {
    T Data;
    std::unique_ptr<ListNode> Next;
};

// A singly linked list that knows only its head, so whatever concerns the tail walks all of it. Reading from an
// empty list gives T's default.
template <class T>
class SCLinkedList {
public:
    SCLinkedList() = default;
    SCLinkedList(const SCLinkedList&) = delete;
    SCLinkedList& operator=(const SCLinkedList&) = delete;
    // Node by node, since a chain of destructors could use up the stack.
    virtual ~SCLinkedList() {
        while (m_HeadNode) RemoveHead();
    }

    bool IsEmpty() const { return !m_HeadNode; }
    T HeadData() const { return IsEmpty() ? T{} : HeadNode()->Data; }
    T TailData() const { return IsEmpty() ? T{} : TailNode()->Data; }

    void InsertHead(T data) { InsertAt(m_HeadNode, std::move(data)); }
    void InsertTail(T data) { InsertAt(IsEmpty() ? m_HeadNode : TailNode()->Next, std::move(data)); }

    void RemoveHead() { Unlink(m_HeadNode); }

    // An index of 0 or less means the head.
    bool RemoveAt(int index) {
        Link* link = &m_HeadNode;
        for (; *link && index > 0; --index) link = &(*link)->Next;
        return Unlink(*link);
    }

    // Removes the first equal element.
    bool Remove(const T& data) {
        const int index = Query(data);
        return index >= 0 && RemoveAt(index);
    }

    // The position of the first equal element, or -1.
    int Query(const T& data) const {
        int index = 0;
        for (const ListNode<T>* node = HeadNode(); node; node = node->Next.get(), ++index) {
            if (node->Data == data) return index;
        }
        return -1;
    }

    virtual void Accept(IListVisitor<T>& visitor) const {
        Accept([&](const T& data) { visitor.Visit(data); });
    }
    virtual void Accept(const ListVisitorDelegate<T>& visitor) const {
        for (const ListNode<T>* node = HeadNode(); node; node = node->Next.get()) visitor(node->Data);
    }
    virtual std::unique_ptr<Pellam::Iterator<T>> Iterator() const {
        return std::make_unique<LinkedListIterator>(HeadNode());
    }

protected:
    ListNode<T>* HeadNode() const { return m_HeadNode.get(); }
    ListNode<T>* TailNode() const {
        ListNode<T>* node = HeadNode();
        while (node && node->Next) node = node->Next.get();
        return node;
    }

private:
    using Link = std::unique_ptr<ListNode<T>>;

    class LinkedListIterator : public Pellam::Iterator<T> {
    public:
        explicit LinkedListIterator(const ListNode<T>* head) : m_Next(head) {}

        bool HasNext() const override { return m_Next != nullptr; }
        T Next() override { return m_Next ? std::exchange(m_Next, m_Next->Next.get())->Data : T{}; }

    private:
        const ListNode<T>* m_Next;
    };

    static void InsertAt(Link& link, T data) { link = std::make_unique<ListNode<T>>(std::move(data), std::move(link)); }

    static bool Unlink(Link& link) {
        if (!link) return false;
        link = std::move(link->Next);
        return true;
    }

    Link m_HeadNode;
};

// A stack on that list. An empty one gives T's default.
template <class T>
class SCStack {
public:
    bool IsEmpty() const { return m_List.IsEmpty(); }
    T Top() const { return m_List.HeadData(); }

    void Push(T data) { m_List.InsertHead(std::move(data)); }
    T Pop() {
        T top = Top();
        m_List.RemoveHead();
        return top;
    }

private:
    SCLinkedList<T> m_List;
};

}  // namespace Pellam
