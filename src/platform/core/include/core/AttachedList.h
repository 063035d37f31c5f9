#pragma once
#include <algorithm>
#include <vector>

namespace bs {

// The attached components of one type, so a pass (drawing, the main camera
// lookup) visits them without walking the scene. A component joins when its
// object joins the live scene and leaves when it is released; templates and
// scenes still loading never join.
template <class T>
class AttachedList {
public:
    AttachedList() = default;
    AttachedList(const AttachedList&) {}  // a copy is not attached yet
    // Membership is the object's own, not copied: assigning to itself is harmless.
    AttachedList& operator=(const AttachedList&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~AttachedList() { leave(); }

    void join(T* self) {
        if (m_self) return;
        m_self = self;
        list().push_back(self);
    }
    void leave() {
        if (!m_self) return;
        auto& l = list();
        l.erase(std::find(l.begin(), l.end(), m_self));
        m_self = nullptr;
    }
    // In the order they joined.
    static const std::vector<T*>& all() { return list(); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
    T* m_self = nullptr;
};

}  // namespace bs
